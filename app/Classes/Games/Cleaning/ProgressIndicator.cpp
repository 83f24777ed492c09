/*
 * Draws a share of work done as a clipped fill with an icon riding on its end. setPC() slides the
 * clip's width and, if there is an icon, its x to the same mark in the same time, so both arrive
 * together. The celebration runs once per icon: setPC() sets reached_ at a value of 1 or more, and
 * setIcon() clears it for the next icon.
 */
#include "app/Classes/Games/Cleaning/ProgressIndicator.h"

#include "app/AppContext.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/common/comp_sound-control.h"

namespace app::cleaning {

namespace {
// A name the sheet doesn't have gives a blank 1 by 1 image, so the constructor can read sizes and
// set anchors without a null check.
std::shared_ptr<engine::Image> part(AppContext& ctx, const std::string& name) {
  auto img = cleaningData(ctx).sheet.newImage(name);
  if (!img) img = std::make_shared<engine::Image>(nullptr, 1, 1);
  img->anchorX = img->anchorY = 0;
  return img;
}
}  // namespace

ProgressIndicator::ProgressIndicator(AppContext& ctx) : ctx_(ctx) {
  name = "ProgressIndicator";
  base = part(ctx, "bar-base");
  insert(base);
  fill = part(ctx, "bar-progress");
  container = std::make_shared<engine::Container>(fill->width(), fill->height());
  container->anchorX = container->anchorY = 0;
  container->x = container->y = kInset;
  container->insert(fill);
  // Narrows only the clip; the fill inside keeps its full width and is uncovered as the container
  // grows.
  container->setWidth(kStartWidth);
  insert(container);
  target = part(ctx, "bar-target");
  target->anchorX = 0.5f;
  target->x = base->width();
  insert(target);
}

std::shared_ptr<ProgressIndicator> ProgressIndicator::construct(AppContext& ctx) {
  return std::make_shared<ProgressIndicator>(ctx);
}

void ProgressIndicator::setIcon(const std::string& frame) {
  if (icon) icon->removeSelf();
  icon.reset();
  reached_ = false;
  auto img = cleaningData(ctx_).sheet.newImage(frame);
  if (!img) return;
  icon = img;
  icon->x = container->width() - icon->width() / 2;
  icon->y = -kIconRise + icon->height() / 2;
  insert(icon);
}

void ProgressIndicator::setPC(double value) {
  engine::Tweens& tweens = ctx_.runtime.tweens();
  // The share is not clamped here: on a trough 200 wide, 0.25 gives 50.
  const float w = base->width() * static_cast<float>(value);
  tweens.cancel(container.get());
  engine::TweenParams grow;
  grow.props = {{engine::Prop::Width, w}};
  grow.time = kSlideMs;
  tweens.to(container, std::move(grow));
  if (!icon) {
    if (value >= 1) reached_ = true;
    return;
  }
  // Read before the ride starts, so the stars come from where the icon is now, not from the end of
  // the bar.
  const float iconX = icon->x, iconY = icon->y;
  tweens.cancel(icon.get());
  engine::TweenParams ride;
  ride.props = {{engine::Prop::X, w}};
  ride.time = kSlideMs;
  tweens.to(icon, std::move(ride));
  if (value >= 1 && !reached_) {
    engine::TweenParams pop;
    pop.props = {{engine::Prop::XScale, kPopScale}, {engine::Prop::YScale, kPopScale}};
    pop.time = kPopMs;
    pop.delay = kPopDelayMs;
    pop.transition = engine::easing::outExpo;
    pop.onComplete = [&tweens](engine::DisplayObject* o) {
      engine::TweenParams back;
      back.props = {{engine::Prop::XScale, 1.f}, {engine::Prop::YScale, 1.f}};
      back.time = kPopMs;
      back.transition = engine::easing::outExpo;
      tweens.to(o->shared_from_this(), std::move(back));
    };
    tweens.to(icon, std::move(pop));
    insert(CartoonFX(ctx_).emitSmallRareStarsFromPoint(iconX, iconY));
    ctx_.sound_controls->play_effect("Star");
  }
  if (value >= 1) reached_ = true;
}

}  // namespace app::cleaning
