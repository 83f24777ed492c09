#pragma once
// The finale of a finished picture, as the puzzle, shadow and memory screens
// run it: at the finishing move the back key is locked; timed steps, each
// started with a wait of Overlay (and so each under its own full-screen touch
// blocker), count from one moment; the mascot rises, performs and sinks;
// a cheer and applause play; balloons are released above the blockers and
// stay touchable; the last step shows the next button and unlocks the key.
//
// A screen owns one, made with its scope; when the scope ends (right after
// the screen's exit) the celebration cleans itself: the back key is unlocked
// if it is still locked, the mascot stops, the waits still pending end with
// their blockers and the balloons go, so nothing of the finale outlives the
// screen however it is left.
//
//   celebration_ = std::make_unique<Celebration>(ctx, scope());
//   ... at the finishing move:
//   celebration_->lockBack();
//   celebration_->steps({{2000, [this] { celebration_->mascot(view(), [this] { cheerUp(); }); }}});
//   ... when the mascot has gone:
//   celebration_->steps({{400, [this] { celebration_->cheer(); }},
//                        {1400, [this] { celebration_->balloons(); }},
//                        {8000, [this] { showNext(); celebration_->unlockBack(); }}});

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Group.h"
#include "engine/core/Scope.h"
#include "engine/core/Types.h"

namespace app {

class AnimalAnimation;
class AppContext;
class Button;
class BaloonVolley;
class WaitGroup;

class Celebration {
 public:
  static constexpr int kBaloons = 20;
  static constexpr double kBaloonLife = 5000;
  static constexpr double kNextFadeMs = 500, kNextGrowMs = 1000;

  struct Step {
    double ms;  // after the moment the steps are started
    std::function<void()> run;
    bool noBlock = false;  // true: no blocker for this wait
  };

  // For the screen whose scope is given: the steps run only while it is shown.
  Celebration(AppContext& ctx, engine::Scope& screen);
  ~Celebration();
  Celebration(const Celebration&) = delete;
  Celebration& operator=(const Celebration&) = delete;

  // The back key is swallowed from now until unlockBack (or clean).
  void lockBack();
  void unlockBack();
  bool backLocked() const { return locked_; }

  // Starts every step at once, each with its own wait; steps of the same
  // time run in the order given.
  void steps(std::vector<Step> list);

  // The celebrating mascot (kind "puzzle") in `parent`: it rises, performs
  // and sinks; `finished` runs when it is out of sight again, if the screen
  // is still shown.
  void mascot(engine::Group& parent, std::function<void()> finished);
  // The cheer: one of the language's cheers drawn at random, registered as
  // "cheer" and played before "aplause" as a sequence (channel 7); "aplause"
  // alone when the language has no cheers.
  void cheer();
  // Twenty balloons, 10 ms apart, each living 5 s, in a group of their own on
  // the stage (above every blocker started before); the physics world runs
  // with no gravity.
  void balloons();
  // The sheet button "button-next" in `parent`, its top-left where `topLeft`
  // puts a button of its size: it fades in (500 ms) and grows from half size
  // about its box's centre (1000 ms, out-back), with "bubble-pop". A release
  // on it calls `onRelease`.
  std::shared_ptr<Button> nextButton(engine::Group& parent,
                                     const std::function<engine::Vec2(float w, float h)>& topLeft,
                                     std::function<void()> onRelease);

  // Ends everything it started (see above); the end of the screen's scope
  // calls it too. Safe to call twice.
  void clean();

  // For owners and tests.
  size_t pendingSteps() const;
  engine::Group* baloonGroup() const { return baloonGroup_.get(); }
  AnimalAnimation* theMascot() const { return mascot_.lock().get(); }

 private:
  AppContext& ctx_;
  engine::Scope& screen_;
  bool locked_ = false;
  std::vector<std::weak_ptr<WaitGroup>> waits_;
  std::shared_ptr<BaloonVolley> volley_;
  engine::GroupPtr baloonGroup_;
  std::weak_ptr<AnimalAnimation> mascot_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app
