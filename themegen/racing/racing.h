// The racing game's part of the theme: the four cars, their shapes and the
// obstacles' shapes, the track's textures and pictures, the pedals and the
// coin counter, the sounds and the engine loop, the nine levels and the
// parallax file. The generator, the validator and the contact sheets call in
// here, once each.
#pragma once

#include <string>
#include <vector>

#include "themegen/util.h"

namespace themegen {

// Adds the tasks that write every racing file under root.
void add_racing_tasks(const fs::path& root, std::vector<Task>& tasks, ScratchDir& scratch);
// One line per problem of the racing files in a generated tree.
std::vector<std::string> validate_racing(const fs::path& root);
// "racing.png": the cars with their faces, wheels and legs, the obstacles
// with their shapes, the other pictures, and every level's profile.
void write_racing_sheet(const fs::path& dir);

}  // namespace themegen
