/*
 * Shows a disc that pulses while held and a glow that flashes with it. Tool's pulse() hands each
 * new target scale to flash(), so disc and glow set out together. Cancelling the disc's tween
 * breaks the chain, and no further flash starts.
 */
#include "app/Classes/Games/Cleaning/Sun.h"

#include "app/AppContext.h"
#include "app/Classes/Text.h"

namespace app::cleaning {

Sun::Sun(AppContext& ctx) : Tool(ctx, kLoop, kThrottleMs) {
  name = "Sun";
  disc = frame("sun-corona");
  disc->xScale = disc->yScale = kScale;
  insert(disc);
  glow = engine::Image::load(ctx.platform.resources, kGlowImage, kGlowW, kGlowH);
  glow->xScale = glow->yScale = kGlowScale;
  glow->blendMode = engine::BlendMode::Add;
  glow->alpha = 0;
  insert(glow);
  sensor = disc;
}

std::shared_ptr<Sun> Sun::construct(AppContext& ctx) {
  auto s = std::make_shared<Sun>(ctx);
  s->awaitTouches();
  return s;
}

std::vector<Tool::Piece> Sun::pieces() {
  // The whole group is the one piece, at scale 1, so disc and glow come and go together.
  // shared_from_this() rules out a call from the constructor.
  return {{shared_from_this(), 1, true, {}}};
}

std::optional<engine::Color> Sun::burstTint() const {
  return Text::hexColor(kTint);
}

void Sun::animate() {
  pulse(disc, kScale, [this](float target) { flash(target); });
}

void Sun::stopAnimate() {
  // The disc stops where it is; a flash in progress finishes.
  ctx_.runtime.tweens().cancel(disc.get());
}

void Sun::flash(float target) {
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  engine::TweenParams up;
  // The glow rests at 2.5, wider than the target of 1.32 to 1.40, so it shrinks towards the disc
  // while it brightens and spreads again as it fades.
  up.props = {{engine::Prop::XScale, target},
              {engine::Prop::YScale, target},
              {engine::Prop::Alpha, kGlowFlash}};
  up.time = kPulseMs;
  up.onComplete = [this, weak](engine::DisplayObject*) {
    if (weak.expired()) return;
    engine::TweenParams down;
    down.props = {{engine::Prop::XScale, kGlowScale},
                  {engine::Prop::YScale, kGlowScale},
                  {engine::Prop::Alpha, 0.f}};
    down.time = kPulseMs;
    ctx_.runtime.tweens().to(glow, std::move(down));
  };
  ctx_.runtime.tweens().to(glow, std::move(up));
}

}  // namespace app::cleaning
