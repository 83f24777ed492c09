// The scenery the jigsaw pictures are painted from: sky, sun and clouds,
// hills, trees, flowers and grass, fences, water, buildings and the small
// things that make a picture worth cutting into pieces (a jigsaw of a flat
// picture is hard to put together: every piece must show something).
#pragma once

#include <cairo.h>

#include "themegen/common/canvas.h"
#include "themegen/common/util.h"

namespace themegen::jigsaw {

// Fills the current path and draws its line over it (the path goes).
void fill_and_line(cairo_t* cr, Color fill, Color line, double width);

// Sky from top to the horizon, with a glow near the horizon.
void sky(cairo_t* cr, double w, double horizon, Color top, Color bottom);
void sun(cairo_t* cr, double cx, double cy, double r, bool face = true);
void cloud(cairo_t* cr, double cx, double cy, double size, double alpha = 0.95);
void birds(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count);
// A rolling band of land from y (its crest line, waving by `wave`) to the bottom.
void hill(cairo_t* cr, double w, double h, double y, double wave, double phase, Color c,
          bool outline = true);
void mountains(cairo_t* cr, double w, double base, Color c, Rng& rng);

void round_tree(cairo_t* cr, double x, double ground, double size, Color leaves, bool fruit,
                Rng& rng);
void pine_tree(cairo_t* cr, double x, double ground, double size, Color c);
void acacia(cairo_t* cr, double x, double ground, double size);
void bush(cairo_t* cr, double x, double ground, double size, Color c, Rng& rng);
void flower(cairo_t* cr, double x, double y, double r, Color petals, Color centre);
void tulip(cairo_t* cr, double x, double ground, double h, Color c);
// Flowers, grass blades and small stones scattered over a band of ground.
void meadow(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int flowers,
            int blades, Color grass);
void grass_tuft(cairo_t* cr, double x, double ground, double h, Color c);
void rock(cairo_t* cr, double x, double ground, double size, Color c);
void mushroom(cairo_t* cr, double x, double ground, double size, Color cap);
void butterfly(cairo_t* cr, double x, double y, double size, Color wings, double turn = 0);
void bee(cairo_t* cr, double x, double y, double size);
void fence(cairo_t* cr, double x0, double x1, double ground, double h, Color wood);
void path_band(cairo_t* cr, double x_top, double w_top, double x_bottom, double w_bottom,
               double y_top, double y_bottom, Color c);
void pond(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng, bool lilies);
void reeds(cairo_t* cr, double x, double ground, double h, int count, Rng& rng);
void barn(cairo_t* cr, double x, double ground, double w, double h);
void doghouse(cairo_t* cr, double x, double ground, double w, double h, Color roof);
void hay_bale(cairo_t* cr, double x, double ground, double r);
void carrot_patch(cairo_t* cr, double x0, double x1, double ground, int count);
// The figure's shadow on the ground: a soft dark ellipse.
void ground_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.28);

}  // namespace themegen::jigsaw
