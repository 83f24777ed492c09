// The kit's sky: the gradient, two suns, clouds of every look, birds,
// mountains and the bands of hills.
#include <cmath>

#include "themegen/common/scenery.h"
#include "themegen/common/scenery_paths.h"
#include "themegen/common/synth.h"

namespace themegen::scenery {

// A negative horizon stands for the full height h. The clip keeps the gradient inside w x h and is
// undone by the restore.
void sky(cairo_t* cr, double w, double h, Color top, Color bottom, double horizon) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  vertical_gradient(cr, 0, horizon < 0 ? h : horizon, top, bottom);
  cairo_restore(cr);
}

void sun(cairo_t* cr, double x, double y, double r) {
  // Twelve wedges, 30 degrees apart, go into one path and are filled once, so the half-clear white
  // does not build up where they meet; the disc painted afterwards hides that point.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, r * 2.3, a - 0.12, a + 0.12);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 0.92, 0.45);
  cairo_fill(cr);
  blob(
      cr, [x, y, r](cairo_t* c) { ellipse(c, x, y, r, r); }, hex(0xffd23b), 4);
}

void glowing_sun(cairo_t* cr, double cx, double cy, double r, bool with_face) {
  cairo_save(cr);
  // Only alpha changes along the glow, reaching 0 at 2.6r, the radius of the circle filled with
  // it, so no edge shows.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.6);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, glow);
  circle(cr, cx, cy, r * 2.6);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6 + 0.13;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + std::cos(a - 0.12) * r * 1.15, cy + std::sin(a - 0.12) * r * 1.15);
    cairo_line_to(cr, cx + std::cos(a) * r * 1.65, cy + std::sin(a) * r * 1.65);
    cairo_line_to(cr, cx + std::cos(a + 0.12) * r * 1.15, cy + std::sin(a + 0.12) * r * 1.15);
    cairo_close_path(cr);
    set(cr, hex(0xffc93c));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  circle(cr, cx, cy, r);
  fill_outlined(cr, hex(0xffd84a));
  if (with_face) face(cr, cx, cy - r * 0.1, r * 0.55, Mood::happy, true);
  cairo_restore(cr);
}

void birds(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count) {
  cairo_save(cr);
  set(cr, hex(0x3b3552));
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < count; ++i) {
    // Each bird draws x, y and s in this order, so an added or swapped draw changes the birds
    // after it too. s is half the wingspan.
    const double x = rng.range(x0, x1), y = rng.range(y0, y1), s = rng.range(9, 16);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y - s * 0.3);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.75, x - s * 0.2, y - s * 0.5, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.75, x + s, y - s * 0.3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void mountains(cairo_t* cr, double w, double base, Color c, Rng& rng) {
  cairo_save(cr);
  double x = -60;
  while (x < w + 60) {
    const double mw = rng.range(180, 300), mh = rng.range(120, 220);
    cairo_new_path(cr);
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x + mw / 2, base - mh);
    cairo_line_to(cr, x + mw, base);
    cairo_close_path(cr);
    set(cr, c);
    cairo_fill(cr);
    // Snow on the peak.
    cairo_new_path(cr);
    cairo_move_to(cr, x + mw / 2, base - mh);
    // The outer snow points lie exactly on the slopes: 0.12 of the width out from the peak is 0.12
    // / 0.5 = 0.24 of the way down, which leaves a height of 0.76 mh. Change both numbers
    // together.
    cairo_line_to(cr, x + mw / 2 - mw * 0.12, base - mh * 0.76);
    cairo_line_to(cr, x + mw / 2 - mw * 0.04, base - mh * 0.8);
    cairo_line_to(cr, x + mw / 2 + mw * 0.03, base - mh * 0.72);
    cairo_line_to(cr, x + mw / 2 + mw * 0.12, base - mh * 0.76);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    // The next mountain starts before this one ends, so no gap opens at the base. The shortest
    // step is 180 x 0.55 = 99, so the loop ends.
    x += mw * rng.range(0.55, 0.8);
  }
  cairo_restore(cr);
}

