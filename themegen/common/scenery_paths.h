// What the scenery kit's painters share among themselves: a circle as a
// sub-path and the outlined fill of the detailed looks.
#pragma once

#include <cairo.h>

#include <cmath>

#include "themegen/common/canvas.h"

namespace themegen::scenery {

void fill_and_line(cairo_t* cr, Color fill, Color line, double width);

namespace detail {

inline constexpr double kLine = 4;  // the outline of scenery, thinner than the figures'

inline void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Fills the current path and draws a darker line along it.
inline void fill_outlined(cairo_t* cr, Color c, double line = kLine) {
  fill_and_line(cr, c, darker(c, 0.4), line);
}

}  // namespace detail

using detail::circle;
using detail::fill_outlined;
using detail::kLine;

}  // namespace themegen::scenery
