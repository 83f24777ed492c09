#pragma once
// Every screen of the app by its dotted name (folder and module, as
// "Scenes.landing" or "Scenes.Puzzle.main-menu").

#include "app/AppContext.h"

namespace app {

void registerScenes(AppContext& ctx);

}  // namespace app
