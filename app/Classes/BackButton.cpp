/*
 * Builds the button, places it from the display's height and gives it the release handler.
 */
#include "app/Classes/BackButton.h"

#include "app/AppContext.h"
#include "app/Classes/Util/Director.h"

namespace app {

std::shared_ptr<Button> BackButton::construct(AppContext& ctx, engine::Group& parent,
                                              const std::string& scene,
                                              const BackButtonOptions& options) {
  ButtonOptions o;
  o.off = o.on = options.name;
  o.sc = 1;
  auto b = Button::constructFromSheet(ctx, o);
  parent.insert(b);
  const engine::Display& d = ctx.runtime.display();
  b->x = kLeft;
  b->y = d.actualContentHeight - b->off->height() * b->off->yScale - kBottom;
  // The options travel on as the next scene's parameters.
  const SceneParams params = options;
  // params is a copy, since the release comes after construct has returned; it holds only the
  // SceneParams part, without the frame name. ctx is held by reference and must outlive the
  // button.
  b->onRelease([&ctx, scene, params] { ctx.director->animateTopTo(scene, params); });
  return b;
}

}  // namespace app
