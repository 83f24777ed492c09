/*
 * Builds a scene of dark silhouettes from the theme configuration and runs each one's appearance
 * as a chain of tweens: showTarget fades it in, a wait follows, then blink repeats by calling
 * itself at the end of each cycle. The chain lives in the tweens' completion callbacks, so
 * cancelling a silhouette's tweens, as addTarget does, is what breaks it. fixSize is separate and
 * scales the whole group, so the figures keep their places relative to the background.
 */
#include "app/Classes/Shadow/Slide.h"

#include "app/AppContext.h"
#include "app/config.h"
#include "engine/core/Trace.h"

namespace app {

namespace {
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kBlinkColor{0.5f, 0.25f, 0.25f, 1};
constexpr float kBlinkScale = 1.15f, kBlinkAlpha = 0.7f;
constexpr double kHalfCycleMs = SlideTarget::kCycleMs / 2;
// On the widest screens the slide keeps 85 % of the width and its background
// reaches into the side margins.
constexpr double kWideRatio = 1.9;
constexpr float kWideShare = 0.85f, kWideBackground = 1.2f;
constexpr float kBottomOverhang = 50, kSquareLeft = -30;
}  // namespace

std::string slideFile(const std::string& slideKey, const std::string& file) {
  return "Assets/" + std::string(current_teheme) + "/slides/" + slideKey + "/" + file;
}

// Two halves of 1000 ms each: colour, scale and alpha go out in the first and come back in the
// second, whose tweens are queued now with a delay. The object must be owned by a shared_ptr.
void SlideTarget::blink() {
  if (!centred()) {
    // Placed by its centre from now on, without moving on the screen.
    x += width() / 2;
    // Both coordinates move by half the size to match the new anchor: a figure at x 100 and 60
    // wide goes to 130 and still starts at 100. The scaling then swells around the centre. Done
    // once only, or each cycle would shift the figure again.
    y += height() / 2;
    anchorX = anchorY = 0.5f;
  }
  auto self = std::static_pointer_cast<SlideTarget>(shared_from_this());
  fromtocolor(tweens_, self, kBlack, kBlinkColor, kHalfCycleMs, 0, engine::easing::outExpo);
  fromtocolor(tweens_, self, kBlinkColor, kBlack, kHalfCycleMs, kHalfCycleMs,
              engine::easing::outExpo);
  engine::TweenParams up;
  up.props = {{engine::Prop::XScale, kBlinkScale},
              {engine::Prop::YScale, kBlinkScale},
              {engine::Prop::Alpha, kBlinkAlpha}};
  up.time = kHalfCycleMs;
  up.transition = engine::easing::outExpo;
  tweens_.to(self, up);
  engine::TweenParams down;
  down.props = {
      {engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}, {engine::Prop::Alpha, kShownAlpha}};
  down.time = kHalfCycleMs;
  down.delay = kHalfCycleMs;
  down.transition = engine::easing::outExpo;
  // Starting the next cycle from the last tween to end keeps cycles from overlapping.
  down.onComplete = [](engine::DisplayObject* o) { static_cast<SlideTarget*>(o)->blink(); };
  tweens_.to(self, down);
}

std::shared_ptr<Slide> Slide::construct(AppContext& ctx, const std::string& slideKey,
                                        bool visible) {
  auto slide = std::make_shared<Slide>(ctx);
  auto entry = ctx.themeConf->shadow_slides.find(slideKey);
  // An unknown key still yields a usable object: with no targets, the calls that take a figure key
  // simply do nothing.
  if (entry == ctx.themeConf->shadow_slides.end()) {
    engine::console("Slide: no slide " + slideKey);
    return slide;
  }
  slide->config_ = entry->second;
  engine::Resources& res = ctx.platform.resources;
  // The map runs in text order, so "d10" comes before "d2"; getItems and the first stacking of the
  // figures follow it.
  for (const auto& [key, item] : slide->config_) {
    const std::string file = slideFile(slideKey, item.name);
    if (key == "Background") {
      // Always the slide's whole space, whatever its entry says.
      slide->background_ = std::make_shared<engine::Image>(res.texture(file), kWidth, kHeight);
      slide->background_->anchorX = slide->background_->anchorY = 0;
      slide->insert(slide->background_);
      continue;
    }
    auto t = std::make_shared<SlideTarget>(ctx.runtime.tweens(), res.texture(file), decimal(item.w),
                                           decimal(item.h));
    t->target = key;
    t->anchorX = t->anchorY = 0;
    t->x = decimal(item.x);
    t->y = decimal(item.y);
    t->setFillColor(kBlack);
    t->blendMode = engine::BlendMode::Multiply;
    // Hidden by alpha, not by isVisible, so that showTarget's fade alone can reveal it.
    t->alpha = visible ? SlideTarget::kShownAlpha : 0;
    slide->insert(t);
    slide->items_.push_back(key);
    slide->targets_[key] = t;
  }
  // Key order could otherwise leave the background over some figures.
  if (slide->background_) slide->background_->toBack();
  return slide;
}

SlideTarget* Slide::target(const std::string& key) const {
  auto it = targets_.find(key);
  return it != targets_.end() ? it->second.get() : nullptr;
}

void Slide::showTarget(const std::string& key) {
  auto it = targets_.find(key);
  if (it == targets_.end()) return;
  std::shared_ptr<SlideTarget> t = it->second;
  t->toFront();
  engine::TweenParams fade;
  fade.props = {{engine::Prop::Alpha, SlideTarget::kShownAlpha}};
  fade.time = kShowMs;
  fade.transition = engine::easing::outExpo;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  // Captures the tween engine, not the slide, so the callback does not need the slide to exist.
  fade.onComplete = [&tweens](engine::DisplayObject* o) {
    // The wait before the blink is a tween of its own, so that addTarget ends it.
    engine::TweenParams wait;
    wait.time = kBlinkAfterMs;
    wait.onComplete = [](engine::DisplayObject* s) { static_cast<SlideTarget*>(s)->blink(); };
    tweens.to(o->shared_from_this(), wait);
  };
  tweens.to(t, fade);
}

// Alpha and running tweens are left alone.
void Slide::hideTarget(const std::string& key) {
  if (SlideTarget* t = target(key)) t->isVisible = false;
}

void Slide::addTarget(const std::string& key) {
  SlideTarget* t = target(key);
  if (!t) return;
  // Cancelled first, since a running tween would overwrite the values set below. The centre anchor
  // stays if blink has set it, and so do the x and y that go with it.
  ctx_.runtime.tweens().cancel(t);
  t->alpha = SlideTarget::kShownAlpha;
  t->setFillColor(kBlack);
  t->xScale = t->yScale = 1;
}

// Picks one scale for both axes, so the picture is never distorted.
void Slide::fixSize() {
  const engine::Display& d = ctx_.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  float s = 1;
  if (ctx_.content.aspect == "sq") {
    // Fits the height. On 1024 x 768 the scale is 1, and the 1104-wide slide loses 30 units on the
    // left and 50 on the right.
    s = H / kHeight;
    x = kSquareLeft;
    y = 0;
  } else if (ctx_.content.aspectRatio < kWideRatio) {
    s = W / kWidth;
    x = 0;
    // Fits the width and lets the bottom hang 50 units below the screen: at 1656 x 1000 the scale
    // is 1.5, the height 1152 and y is -102.
    y = H - kHeight * s + kBottomOverhang;
  } else {
    s = kWideShare * W / kWidth;
    y = H - kHeight * s + kBottomOverhang;
    x = (W - kWidth * s) / 2;
    if (background_) {
      background_->xScale = background_->yScale = kWideBackground;
      // These are in the slide's own units, before its scale: with W 1600, x is 120 and the
      // background starts at -144. The vertical shift of a tenth of the height splits the extra
      // fifth evenly above and below.
      background_->x = -kWideBackground * x;
      background_->y = -kHeight / 10;
    }
  }
  xScale = yScale = s;
}

}  // namespace app
