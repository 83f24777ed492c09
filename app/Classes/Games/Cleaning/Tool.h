#pragma once
// What the four washing tools (Wind, Sponge, Rain, Sun) share: a draggable
// group centred on its main image, with a hidden sensor that the owner hands
// to the character's hit tests. While the child holds it, it loops its
// sound and plays its animation; it reports "picked" at the touch's start,
// "onMoved" at most once per throttle window while it is dragged, and
// "released" at the touch's end; it comes and goes with a puff of the kit's
// effects sheet.
//
// Dragged, a tool sits 20 points left of and above the place that would
// keep the grab point under the finger. It takes touches only from 700 ms
// after it was built. A cancelled touch ends like a release; a tool let go
// with its centre off the screen glides back to its resting place; its loop
// stops when it is released, removed or silenced by the owner's clean-up.
// The puff of its disappearance plays in the tool's parent, so it plays all
// its frames although the owner removes the tool 700 ms later, and every
// puff goes once its frames are through.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Assets/Interface/SpriteSheetData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace app {
class AppContext;
class SoundControl;
}  // namespace app

namespace app::cleaning {

class Tool : public engine::Group {
 public:
  static constexpr double kTouchDelayMs = 700;
  static constexpr double kAppearMs = 400, kBackMs = 500;
  static constexpr float kGrabOffset = 20;
  static constexpr float kBurstScale = 1.5f, kVanishScale = 1.2f;
  static constexpr double kPulseMs = 300;
  // The effects sheet's puff: its frames 1 to 7 in 500 ms, for ever.
  static constexpr const char* kBurst = "explodeOut";
  static constexpr double kBurstMs = 500;

  Tool(AppContext& ctx, std::string loopKey, double throttleMs);

  // Writes the puff's sequence into the effects sheet "FX", replacing what
  // it held; every tool does so when it is built.
  static void injectSpriteData(AppContext& ctx);

  // The owner's operations.
  void explodeIn();
  void explodeOut();
  // Takes no more touches; a touch in progress no longer moves it.
  void stopEvents();
  bool takesTouches() const { return listener_ != 0; }
  // Puts the tool at its resting place, where it goes back to when let go off the screen.
  void restAt(float x, float y);
  engine::Vec2 restingPlace() const { return rest_; }
  // Stops the loop sound of a hold, if one is playing.
  void stopLoop();

  // The held animation, started at pick-up and stopped at release.
  virtual void animate() = 0;
  virtual void stopAnimate() = 0;

  // The shape the owner hit-tests against the character.
  std::shared_ptr<engine::DisplayObject> sensor;
  // Whether a finger holds the tool.
  bool held() const { return drag_.held(); }
  // The tool's position minus the touch at pick-up.
  float markX = 0, markY = 0;

  // State, for tests.
  bool mayReport() const { return mayReport_; }
  const engine::Playback& loop() const { return loop_; }
  const std::string& loopKey() const { return loopKey_; }
  double throttleMs() const { return throttleMs_; }
  // The puffs shown so far (the last one first), while they play.
  const std::vector<std::weak_ptr<engine::Sprite>>& bursts() const { return bursts_; }

 protected:
  // A scaled piece of the tool with the scale it was given when built (its `oS`).
  struct Piece {
    engine::ObjectPtr object;
    float oS = 1;
    bool hideWhenGone = false;     // hidden once the tool has vanished
    std::optional<float> vanishX;  // where it slides to while vanishing
  };
  // What comes and goes, and what a pick-up sets back to its base scale.
  virtual std::vector<Piece> pieces() = 0;
  // Sun: the puff goes in the parent, tinted.
  virtual bool burstInParent() const { return false; }
  virtual std::optional<engine::Color> burstTint() const { return std::nullopt; }
  // Called when a movement is reported, before "onMoved".
  virtual void onReported() {}
  // Called when the appearance's puff starts.
  virtual void onBurstIn() {}

  // Starts the 700-ms wait after which the tool takes touches; the
  // constructors of the four tools call it once their pieces are in.
  void awaitTouches();
  // A pulse of an image: to its base scale plus a random 7..15 hundredths
  // (the number `start` hears) and back, 300 ms each, then again.
  void pulse(const std::shared_ptr<engine::Image>& image, float base,
             std::function<void(float target)> start = {});
  // An image of the washing sheet.
  std::shared_ptr<engine::Image> frame(const std::string& name) const;
  int random(int lo, int hi) const;

  AppContext& ctx_;
  SheetModule sheet_;
  SheetModule fx_;

 private:
  bool onTouch(engine::TouchEvent& e);
  void burst(bool inParent);
  bool offScreen() const;

  std::string loopKey_;
  double throttleMs_;
  engine::ListenerId listener_ = 0;
  engine::Drag drag_;  // the last finger down on the tool carries it
  bool mayReport_ = true;
  engine::Playback loop_;
  // Weak: the removal of the tool may come while the app itself is going.
  std::weak_ptr<SoundControl> sounds_;
  engine::Vec2 rest_;
  std::vector<std::weak_ptr<engine::Sprite>> bursts_;
};

// A tool's events, dispatched on its group without fields.
struct ToolPicked : engine::Event {
  static constexpr const char* kName = "picked";
  ToolPicked() : engine::Event(kName) {}
};
struct ToolMoved : engine::Event {
  static constexpr const char* kName = "onMoved";
  ToolMoved() : engine::Event(kName) {}
};
struct ToolReleased : engine::Event {
  static constexpr const char* kName = "released";
  ToolReleased() : engine::Event(kName) {}
};

}  // namespace app::cleaning
