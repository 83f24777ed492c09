// Pelmo, the theme's own character: a round, sunny-yellow dumpling of a
// fellow with a crimped orange crest, big eyes, rosy cheeks, stubby arms and
// orange feet. The same rig is the celebrating mascot's skeleton (its twelve
// animations and their voices) and the figure on the shape puzzle's home card.
#pragma once

#include <string>
#include <vector>

#include "themegen/character/rig.h"

namespace themegen::character {

inline constexpr const char* kCharacterFolder = "Assets/Character";
inline constexpr const char* kCharacterName = "TOBRIK";
// The skeleton's top above its root (its feet) in every pose, in skeleton units.
inline constexpr double kCharacterMaxHeight = 340;

// The animations the app asks for by name, exactly as it writes them.
inline const std::vector<std::string> kCharacterAnimations = {
    "clapping", "dancing",   "hooray", "jumping 1", "jumping 2", "singing",
    "smilling", "thank you", "yes1",   "yes 2",     "hello",     "hmm"};

// The whole rig with its twelve animations.
const Rig& pelmo_rig();

// Draws Pelmo standing, his feet at (x, y), `height` tall; `animation` and
// `time` pose him (empty: the setup pose).
void paint_pelmo(cairo_t* cr, double x, double y, double height, const std::string& animation = {},
                 double time = 0);

// Writes the atlas, its pages and the skeleton into the character's folder.
void write_character(const fs::path& root);

}  // namespace themegen::character
