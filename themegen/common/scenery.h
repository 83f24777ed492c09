// The scenery kit every background is painted from: sky, suns, clouds,
// birds, mountains and hills (scenery_sky.cpp); trees, bushes, flowers,
// grass, meadows, reeds and mushrooms (scenery_plants.cpp); fences, water,
// houses, barns and kennels, hay, carrots, stones, paths, butterflies, bees
// and the shadow under a figure (scenery.cpp); and things fitted to a
// picture of their own (scenery_sprites.cpp). Each painter paints at the
// given place in the caller's units. Most things come in two looks: the
// plain one (a flat fill with a soft outline, for backgrounds behind play)
// and a detailed one with outlines, lights and small marks (for the jigsaw's
// pictures, where every piece must show something).
#pragma once

#include <cairo.h>

#include <vector>

#include "themegen/common/canvas.h"
#include "themegen/common/util.h"

namespace themegen::scenery {

// ---- Sky ---------------------------------------------------------------------

// The sky over the w x h area: a gradient from `top` at the top edge to
// `bottom` at the horizon (below it the bottom colour; horizon < 0: at h).
void sky(cairo_t* cr, double w, double h, Color top, Color bottom, double horizon = -1);
void sun(cairo_t* cr, double x, double y, double r);
// The detailed sun: a warm glow, pointed rays and, optionally, a smiling face.
void glowing_sun(cairo_t* cr, double cx, double cy, double r, bool face = true);

// A cloud is puffs (ellipses about its middle) over an optional rounded bar,
// or one smooth rim, all in units of its size.
struct Puff {
  double dx, dy, rx, ry;
};
struct Bar {
  double x = 0, y = 0, w = 0, h = 0, r = 0;  // w = 0: no bar
};
struct CloudLook {
  std::vector<Puff> puffs;
  std::vector<double> rim;  // or one smooth outline through x1, y1, x2, y2, ...
  Bar bar;
  double alpha = 0.95;       // of the white
  double shade_drop = 0;     // > 0: a bluish shade this far (in size units) below
  double outline = 0;        // > 0: the white is opaque where alpha says and outlined
  Color line{};              // in this colour
  bool puffs_apart = false;  // each puff filled on its own, so overlaps show denser
};
void cloud(cairo_t* cr, double x, double y, double s, const CloudLook& look);
// The plain cloud (size 1: about 200 across) and the detailed one (size 1:
// about 2 across, with its shade).
const CloudLook& flat_cloud();
const CloudLook& shaded_cloud();
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.95);
void birds(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count);
// Snowy white peaks along `base`.
void mountains(cairo_t* cr, double w, double base, Color c, Rng& rng);

// ---- Hills -------------------------------------------------------------------

// A line of hills: base plus waves, each `periods` times across `width` (a
// whole number for a tile that repeats).
struct Wave {
  double amplitude, periods, phase;
};
struct Crest {
  double width, base;
  std::vector<Wave> waves;
  double at(double x) const;
};
// The land under the crest, sampled every `step` from x0 on and closed down
// to `bottom` at x0 and x1, as the current path.
void hills_path(cairo_t* cr, const Crest& crest, double x0, double x1, double step, double bottom);
// That land filled, and outlined in a darker colour when outline > 0.
void hills(cairo_t* cr, const Crest& crest, double x0, double x1, double step, double bottom,
           Color c, double outline = 0);
// A gentle band of one and a half waves across w, from about y down to h.
void hills(cairo_t* cr, double w, double h, double y, double amp, Color c, double phase);
// A rolling band of two waves across w (with room beyond its edges), outlined.
void wavy_hill(cairo_t* cr, double w, double h, double y, double wave, double phase, Color c,
               bool outline = true);

// ---- Plants ------------------------------------------------------------------

