/*
 * Draws a blower and runs its two endless animations. animate() starts spin() and stream(), which
 * keep going by calling themselves again from their tweens' completion callbacks until
 * stopAnimate() cancels both. stream() also releases puffs; these live in the tool's parent, so
 * they outlast the stop and finish their flight on their own.
 */
#include "app/Classes/Games/Cleaning/Wind.h"

#include "app/AppContext.h"
#include "engine/core/Shapes.h"
#include "engine/core/Trace.h"

namespace app::cleaning {

Wind::Wind(AppContext& ctx) : Tool(ctx, kLoop, kThrottleMs) {
  name = "Wind";
  body = frame("blow");
  body->xScale = body->yScale = kScale;
  insert(body);
  propeller = frame("propeler");
  propeller->anchorX = 0.5f;
  propeller->anchorY = 0.59f;
  propeller->x = -33;
  propeller->y = -28;
  propeller->xScale = propeller->yScale = kScale;
  insert(propeller);
  effect = frame("blow-eff");
  // Anchored at its left edge, the effect keeps that edge at -105 while stream() changes its
  // xScale, so only the right side moves.
  effect->anchorX = effect->anchorY = 0;
  effect->x = -105;
  effect->y = -40;
  effect->alpha = 0;
  insert(effect);
  auto s = std::make_shared<engine::Rect>(-30, -30, 150, 50);
  s->anchorX = 1;
  s->anchorY = 0.5f;
  s->isVisible = false;
  insert(s);
  sensor = s;
}

std::shared_ptr<Wind> Wind::construct(AppContext& ctx) {
  auto w = std::make_shared<Wind>(ctx);
  w->awaitTouches();
  return w;
}

std::vector<Tool::Piece> Wind::pieces() {
  return {{body, kScale, true, {}}, {propeller, kScale, true, {}}};
}

void Wind::onBurstIn() {
  engine::console("Wind.explodeIn");
}

void Wind::animate() {
  spin();
  stream();
}

void Wind::stopAnimate() {
  ctx_.runtime.tweens().cancel(propeller.get());  // it stops where it is
  ctx_.runtime.tweens().cancel(effect.get());
  effect->alpha = 0;
}

void Wind::spin() {
  // The tween's target is the absolute angle 360, so without this reset the second turn would run
  // from 360 to 360 and the propeller would stand still.
  propeller->rotation = 0;
  engine::TweenParams t;
  t.props = {{engine::Prop::Rotation, 360.f}};
  t.time = kSpinMs;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  t.onComplete = [this, weak](engine::DisplayObject*) {
    if (!weak.expired()) spin();
  };
  ctx_.runtime.tweens().to(propeller, std::move(t));
}

// One cycle takes two steps of 150 ms. Draws of 80 and 20 give w = 0.8 and a = 0.2: the effect
// goes to that width and alpha, then back to full width at alpha 0.4, and the next cycle draws
// fresh values.
void Wind::stream() {
  effect->isVisible = true;
  const float w = static_cast<float>(random(70, 90)) / 100;
  const float a = static_cast<float>(random(10, 30)) / 100;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  puffs(2);
  engine::TweenParams narrow;
  narrow.props = {{engine::Prop::XScale, w}, {engine::Prop::Alpha, a}};
  narrow.time = kStreamStepMs;
  narrow.onComplete = [this, weak, a](engine::DisplayObject*) {
    if (weak.expired()) return;
    puffs(2);
    engine::TweenParams wide;
    wide.props = {{engine::Prop::XScale, 1.f}, {engine::Prop::Alpha, a + 0.2f}};
    wide.time = kStreamStepMs;
    wide.onComplete = [this, weak](engine::DisplayObject*) {
      if (weak.expired()) return;
      puffs(2);
      stream();
    };
    ctx_.runtime.tweens().to(effect, std::move(wide));
  };
  ctx_.runtime.tweens().to(effect, std::move(narrow));
}

void Wind::puffs(int n) {
  engine::Group* into = parent();
  if (!into) return;
  for (int i = 0; i < n; ++i) {
    auto puff = frame("blow-p" + std::to_string(random(1, 3)));
    puff->name = "puff";
    puff->xScale = -1;
    // x and y are the tool's own place, which fits because the puff goes into the same parent;
    // inside the tool it would follow the tool's later moves.
    puff->x = x - 55;
    puff->y = y - 50 + static_cast<float>(random(1, 20));
    float turn = static_cast<float>(random(23, 38));
    float drift = static_cast<float>(random(3, 20));
    if (random(1, 10) <= 4) turn = -turn;
    if (random(1, 10) <= 4) drift = -drift;
    into->insert(puff);
    engine::TweenParams t;
    t.props = {{engine::Prop::X, puff->x - static_cast<float>(random(250, 350)) + 20},
               {engine::Prop::Alpha, 0.f},
               {engine::Prop::Rotation, turn},
               {engine::Prop::Y, puff->y + drift}};
    t.time = kPuffMs;
    t.delay = i * kPuffDelayMs;
    t.onComplete = [](engine::DisplayObject* o) {
      // The puff may already have been taken out of its group during the flight, so the parent is
      // checked first.
      if (o->parent()) o->removeSelf();
    };
    ctx_.runtime.tweens().to(puff, std::move(t));
  }
}

}  // namespace app::cleaning
