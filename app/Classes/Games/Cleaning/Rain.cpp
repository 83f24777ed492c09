/*
 * Builds a shower from a hose and a head and sprays drops for as long as the head's animation
 * runs. animate() chains two head tweens, out and back, and then calls itself; each stage calls
 * wave(), which makes its drops through drop(). The drops belong to the parent, so they fly on by
 * themselves wherever the shower is dragged. construct() starts the touch wait only after
 * make_shared, as awaitTouches() needs a shared pointer to the tool.
 */
#include "app/Classes/Games/Cleaning/Rain.h"

#include "app/AppContext.h"
#include "engine/core/Shapes.h"

namespace app::cleaning {

Rain::Rain(AppContext& ctx) : Tool(ctx, kLoop, kThrottleMs) {
  name = "Rain";
  hose = frame("water-hose-btm");
  hose->anchorX = 0.5f;
  hose->anchorY = 0;
  hose->x = kHoseX;
  hose->y = kHoseY;
  hose->xScale = hose->yScale = kScale;
  // Its own length, not its scale: drawn at its base scale it runs from
  // under the head down past the bottom of the screen.
  hose->setHeight(kHoseLength * ctx.runtime.display().actualContentHeight);
  insert(hose);
  head = frame("rain");
  head->xScale = head->yScale = kScale;
  insert(head);
  // The column of the hose, from 60 points above the head's centre down.
  const engine::Bounds b = localBounds();
  // The bounds were taken before this area and the sensor went in, so they span only the hose and
  // the head.
  auto area = std::make_shared<engine::Rect>(0, -60, b.width(), b.height());
  area->anchorX = 0.5f;
  area->anchorY = 0;
  area->isVisible = false;
  // Hidden, yet it still has to catch touches for the group.
  area->isHitTestable = true;
  insert(area);
  touchArea = area;
  auto s = std::make_shared<engine::Circle>(-200, 10, 50);
  s->anchorX = 0.5f;
  s->anchorY = 0;
  s->isVisible = false;
  insert(s);
  sensor = s;
}

std::shared_ptr<Rain> Rain::construct(AppContext& ctx) {
  auto r = std::make_shared<Rain>(ctx);
  r->awaitTouches();
  return r;
}

std::vector<Tool::Piece> Rain::pieces() {
  // The head comes first because explodeIn() and explodeOut() hang their puff on the first piece.
  // The hose slides from 14 to 16 as it vanishes.
  return {{head, kScale, true, {}}, {hose, kScale, false, kHoseX + 2}};
}

void Rain::animate() {
  // Between 1.30 and 1.37, drawn anew for each cycle.
  const float target = kScale + static_cast<float>(random(5, 12)) / 100;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  wave();
  engine::TweenParams hoseOut;
  hoseOut.props = {{engine::Prop::XScale, target},
                   {engine::Prop::YScale, target},
                   {engine::Prop::X, kHoseX + 1}};
  hoseOut.time = kStepMs;
  ctx_.runtime.tweens().to(hose, std::move(hoseOut));
  engine::TweenParams headOut;
  headOut.props = {{engine::Prop::XScale, target}, {engine::Prop::YScale, target}};
  headOut.time = kStepMs;
  headOut.onComplete = [this, weak](engine::DisplayObject*) {
    // The tween may outlast the tool, and this is a bare pointer, so weak is asked before any
    // member is used.
    if (weak.expired()) return;
    wave();
    engine::TweenParams hoseBack;
    hoseBack.props = {
        {engine::Prop::XScale, kScale}, {engine::Prop::YScale, kScale}, {engine::Prop::X, kHoseX}};
    hoseBack.time = kStepMs;
    ctx_.runtime.tweens().to(hose, std::move(hoseBack));
    engine::TweenParams headBack;
    headBack.props = {{engine::Prop::XScale, kScale}, {engine::Prop::YScale, kScale}};
    headBack.time = kStepMs;
    headBack.onComplete = [this, weak](engine::DisplayObject*) {
      if (weak.expired()) return;
      // This wave and the first one of the next animate() fall together: a 600 ms cycle launches
      // eight drops at half-time and sixteen at its turn.
      wave();
      animate();
    };
    ctx_.runtime.tweens().to(head, std::move(headBack));
  };
  ctx_.runtime.tweens().to(head, std::move(headOut));
}

void Rain::stopAnimate() {
  // Only the head: the hose finishes its step, and no wave follows.
  ctx_.runtime.tweens().cancel(head.get());
}

void Rain::wave() {
  for (double delay : {0.0, 75.0, 150.0, 225.0}) {
    drop(delay);
    drop(delay);
  }
}

void Rain::drop(double delay) {
  engine::Group* into = parent();
  if (!into) return;
  auto d = frame(random(1, 2) == 1 ? "rain-drop1" : "rain-drop2");
  d->name = "drop";
  d->xScale = d->yScale = 0.75f;
  d->rotation = 90;
  d->isVisible = false;
  into->insert(d);
  // The new drop went in last; this puts the shower back over it.
  toFront();
  const double life = random(600, 1200);
  const float fall = static_cast<float>(random(240, 400));
  const float left = static_cast<float>(random(240, 400));
  const float jitter = static_cast<float>(random(-10, 10));
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  engine::Tweens& tweens = ctx_.runtime.tweens();
  // This tween changes no property: it is the drop's timer, and the drop stays hidden until it
  // ends.
  engine::TweenParams wait;
  wait.time = delay;
  wait.onComplete = [this, weak, &tweens, life, fall, left, jitter](engine::DisplayObject* o) {
    auto self = o->shared_from_this();
    if (weak.expired()) {  // the shower has gone
      o->removeSelf();
      return;
    }
    // It leaves the shower where the shower is now.
    o->x = x - 30;
    o->y = y - 20 + jitter;
    o->isVisible = true;
    engine::TweenParams fade;
    fade.props = {{engine::Prop::Alpha, 0.f}};
    fade.time = life;
    fade.transition = engine::easing::outSine;
    fade.onComplete = [](engine::DisplayObject* p) {
      if (p->parent()) p->removeSelf();
    };
    tweens.to(self, std::move(fade));
    engine::TweenParams down;
    down.props = {{engine::Prop::Y, o->y + fall}, {engine::Prop::Rotation, 0.f}};
    // The fall ends before the fade: with a life of 1000 ms the drop has turned and come down at
    // 800 ms, and drifts left, fading, until 1000.
    down.time = 0.8 * life;
    down.transition = engine::easing::inSine;
    tweens.to(self, std::move(down));
    engine::TweenParams aside;
    aside.props = {{engine::Prop::X, o->x - left}};
    aside.time = life;
    aside.transition = engine::easing::outSine;
    tweens.to(self, std::move(aside));
  };
  tweens.to(d, std::move(wait));
}

}  // namespace app::cleaning
