// The scenery tiles: far hills with trees and clouds over a clear sky (the
// game fills the sky itself), and the water in front with its waves,
// pebbles, weed and bubbles. Both repeat along the strips, so everything that
// crosses a side edge is drawn again one tile over.
#include <cmath>
#include <stdexcept>

#include "themegen/common/canvas.h"
#include "themegen/common/scenery.h"
#include "themegen/jumping/jumping.h"

namespace themegen::jumping {

namespace {

constexpr double kTile = 512;
// The water's surface, as a share of the tile: just below the stones' tops
// on a screen of 16:9.
constexpr double kSurface = 0.645 * kTile;

// A line of hills across the tile, whole waves a tile so that it joins up.
scenery::Crest crest(double base, std::vector<scenery::Wave> waves) {
  return {kTile, base, std::move(waves)};
}

void fill_below(cairo_t* cr, const scenery::Crest& line, Color c) {
  scenery::hills(cr, line, 0, kTile, 2, kTile, c);
}

// Draws `paint` at x and one tile to each side, so a shape crossing an edge
// comes in again at the other.
template <class F>
void wrapped(cairo_t* cr, F paint) {
  for (double dx : {-kTile, 0.0, kTile}) {
    cairo_save(cr);
    cairo_translate(cr, dx, 0);
    paint();
    cairo_restore(cr);
  }
}

// Three puffs on a rounded bar.
void cloud(cairo_t* cr, double x, double y, double s) {
  static const scenery::CloudLook look{
      .puffs = {{-24, 4, 16, 16}, {0, -6, 22, 22}, {26, 4, 15, 15}},
      .bar = {-36, 2, 74, 18, 9},
      .alpha = 0.92};
  scenery::cloud(cr, x, y, s, look);
}

void paint_hills(cairo_t* cr) {
  wrapped(cr, [&] {
    cloud(cr, 90, 70, 1.0);
    cloud(cr, 330, 120, 0.75);
    cloud(cr, 470, 48, 0.6);
  });
  fill_below(cr, crest(248, {{22, 1, 0.4}, {10, 3, 1.9}}), {0.55, 0.8, 0.55});
  const scenery::Crest near = crest(292, {{16, 2, 2.6}, {7, 5, 0.3}});
  wrapped(cr, [&] {
    for (double x : {40.0, 210.0, 395.0})
      scenery::lollipop_tree(cr, x, near.at(x) + 6, 1.0, pal::green);
    scenery::lollipop_tree(cr, 120, near.at(120) + 10, 0.75, pal::lime);
    scenery::lollipop_tree(cr, 300, near.at(300) + 10, 0.8, pal::lime);
  });
  fill_below(cr, near, {0.42, 0.72, 0.38});
  // A meadow line towards the water.
  fill_below(cr, crest(318, {{4, 4, 0.8}}), {0.56, 0.8, 0.36});
}

void paint_water(cairo_t* cr) {
  const scenery::Crest surface = crest(kSurface, {{3.5, 8, 0}, {1.5, 13, 1.1}});
  scenery::hills_path(cr, surface, 0, kTile, 2, kTile);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kSurface, 0, kTile);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.78, 0.9, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 0.18, 0.58, 0.82, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.36, 0.66, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The bright edge of the surface.
  cairo_move_to(cr, 0, surface.at(0));
  for (double x = 2; x <= kTile; x += 2) cairo_line_to(cr, x, surface.at(x));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  Rng rng("jumping water");
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Glints on the water, weed, pebbles and bubbles below it.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(0, kTile), y = kSurface + rng.range(14, 70), l = rng.range(10, 24);
    wrapped(cr, [&] {
      cairo_move_to(cr, x - l / 2, y);
      cairo_curve_to(cr, x - l / 4, y - 3, x + l / 4, y - 3, x + l / 2, y);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    });
  }
  for (int i = 0; i < 7; ++i) {
    const double x = rng.range(0, kTile), tall = rng.range(40, 80);
    wrapped(cr, [&] {
      cairo_move_to(cr, x, kTile);
      cairo_curve_to(cr, x - 10, kTile - tall * 0.4, x + 10, kTile - tall * 0.7, x - 2,
                     kTile - tall);
      cairo_set_source_rgba(cr, 0.2, 0.62, 0.4, 0.85);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    });
  }
  for (int i = 0; i < 18; ++i) {
    const double x = rng.range(0, kTile), r = rng.range(6, 14);
    const Color c = i % 3 == 0 ? Color{0.62, 0.58, 0.5} : Color{0.5, 0.55, 0.62};
    wrapped(cr, [&] {
      blob(
          cr, [&](cairo_t* p) { ellipse(p, x, kTile - r * 0.4, r, r * 0.6); }, c, 2);
    });
  }
  for (int i = 0; i < 16; ++i) {
    const double x = rng.range(0, kTile), y = rng.range(kSurface + 40, kTile - 30),
                 r = rng.range(2.5, 6);
    wrapped(cr, [&] {
      cairo_arc(cr, x, y, r, 0, kTau);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    });
  }
}

}  // namespace

void paint_scenery(cairo_t* cr, const std::string& painter) {
  if (painter == "jumping_hills") return paint_hills(cr);
  if (painter == "jumping_water") return paint_water(cr);
  throw std::runtime_error("no scenery painter " + painter);
}

}  // namespace themegen::jumping
