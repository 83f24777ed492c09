#pragma once
// Every screen's scene name, in one place: the module's dotted path, which
// also tells apart two scenes of the same short name in different folders.
// Screens reach each other only by these names, through the Director.

namespace app::scene {

inline constexpr const char* landing = "Scenes.landing";
inline constexpr const char* transition_helper = "Scenes.transition-helper";
inline constexpr const char* transition_helper_ADS = "Scenes.transition-helper-ADS";
inline constexpr const char* languages = "Scenes.scene-languages";
inline constexpr const char* more_apps = "Scenes.scene-more-apps";
inline constexpr const char* parents = "Scenes.scene-parents";
inline constexpr const char* privacy = "Scenes.scene-privacy";

// The older screens of the folder common, which no screen opens.
namespace common {
inline constexpr const char* info = "common.scene-info";
inline constexpr const char* languages = "common.scene-languages";
}  // namespace common

namespace puzzle {
inline constexpr const char* main_menu = "Scenes.Puzzle.main-menu";
inline constexpr const char* pieces = "Scenes.Puzzle.scene-puzzle-pieces";
inline constexpr const char* settings = "Scenes.Puzzle.scene-settings";
// The older puzzle screens, which no screen opens.
namespace old {
inline constexpr const char* pieces_clone = "Scenes.Puzzle.old.scene-puzzle-pieces-clone";
inline constexpr const char* pieces_bkp = "Scenes.Puzzle.old.scene-puzzle-pieces_bkp";
inline constexpr const char* settings = "Scenes.Puzzle.old.scene-settings";
}  // namespace old
}  // namespace puzzle

namespace jigsaw {
inline constexpr const char* main_menu = "Scenes.Jigsaw.main-menu";
inline constexpr const char* jigsaw = "Scenes.Jigsaw.jigsaw";
inline constexpr const char* transition_helper = "Scenes.Jigsaw.transition-helper";
}  // namespace jigsaw

namespace shadow {
inline constexpr const char* main_menu = "Scenes.Shadow.main-menu";
inline constexpr const char* shadow = "Scenes.Shadow.shadow";
}  // namespace shadow

namespace memory {
inline constexpr const char* memory = "Scenes.Memory.memory";
}  // namespace memory

namespace games {
inline constexpr const char* washing = "Scenes.Games.scene-washing";
inline constexpr const char* cards = "Scenes.Games.scene-cards";
inline constexpr const char* jumping = "Scenes.Games.scene-jumping";
inline constexpr const char* racing = "Scenes.Games.scene-racing";
inline constexpr const char* ball = "Scenes.Games.scene-ball";
inline constexpr const char* racing_select = "Scenes.Games.scene-racing-select";
}  // namespace games

}  // namespace app::scene
