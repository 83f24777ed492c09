/*
 * Plays one slide figure by figure. create fixes the playing order, bringIn sets out the panel and
 * the figure order_[current_], and onFigureTouch carries it until snap places it or miss sends it
 * back. snap moves current_ on and starts the timers that lead either to the next bringIn or to
 * finished, cheerUp and showNext. The panel and the figures are children of the slide and use its
 * units, while the display size and the touches are in screen units; s_, the slide's scale, links
 * the two.
 */
#include "app/Scenes/Shadow/shadow.h"

#include <algorithm>
#include <cmath>

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Shadow/Slide.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_lib_emitter.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"

namespace app {

namespace {
constexpr const char* kPanelImage = "Assets/Interface/shadow-panel.png";
// The figure waits a little towards the middle of the screen and up from the
// panel's centre.
constexpr float kFigureInward = 20, kFigureUp = 10;
// The share of the panel's side that stands past the edge of the screen.
constexpr float kPanelBeyond = 0.15f;

// Covers the tweens that start at once; the panel's entry in bringIn fills in its own parameters
// because it needs a delay and a start callback.
void tweenTo(engine::Tweens& tweens, const engine::ObjectPtr& o,
             std::vector<std::pair<engine::Prop, float>> props, double ms,
             engine::easing::Curve ease, std::function<void(engine::DisplayObject*)> done = {}) {
  engine::TweenParams p;
  p.props = std::move(props);
  p.time = ms;
  p.transition = ease;
  p.onComplete = std::move(done);
  tweens.to(o, std::move(p));
}
}  // namespace

ShadowScene::ShadowScene(AppContext& context) : AppScene(context) {}
ShadowScene::~ShadowScene() = default;

// The width is tested first: 224 x 100 gives 0.5 by the width, 56 x 224 gives 0.5 by the height,
// and 100 x 100 stays at 1. A division happens only above the limit, so a zero size is harmless
// here.
float ShadowScene::waitingScale(float w, float h) {
  // Only one side is tested: a figure scaled by its width may stay taller.
  if (w > kFigureLimit) return kFigureLimit / w;
  if (h > kFigureLimit) return kFigureLimit / h;
  return 1;
}

void ShadowScene::create(const SceneParams& params) {
  slideNumber_ = params.slide_index.value_or(1);
  slideKey_ = "slide" + std::to_string(slideNumber_);
  // Start from nothing: bringIn makes a panel only while panel_ is empty, so a leftover one would
  // still belong to an earlier slide.
  current_ = 0;
  figure_.reset();
  panel_.reset();
  next_.reset();
  celebration_ = std::make_unique<Celebration>(ctx, scope());

  slide_ = Slide::construct(ctx, slideKey_);
  slide_->fixSize();
  // Read after fixSize, so that it is the scale the slide is really shown at; the panel's place
  // and the drag are both worked out from it.
  s_ = slide_->xScale;
  view().insert(slide_);

  // The playing order: shuffled, then by layer (all figures share one).
  order_ = slide_->getItems();
  shuffle(ctx.runtime.random(), order_);
  const auto& config = slide_->getConfig();
  // The sort must be stable, or the shuffled order within a layer could be lost: b, c, a with
  // layers 1, 2, 1 becomes b, a, c.
  std::stable_sort(order_.begin(), order_.end(), [&config](const auto& a, const auto& b) {
    return config.at(a).layer < config.at(b).layer;
  });
  // A slide without figures has no order_[0] to read. The first silhouette shows at once; later
  // ones wait for the pulse of the figure before.
  if (!order_.empty()) {
    bringIn();
    slide_->showTarget(order_[current_]);
  }

  back_ = Button::constructBack(ctx, view(), [this] { goBack(); });
}

void ShadowScene::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.ads->loadInterstitial();
  ctx.backbutton->reset();
  // The handler may outlive the screen on the stack: it holds the context only.
  AppContext& app = ctx;
  SceneParams back;
  // The number is copied into the handler with the parameters, so the key can name the slide's
  // page without touching this screen.
  back.slide_index = slideNumber_;
  ctx.backbutton->push(
      [&app, back] { app.director->animateBottomTo(scene::shadow::main_menu, back); });
}

