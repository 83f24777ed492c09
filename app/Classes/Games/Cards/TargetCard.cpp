/*
 * Builds the target from two sheet frames and plays it in and out with delayed tweens. The
 * constructor inserts the slot before the left half; show() makes both transparent, schedules the
 * entrance and stores the group's position in ox and oy. hide() works from that stored oy, so the
 * group must be placed first, then shown, then hidden.
 */
#include "app/Classes/Games/Cards/TargetCard.h"

#include "app/AppContext.h"
#include "app/Classes/Games/Cards/Cards.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"

namespace app {

namespace {
constexpr float kComeIn = 50, kSink = 20, kPopScale = 1.2f;
constexpr double kRiseMs = 700, kSlotMs = 500, kPopMs = 700, kHideMs = 700;

std::shared_ptr<engine::Image> frame(const SheetModule& sheet, const std::string& name, float w,
                                     float h) {
  auto img = sheet.newImage(name);
  if (!img) img = std::make_shared<engine::Image>(nullptr, w, h);
  img->anchorX = img->anchorY = 0;
  img->xScale = img->yScale = globalScale;
  return img;
}
}  // namespace

std::shared_ptr<TargetCard> TargetCard::construct(AppContext& ctx, int n) {
  return std::make_shared<TargetCard>(ctx, n);
}

TargetCard::TargetCard(AppContext& ctx, int n) : ctx_(ctx), n_(n) {
  name = "target";
  const SheetModule sheet = Cards::sheet(ctx);
  shadow = frame(sheet, "shadow", 105, 98);
  shadow->x = kShadowX;
  shadow->y = kShadowY;
  card = frame(sheet, "left_" + std::to_string(n), 99, 106);
  insert(shadow);
  insert(card);
}

void TargetCard::show(double d) {
  auto& tweens = ctx_.runtime.tweens();
  SoundControl& sounds = *ctx_.sound_controls;
  card->y = kComeIn;
  card->alpha = 0;
  shadow->x = kShadowX - kComeIn;
  shadow->alpha = 0;

  // The sound cues are untagged: they keep their time beneath the pause dialog.
  auto self = shared_from_this();
  after(tweens, self, d, [&sounds] { sounds.play_effect("bottom-left-card-appearing"); });
  engine::TweenParams rise;
  rise.props = {{engine::Prop::Y, 0.f}, {engine::Prop::Alpha, 1.f}};
  rise.time = kRiseMs;
  rise.delay = d;
  rise.transition = engine::easing::outExpo;
  rise.tag = kTag;
  tweens.to(card, std::move(rise));

  after(tweens, self, d + kRiseMs, [&sounds] { sounds.play_effect("bottom-shadow-appearing"); });
  engine::TweenParams slide;
  slide.props = {{engine::Prop::X, kShadowX}, {engine::Prop::Alpha, 1.f}};
  slide.time = kSlotMs;
  slide.delay = d + kRiseMs;
  slide.transition = engine::easing::outExpo;
  slide.tag = kTag;
  tweens.to(shadow, std::move(slide));

  // Taken at the call, not when the pop starts: the tweens return to this position, so a move of
  // the group in between would be undone.
  ox = x;
  oy = y;
  engine::TweenParams grow;
  // The scale works from the top-left corner, so the group also shifts by half its growth to keep
  // its centre: 232.5 x 0.2 / 2 = 23.25 left and 13.25 up.
  grow.props = {{engine::Prop::XScale, kPopScale},
                {engine::Prop::YScale, kPopScale},
                {engine::Prop::X, ox - kWidth * (kPopScale - 1) / 2},
                {engine::Prop::Y, oy - kHeight * (kPopScale - 1) / 2}};
  grow.time = kPopMs;
  // With d = 0 the half is up at 700 ms, the slot in at 1200, the pop at its largest at 1900 and
  // back at 2600.
  grow.delay = d + kRiseMs + kSlotMs;
  grow.transition = engine::easing::outExpo;
  grow.tag = kTag;
  grow.onStart = [&sounds](engine::DisplayObject*) { sounds.play_effect("card-pop-on-off"); };
  grow.onComplete = [this](engine::DisplayObject*) {
    engine::TweenParams back;
    back.props = {{engine::Prop::XScale, 1.f},
                  {engine::Prop::YScale, 1.f},
                  {engine::Prop::X, ox},
                  {engine::Prop::Y, oy}};
    back.time = kPopMs;
    back.transition = engine::easing::outExpo;
    back.tag = kTag;
    ctx_.runtime.tweens().to(shared_from_this(), std::move(back));
  };
  tweens.to(self, std::move(grow));
}

void TargetCard::hide(double d) {
  engine::TweenParams sink;
  sink.props = {{engine::Prop::Y, oy + kSink}, {engine::Prop::Alpha, 0.f}};
  sink.time = kHideMs;
  sink.delay = d;
  sink.transition = engine::easing::inExpo;
  sink.tag = kTag;
  ctx_.runtime.tweens().to(shared_from_this(), std::move(sink));
}

}  // namespace app
