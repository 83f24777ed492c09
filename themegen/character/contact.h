// The overview sheet of the mascot's animations.
#pragma once

#include "themegen/util.h"

namespace themegen {

// Draws "character.png" into `dir`: every animation of the mascot in six poses.
void write_character_sheet(const fs::path& dir);

}  // namespace themegen
