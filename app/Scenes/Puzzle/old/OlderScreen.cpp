#include "app/Scenes/Puzzle/old/OlderScreen.h"

namespace app::puzzle::old {

std::shared_ptr<engine::Image> olderBackground(AppContext& ctx) {
  const engine::Display& d = ctx.runtime.display();
  auto bg = engine::Image::load(ctx.platform.resources, kThemeBackground, d.actualContentWidth,
                                d.actualContentHeight);
  if (!bg->texture())
    bg = engine::Image::load(ctx.platform.resources, kInterfaceBackground, d.actualContentWidth,
                             d.actualContentHeight);
  bg->anchorX = bg->anchorY = 0;
  bg->x = bg->y = 0;
  return bg;
}

}  // namespace app::puzzle::old