// A round-crowned tree standing on (x, ground).
void tree(cairo_t* cr, double x, double ground, double height, double crown, Color leaves);
void pine(cairo_t* cr, double x, double ground, double height, Color leaves);
void bush(cairo_t* cr, double x, double ground, double r, Color leaves);
void flower(cairo_t* cr, double x, double y, double r, Color petal);
void tuft(cairo_t* cr, double x, double y, double s, Color c);
// Flowers and grass tufts scattered over the band y0..y1, seeded by name.
void meadow_details(cairo_t* cr, const char* seed, double x0, double x1, double y0, double y1,
                    int flowers, int tufts);
// The detailed looks: a tree of leaf clusters (with fruit), a pine of three
// tiers, the savanna's flat-topped tree, a bush with flowers, outlined flowers.
void round_tree(cairo_t* cr, double x, double ground, double size, Color leaves, bool fruit,
                Rng& rng);
void pine_tree(cairo_t* cr, double x, double ground, double size, Color c);
void acacia(cairo_t* cr, double x, double ground, double size);
void flowering_bush(cairo_t* cr, double x, double ground, double size, Color c, Rng& rng);
void outlined_flower(cairo_t* cr, double x, double y, double r, Color petals, Color centre);
void tulip(cairo_t* cr, double x, double ground, double h, Color c);
void grass_tuft(cairo_t* cr, double x, double ground, double h, Color c);
// Flowers and grass blades scattered over a band of ground.
void meadow(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int flowers,
            int blades, Color grass);
void reeds(cairo_t* cr, double x, double ground, double h, int count, Rng& rng);
void mushroom(cairo_t* cr, double x, double ground, double size, Color cap);
// A small round crown on a stick, for far hills.
void lollipop_tree(cairo_t* cr, double x, double ground, double s, Color leaves);

// ---- Things on the ground ------------------------------------------------------

// Fills the current path and draws its line over it (the path goes).
void fill_and_line(cairo_t* cr, Color fill, Color line, double width);
// A wooden fence of posts and two rails from x0 to x1 standing on ground;
// the detailed one has its rails nailed to the posts.
void fence(cairo_t* cr, double x0, double x1, double ground, double height, Color wood);
void nailed_fence(cairo_t* cr, double x0, double x1, double ground, double h, Color wood);
// A pond: water in an ellipse with a rim and ripples; the detailed one with
// scattered ripples and, optionally, lily pads.
void pond(cairo_t* cr, double cx, double cy, double rx, double ry);
void rippled_pond(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng, bool lilies);
// A house with a pitched roof, a door and windows, standing on ground.
void house(cairo_t* cr, double x, double ground, double w, double h, Color wall, Color roof);
void rock(cairo_t* cr, double cx, double ground, double w, double h);
// A rounded stone with a light on it.
void boulder(cairo_t* cr, double x, double ground, double size, Color c);
// A path narrowing from the bottom (x_bottom, w_bottom) up to (x_top, w_top).
void path_band(cairo_t* cr, double x_top, double w_top, double x_bottom, double w_bottom,
               double y_top, double y_bottom, Color c);
void barn(cairo_t* cr, double x, double ground, double w, double h);
void doghouse(cairo_t* cr, double x, double ground, double w, double h, Color roof);
void hay_bale(cairo_t* cr, double x, double ground, double r);
void carrot_patch(cairo_t* cr, double x0, double x1, double ground, int count);
void butterfly(cairo_t* cr, double x, double y, double size, Color wings, double turn = 0);
void bee(cairo_t* cr, double x, double y, double size);
// The figure's shadow on the ground: a soft dark ellipse.
void ground_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.28);

// ---- Pictures of their own ----------------------------------------------------

// Fitted to a w x h picture and outlined in ink (scenery_sprites.cpp): a tree
// (round with apples, or a pine), a fence, a hedge of far trees and a cloud.
void sprite_tree(cairo_t* cr, double w, double h, bool round);
void sprite_fence(cairo_t* cr, double w, double h, Color wood);
void sprite_hedge(cairo_t* cr, double w, double h);
void sprite_cloud(cairo_t* cr, double w, double h);

}  // namespace themegen::scenery
