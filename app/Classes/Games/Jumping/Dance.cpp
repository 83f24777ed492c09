/*
 * Runs a hopping dance as a chain of tweens, where move() starts one move and its completion
 * callback starts the next with step + 1.
 */
#include "app/Classes/Games/Jumping/Dance.h"

#include <functional>
#include <memory>

#include "app/Classes/Games/Jumping/JumpingSheet.h"
#include "engine/core/Random.h"

namespace app::jumping {

namespace {

// Even steps rise, odd ones come down. With tilt 10, step 0 rises at 10, step 1 returns to 0 and
// passes on -10, and step 2 rises at -10. The weak reference ends the chain once the dancer is
// gone.
void move(engine::Tweens& tweens, const engine::WeakObject& weak, float restY, float tilt, int step,
          double delay) {
  auto dancer = weak.lock();
  if (!dancer || step >= 2 * kDanceHops) return;
  const bool rise = step % 2 == 0;
  engine::TweenParams t;
  t.props = {{engine::Prop::Y, rise ? restY - kDanceRise : restY},
             {engine::Prop::Rotation, rise ? tilt : 0}};
  t.time = kDanceMoveMs;
  t.delay = delay;
  t.transition = engine::easing::outExpo;
  t.tag = kTag;
  // Down again: the next rise tilts the other way.
  const float next = rise ? tilt : -tilt;
  t.onComplete = [&tweens, weak, restY, next, step](engine::DisplayObject*) {
    move(tweens, weak, restY, next, step + 1, 0);
  };
  tweens.to(dancer, std::move(t));
}

}  // namespace

void dance(engine::Tweens& tweens, const engine::ObjectPtr& dancer, float restY, float tilt,
           double delay) {
  move(tweens, dancer, restY, tilt, 0, delay);
}

float danceTilt(engine::Random& random) {
  return 5.0f * static_cast<float>(random.integer(-3, 3));
}

}  // namespace app::jumping
