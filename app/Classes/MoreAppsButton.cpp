/*
 * Makes a button with one frame for both states, puts it in the parent and places it from its
 * scaled size.
 */
#include "app/Classes/MoreAppsButton.h"

#include "app/AppContext.h"
#include "app/Classes/Util/Director.h"

namespace app {

std::shared_ptr<Button> MoreAppsButton::construct(AppContext& ctx, engine::Group& parent,
                                                  const std::string& scene,
                                                  const SceneParams& params) {
  ButtonOptions o;
  o.off = o.on = kFrame;
  o.sc = 1;
  auto b = Button::constructFromSheet(ctx, o);
  parent.insert(b);
  const engine::Display& d = ctx.runtime.display();
  const float w = b->off->width() * b->off->xScale;
  const float h = b->off->height() * b->off->yScale;
  b->x = (d.actualContentWidth - w) / 2;
  b->y = d.actualContentHeight - h - kBottom;
  // The scene name and params are copied into the callback, but ctx is held by reference and must
  // outlive the button.
  b->onRelease([&ctx, scene, params] { ctx.director->animateTopTo(scene, params); });
  return b;
}

}  // namespace app
