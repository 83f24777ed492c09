/*
 * Scatters star images from the outline of a box. emitStars() makes one emitter and a repeating
 * timer whose callback owns it; every tick launches five stars. Each launch puts one image into
 * the layer and gives it to a tween, which moves, fades and turns it and removes it at the end.
 * Layer and stars are held weakly, so they may go away at any time.
 */
#include "app/Classes/Jigsaw/lib_emitter.h"

#include <cmath>

#include "app/AppContext.h"
#include "engine/render/Image.h"

namespace app::jigsaw {

namespace {
constexpr const char* kStar = "Assets/jigsaw/Common/star.png";

// The module's own first use.
struct Loaded {};
}  // namespace

std::shared_ptr<LibEmitter> LibEmitter::createEmitter(AppContext& ctx, float radiusRange,
                                                      float thickness, double particleDuration,
                                                      float initAlpha, float endAlpha,
                                                      std::string particleImage,
                                                      float particleImageWidth,
                                                      float particleImageHeight) {
  // Called for its effect alone, as the result is dropped. `Loaded` is an empty tag that gives
  // this module a type of its own.
  ctx.modules.of<SeededOnLoad<Loaded>>();
  return std::make_shared<LibEmitter>(ctx, radiusRange, thickness, particleDuration, initAlpha,
                                      endAlpha, std::move(particleImage), particleImageWidth,
                                      particleImageHeight);
}

float LibEmitter::between(engine::Random& random, float lo, float hi) {
  // Rounds the bounds inwards, so 2.3 to 5.7 draws from 3, 4 and 5. With no whole number between
  // them, as for 2.2 to 2.8, `lo` is returned as it is.
  const auto a = static_cast<int64_t>(std::ceil(lo)), b = static_cast<int64_t>(std::floor(hi));
  if (a > b) return lo;
  return static_cast<float>(random.integer(a, b));
}

void LibEmitter::emit(engine::Group& group, std::optional<float> x, std::optional<float> y,
                      float halfWidth, float halfHeight) {
  if (!isactive || !x || !particleImage) return;
  auto& rnd = ctx_.runtime.random();
  const float cx = *x, cy = y.value_or(0);
  const float r = radiusRange;
  const auto direction = static_cast<float>(rnd.integer(0, 359));
  const float distance = between(rnd, 0.7f * r, 1.3f * r);
  const float hw = kOutline * halfWidth, hh = kOutline * halfHeight;
  auto fair = [&rnd] { return rnd.integer(1, 10) > 5; };
  engine::Vec2 start;
  // Two even draws give each of the four sides one chance in four, whatever its length.
  if (fair()) {  // the upright sides: right, else left
    start = {fair() ? cx + hw : cx - hw, between(rnd, cy - hh, cy + hh)};
  } else {  // the level sides: bottom, else top
    start = {between(rnd, cx - hw, cx + hw), fair() ? cy + hh : cy - hh};
  }
  const engine::Vec2 end = start + VecFromAngleFixed(direction, distance);

  auto star = engine::Image::load(ctx_.platform.resources, *particleImage, particleImageWidth,
                                  particleImageHeight);
  star->name = "particle";
  star->x = start.x;
  star->y = start.y;
  star->blendMode = engine::BlendMode::Add;
  // Between 0.5 and 1.5 in steps of a tenth.
  star->xScale = star->yScale = 0.5f + static_cast<float>(rnd.integer(0, 10)) / 10.0f;
  star->rotation = direction;
  star->setFillColor(randomColor());
  group.insert(star);

  engine::TweenParams p;
  // The final rotation is drawn separately from the flight direction, so a star may spin either
  // way: from 300 to 40 it turns back by 260 degrees.
  p.props = {{engine::Prop::X, end.x},
             {engine::Prop::Y, end.y},
             {engine::Prop::Alpha, kFlightEndAlpha},
             {engine::Prop::Rotation, static_cast<float>(rnd.integer(0, 255))}};
  p.time = particleDuration;
  p.transition = engine::easing::outQuad;
  engine::WeakObject weak = star;
  p.onComplete = [weak](engine::DisplayObject*) {
    // The star may have been removed before the tween ends, so it is checked first.
    if (auto o = weak.lock(); o && !o->isRemoved()) o->removeSelf();
  };
  ctx_.runtime.tweens().to(star, std::move(p));
}

void emitStars(AppContext& ctx, engine::Group& layer, float tab, float x, float y, float halfWidth,
               float halfHeight) {
  // In proportion to `tab`: 50 gives stars of 16, 100 gives 32.
  const float size = 16 * tab / 50;
  auto emitter = LibEmitter::createEmitter(ctx, 1.2f * tab, 1, 800, 1, 0.3f, kStar, size, size);
  emitter->setColor(-1);
  engine::WeakObject weakLayer = layer.weak_from_this();
  // Ten ticks, 10 ms apart, with five stars each: 50 stars in about a tenth of a second.
  ctx.runtime.timers().performWithDelay(
      10,
      [emitter, weakLayer, x, y, halfWidth, halfHeight] {
        auto l = weakLayer.lock();
        if (!l || l->isRemoved() || !l->asGroup()) return;
        for (int i = 0; i < 5; ++i) emitter->emit(*l->asGroup(), x, y, halfWidth, halfHeight);
      },
      10, weakLayer);
}

}  // namespace app::jigsaw
