// Painting and writing the effects sheet.
#pragma once

#include <cairo.h>

#include "themegen/common/util.h"
#include "themegen/games/manifest.h"

namespace themegen {

// One frame of the sheet, in the frame's own pixel units.
void paint_fx_frame(cairo_t* cr, const FrameSpec& frame);
// The sheet, its "-hd" twin and both descriptors.
void write_fx_sheet(const fs::path& root);
// "fx.png": the sheet on a checkerboard with every frame's box and name.
std::vector<std::string> draw_fx_contact_sheets(const fs::path& dir);

}  // namespace themegen
