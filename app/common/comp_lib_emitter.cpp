/*
 * Throws single particles outwards from a point and, through StarBurst, fires them in a quick
 * series. LibEmitter::emit draws direction, distance, look and turn from the app's shared random
 * generator, then leaves movement and removal to one tween. StarBurst::start joins an emitter, a
 * group of its own and a timer, and the timer's callback keeps the emitter alive until the firings
 * end. Because the generator is shared, adding or reordering draws changes what later users of it
 * get for the same seed.
 */
#include "app/common/comp_lib_emitter.h"

#include <cmath>

#include "app/AppContext.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

namespace app {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kFlightEndAlpha = 0.8f;
}  // namespace

// Cuts the clock to whole seconds: 12750 ms gives the seed 12, so a first use anywhere within the
// same second starts the same sequence.
void LibEmitter::seedFromClock(AppContext& ctx) {
  ctx.runtime.random().seed(static_cast<uint64_t>(std::floor(ctx.runtime.now() / 1000.0)));
}

std::shared_ptr<LibEmitter> LibEmitter::createEmitter(AppContext& ctx, float radiusRange,
                                                      float thickness, double particleDuration,
                                                      float initAlpha, float endAlpha,
                                                      std::optional<std::string> particleImage,
                                                      float particleImageWidth,
                                                      float particleImageHeight) {
  // Called for its side effect: the first request constructs the SeededOnLoad memory, whose
  // constructor seeds the generator, and later calls find it already there. Constructing a
  // LibEmitter directly skips this step.
  ctx.modules.of<SeededOnLoad<LibEmitter>>();
  return std::make_shared<LibEmitter>(ctx, radiusRange, thickness, particleDuration, initAlpha,
                                      endAlpha, std::move(particleImage), particleImageWidth,
                                      particleImageHeight);
}

LibEmitter::LibEmitter(AppContext& ctx, float radiusRange_, float thickness_,
                       double particleDuration_, float initAlpha_, float endAlpha_,
                       std::optional<std::string> particleImage_, float particleImageWidth_,
                       float particleImageHeight_)
    : radiusRange(radiusRange_),
      thickness(thickness_),
      particleDuration(particleDuration_),
      initAlpha(initAlpha_),
      endAlpha(endAlpha_),
      particleImage(std::move(particleImage_)),
      particleImageWidth(particleImageWidth_),
      particleImageHeight(particleImageHeight_),
      ctx_(ctx) {}

// The 90 degrees are added before the conversion to radians. Angle 90 with length 60 becomes 180
// degrees and gives about (-60, 0); without a length the result is a unit vector.
engine::Vec2 LibEmitter::VecFromAngleFixed(double angleDeg, std::optional<double> length) const {
  const double a = (angleDeg + 90) * kPi / 180.0;
  const double l = length.value_or(1);
  return {static_cast<float>(std::cos(a) * l), static_cast<float>(std::sin(a) * l)};
}

// emit looks at colorR alone to tell a random colour from a fixed one, so give all three
// components for a fixed colour.
void LibEmitter::setColor(std::optional<float> r, std::optional<float> g, std::optional<float> b) {
  colorR = r.value_or(-1);
  colorG = g.value_or(-1);
  colorB = b.value_or(-1);
}

// Uses three draws, in the order red, green, blue; a draw of 51 becomes 0.2.
engine::Color LibEmitter::randomColor() {
  auto& rnd = ctx_.runtime.random();
  const float r = static_cast<float>(rnd.integer(0, 255)) / 255.0f;
  const float g = static_cast<float>(rnd.integer(0, 255)) / 255.0f;
  const float b = static_cast<float>(rnd.integer(0, 255)) / 255.0f;
  return {r, g, b, 1};
}

