// Painting and writing the stepping-stone game's assets.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "themegen/common/synth.h"
#include "themegen/common/util.h"
#include "themegen/jumping/manifest.h"

namespace themegen::jumping {

// One frame of the sheet in its own (stored) pixels.
void paint_jumping_frame(cairo_t* cr, const FrameSpec& frame);
void write_jumping_sheet(const fs::path& root);
// A scenery tile (painter "jumping_hills" or "jumping_water"), 512 x 512,
// seamless from its right edge to its left.
void paint_scenery(cairo_t* cr, const std::string& painter);
Samples synth_jumping_sound(const std::string& key);
// "jumping.png": the sheet, the splash in playing order and the tiles.
std::vector<std::string> draw_jumping_contact_sheets(const fs::path& dir);

}  // namespace themegen::jumping
