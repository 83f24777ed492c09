#pragma once
// What the older puzzle screens share: their background, and the screen that
// stands for the "main menu" they lead back to (the puzzle chooser).

#include <memory>

#include "app/AppContext.h"
#include "app/Scenes/SceneNames.h"
#include "engine/render/Image.h"

namespace app::puzzle::old {

inline constexpr const char* kThemeBackground = "Assets/Pelmo/Background.jpg";
inline constexpr const char* kInterfaceBackground = "Assets/interface/Background.jpg";
inline constexpr const char* kMainMenu = scene::puzzle::main_menu;

// The theme's background when it loads, else the interface one, stretched
// over the visible screen from (0, 0).
std::shared_ptr<engine::Image> olderBackground(AppContext& ctx);

}  // namespace app::puzzle::old
