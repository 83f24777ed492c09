#pragma once
// Ready-made celebration and ambience effects for a screen: a rising steam
// of foam puffs over an object, a star burst, a throw of confetti, a volley
// of balloons, a large smiley show with turning light rays that ends in
// balloons, and a dimming layer. No screen of the app loads it; a screen
// that wants it takes the module from module memory:
//
//   Fx& fx = ctx.modules.of<Fx>();
//   fx.generateSteam(view(), tub);    // until fx.stopSteam() or fx.clean()
//   fx.show_smily(view());            // ... and fx.clean() in the exit
//
// One steam runs at a time, and only the last smiley show is remembered.
// While the show plays, its turning rays and a small layer over the screen's
// bottom-left corner take the touches; once it has faded, both let them
// through. The show plays the effects "smile" and "cheer", which its owner
// registers with the sound control first.

#include <memory>

#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Shapes.h"
#include "engine/core/Timers.h"

namespace engine {
class Image;
}

namespace app {

class AppContext;
class BaloonEmitter;
class ConfettiEmitter;

class Fx {
 public:
  static constexpr const char* kFoam = "Assets/Images/foam.png";
  static constexpr const char* kStar = "Assets/Images/star.png";
  static constexpr const char* kRays = "common/Images/fx/rays.png";
  static constexpr const char* kSmiley = "common/Images/fx/smiley.png";
  static constexpr double kPuffMs = 5000;
  static constexpr int kBaloons = 30;
  static constexpr double kBaloonEveryMs = 30;

  explicit Fx(AppContext& ctx);
  ~Fx();
  Fx(const Fx&) = delete;
  Fx& operator=(const Fx&) = delete;

  // The interval between two puffs in ms, read when a steam starts.
  double steam_spray_count = 100;

  // Puffs of foam rise over the source (its place and width read at every
  // puff) until stopSteam; nothing while a steam runs.
  void generateSteam(engine::Group& group, const engine::ObjectPtr& source);
  // No more puffs; those out rise and fade for their whole time.
  void stopSteam();
  bool steaming() const { return steam_ != 0; }

  // Thirty small stars flying out of (x, y).
  void play_stars(engine::Group& group, float x, float y);
  // Nine pieces of confetti thrown from (x, y), spreading up to w sideways.
  void play_confetti(engine::Group& group, float x, float y, float w);
  // Thirty balloons from the bottom-left corner, one every 30 ms, in a world
  // without gravity; the volley's timer, so that it can be cancelled.
  engine::TimerId play_baloons(engine::Group& group);

  // The smiley show in the parent; it ends in a volley of balloons.
  void show_smily(engine::Group& parent);
  // Takes away the last smiley show and its corner layer, and stops the steam.
  void clean();

  // A black layer at half opacity over the whole screen, on top of
  // everything (no blurred copy of the image is made, so the device's effects
  // stay as they are).
  std::shared_ptr<engine::Rect> get_blurred_image(const engine::ObjectPtr& image);

  // The last show's parts, for owners and tests.
  engine::Group* smiley() const { return smiley_.get(); }
  engine::TouchBlocker* cornerLayer() const { return corner_.get(); }
  engine::Image* ray(int n) const { return (n == 1 ? ray1_ : ray2_).get(); }
  bool showFaded() const { return faded_; }

 private:
  void puff(engine::Group& group, const engine::ObjectPtr& source);
  void showFadedOut(engine::Group& parent);

  AppContext& ctx_;
  engine::TimerId steam_ = 0;
  std::shared_ptr<BaloonEmitter> baloons_;
  std::shared_ptr<ConfettiEmitter> confetti_;
  engine::GroupPtr smiley_;
  std::shared_ptr<engine::TouchBlocker> corner_;
  std::shared_ptr<engine::Image> ray1_, ray2_;
  engine::Swallowed raySwallow_;
  bool faded_ = false;
};

}  // namespace app
