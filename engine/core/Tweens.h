#pragma once
// Tweens of display-object properties on the virtual clock. Tweens update in
// the order they were made, so when two move one property the newer one wins.
// A tween whose object is removed ends silently; one that is cancelled while
// its object lives runs its onCancel (cancelled together, newest first, so
// that each can undo what it began on top of the older ones).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DisplayObject.h"
#include "engine/core/Easing.h"

namespace engine {

using TweenId = uint64_t;

struct TweenParams {
  std::vector<std::pair<Prop, float>> props;  // target values (or, for from(), start values)
  double time = 500;                          // ms
  double delay = 0;                           // ms before the tween starts
  easing::Curve transition = easing::linear;
  std::string tag;
  std::function<void(DisplayObject*)> onStart;        // once, when the delay is over
  std::function<void(DisplayObject*)> onComplete;     // once, after the end values are set
  std::function<void(DisplayObject*, float)> onStep;  // each frame, with the eased progress
  std::function<void(DisplayObject*)> onCancel;       // once, when cancelled before its end
};

// The params of a tween to these values in `ms`, with a curve and a delay.
TweenParams tweenTo(std::vector<std::pair<Prop, float>> props, double ms,
                    easing::Curve curve = easing::linear, double delay = 0);

class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  // Moves the object's properties from their values when the tween starts to
  // the given ones. With no object, only the callbacks run (a timed wait or a
  // custom per-step animation).
  TweenId to(const ObjectPtr& obj, TweenParams params);
  // Sets the given values at once and tweens back to the values the object had.
  TweenId from(const ObjectPtr& obj, TweenParams params);

  bool cancel(TweenId id);
  int cancel(const DisplayObject* obj);
  int cancelTag(const std::string& tag);
  void cancelAll();
  // Pause and resume act on running tweens of the tag (resume on paused ones).
  int pauseTag(const std::string& tag);
  int resumeTag(const std::string& tag);
  bool pause(TweenId id);
  bool resume(TweenId id);

  size_t count() const;
  bool isRunning(TweenId id) const;
  // When the next frame's update has work: the clock time the first waiting
  // tween starts, now while one runs, kNever (Runtime.h) when none is live.
  double nextDue() const;

  // Advances every tween to the clock's time.
  void update();

 private:
  struct Channel {
    Prop prop;
    float start = 0, end = 0;
  };
  struct Tween {
    TweenId id;
    bool hasObject = false;
    WeakObject obj;
    TweenParams params;
    std::vector<Channel> channels;
    double begin;  // clock time the tween was made
    double pausedTotal = 0;
    double pausedAt = 0;
    bool paused = false;
    bool started = false;
    bool startsKnown = false;  // from() fixes its start values when it is made
    bool dead = false;
  };
  TweenId add(const ObjectPtr& obj, TweenParams params, std::vector<Channel> channels,
              bool startsKnown);
  Tween* find(TweenId id);
  const Tween* find(TweenId id) const;
  // Marks the tweens that `pick` chooses dead, then runs their onCancel
  // newest first; answers how many it marked.
  template <class Pick>
  int cancelWhere(Pick pick);
  void doPause(Tween& t);
  void doResume(Tween& t);

  const Clock& clock_;
  std::vector<Tween> tweens_;
  TweenId next_ = 0;
};

}  // namespace engine
