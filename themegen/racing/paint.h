// Painting helpers the racing pictures share.
#pragma once

#include <vector>

#include "themegen/common/canvas.h"

namespace themegen::racing {

// Light from above and shade below, over the current clip from y0 to y1.
void soft_light(cairo_t* cr, double y0, double y1, double light, double shade);
// A flag's cloth along `path`: plain, or chequered in black cells of `cell`
// from (x0, y0), outlined in ink.
void cloth(cairo_t* cr, const PathFn& path, Color plain, double cell, double x0, double y0,
           double outline);
// Fills the current path and outlines it in ink.
void fill_stroke(cairo_t* cr, Color fill, double width, Color line = pal::ink);

}  // namespace themegen::racing