void ShadowScene::exit() {
  ctx.runtime.tweens().cancelAll();
  // However the screen is left, nothing of the finale outlives it: the back
  // key is unlocked, the mascot stops, the waits and the balloons end.
  if (celebration_) celebration_->clean();
}

// Needs current_ to be inside order_: create tests for an empty order, and snap schedules this
// only when a figure is left.
void ShadowScene::bringIn() {
  const std::string key = order_[current_];
  const SlideItem& item = slide_->getConfig().at(key);
  const float x = decimal(item.x), y = decimal(item.y), w = decimal(item.w), h = decimal(item.h);
  engine::Resources& res = ctx.platform.resources;
  engine::Tweens& tweens = ctx.runtime.tweens();

  if (!panel_) {
    panel_ = engine::Image::load(res, kPanelImage, kPanelSize, kPanelSize);
    panel_->anchorX = panel_->anchorY = 0;
    slide_->insert(panel_);
  }
  // One panel serves every figure, so it has to be raised above those placed since it was made.
  // The new figure is inserted later and lies over it.
  panel_->toFront();

  // The panel stands on the side away from the silhouette (the silhouette's
  // slide x against half the screen's width, as plain numbers).
  const engine::Display& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  // With W = 1000, a silhouette at x = 100 and 200 wide has its centre at 200, left of 500, so the
  // panel goes to the right.
  const bool right = x + w / 2 < W / 2;
  const float k = ctx.content.aspect == "wi" ? 1.1f : 1.2f;
  const float side = kPanelSize * s_;
  // The point is the panel's top-left corner. For W = 1000 and s_ = 1 the side is 280: on the
  // right x is 1000 - 0.85 * 280 = 762, on the left -42, so 42 units are cut off either way.
  const engine::Vec2 screen{right ? W - (1 - kPanelBeyond) * side : -kPanelBeyond * side,
                            H - side * k * s_};
  // The panel is a child of the slide, so the screen point is turned into slide units first.
  const engine::Vec2 at = slide_->localTransform().inverse().apply(screen);
  panelX_ = at.x;
  panelY_ = at.y;
  panelOutX_ = at.x + (right ? kOutOfSight : -kOutOfSight);
  panelOutY_ = at.y;

  auto f = std::make_shared<ShadowFigure>(res.texture(slideFile(slideKey_, item.name)), w, h);
  f->key = key;
  f->w = w;
  f->h = h;
  // Figures are placed by their centre, the configuration by the top-left corner: x = 100 and w =
  // 60 give 130.
  f->end_x = x + w / 2;
  f->end_y = y + h / 2;
  f->start_x = panelX_ + kPanelSize / 2 + (right ? -kFigureInward : kFigureInward);
  f->start_y = panelY_ + kPanelSize / 2 - kFigureUp;
  f->waitingScale = waitingScale(w, h);
  f->x = f->start_x;
  f->y = f->start_y;
  f->xScale = f->yScale = f->waitingScale;
  f->isVisible = false;
  slide_->insert(f);
  figure_ = f;
  f->drag = engine::Drag({.focus = &ctx.runtime.input(), .owner = engine::DragOwner::Any});
  // The handler and the panel's callback hold the figure weakly, so neither keeps it alive nor
  // acts on one that has gone.
  std::weak_ptr<ShadowFigure> weak = f;
  scope().on<engine::TouchEvent>(f, [this, weak](engine::Event& ev) {
    auto fig = weak.lock();
    auto* e = ev.as<engine::TouchEvent>();
    return fig && e && onFigureTouch(fig, *e);
  });

  // The panel comes in from out of sight; the figure shows when it arrives.
  tweens.cancel(panel_.get());
  panel_->x = panelOutX_;
  panel_->y = panelOutY_;
  engine::TweenParams in;
  in.props = {{engine::Prop::X, panelX_}, {engine::Prop::Y, panelY_}};
  in.time = kPanelMs;
  in.delay = kPanelDelayMs;
  in.transition = engine::easing::outExpo;
  in.onStart = [this](engine::DisplayObject*) { ctx.sound_controls->play_effect("circle-come"); };
  in.onComplete = [this, weak](engine::DisplayObject*) {
    auto fig = weak.lock();
    if (!fig || fig->isRemoved()) return;
    fig->isVisible = true;
    // The figure grows through its width and height, from 1 to its full size, while its scale
    // stays at waitingScale.
    fig->setWidth(1);
    fig->setHeight(1);
    ctx.sound_controls->play_effect("bubble-pop");
    tweenTo(ctx.runtime.tweens(), fig,
            {{engine::Prop::Width, fig->w}, {engine::Prop::Height, fig->h}}, kGrowMs,
            engine::easing::outElastic);
  };
  tweens.to(panel_, in);
}

