/*
 * Moves object properties from start to end values along a curve, driven by the virtual clock.
 * to() and from() turn the params into channels, one for each property, and add() stores them;
 * update() then starts, steps and completes the tweens in the order they were made. Cancelling
 * only marks a tween dead, and update() erases the dead after its loop, so indexes stay valid
 * while callbacks run. Objects are held weakly, so a tween does not keep its object alive.
 */
#include "engine/core/Tweens.h"

#include <algorithm>
#include <limits>

namespace engine {

TweenParams tweenTo(std::vector<std::pair<Prop, float>> props, double ms, easing::Curve curve,
                    double delay) {
  TweenParams p;
  p.props = std::move(props);
  p.time = ms;
  p.transition = curve;
  p.delay = delay;
  return p;
}

TweenId Tweens::add(const ObjectPtr& obj, TweenParams params, std::vector<Channel> channels,
                    bool startsKnown) {
  Tween t;
  t.id = ++next_;
  // Tells a tween made without an object from one whose object is gone, since both weak pointers
  // lock to null.
  t.hasObject = obj != nullptr;
  t.obj = obj;
  t.params = std::move(params);
  t.params.time = std::max(0.0, t.params.time);
  t.params.delay = std::max(0.0, t.params.delay);
  if (!t.params.transition) t.params.transition = easing::linear;
  t.channels = std::move(channels);
  t.begin = clock_.now();
  t.startsKnown = startsKnown;
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

TweenId Tweens::to(const ObjectPtr& obj, TweenParams params) {
  std::vector<Channel> channels;
  // The start of 0 is a placeholder: startsKnown is false, so update() reads the real one when the
  // delay ends.
  for (auto [p, v] : params.props) channels.push_back({p, 0, v});
  return add(obj, std::move(params), std::move(channels), false);
}

TweenId Tweens::from(const ObjectPtr& obj, TweenParams params) {
  std::vector<Channel> channels;
  if (obj) {
    for (auto [p, v] : params.props) {
      float current;
      if (!obj->getProperty(p, current)) continue;
      // Runs from the given value back to the current one: with x at 100 and 20 given, x jumps to
      // 20 now, stays there through the delay and returns to 100.
      channels.push_back({p, v, current});
      obj->setProperty(p, v);
    }
  }
  // The start values are the given ones, fixed now; onStart still runs after the delay.
  return add(obj, std::move(params), std::move(channels), true);
}

Tweens::Tween* Tweens::find(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id && !t.dead) return &t;
  return nullptr;
}

const Tweens::Tween* Tweens::find(TweenId id) const {
  for (auto& t : tweens_)
    if (t.id == id && !t.dead) return &t;
  return nullptr;
}

template <class Pick>
int Tweens::cancelWhere(Pick pick) {
  // A copy of what onCancel needs, since a callback may add tweens and so move the elements of
  // tweens_. All chosen tweens are dead before the first callback runs, so a nested cancel cannot
  // run one twice.
  struct Undo {
    bool hasObject;
    WeakObject obj;
    std::function<void(DisplayObject*)> fn;
  };
  std::vector<Undo> undo;
  int n = 0;
  for (auto& t : tweens_) {
    if (t.dead || !pick(t)) continue;
    t.dead = true;
    ++n;
    if (t.params.onCancel) undo.push_back({t.hasObject, t.obj, t.params.onCancel});
  }
  // Newest first; a callback may make or cancel tweens.
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
    if (!it->hasObject) {
      it->fn(nullptr);
      continue;
    }
    auto obj = it->obj.lock();
    if (obj && !obj->isRemoved()) it->fn(obj.get());
  }
  return n;
}

bool Tweens::cancel(TweenId id) {
  return cancelWhere([id](const Tween& t) { return t.id == id; }) > 0;
}

int Tweens::cancel(const DisplayObject* obj) {
  return cancelWhere([obj](const Tween& t) { return t.hasObject && t.obj.lock().get() == obj; });
}

int Tweens::cancelTag(const std::string& tag) {
  return cancelWhere([&tag](const Tween& t) { return t.params.tag == tag; });
}

