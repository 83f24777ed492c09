#include "app/Scenes/SceneRegistry.h"

#include <memory>

// One include and one line per screen.

namespace app {

namespace {
template <class S>
void add(AppContext& ctx, const char* name) {
  ctx.scenes.registerScene(name, [&ctx] { return std::make_unique<S>(ctx); });
}
}  // namespace

void registerScenes(AppContext& ctx) {
  (void)ctx;
}

}  // namespace app
