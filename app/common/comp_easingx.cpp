/*
 * Runs property tweens on display objects from one frame listener. to() records start and end
 * values and adds the tween to the live list; tick() then advances each live tween by the time
 * since its last step, and stepOne() writes the values and calls the callbacks. Tweens hold their
 * objects weakly and are dropped when the object goes. Leaving the list, by finishing or by
 * cancel, is what ends a tween.
 */
#include "app/common/comp_easingx.h"

#include <algorithm>
#include <utility>

#include "engine/core/Easing.h"
#include "engine/core/Trace.h"

namespace app {
namespace {

struct Prop {
  std::optional<float> EasingxParams::*field;
  engine::Prop prop;
};
// The order in which each frame applies the properties.
constexpr Prop kProps[] = {
    {&EasingxParams::x, engine::Prop::X},
    {&EasingxParams::y, engine::Prop::Y},
    {&EasingxParams::width, engine::Prop::Width},
    {&EasingxParams::height, engine::Prop::Height},
    {&EasingxParams::xScale, engine::Prop::XScale},
    {&EasingxParams::yScale, engine::Prop::YScale},
    {&EasingxParams::alpha, engine::Prop::Alpha},
    {&EasingxParams::rotation, engine::Prop::Rotation},
    {&EasingxParams::maskX, engine::Prop::MaskX},
    {&EasingxParams::maskY, engine::Prop::MaskY},
    {&EasingxParams::maskScaleX, engine::Prop::MaskScaleX},
    {&EasingxParams::maskScaleY, engine::Prop::MaskScaleY},
    {&EasingxParams::maskRotation, engine::Prop::MaskRotation},
};

}  // namespace

double EasingxCurve::operator()(double t, double b, double c, double d) const {
  // Without a duration the end value is answered at once, which avoids dividing by zero.
  // Otherwise, with no curve the result is linear: t 250 of d 1000, from b 100 with c 200, gives
  // 150.
  if (d <= 0) return b + c;
  const float share = static_cast<float>(t / d);
  return b + c * (curve ? curve(share, kEasingxShape) : share);
}

// An unknown name gives an empty curve, which runs as linear.
EasingxCurve easingxCurve(const std::string& name) {
  const engine::easing::NamedCurve* named = engine::easing::find(name);
  return {named ? named->shaped : nullptr};
}

Easingx::Easingx(engine::Runtime& runtime) : runtime_(runtime) {
  frame_ = runtime_.addFrameListener([this](const engine::FrameEvent& e) { tick(e.time); },
                                     [this] {
                                       for (const auto& t : live_)
                                         if (t->isActive) return runtime_.now();
                                       return engine::kNever;
                                     });
}

Easingx::~Easingx() {
  runtime_.removeEventListener(frame_);
}

// Start values are read here, not when the delay ends. From 100, a given 50 ends at 150 with delta
// and at 50 without. Properties the object does not have are skipped.
EasingxHandle Easingx::to(const engine::ObjectPtr& obj, const EasingxParams& params) {
  auto t = std::make_shared<EasingxTween>();
  t->obj = obj;
  // Tells a tween made without an object, which runs for its callbacks alone, from one whose
  // object has since gone.
  t->hasObject = obj != nullptr;
  if (obj) {
    for (const auto& p : kProps) {
      const auto& given = params.*(p.field);
      if (!given) continue;
      float start = 0;
      if (!obj->getProperty(p.prop, start)) continue;
      const double end = params.delta ? start + *given : *given;
      t->channels.push_back({p.prop, start, end, end - start});
    }
  }
  t->transition = easingxCurve(params.transition);
  t->time = params.time;
  t->delay = params.delay;
  t->onStart = params.onStart;
  t->onComplete = params.onComplete;
  t->onFrac = params.onFrac;
  t->prevTime = runtime_.now();
  live_.push_back(t);
  return t;
}

// Puts the object at the given values and lets to() bring it back. At 100 with 20 given, it jumps
// to 20 and runs to 100; with delta and 30 given, it jumps to 130 and runs by -30. The caller's
// params are rewritten on the way, so they no longer hold the given values afterwards.
EasingxHandle Easingx::from(const engine::ObjectPtr& obj, EasingxParams& params) {
  if (obj) {
    for (const auto& p : kProps) {
      auto& given = params.*(p.field);
      float current = 0;
      if (!given || !obj->getProperty(p.prop, current)) continue;
      if (params.delta) {
        obj->setProperty(p.prop, current + *given);
        given = -*given;
      } else {
        obj->setProperty(p.prop, *given);
        given = current;
      }
    }
  }
  return to(obj, params);
}

void Easingx::cancel(const EasingxHandle& tween) {
  // Newest first; a tween that is no longer live leaves the list as it is.
  for (size_t i = live_.size(); i-- > 0;) {
    if (live_[i] == tween) {
      live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void Easingx::pause(const EasingxHandle& tween) {
  if (tween) tween->isActive = false;
}

void Easingx::resume(const EasingxHandle& tween) {
  if (tween) tween->isActive = true;
}

void Easingx::cancelAll() {
  live_.clear();
}

void Easingx::pauseAll() {
  for (auto& t : live_) t->isActive = false;
}

void Easingx::resumeAll() {
  for (auto& t : live_) t->isActive = true;
}

void Easingx::tick(double now) {
  // A snapshot: tweens made by callbacks take their first step next frame,
  // and one cancelled by another's callback takes none.
  const auto snapshot = live_;
  for (const auto& t : snapshot) {
    if (std::find(live_.begin(), live_.end(), t) == live_.end()) continue;
    // A paused tween also gets the new time, so the pause is not counted as elapsed time on
    // resume. A finished one is left alone.
    if (stepOne(t, now)) t->prevTime = now;
  }
}

bool Easingx::stepOne(const EasingxHandle& t, double now) {
  if (!t->isActive) return true;
  const double elapsed = now - t->prevTime;
  // Called at the first active step, even while the delay is still running. It is emptied before
  // the call so that it runs only once.
  if (t->onStart) {
    auto cb = std::move(t->onStart);
    t->onStart = nullptr;
    cb(t->obj.lock().get());
  }
  t->timePassed += elapsed * t->timeScale;

  // Looked up after onStart, so an object removed by that callback is noticed before anything is
  // written to it.
  engine::ObjectPtr obj = t->obj.lock();
  if (t->hasObject && (!obj || obj->isRemoved())) {
    engine::console("Transition Warning: Object Missing. Cancelling transition.");
    cancel(t);
    return false;
  }
  const double elapsedActive = t->timePassed - t->delay;
  if (elapsedActive <= 0) return true;

  // Writes the exact end values instead of computing them from the curve. A pending onFrac still
  // gets its call here, before onComplete, unless its fraction is above 1.
  if (elapsedActive >= t->time) {
    if (obj)
      for (const auto& c : t->channels) obj->setProperty(c.prop, static_cast<float>(c.end));
    if (t->onFrac && t->onFrac->fraction <= 1) {
      auto frac = std::move(*t->onFrac);
      t->onFrac.reset();
      frac.listener(obj.get());
    }
    if (auto cb = t->onComplete) cb(obj.get());
    cancel(t);
    return false;
  }
  // Taken out of the tween before the call, so it fires once, at the first step that reaches the
  // fraction. The listener runs before this step's values are written.
  if (t->onFrac && t->time > 0 && elapsedActive / t->time >= t->onFrac->fraction) {
    auto frac = std::move(*t->onFrac);
    t->onFrac.reset();
    frac.listener(obj.get());
  }
  if (obj) {
    for (const auto& c : t->channels)
      obj->setProperty(
          c.prop, static_cast<float>(t->transition(elapsedActive, c.start, c.change, t->time)));
  }
  return true;
}

}  // namespace app
