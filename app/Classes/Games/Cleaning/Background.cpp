#include "app/Classes/Games/Cleaning/Background.h"

#include <algorithm>

#include "app/AppContext.h"
#include "engine/render/Image.h"

namespace app::cleaning {

std::shared_ptr<engine::Group> Background::construct(AppContext& ctx) {
  auto group = std::make_shared<engine::Group>();
  group->name = "background";
  auto img = engine::Image::load(ctx.platform.resources, kImage, kWidth, kHeight);
  img->anchorX = 0.5f;
  img->anchorY = 1;
  group->insert(img);
  const engine::Display& d = ctx.runtime.display();
  // It covers the screen: as high as the screen, or as wide as it where the
  // screen is wider than the picture (more than 2.12 times as wide as high).
  const float scale = std::max(d.actualContentHeight / kHeight, d.actualContentWidth / kWidth);
  group->xScale = group->yScale = scale;
  group->x = d.screenOriginX + d.actualContentWidth / 2;
  group->y = d.screenOriginY + d.actualContentHeight;
  return group;
}

}  // namespace app::cleaning
