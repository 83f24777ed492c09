// The shadow slides' art: the scenes, the figures (puzzle pictures at their
// slide sizes), the chooser's frame and the previews' mask; their rules on a
// generated tree and the overview sheet.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "themegen/common/checker.h"
#include "themegen/common/util.h"
#include "themegen/shadows/manifest.h"

namespace themegen {

// Paints a slide's scene ("pond", "zoo", ...) over 1104 x 768 units.
void paint_slide_background(cairo_t* cr, const std::string& scene);

// Writes one slide's background and figures.
void write_slide(const fs::path& root, const SlideSpec& slide);

// The slides' rules on a generated tree.
void check_slides(Checker& c);
// "slides.png": every slide with its figures in place and with its silhouettes.
std::vector<std::string> draw_slide_contact_sheets(const fs::path& dir);

}  // namespace themegen
