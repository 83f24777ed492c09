#pragma once
// The finale of a finished picture, as the puzzle, shadow, memory and jigsaw
// screens run it: the back key is held; timed steps count from one moment;
// the mascot rises, performs and sinks; a cheer and applause play; balloons
// are released above the blockers and stay touchable; the last step lets the
// key go and shows the way on.
//
// A screen owns one, made with its scope; when the scope ends (right after
// the screen's exit) the celebration cleans itself: a locked back key is
// unlocked, the mascot stops, the steps still pending end with their blockers
// and the balloons go, so nothing of the finale outlives the screen however
// it is left.
//
//   celebration_ = std::make_unique<Celebration>(ctx, scope());
//   ... at the finishing move:
//   celebration_->lockBack();
//   celebration_->steps({{2000, [this] { celebration_->mascot(view(), [this] { cheerUp(); }); }}});
//   ... when the mascot has gone:
//   celebration_->steps({{400, [this] { celebration_->cheer(); }},
//                        {1400, [this] { celebration_->balloons(); }},
//                        {8000, [this] { showNext(); celebration_->unlockBack(); }}});
//
// The screens differ in three things, given as Options when it is made: the
// clock of the steps (waits of Overlay, or delayed tweens on the screen's
// view), how the back key is held (shut off, or swallowed by a handler on
// the stack) and what the cheer plays without a cheer list (the applause
// alone, or nothing).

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
  static constexpr float kBesideFromRight = 70, kBesideLift = 30;

  struct Step {
    double ms;  // after the moment the steps are started
    std::function<void()> run;
    bool noBlock = false;  // true: no blocker for this step
  };

  // How the back key is held from lockBack to unlockBack.
  enum class BackHold {
    // Every key is shut off (the back button's lock). The end of the
    // screen's scope lets it go.
    Lock,
    // A swallowing handler on top of the screen's own: a press is taken as
    // any press is (the half second after it included) and does nothing.
    // unlockBack pops it. Left held when the screen goes, it swallows on
    // while the screen slides away, until the celebration itself is
    // destroyed; the next screen's reset takes it off the stack.
    Swallow,
  };

  struct Options {
    // Unset: each step is a wait of Overlay, with its blocker. Set: each step
    // is a delayed tween on this object (the screen's view), made through the
    // screen's scope, so cancelling the app's tweens cancels it too; a step
    // that blocks has beside it a wait of the same time with no callback. A
    // tween and a timer of the same time can fall a frame apart, so a screen
    // keeps the clock its steps are timed by.
    engine::WeakObject stepsOn;
    BackHold back = BackHold::Lock;
    // The cheer without a cheer list: the applause alone, or nothing.
    bool applauseAlone = true;
  };

  // For the screen whose scope is given: the steps run only while it is shown.
  Celebration(AppContext& ctx, engine::Scope& screen, Options options);
  Celebration(AppContext& ctx, engine::Scope& screen);
  ~Celebration();
  Celebration(const Celebration&) = delete;
  Celebration& operator=(const Celebration&) = delete;

  // The back key is held from now until unlockBack (a Lock also until clean).
  void lockBack();
  void unlockBack();
  bool backLocked() const { return locked_; }

  // Starts every step at once, each on its own wait or tween; steps of the
  // same time run in the order given.
  void steps(std::vector<Step> list);

  // The celebrating mascot (kind "puzzle") in `parent`: it rises, performs
  // and sinks; `finished` runs when it is out of sight again, if the screen
  // is still shown.
  void mascot(engine::Group& parent, std::function<void()> finished);
  // The cheer: one of the language's cheers drawn at random, registered as
  // "cheer" and played before "aplause" as a sequence (channel 7). When the
  // language has no cheers, "aplause" alone, or nothing (applauseAlone).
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
  // The same, beside the middle of the right edge: its top-left corner
  // 70 units in from the screen's right edge and at half of (H - 30), as
  // the shadow and memory screens place it.
  std::shared_ptr<Button> nextButtonBeside(engine::Group& parent, std::function<void()> onRelease);

  // Ends everything it started (see above; a Swallow hold stays); the end of
  // the screen's scope calls it too. Safe to call twice.
  void clean();

  // For owners and tests.
  size_t pendingSteps() const;
  engine::Group* baloonGroup() const { return baloonGroup_.get(); }
  AnimalAnimation* theMascot() const { return mascot_.lock().get(); }

 private:
  // A step, or a blocker beside one, still to come.
  struct Pending {
    std::weak_ptr<WaitGroup> wait;
    engine::TweenId tween = 0;
    bool step = true;  // false: the blocker beside a tween
  };

  AppContext& ctx_;
  engine::Scope& screen_;
  Options options_;
  bool byTweens_;
  bool locked_ = false;
  std::shared_ptr<void> swallow_;  // the Swallow hold's handler acts while it lives
  std::vector<Pending> pending_;
  std::shared_ptr<BaloonVolley> volley_;
  engine::GroupPtr baloonGroup_;
  std::weak_ptr<AnimalAnimation> mascot_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app
