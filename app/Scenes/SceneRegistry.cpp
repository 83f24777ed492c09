/*
 * Fills ctx.scenes with one factory for each screen, under the name constants of SceneNames.h.
 * Nothing is built here: a screen is created when its factory is called, and each call creates a
 * new one. Most screens go through the add template, the games through addGameScene.
 */
#include "app/Scenes/SceneRegistry.h"
#include "app/Classes/Util/SceneNames.h"

#include <memory>

#include "app/Scenes/Games/GameScene.h"
#include "app/Scenes/Games/scene-racing-select.h"
#include "app/Scenes/Jigsaw/jigsaw.h"
#include "app/Scenes/Jigsaw/main-menu.h"
#include "app/Scenes/Jigsaw/transition-helper.h"
#include "app/Scenes/Memory/memory.h"
#include "app/Scenes/Puzzle/main-menu.h"
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces-clone.h"
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces_bkp.h"
#include "app/Scenes/Puzzle/old/scene-settings.h"
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"
#include "app/Scenes/Puzzle/scene-settings.h"
#include "app/Scenes/Shadow/main-menu.h"
#include "app/Scenes/Shadow/shadow.h"
#include "app/Scenes/landing.h"
#include "app/Scenes/scene-languages.h"
#include "app/Scenes/scene-more-apps.h"
#include "app/Scenes/scene-parents.h"
#include "app/Scenes/scene-privacy.h"
#include "app/Scenes/transition-helper-ADS.h"
#include "app/Scenes/transition-helper.h"
#include "app/common/scene-info.h"
#include "app/common/scene-languages.h"

// One include and one line per screen.

namespace app {

namespace {
// S must be a screen that can be constructed from an AppContext&; the compiler checks this for
// each line below.
template <class S>
void add(AppContext& ctx, const char* name) {
  // The factory keeps a reference to the context, not a copy, so the context must outlive the
  // registered factories.
  ctx.scenes.registerScene(name, [&ctx] { return std::make_unique<S>(ctx); });
}
}  // namespace

void registerScenes(AppContext& ctx) {
  (void)ctx;
  add<Landing>(ctx, scene::landing);
  add<puzzle::MainMenu>(ctx, scene::puzzle::main_menu);
  add<puzzle::ScenePuzzlePieces>(ctx, scene::puzzle::pieces);
  add<puzzle::SceneSettings>(ctx, scene::puzzle::settings);
  // A different class from the one above, though both are called SceneSettings; the namespace and
  // the name constant must be changed together or the wrong screen opens.
  add<puzzle::old::SceneSettings>(ctx, scene::puzzle::old::settings);
  add<puzzle::old::ScenePuzzlePiecesClone>(ctx, scene::puzzle::old::pieces_clone);
  add<puzzle::old::ScenePuzzlePiecesBkp>(ctx, scene::puzzle::old::pieces_bkp);
  add<jigsaw::MainMenu>(ctx, scene::jigsaw::main_menu);
  add<jigsaw::Jigsaw>(ctx, scene::jigsaw::jigsaw);
  add<jigsaw::TransitionHelper>(ctx, scene::jigsaw::transition_helper);
  add<ShadowMainMenu>(ctx, scene::shadow::main_menu);
  add<ShadowScene>(ctx, scene::shadow::shadow);
  add<MemoryScene>(ctx, scene::memory::memory);
  // The games are registered by name alone, with no screen type given here.
  addGameScene(ctx, scene::games::washing);
  addGameScene(ctx, scene::games::cards);
  addGameScene(ctx, scene::games::ball);
  addGameScene(ctx, scene::games::jumping);
  addGameScene(ctx, scene::games::racing);
  add<SceneRacingSelect>(ctx, scene::games::racing_select);
  add<TransitionHelperADS>(ctx, scene::transition_helper_ADS);
  add<TransitionHelper>(ctx, scene::transition_helper);
  add<SceneLanguages>(ctx, scene::languages);
  // Again two classes with one name: this one is from app/common, the line above uses the one from
  // app/Scenes.
  add<common::SceneLanguages>(ctx, scene::common::languages);
  add<common::SceneInfo>(ctx, scene::common::info);
  add<SceneMoreApps>(ctx, scene::more_apps);
  add<SceneParents>(ctx, scene::parents);
  add<ScenePrivacy>(ctx, scene::privacy);
}

}  // namespace app
