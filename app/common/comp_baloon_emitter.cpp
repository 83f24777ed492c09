/*
 * Releases theme balloons as physics bodies and takes them out again. release() gives a balloon
 * its picture, body, touch handler and turning tween; a touch or the end of the tween, whichever
 * comes first, leads to removeBaloon. BaloonVolley drives release() from a repeating timer and
 * notes the balloons weakly, so that clean() can end those still out. The callbacks hold balloon,
 * group and volley by weak handles and test them before use, since any of these may go first.
 */
#include "app/common/comp_baloon_emitter.h"

#include "app/AppContext.h"
#include "app/Assets/ThemeConfig.h"
#include "app/common/comp_sound-control.h"

namespace app {

std::shared_ptr<BaloonEmitter> BaloonEmitter::createEmitter(
    AppContext& ctx, float radiusRange, float thickness, double particleDuration, float initAlpha,
    float endAlpha, std::optional<std::string> particleImage, float particleImageWidth,
    float particleImageHeight, engine::PhysicsWorld& physics) {
  // Comes before the emitter exists, so the generator is seeded ahead of its first draw.
  ctx.modules.of<SeededOnLoad<BaloonEmitter>>();
  return std::make_shared<BaloonEmitter>(ctx, radiusRange, thickness, particleDuration, initAlpha,
                                         endAlpha, std::move(particleImage), particleImageWidth,
                                         particleImageHeight, physics);
}

BaloonEmitter::BaloonEmitter(AppContext& ctx, float radiusRange_, float thickness_,
                             double particleDuration_, float initAlpha_, float endAlpha_,
                             std::optional<std::string> particleImage_, float particleImageWidth_,
                             float particleImageHeight_, engine::PhysicsWorld& world)
    : LibEmitter(ctx, radiusRange_, thickness_, particleDuration_, initAlpha_, endAlpha_,
                 std::move(particleImage_), particleImageWidth_, particleImageHeight_),
      physics(world) {
  baloons_ = ctx.themeConf->baloons;
  // The app context lives for the whole run; the sound control is looked up
  // at each pop.
  play_effect = [&ctx](const std::string& key) { ctx.sound_controls->play_effect(key); };
}

void BaloonEmitter::emit(engine::Group& group, std::optional<float> x, std::optional<float> y) {
  release(group, x, y);
}

std::shared_ptr<Baloon> BaloonEmitter::release(engine::Group& group, std::optional<float> x,
                                               std::optional<float> /*y*/) {
  if (!isactive || !x) return nullptr;
  // An empty list would turn the index range below into 0 to -1.
  if (baloons_.empty()) {
    engine::console("baloon emitter: the theme lists no balloon pictures");
    return nullptr;
  }
  auto& rnd = ctx_.runtime.random();
  const float angle = static_cast<float>(rnd.integer(0, 359));

  const auto& picture =
      baloons_[static_cast<size_t>(rnd.integer(0, static_cast<int64_t>(baloons_.size()) - 1))];
  particleImage = picture;
  const float w = ctx_.themeConf->baloon_width, h = ctx_.themeConf->baloon_height;
  auto b = std::make_shared<Baloon>(ctx_.platform.resources.texture(picture), w, h);
  b->name = "baloon";
  group.insert(b);

  const auto canvasWidth = static_cast<int64_t>(ctx_.runtime.display().contentWidth);
  // A canvas 1024 wide gives x from 150 to 874; y starts 20 to 100 above the top edge.
  b->x = static_cast<float>(rnd.integer(150, canvasWidth - 150));
  b->y = -static_cast<float>(rnd.integer(20, 100));

  b->rotation = angle;
  // The scale runs from 0.8 to 1.5 and also sets the speed: a draw of 120 gives scale 1.2 and
  // velocity 120 downwards, so bigger balloons come down faster.
  const float scale = static_cast<float>(rnd.integer(80, 150)) / 100.0f;
  b->xScale = b->yScale = scale;

  engine::FixtureDef f = engine::FixtureDef::objectBox();
  f.material(0.1f, 0.5f, 0.7f);
  // A shared positive group index makes the balloons collide with one another.
  f.filter.groupIndex = 1;
  b->body = physics.addBody(b, engine::BodyDef(engine::BodyType::Dynamic, {f}));
  // A balloon that got no body stays in the group without drifting; its tween still ends it.
  if (b->body) {
    b->body->setLinearVelocity({0, 100 * scale});
    b->body->setAngularVelocity(50);
  }

  // The first touch, whatever its phase, pops it; the touch goes on to
  // whatever lies beneath. The handler holds no handle of the emitter, which
  // may go before its balloons do.
  std::weak_ptr<Baloon> weak = b;
  auto& tweens = ctx_.runtime.tweens();
  b->on<engine::TouchEvent>([weak, &tweens, play = play_effect](engine::Event&) {
    auto o = weak.lock();
    // A removed balloon may still be held by someone, so a successful lock alone is not enough.
    if (!o || o->isRemoved()) return false;
    if (play) play("baloon_pop");
    removeBaloon(tweens, *o);
    return false;
  });

  // Draws 1 to 4 out of 10 make the turn negative: a 3 followed by 200 gives -200 degrees.
  const float sign = rnd.integer(1, 10) < 5 ? -1.0f : 1.0f;
  const float turn = sign * static_cast<float>(rnd.integer(90, 270));
  engine::TweenParams p;
  p.props = {{engine::Prop::Rotation, turn}};
  p.time = particleDuration;
  p.transition = engine::easing::linear;
  // The tween doubles as the balloon's lifetime: one that nobody touches is removed after
  // particleDuration.
  p.onComplete = [weak, &tweens](engine::DisplayObject*) {
    if (auto o = weak.lock(); o && !o->isRemoved()) removeBaloon(tweens, *o);
  };
  b->tween = ctx_.runtime.tweens().to(b, std::move(p));
  return b;
}

// Needs only the balloon and the tweens, so it works after the emitter has gone. The tween is
// cancelled first so that it no longer drives an object being taken apart. Clearing both handles
// lets a second call pass without effect.
void BaloonEmitter::removeBaloon(engine::Tweens& tweens, Baloon& b) {
  if (b.tween) tweens.cancel(b.tween);
  b.tween = 0;
  if (b.body) b.body->remove();
  b.body.reset();
  if (!b.isRemoved()) b.removeSelf();
}

std::shared_ptr<BaloonVolley> BaloonVolley::start(AppContext& ctx, engine::Group& group, int count,
                                                  double particleDuration) {
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<BaloonVolley> volley(new BaloonVolley(ctx.runtime));
  volley->emitter = BaloonEmitter::createEmitter(ctx, 100, 1, particleDuration, 1, 1, std::nullopt,
                                                 85, 113, ctx.physics);
  volley->emitter->setColor(-1);
  engine::WeakObject weakGroup = group.weak_from_this();
  std::weak_ptr<BaloonVolley> weakVolley = volley;
  const float height = ctx.runtime.display().contentHeight;
  // The firings keep the emitter alive; the volley and the group only weakly.
  // Bound to the group, they end when it goes.
  volley->timer = ctx.runtime.timers().performWithDelay(
      10,
      [emitter = volley->emitter, weakGroup, weakVolley, height] {
        auto g = weakGroup.lock();
        if (!g || g->isRemoved() || !g->asGroup()) return;
        // The 0 only makes x present, which release() requires; the place is drawn there. With a
        // count of 20 the balloons come out over about 200 ms.
        auto b = emitter->release(*g->asGroup(), 0.0f, height);
        // If the volley was dropped, the balloon is released all the same but not noted.
        if (auto v = weakVolley.lock(); v && b) v->baloons_.push_back(b);
      },
      count, weakGroup);
  return volley;
}

// Entries of popped balloons stay in the list until clean(), so each one is tested instead of
// taking the list's size.
size_t BaloonVolley::alive() const {
  size_t n = 0;
  for (const auto& w : baloons_)
    if (engine::alive(w.lock())) ++n;
  return n;
}

void BaloonVolley::clean() {
  // The timer stops before the list is emptied, or a later firing could add balloons that nobody
  // removes.
  runtime_.timers().cancel(timer);
  timer = 0;
  auto out = std::move(baloons_);
  baloons_.clear();
  for (auto& w : out)
    if (auto b = w.lock(); b && !b->isRemoved()) BaloonEmitter::removeBaloon(runtime_.tweens(), *b);
}

}  // namespace app
