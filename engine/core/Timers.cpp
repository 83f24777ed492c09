/*
 * Holds delayed callbacks in one vector and fires them in due order against the virtual clock.
 * Cancelling only marks a timer dead, and update() erases the dead after its loop, so a callback
 * can cancel timers without shifting the vector. Pausing swaps the due time for the time left,
 * which resuming turns into a new due time.
 */
#include "engine/core/Timers.h"

#include <algorithm>
#include <limits>

namespace engine {

TimerId Timers::performWithDelay(double delayMs, std::function<void(const TimerEvent&)> fn,
                                 int iterations, WeakObject boundTo) {
  Timer t;
  t.id = ++next_;
  // A repeating timer needs some delay or it would fire without end in one frame.
  t.delay = std::max(delayMs, iterations == 1 ? 0.0 : 1.0);
  t.due = clock_.now() + t.delay;
  t.iterations = iterations;
  t.bound = !boundTo.expired();
  t.boundTo = std::move(boundTo);
  t.fn = std::move(fn);
  timers_.push_back(std::move(t));
  return timers_.back().id;
}

Timers::Timer* Timers::find(TimerId id) {
  for (auto& t : timers_)
    if (t.id == id && !t.dead) return &t;
  return nullptr;
}

const Timers::Timer* Timers::find(TimerId id) const {
  for (auto& t : timers_)
    if (t.id == id && !t.dead) return &t;
  return nullptr;
}

bool Timers::cancel(TimerId id) {
  Timer* t = find(id);
  if (!t) return false;
  t->dead = true;
  return true;
}

double Timers::pause(TimerId id) {
  Timer* t = find(id);
  if (!t || t->paused) return 0;
  t->paused = true;
  // Due at 500 and paused at 420, a timer keeps 80; resumed at 1000 it falls due at 1080. An
  // overdue one keeps 0.
  t->remaining = std::max(0.0, t->due - clock_.now());
  return t->remaining;
}

bool Timers::resume(TimerId id) {
  Timer* t = find(id);
  if (!t || !t->paused) return false;
  t->paused = false;
  t->due = clock_.now() + t->remaining;
  return true;
}

void Timers::cancelAll() {
  for (auto& t : timers_) t.dead = true;
}

bool Timers::isActive(TimerId id) const {
  const Timer* t = find(id);
  return t && !t->paused;
}

size_t Timers::count() const {
  return static_cast<size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

double Timers::nextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& t : timers_)
    if (!t.dead && !t.paused) due = std::min(due, t.due);
  return due;
}

void Timers::update() {
  const double now = clock_.now();
  for (;;) {
    // The earliest due timer; timers made by a callback join in if already due.
    Timer* next = nullptr;
    for (auto& t : timers_) {
      if (t.dead || t.paused || t.due > now) continue;
      if (t.bound && !alive(t.boundTo)) {
        t.dead = true;
        continue;
      }
      if (!next || t.due < next->due) next = &t;
    }
    if (!next) break;
    next->fired++;
    const TimerEvent ev{next->id, next->fired};
    // The last firing marks the timer dead before its callback runs, so cancel() on its own id in
    // there answers false.
    if (next->iterations > 0 && next->fired >= next->iterations) {
      next->dead = true;
    } else {
      // Steps from the due time, not from now, so late frames cause no drift: due at 30 with delay
      // 30, an update at 100 fires for 30, 60 and 90 and leaves 120.
      next->due += next->delay;
    }
    auto fn = next->fn;  // the vector may grow inside the callback
    fn(ev);
  }
  std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

}  // namespace engine