// Cancels the panel's current slide first, so that a quick press after a miss does not leave two
// tweens moving it in opposite directions.
void ShadowScene::slidePanel(float x, float y, double ms) {
  engine::Tweens& tweens = ctx.runtime.tweens();
  tweens.cancel(panel_.get());
  tweenTo(tweens, panel_, {{engine::Prop::X, x}, {engine::Prop::Y, y}}, ms,
          engine::easing::outExpo);
}

// Returns true when the touch was used. A placed figure refuses every touch, so it cannot be
// dragged off its silhouette.
bool ShadowScene::onFigureTouch(const std::shared_ptr<ShadowFigure>& f,
                                const engine::TouchEvent& e) {
  if (f->placed) return false;
  engine::Tweens& tweens = ctx.runtime.tweens();
  const engine::DragStep s = f->drag.feed(e);
  switch (s.phase) {
    case engine::DragPhase::Began:
      // Stops the growth or the flight back. The growth may be cut off half way, which is why the
      // full size is set again below.
      tweens.cancel(f.get());
      f->toFront();
      // The mark is where the figure is now, not its waiting place, so one caught in flight does
      // not jump.
      f->markX = f->x;
      f->markY = f->y;
      f->setWidth(f->w);
      f->setHeight(f->h);
      tweenTo(tweens, f, {{engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}}, kCarryMs,
              engine::easing::outExpo);
      slidePanel(panelOutX_, panelOutY_, kCarryMs);
      return true;
    case engine::DragPhase::Moved:
      // Turns finger movement on the screen into slide units: at s_ = 0.9, 100 units become 110,
      // close to the 111 of a true division; at s_ = 1 they stay 100.
      f->x = f->markX + (e.x - s.press.x) * (2 - s_);
      f->y = f->markY + (e.y - s.press.y) * (2 - s_);
      // Tested while moving, so the figure snaps without a release. Both axes must be under 30: an
      // offset of 29 and 29 snaps, 30 and 0 does not.
      if (std::abs(f->x - f->end_x) < kSnap && std::abs(f->y - f->end_y) < kSnap) snap(f, e);
      return true;
    case engine::DragPhase::Ended:
      // A touch the system takes away ends like a release: the figure goes back.
      miss(*f);
      return true;
    case engine::DragPhase::None:
      break;
  }
  return false;
}

// Reached by every release that has not snapped, a plain tap included. The figure flies to start_x
// and start_y, wherever it was picked up, and shrinks to its waiting scale.
void ShadowScene::miss(ShadowFigure& f) {
  ctx.sound_controls->play_effect("wrong");
  tweenTo(ctx.runtime.tweens(), f.shared_from_this(),
          {{engine::Prop::X, f.start_x},
           {engine::Prop::Y, f.start_y},
           {engine::Prop::XScale, f.waitingScale},
           {engine::Prop::YScale, f.waitingScale}},
          kBackMs, engine::easing::outExpo);
  // The panel needs 500 ms and the figure 750, so the panel is in place before the figure lands on
  // it.
  slidePanel(panelX_, panelY_, kPanelBackMs);
}

