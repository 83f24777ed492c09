// Painters of the interface: sheet frames and the shell's single images.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/canvas.h"
#include "themegen/common/util.h"
#include "themegen/shell/manifest.h"

namespace themegen {

// Paints one frame of an interface sheet in its own pixel units.
void paint_frame(cairo_t* cr, const std::string& family, const FrameSpec& frame);
// Writes a sheet's image, its "-hd" twin and both descriptors.
void write_interface_sheet(const fs::path& root, const SheetSpec& sheet);

// Paints one single image in its own (plain) pixel units.
void paint_image(cairo_t* cr, const ImageSpec& image);
// Writes a single image and, when it has one, its "-hd" twin.
void write_image(const fs::path& root, const ImageSpec& image);

// "interface.png": the sheets and every single image of the shell; returns
// the file name.
std::vector<std::string> draw_shell_contact_sheets(const fs::path& dir);

}  // namespace themegen
