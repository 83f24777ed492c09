// Outdoor scenery for the theme's backgrounds: sky, sun, clouds, hills,
// ground, trees, bushes, flowers, fences, water and houses, in the theme's
// flat style with soft outlines. Each helper paints at the given place in the
// caller's units.
#pragma once

#include <cairo.h>

#include "themegen/common/canvas.h"
#include "themegen/common/util.h"

namespace themegen::scenery {

// A top-to-bottom gradient over the whole w x h area.
void sky(cairo_t* cr, double w, double h, Color top, Color bottom);
void sun(cairo_t* cr, double x, double y, double r);
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.95);
// A band of rolling hills from the curve at height y (amplitude amp) down to h.
void hills(cairo_t* cr, double w, double h, double y, double amp, Color c, double phase);
void flower(cairo_t* cr, double x, double y, double r, Color petal);
// Flowers and grass tufts scattered over the band y0..y1, seeded by name.
void meadow_details(cairo_t* cr, const char* seed, double x0, double x1, double y0, double y1,
                    int flowers, int tufts);
void tuft(cairo_t* cr, double x, double y, double s, Color c);
// A round-crowned tree standing on (x, ground).
void tree(cairo_t* cr, double x, double ground, double height, double crown, Color leaves);
void pine(cairo_t* cr, double x, double ground, double height, Color leaves);
void bush(cairo_t* cr, double x, double ground, double r, Color leaves);
// A wooden fence of posts and two rails from x0 to x1 standing on ground.
void fence(cairo_t* cr, double x0, double x1, double ground, double height, Color wood);
// A pond: water in an ellipse with a rim and ripples.
void pond(cairo_t* cr, double cx, double cy, double rx, double ry);
// A house with a pitched roof, a door and windows, standing on ground.
void house(cairo_t* cr, double x, double ground, double w, double h, Color wall, Color roof);
void rock(cairo_t* cr, double cx, double ground, double w, double h);

}  // namespace themegen::scenery
