/*
 * Builds the end-of-game dialog transparent and plays it in as one timed sequence. construct()
 * depends on its order: build() creates the panel whose size the star row and the centring use,
 * and the buttons must be added before they are laid out. show() then starts the sound, confetti,
 * fade and stars together, each star with its own delay, while the buttons wait for the end of the
 * fade.
 */
#include "app/Classes/Games/CompletedDialog.h"

#include <utility>
#include <vector>

#include "app/AppContext.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"

namespace app {

namespace {
constexpr float kTilt = 15;
constexpr const char* kEnding = "ending";
constexpr const char* kStar = "star";

std::shared_ptr<engine::Image> starImage(const SheetModule& sheet, const char* frame, float tilt) {
  auto img = sheet.newImage(frame);
  if (!img) img = std::make_shared<engine::Image>(nullptr, 85, 79);
  img->rotation = tilt;
  return img;
}
}  // namespace

StarSlot::StarSlot(const SheetModule& sheet, float t) : tilt(t) {
  empty = starImage(sheet, "star-empty", tilt);
  full = starImage(sheet, "star-full", tilt);
  glow = starImage(sheet, "star-full", tilt);
  full->alpha = glow->alpha = 0;
  glow->blendMode = engine::BlendMode::Add;
  insert(empty);
  insert(full);
  insert(glow);
  xScale = yScale = globalScale;
}

void StarSlot::show(AppContext& ctx, double d) {
  using engine::Prop;
  auto tween = [](std::vector<std::pair<Prop, float>> props, double time, double delay,
                  engine::easing::Curve curve) {
    engine::TweenParams t;
    t.props = std::move(props);
    t.time = time;
    t.delay = delay;
    t.transition = curve;
    return t;
  };
  auto& tweens = ctx.runtime.tweens();
  // Both start small and turned 50 degrees back. In the left slot, tilted -15, they begin at -65;
  // the full star ends at -15 and the glow at 15.
  for (auto* img : {full.get(), glow.get()}) {
    img->xScale = img->yScale = 0.1f;
    img->rotation = tilt - 50;
  }
  // The full star turns upright and grows with a slight overshoot.
  engine::TweenParams in =
      tween({{Prop::Rotation, tilt}, {Prop::Alpha, 1.f}, {Prop::XScale, 1.f}, {Prop::YScale, 1.f}},
            800, d, engine::easing::outBack);
  in.onStart = [&ctx](engine::DisplayObject*) { ctx.sound_controls->play_effect(kStar); };
  tweens.to(full, std::move(in));
  // Its glow turns on past it, grows larger and flares up, then fades.
  tweens.to(glow, tween({{Prop::Rotation, tilt + 30}, {Prop::XScale, 1.4f}, {Prop::YScale, 1.4f}},
                        1200, d, engine::easing::outExpo));
  // The alpha tweens run beside the growth: the glow reaches 0.3 at d + 500 and is gone at d +
  // 900, so the last 300 ms of its 1200 ms growth go unseen.
  tweens.to(glow, tween({{Prop::Alpha, 0.3f}}, 500, d, engine::easing::outExpo));
  tweens.to(glow, tween({{Prop::Alpha, 0.f}}, 400, d + 500, engine::easing::outExpo));
}

std::shared_ptr<CompletedDialog> CompletedDialog::construct(AppContext& ctx, int stars,
                                                            bool showNext) {
  auto d = std::make_shared<CompletedDialog>(ctx, stars);
  d->build("completedBg", "Completed");
  const float panelW = d->panelImage()->width() * globalScale;

  // Three slots (i - 1) x (w + 25) apart, w the empty star's own width; the
  // row centred across the panel and moved 10 to the right.
  const float tilts[3] = {-kTilt, 0, kTilt};
  for (int i = 0; i < 3; ++i) {
    d->slots_[static_cast<size_t>(i)] = std::make_shared<StarSlot>(d->sheet_, tilts[i]);
  }
  const float w = d->slots_[0]->empty->width();
  const float slotW = w * globalScale;
  // The step uses the unscaled width, the slot the scaled one. With w = 85 and a globalScale of
  // 1.25 the step is 110 and a slot 106.25 wide, so the row measures 326.25 and neighbours stand
  // 3.75 apart.
  const float rowW = 2 * (w + kStarGap) + slotW;
  const float left = (panelW - rowW) / 2 + kStarRowShift;
  for (int i = 0; i < 3; ++i) {
    auto& slot = d->slots_[static_cast<size_t>(i)];
    slot->x = left + static_cast<float>(i) * (w + kStarGap) + slotW / 2;
    slot->y = kMiddleStarY + (i == 1 ? 0 : kOuterStarDrop);
    d->panel()->insert(slot);
  }

  // The order of these two calls sets the indices that show() passes to slideIn(): 0 is Home, 1
  // the second button.
  d->addButton("btn-tomenu", "Home");
  d->addButton(showNext ? "btn-next" : "btn-replay", "Replay");
  d->layoutButtons(kButtonGap, kButtonTop);

  const auto& s = ctx.runtime.display();
  const float h = d->panelImage()->height() * globalScale;
  d->panel()->x = s.screenOriginX + (s.actualContentWidth - panelW) / 2;
  d->panel()->y = s.screenOriginY + (s.actualContentHeight - h) / 2;
  return d;
}

void CompletedDialog::show() {
  ctx_.sound_controls->play_effect(kEnding);
  const engine::Bounds b = panelImage()->contentBounds();
  // The confetti becomes a child of the dialog, so the panel's content bounds are first converted
  // to the dialog's own coordinates.
  const engine::Vec2 tl = contentToLocal({b.xMin, b.yMin});
  const engine::Vec2 br = contentToLocal({b.xMax, b.yMax});
  confetti_ = CartoonFX(ctx_).emitConfettiAround(tl.x, br.x, tl.y, br.y);
  insert(confetti_);
  hideButtons();
  // The slide-in delays count from the end of the fade, so Home starts at 1000 + 1200 = 2200 ms
  // after show().
  fadeIn(kFadeMs, [this] {
    slideIn(0, kHomeInMs);
    slideIn(1, kSecondInMs);
  });
  for (int i = 1; i <= std::min(stars_, 3); ++i)
    slots_[static_cast<size_t>(i - 1)]->show(ctx_, kFirstStarMs + kStarStepMs * i);
}

}  // namespace app
