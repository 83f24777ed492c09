/*
 * Each effect puts its objects into a group the caller passes and lets timers, tweens and
 * completion callbacks carry them on, so the calls return at once. The steam is a repeating timer
 * that calls puff, and its id in steam_ is what stopSteam cancels. The smiley show is a chain of
 * easing steps started together in show_smily; the chain on ray1_ runs longest and leads to
 * showFadedOut, which lets touches through again and starts the balloons. The members smiley_,
 * corner_, ray1_ and ray2_ tie these stages together, and clean takes down what they refer to.
 */
#include "app/common/comp_fx.h"

#include "app/AppContext.h"
#include "app/common/comp_baloon_emitter.h"
#include "app/common/comp_confetti_emitter.h"
#include "app/common/comp_easingx.h"
#include "app/common/comp_lib_emitter.h"
#include "app/common/comp_sound-control.h"
#include "engine/render/Image.h"

namespace app {

namespace {
constexpr float kRaySize = 384, kSmileyW = 169, kSmileyH = 168;
constexpr float kCornerX = 5, kCornerW = 70, kCornerH = 100;

EasingxParams step(double ms, const char* curve) {
  EasingxParams p;
  p.time = ms;
  p.transition = curve;
  return p;
}
}  // namespace

Fx::Fx(AppContext& ctx) : ctx_(ctx) {}

// The steam timer's callback holds a plain pointer to this object, so the timer has to be
// cancelled before the object goes.
Fx::~Fx() {
  stopSteam();
}

void Fx::generateSteam(engine::Group& group, const engine::ObjectPtr& source) {
  // A nonzero id is not enough to refuse: a timer that is no longer active leaves steam_ set, and
  // a new steam may then start.
  if (steaming() && ctx_.runtime.timers().isActive(steam_)) return;
  engine::WeakObject weakGroup = group.shared_from_this();
  engine::WeakObject weakSource = source;
  steam_ = ctx_.runtime.timers().performWithDelay(
      steam_spray_count,
      [this, weakGroup, weakSource] {
        // Both are held weakly, so the timer keeps neither the screen nor the source alive. Once
        // either is gone, or the source is removed, the steam cancels itself from inside its own
        // callback.
        auto g = std::dynamic_pointer_cast<engine::Group>(weakGroup.lock());
        auto s = weakSource.lock();
        if (!g || !s || s->isRemoved()) {
          stopSteam();
          return;
        }
        puff(*g, s);
      },
      0, weakGroup);
}

void Fx::stopSteam() {
  if (steam_) ctx_.runtime.timers().cancel(steam_);
  // Zero means no steam, so a second stop does nothing and steaming() turns false.
  steam_ = 0;
}

void Fx::puff(engine::Group& group, const engine::ObjectPtr& source) {
  auto& rnd = ctx_.runtime.random();
  const auto w = rnd.integer(20, 40), h = rnd.integer(25, 40);
  auto foam = engine::Image::load(ctx_.platform.resources, kFoam, static_cast<float>(w),
                                  static_cast<float>(h));
  // The cast drops the fraction: a source 125 wide gives half = 62, and the puff starts at a whole
  // offset from -62 to 62 around source->x.
  const auto half = static_cast<int64_t>(source->width() / 2);
  foam->x = source->x + static_cast<float>(rnd.integer(-half, half));
  foam->y = static_cast<float>(
      rnd.integer(static_cast<int64_t>(source->y - 20), static_cast<int64_t>(source->y + 20)));
  foam->rotation = static_cast<float>(rnd.integer(0, 360));
  foam->alpha = 0;
  group.insert(foam);

  engine::Tweens& tw = ctx_.runtime.tweens();
  // The two alpha tweens share the puff's life: 500 ms up to 0.15, then, after an equal delay,
  // 4500 ms down to 0. The fade thus ends at 5000 ms together with the rise, whose completion
  // removes the foam.
  engine::TweenParams in;
  in.props = {{engine::Prop::Alpha, 0.15f}};
  in.time = 500;
  tw.to(foam, std::move(in));
  engine::TweenParams out;
  out.props = {{engine::Prop::Alpha, 0}};
  out.delay = 500;
  out.time = kPuffMs - 500;
  tw.to(foam, std::move(out));
  engine::TweenParams rise;
  // The targets are fixed now, so a source that moves later does not bend the path. With source->y
  // = 300 the foam ends between 190 and 200, at three times its starting scale.
  rise.props = {{engine::Prop::XScale, foam->xScale * 3},
                {engine::Prop::YScale, foam->yScale * 3},
                {engine::Prop::Y, source->y - static_cast<float>(rnd.integer(10, 20)) - 90}};
  rise.time = kPuffMs;
  // A weak pointer, because the foam may already have gone with its group when the rise completes.
  engine::WeakObject weak = foam;
  rise.onComplete = [weak](engine::DisplayObject*) {
    if (auto f = weak.lock(); f && !f->isRemoved() && f->parent()) f->removeSelf();
  };
  tw.to(foam, std::move(rise));
}

// The burst's handle is not kept, so nothing in this class can end it early.
void Fx::play_stars(engine::Group& group, float x, float y) {
  StarBurst::start(ctx_, group, x, y,
                   {.radiusRange = 30, .particleDuration = 600, .image = kStar, .size = 4});
}

void Fx::play_confetti(engine::Group& group, float x, float y, float w) {
  confetti_ = ConfettiEmitter::createEmitter(ctx_, 100, 1, 60000, 1, 1, std::nullopt, 85, 113);
  for (int i = 0; i < 9; ++i) confetti_->emit(group, x, y, w);
}

engine::TimerId Fx::play_baloons(engine::Group& group) {
  // Gravity is set on the app's own physics world, so it stays zero for whatever else uses that
  // world until it is set again.
  ctx_.physics.setGravity({0, 0});
  ctx_.physics.start();
  baloons_ = BaloonEmitter::createEmitter(ctx_, 100, 1, 6000, 1, 1, std::nullopt, 85 / 2.2f,
                                          93 / 2.2f, ctx_.physics);
  engine::WeakObject weakGroup = group.shared_from_this();
  const float bottom = ctx_.runtime.display().contentHeight;
  // The callback shares ownership of its emitter, so a later volley that replaces baloons_ leaves
  // this one working. Thirty firings 30 ms apart take about 900 ms. The id is only returned, not
  // stored, so clean() does not cancel the volley.
  return ctx_.runtime.timers().performWithDelay(
      kBaloonEveryMs,
      [emitter = baloons_, weakGroup, bottom] {
        if (auto g = std::dynamic_pointer_cast<engine::Group>(weakGroup.lock()))
          emitter->emit(*g, 0, bottom);
      },
      kBaloons, weakGroup);
}

// A new show does not take down an earlier one, it only replaces the pointers to it; call clean()
// first if the earlier one has to go.
void Fx::show_smily(engine::Group& parent) {
  engine::Resources& res = ctx_.platform.resources;
  const engine::Display& d = ctx_.runtime.display();
  smiley_ = parent.add<engine::Group>();
  smiley_->toFront();
  faded_ = false;

  // While the show plays the bottom-left corner takes the touches.
  corner_ = std::make_shared<engine::TouchBlocker>(
      d.screenOriginX + kCornerX, d.screenOriginY + d.actualContentHeight - kCornerH, kCornerW,
      kCornerH);
  // With the anchor at the top left, a screen 480 high with its origin at 0 gets a layer from x 5
  // to 75 and y 380 to 480.
  corner_->anchorX = corner_->anchorY = 0;
  corner_->alpha = 0;
  // The layer goes two groups up where there are that many, otherwise into the parent itself. It
  // is no child of smiley_, which is why clean() removes it separately.
  engine::Group* above =
      parent.parent() && parent.parent()->parent() ? parent.parent()->parent() : &parent;
  above->insert(corner_);

  auto inner = smiley_->add<engine::Group>();
  inner->x = -parent.x;  // its content stands in screen coordinates
  const float cx = d.screenOriginX + d.actualContentWidth / 2,
              cy = d.screenOriginY + d.actualContentHeight / 2;
  auto place = [&](const char* file, float w, float h, float scale, bool add) {
    auto img = engine::Image::load(res, file, w, h);
    img->x = cx;
    img->y = cy;
    img->xScale = img->yScale = scale;
    img->alpha = 0;
    if (add) img->blendMode = engine::BlendMode::Add;
    inner->insert(img);
    return img;
  };
  // The order of insertion is the drawing order: rays at the back, then the smiley, then its
  // additive glow on top.
  ray1_ = place(kRays, kRaySize, kRaySize, 2, true);
  ray2_ = place(kRays, kRaySize, kRaySize, 2, true);
  auto smile = place(kSmiley, kSmileyW, kSmileyH, 0.1f, false);
  auto glow = place(kSmiley, kSmileyW, kSmileyH, 0.1f, true);
  // The result is kept because showFadedOut needs it to undo the swallowing.
  raySwallow_ = engine::swallowTouches(*ray1_);

  // The callbacks below hold these two services by plain reference and pointer, so both must
  // outlive the show.
  Easingx& ex = *ctx_.easingx;
  SoundControl* sounds = ctx_.sound_controls.get();
  std::weak_ptr<engine::Group> weakParent =
      std::static_pointer_cast<engine::Group>(parent.shared_from_this());
  std::weak_ptr<engine::Group> weakSmiley = smiley_;

  EasingxParams s1 = step(750, "inQuart");
  s1.xScale = s1.yScale = s1.alpha = 1;
  s1.onComplete = [sounds](engine::DisplayObject*) { sounds->play_effect("smile"); };
  ex.to(smile, s1);

  EasingxParams g1 = step(750, "inQuart");
  g1.xScale = g1.yScale = 1;
  g1.alpha = 0.5f;
  g1.onComplete = [&ex, sounds, glow](engine::DisplayObject*) {
    EasingxParams g2 = step(1000, "outQuart");
    g2.xScale = g2.yScale = 1.5f;
    g2.alpha = 0;
    g2.onComplete = [sounds](engine::DisplayObject*) { sounds->play_effect("cheer"); };
    ex.to(glow, g2);
  };
  ex.to(glow, g1);

  EasingxParams r21 = step(1500, "inQuart");
  r21.rotation = 15;
  r21.alpha = 0.5f;
  r21.onComplete = [&ex, ray = ray2_](engine::DisplayObject*) {
    EasingxParams r22 = step(1000, "outQuart");
    r22.rotation = 30;
    r22.alpha = 0;
    ex.to(ray, r22);
  };
  ex.to(ray2_, r21);

  // This chain times the whole show: 1500 + 1000 + 300 = 2800 ms until showFadedOut. Its ray turns
  // against ray2_ and half as far, to -15 degrees instead of 30.
  EasingxParams r11 = step(1500, "inQuart");
  r11.rotation = -7.5f;
  r11.alpha = 0.5f;
  r11.onComplete = [this, &ex, ray = ray1_, inner, weakParent, weakSmiley](engine::DisplayObject*) {
    EasingxParams r12 = step(1000, "outQuart");
    r12.rotation = -15;
    r12.alpha = 0.01f;
    r12.onComplete = [this, &ex, inner, weakParent, weakSmiley](engine::DisplayObject*) {
      EasingxParams fade = step(300, "outQuad");
      fade.xScale = fade.yScale = 1;
      fade.alpha = 0.01f;
      fade.onComplete = [this, weakParent, weakSmiley](engine::DisplayObject*) {
        auto p = weakParent.lock();
        // Only for the show still remembered, in a parent still there.
        if (!p || p->isRemoved() || weakSmiley.lock() != smiley_) return;
        showFadedOut(*p);
      };
      ex.to(inner, fade);
    };
    ex.to(ray, r12);
  };
  ex.to(ray1_, r11);
}

void Fx::showFadedOut(engine::Group& parent) {
  // The faded show lets every touch through.
  faded_ = true;
  // Either pointer may be empty, since clean() resets them.
  if (ray1_) engine::unswallow(*ray1_, raySwallow_);
  if (corner_) corner_->setBlocking(false);
  play_baloons(parent);
}

void Fx::clean() {
  stopSteam();
  if (smiley_ && !smiley_->isRemoved() && smiley_->parent()) smiley_->removeSelf();
  if (corner_ && !corner_->isRemoved() && corner_->parent()) corner_->removeSelf();
  smiley_.reset();
  corner_.reset();
  ray1_.reset();
  ray2_.reset();
}

// The argument is not used. Each call adds another layer and only the caller gets hold of it, so
// the caller has to remove it; two at once leave a quarter of the picture's brightness.
std::shared_ptr<engine::Rect> Fx::get_blurred_image(const engine::ObjectPtr&) {
  const engine::Display& d = ctx_.runtime.display();
  auto layer = std::make_shared<engine::Rect>(0, 0, d.actualContentWidth, d.actualContentHeight);
  layer->anchorX = layer->anchorY = 0;
  layer->setFillColor({0, 0, 0, 1});
  layer->alpha = 0.5f;
  ctx_.runtime.stage().insert(layer);
  return layer;
}

}  // namespace app
