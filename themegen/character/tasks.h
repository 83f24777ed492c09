// What the character folder adds to a generation run: the mascot's skeleton
// and voices, and the animated solution pictures.
#pragma once

#include <vector>

#include "themegen/util.h"

namespace themegen {

void add_character_tasks(std::vector<Task>& tasks, const fs::path& root, ScratchDir& scratch);

}  // namespace themegen
