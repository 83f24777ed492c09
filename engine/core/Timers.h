#pragma once
// Timers on the virtual clock. A timer that falls due several times within one
// frame fires each time, in the order of the due times (ties: the older timer
// first). A timer bound to a display object ends silently when it is removed.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DisplayObject.h"

namespace engine {

using TimerId = uint64_t;

struct TimerEvent {
  TimerId id;
  int count;  // how many times it has fired, this time included
};

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  // Fires fn after delayMs, `iterations` times (0 or less: for ever).
  TimerId performWithDelay(double delayMs, std::function<void(const TimerEvent&)> fn,
                           int iterations = 1, WeakObject boundTo = {});
  TimerId performWithDelay(double delayMs, std::function<void()> fn, int iterations = 1,
                           WeakObject boundTo = {}) {
    return performWithDelay(
        delayMs, [fn = std::move(fn)](const TimerEvent&) { fn(); }, iterations, std::move(boundTo));
  }

  bool cancel(TimerId id);  // false when no such live timer
  // Pause returns the time left; resume goes on from there.
  double pause(TimerId id);
  bool resume(TimerId id);
  void cancelAll();
  bool isActive(TimerId id) const;
  size_t count() const;
  // The clock time the next live timer falls due; infinity when none waits.
  double nextDue() const;

  // Fires everything due at or before the clock's time.
  void update();

 private:
  struct Timer {
    TimerId id;
    double due;
    double delay;
    int iterations;  // <= 0: for ever
    int fired = 0;
    bool paused = false;
    double remaining = 0;  // while paused
    bool bound = false;
    WeakObject boundTo;
    std::function<void(const TimerEvent&)> fn;
    bool dead = false;
  };
  Timer* find(TimerId id);
  const Timer* find(TimerId id) const;

  const Clock& clock_;
  std::vector<Timer> timers_;
  TimerId next_ = 0;
};

}  // namespace engine
