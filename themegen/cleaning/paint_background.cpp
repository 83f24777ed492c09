// The washing game's yard: a sunny sky with soft clouds and hills, a
// clothesline with towels, a lawn and a round wooden deck in the middle
// where the character stands to be washed. The game shows the middle 1030
// or so of its 1628 on a wide screen, more on a tall one, so the sides only
// carry scenery. And the sun's warm glow.
#include <cmath>

#include "themegen/cleaning/cleaning.h"
#include "themegen/common/canvas.h"
#include "themegen/common/scenery.h"
#include "themegen/common/synth.h"

namespace themegen::cleaning {

namespace {

constexpr double W = 1628, H = 768, kHorizon = 470;
// Four puffs in a row, each filled on its own, so that they show as lumps.
const scenery::CloudLook kCloud{
    .puffs = {{-57, 6, 44, 30}, {-19, -14, 44, 30}, {19, 6, 44, 30}, {57, -14, 44, 30}},
    .alpha = 0.85,
    .puffs_apart = true};

void sky(cairo_t* cr) {
  scenery::sky(cr, W, H, hex(0x7cc8ff), hex(0xd8f1ff), kHorizon);
  Rng rng("cleaning clouds");
  for (int i = 0; i < 7; ++i) {
    const double x = 80 + i * 230 + rng.range(-40, 40), y = rng.range(50, 200);
    const double s = rng.range(0.7, 1.2);
    scenery::cloud(cr, x, y, s, kCloud);
  }
  // Far hills.
  scenery::hills(cr, {kTau, kHorizon - 70, {{-45, 1 / 170.0, 0}, {-25, 1 / 61.0, 1}}}, 0, W, 10,
                 kHorizon, hex(0xa6dc8a));
}

void clothesline(cairo_t* cr) {
  // Two posts near the sides and a sagging line with towels.
  for (double x : {150.0, W - 150}) {
    cairo_rectangle(cr, x - 9, 120, 18, kHorizon + 40 - 120);
    set(cr, hex(0xb07840));
    cairo_fill_preserve(cr);
    set(cr, hex(0x7a4e24));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  auto line_y = [](double x) {
    const double u = (x - 150) / (W - 300);
    return 140 + 90 * 4 * u * (1 - u);
  };
  cairo_move_to(cr, 150, line_y(150));
  for (double x = 150; x <= W - 150; x += 8) cairo_line_to(cr, x, line_y(x));
  set(cr, hex(0x6d5a4a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const Color towels[] = {pal::pink, pal::sky, pal::yellow, pal::lime, pal::orange, pal::purple};
  int k = 0;
  for (double x : {200.0, 300.0, 1290.0, 1390.0}) {
    const double y = line_y(x + 35), ww = 70, hh = 90 + (k % 2) * 20;
    blob(
        cr, [=](cairo_t* cr) { rounded_rect(cr, x, y - 2, ww, hh, 8); }, towels[k % 6], 4);
    for (double sy = y + 20; sy < y + hh - 10; sy += 22) {
      cairo_rectangle(cr, x + 4, sy, ww - 8, 6);
      set(cr, {1, 1, 1, 0.45});
      cairo_fill(cr);
    }
    for (double px : {x + 10, x + ww - 10}) {
      cairo_rectangle(cr, px - 3, line_y(px) - 8, 6, 16);
      set(cr, hex(0xc9a27a));
      cairo_fill(cr);
    }
    ++k;
  }
}

void lawn(cairo_t* cr) {
  cairo_rectangle(cr, 0, kHorizon, W, H - kHorizon);
  cairo_save(cr);
  cairo_clip(cr);
  vertical_gradient(cr, kHorizon, H, hex(0x7fcf54), hex(0x4faa3a));
  Rng rng("cleaning lawn");
  for (int i = 0; i < 220; ++i) {
    const double x = rng.range(0, W), y = rng.range(kHorizon + 8, H - 4);
    const double l = rng.range(8, 16) * (0.6 + (y - kHorizon) / (H - kHorizon));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.range(-3, 3), y - l);
    set(cr, hex(0x3f8f2f, 0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // A few flowers near the sides.
  for (int i = 0; i < 18; ++i) {
    double x = rng.range(20, 520);
    if (i % 2) x = W - x;
    const double y = rng.range(kHorizon + 30, H - 20);
    const Color petal = i % 3 == 0 ? pal::white : i % 3 == 1 ? pal::yellow : pal::pink;
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * M_PI / 5;
      ellipse(cr, x + std::cos(a) * 7, y + std::sin(a) * 7, 6, 6);
      set(cr, petal);
      cairo_fill(cr);
    }
    ellipse(cr, x, y, 5, 5);
    set(cr, pal::orange);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void deck(cairo_t* cr) {
  // A round wooden deck, seen from a little above, under the character.
  const double cx = W * 0.46, cy = 640, rx = 420, ry = 110;
  ellipse(cr, cx, cy + 14, rx, ry);
  set(cr, {0, 0, 0, 0.15});
  cairo_fill(cr);
  ellipse(cr, cx, cy, rx, ry);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set(cr, hex(0xe2a76a));
  cairo_fill(cr);
  for (double x = cx - rx; x < cx + rx; x += 70) {
    cairo_move_to(cr, x, cy - ry);
    cairo_line_to(cr, x + 30, cy + ry);
    set(cr, hex(0xb67a43, 0.7));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  ellipse(cr, cx, cy, rx, ry);
  set(cr, hex(0x9c6535));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // Soap bubbles drifting about.
  Rng rng("cleaning yard bubbles");
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(60, W - 60), y = rng.range(230, 560), r = rng.range(10, 26);
    ellipse(cr, x, y, r, r);
    set(cr, {1, 1, 1, 0.25});
    cairo_fill_preserve(cr);
    set(cr, hex(0x9fd2ff, 0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.65, M_PI * 1.1, M_PI * 1.45);
    set(cr, {1, 1, 1, 0.9});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

}  // namespace

void paint_background(cairo_t* cr) {
  sky(cr);
  clothesline(cr);
  lawn(cr);
  deck(cr);
}

void paint_glow(cairo_t* cr) {
  // Drawn with additive blending: bright at the middle, nothing at the edge.
  const double c = 48.5;
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.95, 0.7, 1.0);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1.0, 0.75, 0.3, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 1.0, 0.55, 0.15, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.45, 0.1, 0.0);
  cairo_rectangle(cr, 0, 0, 97, 97);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace themegen::cleaning
