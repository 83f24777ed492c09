#pragma once
// The star burst: a short sparkle of coloured stars flying out of a point
// (a piece snapping home, a pair found, a figure on its silhouette). Each
// `emit` adds one particle to the caller's group and flies it outwards with a
// platform tween; the particle removes itself when its flight ends. The
// emitter keeps no list of its particles.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Group.h"
#include "engine/core/Runtime.h"

namespace app {

class AppContext;

class LibEmitter {
 public:
  // The module's own operation: a new active emitter with no colour. The
  // first use of the module in an app seeds the shared random generator from
  // the runtime clock, in whole seconds.
  static std::shared_ptr<LibEmitter> createEmitter(AppContext& ctx, float radiusRange,
                                                   float thickness, double particleDuration,
                                                   float initAlpha, float endAlpha,
                                                   std::optional<std::string> particleImage,
                                                   float particleImageWidth,
                                                   float particleImageHeight);

  LibEmitter(AppContext& ctx, float radiusRange, float thickness, double particleDuration,
             float initAlpha, float endAlpha, std::optional<std::string> particleImage,
             float particleImageWidth, float particleImageHeight);
  virtual ~LibEmitter() = default;
  LibEmitter(const LibEmitter&) = delete;
  LibEmitter& operator=(const LibEmitter&) = delete;

  float radiusRange;
  float thickness;
  double particleDuration;  // ms
  float initAlpha;
  float endAlpha;  // kept; every flight ends at 0.8
  std::optional<std::string> particleImage;
  float particleImageWidth, particleImageHeight;
  std::optional<float> colorR, colorG, colorB;  // colorR -1: a random colour per particle
  bool isactive = true;

  // (cos(angle + 90°), sin(angle + 90°)), times the length when given: angle 0
  // points down the screen, 90 to the left.
  engine::Vec2 VecFromAngleFixed(double angleDeg, std::optional<double> length = {}) const;
  void Activate() { isactive = true; }
  void Deactivate() { isactive = false; }
  // A component not given becomes -1; setColor(-1) asks for random colours.
  void setColor(std::optional<float> r = {}, std::optional<float> g = {},
                std::optional<float> b = {});
  // One particle at (x, y); nothing while inactive or without x.
  virtual void emit(engine::Group& group, std::optional<float> x = {}, std::optional<float> y = {});
  // Stops further particles; those flying finish their flight.
  void Destroy() { Deactivate(); }

 protected:
  // The first use of a module in this app seeds the shared generator from the
  // clock in whole seconds: the module's memory is made then, and only then.
  template <class Module>
  struct SeededOnLoad {
    explicit SeededOnLoad(AppContext& ctx) { seedFromClock(ctx); }
  };
  static void seedFromClock(AppContext& ctx);
  // A random colour: each channel a whole number 0..255 over 255.
  engine::Color randomColor();

  AppContext& ctx_;
};

// The usual burst, as every caller fires it: a fresh emitter
// (60, 1, 800, 1, 0.3, "common/Images/star.png", 8, 8; another look when
// given) with random colours, a
// fresh group inserted into the caller's group, and a 10-ms timer firing ten
// times with three emits at the point each time: 30 stars within 100 ms, gone
// after about 0.9 s. The group stays (empty) in the caller's group.
// What a burst's emitter is made with; the usual one by default.
struct BurstLook {
  float radiusRange = 60;
  double particleDuration = 800;
  std::string image = "common/Images/star.png";
  float size = 8;
};

class StarBurst {
 public:
  static std::shared_ptr<StarBurst> start(AppContext& ctx, engine::Group& parent, float x, float y,
                                          const BurstLook& look = {});

  std::shared_ptr<LibEmitter> emitter;
  std::weak_ptr<engine::Group> group;
  engine::TimerId timer = 0;

  // Ends the burst at once: no more firings, the flying stars and the group
  // go. Safe to call twice, or after the group has gone with its parent.
  void clean();

 private:
  explicit StarBurst(engine::Runtime& rt) : runtime_(rt) {}
  engine::Runtime& runtime_;
};

}  // namespace app
