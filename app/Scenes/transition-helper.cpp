/*
 * Shows a background and, on entry, discards the other scenes and starts the fade to whatever
 * onward() returns.
 */
#include "app/Scenes/transition-helper.h"

#include "app/Classes/Background.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"

namespace app {

void TransitionHelper::create(const SceneParams&) {
  view().insert(Background::construct(ctx));
}

void TransitionHelper::enter(const SceneParams& params) {
  ctx.scenes.discardAllExceptCurrent();
  const auto [target, next] = onward(params);
  ctx.director->animateFadeTo(target, next);
  // While this screen shows, the back key does nothing.
  keepAlive_ = ctx.backbutton->pushSwallowing();
}

// Subclasses can override this to redirect; the parameters pass on whole, next_scene included.
std::pair<std::string, SceneParams> TransitionHelper::onward(const SceneParams& params) const {
  return {params.next_scene.value_or(kHomeScene), params};
}

}  // namespace app
