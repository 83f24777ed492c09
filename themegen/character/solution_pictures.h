// The animated solution pictures: for each puzzle the theme configuration's
// `animations` table names, a skeleton built from that puzzle's own parts
// (every part of the picture an attachment on its piece's bone, in the
// picture's own drawing order), with one looping animation "animation" whose
// first pose is the solved picture. The app's placement rule puts the
// drawing's box at the Solution box plus the table's offset; an invisible
// frame widens the box to the left and up by just enough that the drawing
// lands exactly on "Solution.png" all the same.
#pragma once

#include <string>

#include "themegen/character/rig.h"

namespace themegen::character {

// The rig of one animated puzzle picture ("05", ...).
Rig solution_rig(const std::string& id);

// "Assets/Pelmo/Puzzles/<id>/Animation".
std::string solution_animation_folder(const std::string& id);

void write_solution_animation(const fs::path& root, const std::string& id);

}  // namespace themegen::character
