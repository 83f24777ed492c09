#include "app/Classes/Background.h"

#include <algorithm>

#include "app/AppContext.h"
#include "engine/render/Image.h"

namespace app {

std::shared_ptr<Background> Background::make(AppContext& ctx, const char* image) {
  const engine::Display& d = ctx.runtime.display();
  // The picture is drawn at 1024 x 576, or larger, keeping its shape, when the
  // visible screen is wider or taller than that in canvas units.
  const float cover =
      std::max({1.0f, d.actualContentWidth / kWidth, d.actualContentHeight / kHeight});
  auto bg = std::make_shared<Background>();
  auto img = engine::Image::load(ctx.platform.resources, image, kWidth * cover, kHeight * cover);
  img->anchorX = img->anchorY = 0;
  img->x = d.screenOriginX;
  img->y = d.screenOriginY;
  bg->insert(img);
  return bg;
}

std::shared_ptr<Background> Background::construct(AppContext& ctx) {
  return make(ctx, kImage);
}
std::shared_ptr<Background> Background::constructLanding(AppContext& ctx) {
  return make(ctx, kLandingImage);
}

}  // namespace app
