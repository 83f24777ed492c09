#pragma once
// The base of every screen of the app: a scene with the app's typed
// parameters, the shared context, and a scope for the timers, tweens and
// listeners the screen makes (ended in exit by the screen, and at the latest
// when the scene goes).

#include "app/AppContext.h"
#include "app/Classes/Util/SceneParams.h"
#include "engine/core/Scope.h"
#include "engine/scene/TypedScene.h"

namespace app {

class AppScene : public engine::TypedScene<SceneParams> {
 public:
  explicit AppScene(AppContext& context) : ctx(context), scope(context.runtime) {}

 protected:
  AppContext& ctx;
  engine::Scope scope;
};

}  // namespace app
