#include "app/Scenes/SceneRegistry.h"

#include <memory>

#include "app/Scenes/Placeholder.h"
#include "app/Scenes/landing.h"
#include "app/Scenes/scene-languages.h"
#include "app/Scenes/scene-more-apps.h"
#include "app/Scenes/scene-parents.h"
#include "app/Scenes/scene-privacy.h"
#include "app/Scenes/transition-helper-ADS.h"
#include "app/Scenes/transition-helper.h"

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
  add<Landing>(ctx, "Scenes.landing");
  add<Placeholder>(ctx, "Scenes.Puzzle.main-menu");
  add<Placeholder>(ctx, "Scenes.Jigsaw.main-menu");
  add<Placeholder>(ctx, "Scenes.Shadow.main-menu");
  add<Placeholder>(ctx, "Scenes.Memory.memory");
  add<Placeholder>(ctx, "Scenes.Games.scene-washing");
  add<Placeholder>(ctx, "Scenes.Games.scene-cards");
  add<Placeholder>(ctx, "Scenes.Games.scene-jumping");
  add<Placeholder>(ctx, "Scenes.Games.scene-racing");
  add<TransitionHelperADS>(ctx, "Scenes.transition-helper-ADS");
  add<TransitionHelper>(ctx, "Scenes.transition-helper");
  add<SceneLanguages>(ctx, "Scenes.scene-languages");
  add<SceneMoreApps>(ctx, "Scenes.scene-more-apps");
  add<SceneParents>(ctx, "Scenes.scene-parents");
  add<ScenePrivacy>(ctx, "Scenes.scene-privacy");
}

}  // namespace app
