// The effects sheet's pictures. The particles are white with soft grey
// shading, since every burst tints them; the puff stages are a small cloud
// that grows, opens up and thins out.
#include <array>
#include <cmath>
#include <stdexcept>

#include "themegen/common/canvas.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/games/fx.h"

namespace themegen {

namespace {

const Color kShade = {0.82, 0.86, 0.92};

// A white ball with a grey underside and a light rim: reads as round when tinted.
void soft_ball(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 0.97, 0.98, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, kShade.r, kShade.g, kShade.b, alpha);
  ellipse(cr, cx, cy, r, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void white_star(cairo_t* cr, double cx, double cy, double r, int points, double inner) {
  star_path(cr, cx, cy, r, r * inner, points, -M_PI / 2);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.98, 0.98, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, kShade.r, kShade.g, kShade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.7, 0.74, 0.82, 0.9);
  cairo_set_line_width(cr, std::max(1.2, r * 0.07));
  cairo_stroke(cr);
}

// Stage k of 7 of a puff in a w x h frame: a ring of balls around a core
// that grows with k; the late stages lose their core and fade.
void puff(cairo_t* cr, int k, double w, double h) {
  const double cx = w / 2, cy = h / 2, reach = std::min(w, h) / 2;
  const double open = (k - 1) / 6.0;  // 0 .. 1
  const int balls = 7 + k;
  const double ring = reach * (0.32 + 0.33 * open);
  const double size = reach * (0.42 - 0.2 * open);
  const double alpha = k <= 4 ? 1.0 : 1.0 - (k - 4) * 0.22;
  Rng rng("fx puff " + std::to_string(k));
  if (k <= 4) soft_ball(cr, cx, cy, reach * (0.5 - 0.08 * k), alpha);
  for (int i = 0; i < balls; ++i) {
    const double a = 2 * M_PI * i / balls + rng.range(-0.15, 0.15);
    const double d = ring * rng.range(0.9, 1.05);
    const double r = size * rng.range(0.8, 1.1);
    soft_ball(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, std::min(r, reach - d - 1), alpha);
  }
}

}  // namespace

void paint_fx_frame(cairo_t* cr, const FrameSpec& f) {
  const std::string& n = f.name;
  const double w = f.width, h = f.height;
  if (n.size() == 3 && n.rfind("ex", 0) == 0) {
    puff(cr, n[2] - '0', w, h);
  } else if (n == "heart") {
    cairo_move_to(cr, w / 2, h * 0.9);
    cairo_curve_to(cr, -w * 0.1, h * 0.45, w * 0.2, -h * 0.1, w / 2, h * 0.28);
    cairo_curve_to(cr, w * 0.8, -h * 0.1, w * 1.1, h * 0.45, w / 2, h * 0.9);
    cairo_close_path(cr);
    set(cr, pal::pink);
    cairo_fill(cr);
  } else if (n == "particle-circle") {
    soft_ball(cr, w / 2, h / 2, w / 2 - 1.5);
  } else if (n == "particle-cloud") {
    for (auto [x, y, r] : {std::array<double, 3>{w * 0.3, h * 0.6, h * 0.3},
                           {w * 0.52, h * 0.42, h * 0.36},
                           {w * 0.74, h * 0.6, h * 0.28},
                           {w * 0.5, h * 0.66, h * 0.3}})
      soft_ball(cr, x, y, r);
  } else if (n == "particle-star-small") {
    white_star(cr, w / 2, h / 2 + 2.5, std::min(w, h) / 2 - 2, 5, 0.5);
  } else if (n == "particle-star") {
    white_star(cr, w / 2, h / 2 + 2, w / 2 - 2, 4, 0.42);
  } else {
    throw std::runtime_error("no painter for FX frame " + n);
  }
}

void write_fx_sheet(const fs::path& root) {
  const SheetSpec& sheet = fx_sheet();
  write_sheet(root, sheet, pack_sheet(sheet), [](cairo_t* cr, const PlacedFrame& f) {
    within_frame(cr, f, [&] { paint_fx_frame(cr, f.spec); });
  });
}

}  // namespace themegen
