#pragma once
// The balloons of a celebration: theme balloons that drift in from above the
// top edge, turn slowly, bump into one another and pop with a sound at the
// first touch. Each balloon is a dynamic body in the physics world the
// emitter is given; the caller runs that world with gravity (0, 0).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/comp_lib_emitter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Image.h"

namespace app {

// One balloon: a theme picture with a dynamic body and its turning tween.
class Baloon : public engine::Image {
 public:
  using engine::Image::Image;
  engine::TweenId tween = 0;
  engine::BodyPtr body;
};

class BaloonEmitter : public LibEmitter {
 public:
  // The module's own operation. The pictures are taken from `baloons` of
  // themeConf now; the size is read from it at every emit. The first use of
  // the module in an app seeds the shared random generator from the runtime
  // clock, in whole seconds.
  static std::shared_ptr<BaloonEmitter> createEmitter(
      AppContext& ctx, float radiusRange, float thickness, double particleDuration, float initAlpha,
      float endAlpha, std::optional<std::string> particleImage, float particleImageWidth,
      float particleImageHeight, engine::PhysicsWorld& physics);

  BaloonEmitter(AppContext& ctx, float radiusRange, float thickness, double particleDuration,
                float initAlpha, float endAlpha, std::optional<std::string> particleImage,
                float particleImageWidth, float particleImageHeight, engine::PhysicsWorld& physics);

  engine::PhysicsWorld& physics;
  // How a pop is heard: play_effect of sound_controls unless replaced.
  std::function<void(const std::string& key)> play_effect;

  // One balloon into the group; x and y do not place it, only an absent x
  // matters (then nothing is added). particleImage then names its picture.
  void emit(engine::Group& group, std::optional<float> x = {},
            std::optional<float> y = {}) override;
  // The same, answering the balloon (null when none was added).
  std::shared_ptr<Baloon> release(engine::Group& group, std::optional<float> x,
                                  std::optional<float> y);

  // Takes a balloon out at once: its tween, its body, the balloon itself.
  static void removeBaloon(engine::Tweens& tweens, Baloon& b);

 private:
  std::vector<std::string> baloons_;
};

// A celebration volley: a fresh emitter (100, 1, particleDuration, 1, 1,
// nothing, 85, 113, the physics world) with setColor(-1), and a 10-ms timer
// releasing `count` balloons into the group, one a firing, each with x 0 and
// y the canvas height. The volley keeps weak handles of its balloons, so its
// owner can end it in its exit: clean() stops the firings and removes every
// balloon still out, with its body and tween. Callers that never clean may
// drop the handle; the volley then runs on by itself.
class BaloonVolley {
 public:
  static std::shared_ptr<BaloonVolley> start(AppContext& ctx, engine::Group& group, int count,
                                             double particleDuration = 5000);

  std::shared_ptr<BaloonEmitter> emitter;
  engine::TimerId timer = 0;

  // Balloons of the volley still out.
  size_t alive() const;
  void clean();

 private:
  explicit BaloonVolley(engine::Runtime& rt) : runtime_(rt) {}
  engine::Runtime& runtime_;
  std::vector<std::weak_ptr<Baloon>> baloons_;
  bool cleaned_ = false;
};

}  // namespace app