void ShadowScene::snap(const std::shared_ptr<ShadowFigure>& f, const engine::TouchEvent& e) {
  slide_->hideTarget(f->key);
  ctx.sound_controls->play_effect("click");
  // The scale tween of the press may still be running and would overwrite the values set next.
  ctx.runtime.tweens().cancel(f.get());
  f->x = f->end_x;
  f->y = f->end_y;
  f->xScale = f->yScale = 1;
  // Set together with stopping the drag, so the release that follows does not count as a miss.
  f->placed = true;
  f->drag.stop();
  StarBurst::start(ctx, view(), e.x, e.y);
  const std::string clip = get_dino_sound(ctx.runtime.random(), SoundId(f->key), "shadow",
                                          SoundId(static_cast<double>(slideNumber_)));
  // The same effect name is prepared again with each figure's clip, so this must come right before
  // the play.
  ctx.sound_controls->prepare_effect({{"object_name", "Assets/" + std::string(current_teheme) +
                                                          "/sounds/Sounds/" + clip + ".mp3"}});
  ctx.sound_controls->play_effect("object_name");
  slide_->addTarget(f->key);
  // Moved on before the timers are set: from here on order_[current_] is the next figure, and both
  // timers rely on that.
  ++current_;

  const bool last = current_ >= order_.size();
  // The finishing move: the back key stays locked until the next button shows.
  if (last) celebration_->lockBack();
  // A second later the placed figure pulses; when the pulse ends the next
  // silhouette shows (or the celebration starts).
  std::weak_ptr<ShadowFigure> weak = f;
  // The next silhouette shows after 1000 + 300 + 300 = 1600 ms. The next figure is brought in at
  // 1200 but stays hidden for another 700 + 750 ms, so current_ has not moved again by then.
  scope().timer(kPulseAfterMs, [this, weak, last] {
    auto fig = weak.lock();
    if (!fig) return;
    engine::Tweens& tweens = ctx.runtime.tweens();
    tweenTo(tweens, fig, {{engine::Prop::XScale, kPulseScale}, {engine::Prop::YScale, kPulseScale}},
            kPulseMs, engine::easing::outExpo, [this, last](engine::DisplayObject* o) {
              tweenTo(ctx.runtime.tweens(), o->shared_from_this(),
                      {{engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}}, kPulseMs,
                      engine::easing::outExpo, [this, last](engine::DisplayObject*) {
                        if (last)
                          finished();
                        else
                          slide_->showTarget(order_[current_]);
                      });
            });
  });
  // Not set after the last figure, when current_ is already past the end of order_.
  if (!last) scope().timer(kNextFigureMs, [this] { bringIn(); });
}

void ShadowScene::finished() {
  celebration_->mascot(view(), [this] { cheerUp(); });
}

void ShadowScene::cheerUp() {
  // From the moment the mascot has gone: the cheer, then the screen lock with
  // the balloons above it, then the next button. Until the lock stands the
  // back button still answers.
  Celebration& c = *celebration_;
  c.steps({{kCheerMs, [&c] { c.cheer(); }, true},
           {kBaloonsMs,
            [this, &c] {
              // Counted from the balloons' step, so the balloon time is taken off: 6900 - 1400 =
              // 5500 ms, which puts the button at 6900 ms after the mascot has gone.
              c.steps({{kNextMs - kBaloonsMs, [this, &c] {
                          c.unlockBack();
                          showNext();
                        }}});
              c.balloons();
            },
            true}});
}

void ShadowScene::showNext() {
  next_ = celebration_->nextButtonBeside(view(), [this] { goNext(); });
}

void ShadowScene::goNext() {
  const int count = static_cast<int>(ctx.themeConf->shadow_slides.size());
  SceneParams p;
  // The last slide leads to the first: of 12 slides, 11 gives 12 and 12 gives 1. A number beyond
  // the list also gives 1.
  p.slide_index = slideNumber_ >= count ? 1 : slideNumber_ + 1;
  // The advertisement route gets its target as an argument; next_scene is filled in only for the
  // transition helper.
  if (takeAdvertisementRoute(ctx, scene::shadow::shadow, p)) return;
  p.next_scene = scene::shadow::shadow;
  ctx.director->animateFadeTo(scene::transition_helper, p);
}

// The back button's way out. Unlike the back key it tries the advertisement route first, but both
// pass the slide's number to the chooser.
void ShadowScene::goBack() {
  SceneParams p;
  p.slide_index = slideNumber_;
  if (!takeAdvertisementRoute(ctx, scene::shadow::main_menu, p))
    ctx.director->animateTopTo(scene::shadow::main_menu, p);
}

}  // namespace app
