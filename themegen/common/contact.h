// The kit of the overview sheets: captions and the checkerboard that shows
// transparency.
#pragma once

#include <string>

#include "themegen/common/canvas.h"

namespace themegen {

void contact_label(cairo_t* cr, const std::string& text, double cx, double y, double size = 16);
void checkerboard(cairo_t* cr, double x, double y, double w, double h);

}  // namespace themegen
