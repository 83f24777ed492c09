/*
 * Throws single confetti pieces in two chained tweens: a short rise to a random top point, then a
 * fall to below the screen with drift, turning and fading. All random choices and times are fixed
 * in emit, and the second tween is started by the completion of the first. The callbacks hold the
 * piece weakly and copy what they need, so the emitter may go while pieces are in the air.
 */
#include "app/common/comp_confetti_emitter.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/Classes/Text.h"
#include "engine/core/Shapes.h"

namespace app {

std::shared_ptr<ConfettiEmitter> ConfettiEmitter::createEmitter(
    AppContext& ctx, float radiusRange, float thickness, double particleDuration, float initAlpha,
    float endAlpha, std::optional<std::string> particleImage, float particleImageWidth,
    float particleImageHeight) {
  ctx.modules.of<SeededOnLoad<ConfettiEmitter>>();
  return std::make_shared<ConfettiEmitter>(ctx, radiusRange, thickness, particleDuration, initAlpha,
                                           endAlpha, std::move(particleImage), particleImageWidth,
                                           particleImageHeight);
}

void ConfettiEmitter::emit(engine::Group& group, std::optional<float> x, std::optional<float> y,
                           float w) {
  // An absent x adds nothing, while an absent y counts as 0.
  if (!isactive || !x) return;
  auto& rnd = ctx_.runtime.random();
  const float px = *x, py = y.value_or(0);
  auto piece = std::make_shared<engine::Rect>(px, py, particleImageWidth * kPieceScale,
                                              particleImageHeight * kPieceScale);
  const auto colour = rnd.integer(1, static_cast<int64_t>(colors.size()));
  piece->setFillColor(Text::hexColor(std::string(colors[static_cast<size_t>(colour - 1)])));
  piece->rotation = static_cast<float>(rnd.integer(0, 359));
  piece->alpha = initAlpha;
  piece->name = "confetti";
  group.insert(piece);

  // A width below 1 is raised to 1, which keeps the random range from turning upside down when w
  // is negative.
  const float spread = std::max(1.0f, w);
  const float topX = px + static_cast<float>(rnd.integer(static_cast<int64_t>(-spread),
                                                         static_cast<int64_t>(spread)));
  // The rise is 50 to 100 per cent of radiusRange: from y 500 with a range of 200 the top lies
  // between 300 and 400.
  const float topY = py - radiusRange * static_cast<float>(rnd.integer(50, 100)) / 100.0f;
  engine::TweenParams up;
  up.props = {{engine::Prop::X, topX}, {engine::Prop::Y, topY}};
  up.time = std::min(kThrowMs, particleDuration);
  up.transition = engine::easing::byName("outQuad");

  // Then down past the bottom of the screen, turning and drifting.
  const engine::Display& d = ctx_.runtime.display();
  const float bottom = d.screenOriginY + d.actualContentHeight + 20;
  // The fall lasts as long as the distance needs at kFallSpeed, but no longer than the time left.
  // With 600 points to fall that is 5000 ms; a particleDuration of 3000 leaves 2550 after the
  // throw, so the piece falls faster. A top already below the bottom gives 0.
  const double fallMs =
      std::min(particleDuration - up.time, 1000.0 * std::max(0.0f, bottom - topY) / kFallSpeed);
  const float drift = static_cast<float>(rnd.integer(-40, 40));
  const float turn = piece->rotation + static_cast<float>(rnd.integer(180, 720));
  engine::WeakObject weak = piece;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  const float endAlpha_ = endAlpha;
  up.onComplete = [&tweens, weak, fallMs, drift, turn, bottom, endAlpha_](engine::DisplayObject*) {
    auto p = weak.lock();
    if (!p || p->isRemoved()) return;
    engine::TweenParams down;
    down.props = {{engine::Prop::X, p->x + drift},
                  {engine::Prop::Y, bottom},
                  {engine::Prop::Rotation, turn},
                  {engine::Prop::Alpha, endAlpha_}};
    down.time = std::max(0.0, fallMs);
    down.onComplete = [weak](engine::DisplayObject*) {
      if (auto o = weak.lock(); o && !o->isRemoved() && o->parent()) o->removeSelf();
    };
    tweens.to(p, std::move(down));
  };
  tweens.to(piece, std::move(up));
}

}  // namespace app