void cloud(cairo_t* cr, double x, double y, double s, const CloudLook& look) {
  // Puffs, rim and bar share one path, so a single fill gives even alpha where they overlap. The
  // rim is a flat list in units of s, x at even places and y at odd ones.
  auto shape = [&](double dy) {
    cairo_new_path(cr);
    for (const Puff& p : look.puffs)
      ellipse(cr, x + s * p.dx, y + dy + s * p.dy, s * p.rx, s * p.ry);
    if (!look.rim.empty()) {
      std::vector<double> xy(look.rim.size());
      for (size_t i = 0; i < xy.size(); ++i)
        xy[i] = i % 2 ? y + dy + s * look.rim[i] : x + s * look.rim[i];
      smooth_closed(cr, xy.data(), static_cast<int>(xy.size() / 2));
    }
    if (look.bar.w > 0) {
      const Bar& b = look.bar;
      rounded_rect(cr, x + s * b.x, y + dy + s * b.y, s * b.w, s * b.h, s * b.r);
    }
  };
  // This look comes first and uses only the puffs and alpha. Each puff is filled alone, so
  // overlaps grow denser when alpha is below 1.
  if (look.puffs_apart) {
    for (const Puff& p : look.puffs) {
      ellipse(cr, x + s * p.dx, y + s * p.dy, s * p.rx, s * p.ry);
      set(cr, {1, 1, 1, look.alpha});
      cairo_fill(cr);
    }
    return;
  }
  // An outlined cloud returns here, so its shade_drop has no effect.
  if (look.outline > 0) {
    blob_outline(
        cr, [&](cairo_t*) { shape(0); }, {1, 1, 1, look.alpha}, look.line, look.outline, false);
    return;
  }
  cairo_save(cr);
  // The shade is the same shape moved down and painted first, so an opaque cloud leaves just its
  // lower rim showing: 8 units for shaded_cloud at s = 100.
  if (look.shade_drop > 0) {
    shape(s * look.shade_drop);
    cairo_set_source_rgba(cr, 0.55, 0.7, 0.9, look.alpha * 0.35);
    cairo_fill(cr);
  }
  shape(0);
  cairo_set_source_rgba(cr, 1, 1, 1, look.alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The numbers here are tens of units, so s works as a scale near 1, while shaded_cloud holds
// fractions and needs s near half the cloud's width.
const CloudLook& flat_cloud() {
  static const CloudLook look{
      .puffs = {{0, 0, 60, 32}, {-45, 8, 38, 24}, {48, 6, 42, 26}, {5, -22, 40, 30}}};
  return look;
}

const CloudLook& shaded_cloud() {
  static const CloudLook look{.puffs = {{-0.55, 0.12, 0.36, 0.36},
                                        {-0.12, -0.1, 0.5, 0.5},
                                        {0.42, 0.02, 0.42, 0.42},
                                        {0.85, 0.2, 0.28, 0.28}},
                              .bar = {-0.85, 0.05, 1.95, 0.42, 0.2},
                              .shade_drop = 0.08};
  return look;
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  // This must be a copy, since flat_cloud returns one shared object.
  CloudLook look = flat_cloud();
  look.alpha = alpha;
  cloud(cr, x, y, s, look);
}

double Crest::at(double x) const {
  double y = base;
  // periods counts whole waves across width, which must not be 0. With y growing downwards, a
  // positive sine lowers the crest.
  for (const Wave& w : waves) y += w.amplitude * std::sin(kTau * w.periods * x / width + w.phase);
  return y;
}

void hills_path(cairo_t* cr, const Crest& crest, double x0, double x1, double step, double bottom) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, bottom);
  // The tiny addition keeps the last point when rounding brings a whole quotient out just under
  // its number. A step that does not divide the span ends early: for wavy_hill at w = 800, 820 / 8
  // = 102.5 gives a last point at 806, beyond the picture.
  const int n = static_cast<int>(std::floor((x1 - x0) / step + 1e-9));
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + i * step;
    cairo_line_to(cr, x, crest.at(x));
  }
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
}

void hills(cairo_t* cr, const Crest& crest, double x0, double x1, double step, double bottom,
           Color c, double outline) {
  cairo_save(cr);
  hills_path(cr, crest, x0, x1, step, bottom);
  set(cr, c);
  cairo_fill_preserve(cr);
  if (outline > 0) {
    set(cr, darker(c, 0.18));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  }
  // cairo_restore does not bring back or drop a path, so the one kept by the fill is cleared here
  // when no outline used it up.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void hills(cairo_t* cr, double w, double h, double y, double amp, Color c, double phase) {
  hills(cr, {w, y, {{amp, 1.5, phase}}}, 0, w, w / 64, h, c);
}

void wavy_hill(cairo_t* cr, double w, double h, double y, double wave, double phase, Color c,
               bool outline) {
  // The 10 extra units push the side and bottom outlines out of the picture. The crest stays
  // within 1.35 x wave of y.
  hills(cr, {w, y, {{wave, 1.1, phase}, {wave * 0.35, 2.65, phase * 1.7}}}, -10, w + 10, 8, h + 10,
        c, outline ? 3 : 0);
}

}  // namespace themegen::scenery
