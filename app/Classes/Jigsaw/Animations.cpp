/*
 * Swells an object's scales and brings them back with two tweens, the completion of the first
 * starting the second.
 */
#include "app/Classes/Jigsaw/Animations.h"

namespace app::jigsaw {

void Animations::popGuarded(engine::Tweens& tweens, const engine::ObjectPtr& object,
                            Animated& guard, double delay) {
  if (!object || guard.isShaking) return;
  guard.isShaking = true;
  // Read at the call, not after the delay, so the way back ends on these: 0.5 swells to 0.55 and
  // returns to 0.5.
  const float sx = object->xScale, sy = object->yScale;
  engine::WeakObject weak = object;
  Animated* mark = &guard;
  engine::TweenParams out;
  out.props = {{engine::Prop::XScale, sx * kSwell}, {engine::Prop::YScale, sy * kSwell}};
  out.time = kStepMs;
  out.delay = delay;
  out.onComplete = [&tweens, weak, mark, sx, sy](engine::DisplayObject*) {
    auto o = weak.lock();
    if (!o || o->isRemoved()) return;
    engine::TweenParams back;
    back.props = {{engine::Prop::XScale, sx}, {engine::Prop::YScale, sy}};
    back.time = kStepMs;
    back.onComplete = [weak, mark](engine::DisplayObject*) {
      // The mark lies inside the object, hence the test first.
      if (engine::alive(weak)) mark->isShaking = false;
    };
    tweens.to(o, std::move(back));
  };
  tweens.to(object, std::move(out));
}

}  // namespace app::jigsaw
