// The overview sheet of the mascot's animations.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/util.h"

namespace themegen::character {

// Draws into `dir` "character.png" (every animation of the mascot in six
// poses) and "animated-pictures.png" (the animated solution pictures in five
// poses each); returns the names.
std::vector<std::string> write_character_sheets(const fs::path& dir);

}  // namespace themegen::character