void Tweens::cancelAll() {
  cancelWhere([](const Tween&) { return true; });
}

void Tweens::doPause(Tween& t) {
  t.paused = true;
  t.pausedAt = clock_.now();
}

void Tweens::doResume(Tween& t) {
  t.paused = false;
  // Time spent paused is added up rather than moving begin: made at 0 with a delay of 100 and
  // paused from 200 to 500, a tween at 600 has an elapsed time of 600 - 0 - 300 - 100 = 200.
  t.pausedTotal += clock_.now() - t.pausedAt;
}

int Tweens::pauseTag(const std::string& tag) {
  int n = 0;
  for (auto& t : tweens_) {
    if (!t.dead && !t.paused && t.params.tag == tag) {
      doPause(t);
      ++n;
    }
  }
  return n;
}

int Tweens::resumeTag(const std::string& tag) {
  int n = 0;
  for (auto& t : tweens_) {
    if (!t.dead && t.paused && t.params.tag == tag) {
      doResume(t);
      ++n;
    }
  }
  return n;
}

bool Tweens::pause(TweenId id) {
  Tween* t = find(id);
  if (!t || t->paused) return false;
  doPause(*t);
  return true;
}

bool Tweens::resume(TweenId id) {
  Tween* t = find(id);
  if (!t || !t->paused) return false;
  doResume(*t);
  return true;
}

size_t Tweens::count() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

bool Tweens::isRunning(TweenId id) const {
  const Tween* t = find(id);
  return t && !t->paused;
}

double Tweens::nextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Tween& t : tweens_)
    if (!t.dead && !t.paused) due = std::min(due, t.begin + t.pausedTotal + t.params.delay);
  // For a tween already under way this time is at or before now, which tells the caller that the
  // next frame has work.
  return due;
}

void Tweens::update() {
  const double now = clock_.now();
  // Index loop: callbacks may add tweens (they wait for the next frame).
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    if (tweens_[i].dead || tweens_[i].paused) continue;
    ObjectPtr obj;
    if (tweens_[i].hasObject) {
      obj = tweens_[i].obj.lock();
      if (!obj || obj->isRemoved()) {
        tweens_[i].dead = true;
        continue;
      }
    }
    const double elapsed =
        now - tweens_[i].begin - tweens_[i].pausedTotal - tweens_[i].params.delay;
    if (elapsed < 0) continue;
    if (!tweens_[i].started) {
      tweens_[i].started = true;
      // to() reads its start values now, when the delay is over.
      if (!tweens_[i].startsKnown && obj) {
        std::vector<Channel> kept;
        for (auto& c : tweens_[i].channels)
          if (obj->getProperty(c.prop, c.start)) kept.push_back(c);
        tweens_[i].channels = std::move(kept);
      }
      // The callback is copied before the call because it may add tweens and reallocate the
      // vector, which would destroy the function while it runs. For the same reason the reference
      // t below is taken only afterwards.
      if (auto cb = tweens_[i].params.onStart) {
        cb(obj.get());
        if (tweens_[i].dead) continue;
      }
    }
    Tween& t = tweens_[i];
    const double duration = t.params.time;
    // A duration of 0 is done at once, so the division below never sees a zero. The last step uses
    // 1 without asking the curve, whatever the curve gives at its end.
    const bool done = elapsed >= duration;
    const float progress = done ? 1.0f : static_cast<float>(elapsed / duration);
    const float eased = done ? 1.0f : t.params.transition(progress);
    if (obj) {
      for (const auto& c : t.channels)
        obj->setProperty(c.prop, c.start + (c.end - c.start) * eased);
    }
    if (t.params.onStep) {
      auto cb = t.params.onStep;
      cb(obj.get(), eased);
      // onStep may have grown the vector, so t must not be used from here on; the tween is reached
      // by index again. One cancelled in onStep skips onComplete.
      if (tweens_[i].dead) continue;
    }
    if (done) {
      // Dead before onComplete runs, so a cancel from inside that callback finds nothing and
      // onCancel stays silent.
      tweens_[i].dead = true;
      if (auto cb = tweens_[i].params.onComplete) cb(obj.get());
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace engine
