// The accessories of the washing game's accessories phase, in the washing
// sheet: a star medal on its ribbon ("uacc1"), a crown ("uacc2") and a bow
// tie ("uacc3"). The phase fills each black for its silhouette, so each is
// one solid shape with no holes.
#include <algorithm>

#include "themegen/cleaning/cleaning.h"
#include "themegen/common/canvas.h"
#include "themegen/common/util.h"

namespace themegen::cleaning {

namespace {

void medal(cairo_t* cr, double w, double h) {
  // The ribbon, then the star on its disc.
  cairo_move_to(cr, w * 0.28, 1);
  cairo_line_to(cr, w * 0.72, 1);
  cairo_line_to(cr, w * 0.62, h * 0.48);
  cairo_line_to(cr, w * 0.38, h * 0.48);
  cairo_close_path(cr);
  set(cr, pal::blue);
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  const double r = std::min(w, h * 0.55) / 2 - 1.5, cy = h - r - 1.5;
  ellipse(cr, w / 2, cy, r, r);
  set(cr, hex(0xffc21f));
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_stroke(cr);
  star_path(cr, w / 2, cy, r * 0.62, r * 0.28);
  set(cr, lighter(hex(0xffc21f), 0.5));
  cairo_fill(cr);
}

void crown(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, 2, h - 2);
  cairo_line_to(cr, 2, h * 0.25);
  cairo_line_to(cr, w * 0.27, h * 0.55);
  cairo_line_to(cr, w * 0.5, h * 0.08);
  cairo_line_to(cr, w * 0.73, h * 0.55);
  cairo_line_to(cr, w - 2, h * 0.25);
  cairo_line_to(cr, w - 2, h - 2);
  cairo_close_path(cr);
  set(cr, hex(0xffc21f));
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (double x : {0.25, 0.5, 0.75}) {
    ellipse(cr, w * x, h * 0.78, w * 0.06, w * 0.06);
    set(cr, x == 0.5 ? pal::red : pal::teal);
    cairo_fill(cr);
  }
}

void bow(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w / 2, h / 2);
  cairo_curve_to(cr, w * 0.3, h * 0.05, 2, 2, 2, h * 0.5);
  cairo_curve_to(cr, 2, h - 2, w * 0.3, h * 0.95, w / 2, h / 2);
  cairo_curve_to(cr, w * 0.7, h * 0.05, w - 2, 2, w - 2, h * 0.5);
  cairo_curve_to(cr, w - 2, h - 2, w * 0.7, h * 0.95, w / 2, h / 2);
  cairo_close_path(cr);
  set(cr, pal::red);
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  rounded_rect(cr, w / 2 - h * 0.2, h * 0.28, h * 0.4, h * 0.44, 3);
  set(cr, darker(pal::red, 0.2));
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_stroke(cr);
}

}  // namespace

bool paint_accessory(cairo_t* cr, const std::string& name, double w, double h) {
  if (name == "uacc1")
    medal(cr, w, h);
  else if (name == "uacc2")
    crown(cr, w, h);
  else if (name == "uacc3")
    bow(cr, w, h);
  else
    return false;
  return true;
}

}  // namespace themegen::cleaning
