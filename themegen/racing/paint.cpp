/*
 * Works on cairo's current path and clip: soft_light paints over the clip, fill_stroke uses up the
 * path its caller has laid, and cloth lays its own.
 */
#include "themegen/racing/paint.h"

#include <cmath>

namespace themegen::racing {

void soft_light(cairo_t* cr, double y0, double y1, double light, double shade) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, light);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, shade);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void cloth(cairo_t* cr, const PathFn& path, Color plain, double cell, double x0, double y0,
           double outline) {
  cairo_new_path(cr);
  path(cr);
  set(cr, plain);
  cairo_fill(cr);
  if (cell > 0) {
    cairo_save(cr);
    // Each fill, clip or stroke uses up the path, so it is laid again for the next one.
    path(cr);
    double ex0, ey0, ex1, ey1;
    cairo_path_extents(cr, &ex0, &ey0, &ex1, &ey1);
    cairo_clip(cr);
    // Cells run only right and down from (x0, y0), which therefore has to be at or beyond the
    // cloth's top left; a span of 102 in cells of 12 takes 9 columns.
    const int cols = static_cast<int>(std::ceil((ex1 - x0) / cell));
    const int rows = static_cast<int>(std::ceil((ey1 - y0) / cell));
    for (int i = 0; i < cols; ++i)
      for (int j = 0; j < rows; ++j)
        if ((i + j) % 2) cairo_rectangle(cr, x0 + i * cell, y0 + j * cell, cell, cell);
    set(cr, pal::ink);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  path(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

void fill_stroke(cairo_t* cr, Color fill, double width, Color line) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace themegen::racing
