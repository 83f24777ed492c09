/*
 * Draws glossy button faces and the pictograms that go on them as cairo paths. Both button shapes
 * are built from back to front: dark rim, gradient face, white outline, then a translucent
 * highlight. `icon` picks its drawing by name and works in its own scaled coordinates centred on
 * the origin. The three functions save and restore the cairo state, so colours, line widths and
 * transforms do not leak to the caller.
 */
#include "themegen/common/icons.h"

#include <cmath>

namespace themegen {

void round_button(cairo_t* cr, double cx, double cy, double r, Color fill, double rim) {
  cairo_save(cr);
  // The rim is a full disc shifted down; the face painted over it leaves a crescent showing. It
  // reaches `rim` below the button's radius, so callers need that much room.
  ellipse(cr, cx, cy + rim, r, r);
  set(cr, darker(fill, 0.4));
  cairo_fill(cr);
  ellipse(cr, cx, cy, r, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  const Color top = lighter(fill, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, fill.r, fill.g, fill.b);
  cairo_set_source(cr, g);
  // Keeps the path so that the white outline follows the same edge.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can be released here.
  cairo_pattern_destroy(g);
  set(cr, pal::white);
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  // With r 50 the highlight is centred 22.5 above the middle and reaches 38.5 above it, inside the
  // face.
  ellipse(cr, cx, cy - r * 0.45, r * 0.62, r * 0.32);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
  cairo_fill(cr);
  cairo_restore(cr);
}

void pill_button(cairo_t* cr, double x, double y, double w, double h, Color fill, double rim) {
  cairo_save(cr);
  // Here the rim fits inside h: with h 40 and rim 2 the face covers 0 to 38 and the rim 2 to 40.
  rounded_rect(cr, x, y + rim, w, h - rim, (h - rim) / 2);
  set(cr, darker(fill, 0.4));
  cairo_fill(cr);
  rounded_rect(cr, x, y, w, h - rim, (h - rim) / 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  const Color top = lighter(fill, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, fill.r, fill.g, fill.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, pal::white);
  // The floor keeps the outline visible on small buttons: h 20 would give 1.2 and gets 1.5.
  cairo_set_line_width(cr, std::max(1.5, h * 0.06));
  cairo_stroke(cr);
  rounded_rect(cr, x + h * 0.3, y + h * 0.12, w - h * 0.6, h * 0.3, h * 0.15);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An unknown name draws nothing and raises no error.
void icon(cairo_t* cr, const std::string& name, double cx, double cy, double s, Color c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Line widths shrink with the scale as well: stroke(18) is 9 units wide when s is 50.
  cairo_scale(cr, s / 100.0, s / 100.0);  // icons are drawn in a 100-unit box
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set(cr, c);
  // cairo_save does not cover the current path, so anything the caller left there is dropped
  // before drawing.
  cairo_new_path(cr);
  auto stroke = [&](double w) {
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  if (name == "back" || name == "next") {
    // Mirrors the axis, so the left arrow below serves for both directions.
    if (name == "next") cairo_scale(cr, -1, 1);
    cairo_move_to(cr, 30, 0);
    cairo_line_to(cr, -30, 0);
    cairo_move_to(cr, -5, -28);
    cairo_line_to(cr, -32, 0);
    cairo_line_to(cr, -5, 28);
    stroke(18);
  } else if (name == "home") {
    cairo_move_to(cr, -40, 0);
    cairo_line_to(cr, 0, -36);
    cairo_line_to(cr, 40, 0);
    stroke(14);
    rounded_rect(cr, -26, -6, 52, 42, 6);
    cairo_fill(cr);
  } else if (name == "info") {
    ellipse(cr, 0, -30, 10, 10);
    cairo_fill(cr);
    rounded_rect(cr, -9, -12, 18, 50, 6);
    cairo_fill(cr);
  } else if (name == "heart") {
    cairo_move_to(cr, 0, 38);
    cairo_curve_to(cr, -60, -5, -40, -55, 0, -22);
    cairo_curve_to(cr, 40, -55, 60, -5, 0, 38);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (name == "star") {
    star_path(cr, 0, 2, 42, 18);
    cairo_fill(cr);
  } else if (name == "music" || name == "music-off") {
    ellipse(cr, -14, 22, 14, 11);
    ellipse(cr, 22, 14, 14, 11);
    cairo_fill(cr);
    cairo_move_to(cr, -2, 22);
    cairo_line_to(cr, -2, -30);
    cairo_line_to(cr, 34, -38);
    cairo_line_to(cr, 34, 14);
    stroke(8);
    // The red slash comes after the notes so that it lies over them.
    if (name == "music-off") {
      cairo_move_to(cr, -38, -38);
      cairo_line_to(cr, 38, 38);
      set(cr, hex(0xe8313c));
      stroke(12);
    }
  } else if (name == "replay") {
    // The arc sweeps from -63 to 270 degrees, leaving a 27-degree gap at the upper right, where
    // the arrowhead sits on the arc's start.
    cairo_arc(cr, 0, 0, 28, -M_PI * 0.35, M_PI * 1.5);
    stroke(14);
    cairo_move_to(cr, 10, -46);
    cairo_line_to(cr, 26, -24);
    cairo_line_to(cr, -2, -18);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (name == "play") {
    cairo_move_to(cr, -20, -32);
    cairo_line_to(cr, 32, 0);
    cairo_line_to(cr, -20, 32);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 10);
    // Stroking the triangle before filling it rounds its corners through the round joins and
    // widens it by 5 units per side.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  } else if (name == "plus") {
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, 30, 0);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, 30);
    stroke(16);
  } else if (name == "more") {
    for (int k = -1; k <= 1; ++k) ellipse(cr, k * 28, 0, 10, 10);
    cairo_fill(cr);
  } else if (name == "mail") {
    rounded_rect(cr, -40, -28, 80, 56, 8);
    cairo_fill(cr);
    cairo_move_to(cr, -36, -22);
    cairo_line_to(cr, 0, 6);
    cairo_line_to(cr, 36, -22);
    set(cr, darker(c, 0.5));
    stroke(6);
  } else if (name == "thumb") {
    rounded_rect(cr, -38, -8, 20, 46, 5);
    cairo_fill(cr);
    cairo_move_to(cr, -12, -6);
    cairo_line_to(cr, 4, -40);
    cairo_curve_to(cr, 18, -44, 22, -30, 16, -10);
    cairo_line_to(cr, 34, -10);
    cairo_curve_to(cr, 46, -8, 44, 6, 38, 10);
    cairo_line_to(cr, 30, 36);
    cairo_line_to(cr, -12, 38);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (name == "close") {
    cairo_move_to(cr, -26, -26);
    cairo_line_to(cr, 26, 26);
    cairo_move_to(cr, 26, -26);
    cairo_line_to(cr, -26, 26);
    stroke(18);
  } else if (name == "gear") {
    cairo_new_sub_path(cr);
    // Sixteen arcs of 22.5 degrees alternate between radius 44 and 32, making eight teeth.
    // cairo_arc joins each arc to the previous one with a straight line, which forms the tooth
    // sides.
    for (int i = 0; i < 16; ++i) {
      const double a0 = i * M_PI / 8;
      const double r = (i % 2 == 0) ? 44 : 32;
      cairo_arc(cr, 0, 0, r, a0 - M_PI / 16, a0 + M_PI / 16);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Running against the outer outline makes this circle a hole under cairo's default winding
    // rule.
    cairo_arc_negative(cr, 0, 0, 14, 2 * M_PI, 0);
    cairo_fill(cr);
  } else if (name == "check") {
    cairo_move_to(cr, -34, 2);
    cairo_line_to(cr, -10, 26);
    cairo_line_to(cr, 36, -26);
    stroke(20);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace themegen
