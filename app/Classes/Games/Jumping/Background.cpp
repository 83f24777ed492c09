/*
 * Builds the scenery's three layers in drawing order and slides the two strips left as the player
 * advances. moveFor() adds each hop to a running total and tweens both strips to targets taken
 * from it, at different rates. The tweens carry the game's tag, so pausing the game holds them.
 */
#include "app/Classes/Games/Jumping/Background.h"

#include <algorithm>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/Games/Jumping/JumpingSheet.h"
#include "app/Classes/Games/TiledRect.h"
#include "app/Classes/Text.h"

namespace app::jumping {

namespace {

std::shared_ptr<engine::Rect> strip(AppContext& ctx, float length, float H,
                                    const std::string& image) {
  auto r = std::make_shared<TiledRect>(0, 0, length, H, &ctx.runtime.display());
  r->anchorX = r->anchorY = 0;
  r->fill.texture = ctx.platform.resources.texture(image);
  r->fill.tileWidth = H;
  r->fill.tileHeight = H;
  return r;
}

}  // namespace

std::shared_ptr<Background> Background::construct(AppContext& ctx,
                                                  const BackgroundOptions& options) {
  auto bg = std::make_shared<Background>(ctx, options);
  bg->name = "scenery";
  const auto& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;

  bg->sky_ = std::make_shared<engine::Rect>(0, 0, W, H);
  bg->sky_->anchorX = bg->sky_->anchorY = 0;
  bg->sky_->setFillColor(Text::hexColor(kSky));
  bg->insert(bg->sky_);

  bg->back_ = strip(ctx, options.length, H, kBackImage);
  bg->insert(bg->back_);
  // With length 10000, W = 1000 and a reach of 5000 the strip is 11000 + 1500 = 12500 long;
  // shifted by 10000 at the end, it still covers 1500 past the right edge.
  const float front = std::max(options.length, kFrontRate * options.reach + W) + kFrontExtra;
  bg->front_ = strip(ctx, front, H, kFrontImage);
  bg->insert(bg->front_);
  return bg;
}

void Background::moveFor(float distance) {
  // Targets come from the total, not from a strip's current x, so a strip still easing loses no
  // distance: hops of 50 and 100 end at -67.5 and -300.
  travelled_ += distance;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  for (auto [layer, rate] : {std::pair{back_, kBackRate}, std::pair{front_, kFrontRate}}) {
    engine::TweenParams t;
    t.props = {{engine::Prop::X, -rate * travelled_}};
    t.time = options_.jumpTime;
    t.transition = engine::easing::outExpo;
    t.tag = kTag;
    tweens.to(layer, std::move(t));
  }
}

}  // namespace app::jumping
