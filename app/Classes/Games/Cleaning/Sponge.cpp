/*
 * Builds a sponge that pulses while held and gives off bubbles as it is dragged. Tool drives it: a
 * pick-up calls animate(), a release stopAnimate(), and a reported movement emitSoapBubbles()
 * through onReported(). The bubbles go into the parent, so they rise from where they were made
 * while the sponge moves on.
 */
#include "app/Classes/Games/Cleaning/Sponge.h"

#include "app/AppContext.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Shapes.h"

namespace app::cleaning {

Sponge::Sponge(AppContext& ctx) : Tool(ctx, kLoop, kThrottleMs) {
  name = "Sponge";
  sponge = frame("sponge");
  sponge->xScale = sponge->yScale = kScale;
  insert(sponge);
  auto s = std::make_shared<engine::Circle>(-5, 0, 20);
  s->isVisible = false;
  insert(s);
  sensor = s;
}

std::shared_ptr<Sponge> Sponge::construct(AppContext& ctx) {
  auto s = std::make_shared<Sponge>(ctx);
  s->awaitTouches();
  return s;
}

std::vector<Tool::Piece> Sponge::pieces() {
  return {{sponge, kScale, true, {}}};
}

void Sponge::animate() {
  pulse(sponge, kScale);
}

void Sponge::stopAnimate() {
  ctx_.runtime.tweens().cancel(sponge.get());
}

void Sponge::emitSoapBubbles() {
  engine::Group* into = parent();
  if (!into) return;
  SoundControl& sounds = *ctx_.sound_controls;
  for (int i = 1; i <= kBubbles; ++i) {
    auto b = frame("bubble");
    b->name = "bubble";
    b->x = x + static_cast<float>(random(-40, 40));
    b->y = y + static_cast<float>(random(-40, 40));
    b->xScale = b->yScale = static_cast<float>(random(7, 15)) / 10;
    b->isVisible = false;
    into->insert(b);
    engine::TweenParams t;
    t.props = {{engine::Prop::X, b->x + static_cast<float>(random(1, 50))},
               {engine::Prop::Y, b->y - 150}};
    t.time = 1000 + random(1000, 2000);
    // Counting from 1, the four bubbles start 150, 300, 450 and 600 ms after the report, and each
    // then rises for 2 to 3 seconds.
    t.delay = kBubbleStepMs * i;
    t.transition = engine::easing::inSine;
    t.onStart = [&sounds](engine::DisplayObject* o) {
      o->isVisible = true;
      sounds.play_effect("bubble-pop");
    };
    t.onComplete = [](engine::DisplayObject* o) {
      if (o->parent()) o->removeSelf();
    };
    ctx_.runtime.tweens().to(b, std::move(t));
  }
  // The bubbles were inserted last; this puts the sponge back over them.
  toFront();
}

}  // namespace app::cleaning