void LibEmitter::emit(engine::Group& group, std::optional<float> x, std::optional<float> y) {
  // A missing x means no particle, while a missing y counts as 0. Returning here also leaves the
  // random generator untouched.
  if (!isactive || !x) return;
  auto& rnd = ctx_.runtime.random();
  const float px = *x, py = y.value_or(0);

  const auto direction = rnd.integer(0, 359);
  // The distance varies by 30 percent either way, in whole units: a radius of 60 gives 42 to 78, a
  // radius of 30 gives 21 to 39.
  const double r = radiusRange;
  const auto distance =
      rnd.integer(static_cast<int64_t>(r - 0.3 * r), static_cast<int64_t>(r + 0.3 * r));
  const engine::Vec2 end = engine::Vec2{px, py} + VecFromAngleFixed(static_cast<double>(direction),
                                                                    static_cast<double>(distance));

  engine::ObjectPtr particle;
  if (particleImage) {
    auto img = engine::Image::load(ctx_.platform.resources, *particleImage, particleImageWidth,
                                   particleImageHeight);
    img->x = px;
    img->y = py;
    img->blendMode = engine::BlendMode::Add;
    // Eleven possible scales from 0.5 to 1.5 in steps of 0.1, so a star of size 8 shows between 4
    // and 12 wide.
    const float scale = 0.5f + static_cast<float>(rnd.integer(0, 10)) / 10.0f;
    img->xScale = img->yScale = scale;
    img->rotation = static_cast<float>(direction);
    img->setFillColor(randomColor());
    particle = img;
  } else {
    auto sq = std::make_shared<engine::Rect>(px, py, thickness, thickness);
    sq->alpha = initAlpha;
    // Three cases: no colour set leaves the square's own fill, -1 draws a random one, and any
    // other value uses the stored components.
    if (colorR) {
      if (*colorR == -1)
        sq->setFillColor(randomColor());
      else
        sq->setFillColor({*colorR, colorG.value_or(-1), colorB.value_or(-1), 1});
    }
    particle = sq;
  }
  particle->name = "particle";
  group.insert(particle);

  // This is the final rotation, not an amount to turn by: an image starting at direction 300 with
  // a turn of 100 rotates back by 200 degrees.
  const float turn = static_cast<float>(rnd.integer(0, 255));
  engine::TweenParams p;
  p.props = {{engine::Prop::X, end.x},
             {engine::Prop::Y, end.y},
             {engine::Prop::Alpha, kFlightEndAlpha},
             {engine::Prop::Rotation, turn}};
  p.time = particleDuration;
  p.transition = engine::easing::byName("outQuad");
  engine::WeakObject weak = particle;
  // The group may be cleaned up in mid-flight, so the particle is held weakly and removed only if
  // it still has a parent.
  p.onComplete = [weak](engine::DisplayObject*) {
    if (auto o = weak.lock(); o && !o->isRemoved() && o->parent()) o->removeSelf();
  };
  ctx_.runtime.tweens().to(particle, std::move(p));
}

std::shared_ptr<StarBurst> StarBurst::start(AppContext& ctx, engine::Group& parent, float x,
                                            float y, const BurstLook& look) {
  // The constructor is private, which rules out std::make_shared here.
  std::shared_ptr<StarBurst> burst(new StarBurst(ctx.runtime));
  burst->emitter = LibEmitter::createEmitter(ctx, look.radiusRange, 1, look.particleDuration, 1,
                                             0.3f, look.image, look.size, look.size);
  burst->emitter->setColor(-1);
  // The burst's own group lets clean() take all its flying stars away in one removal without
  // touching the caller's other objects.
  auto group = parent.add<engine::Group>();
  group->name = "starBurst";
  burst->group = group;
  std::weak_ptr<engine::Group> weakGroup = group;
  // The firings keep the emitter (callers need not keep the burst) and only a
  // weak handle of the group; bound to it, they end when it goes.
  burst->timer = ctx.runtime.timers().performWithDelay(
      10,
      [emitter = burst->emitter, weakGroup, x, y] {
        auto g = weakGroup.lock();
        if (!g || g->isRemoved()) return;
        for (int i = 0; i < 3; ++i) emitter->emit(*g, x, y);
      },
      10, group);
  return burst;
}

// The timer is cancelled first, so no further firing can add stars to the group being removed.
// With the handles cleared, a second call finds no group to remove.
void StarBurst::clean() {
  runtime_.timers().cancel(timer);
  timer = 0;
  if (auto g = group.lock(); g && !g->isRemoved()) g->removeSelf();
  group.reset();
}

}  // namespace app
