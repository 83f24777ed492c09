// The jigsaw's single images (board, tray, chooser, settings) and its
// overview sheet.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"
#include "themegen/common/util.h"

namespace themegen {

void write_jigsaw_image(const fs::path& root, const ImageSpec& image);

// "jigsaw.png": the eight pictures and a 3x3 and a 5x4 board cut apart.
std::vector<std::string> draw_jigsaw_contact_sheets(const fs::path& dir);

}  // namespace themegen
