// The kit's fences, water, buildings, stones, paths and small creatures.
#include "themegen/common/scenery.h"

#include <cmath>

#include "themegen/common/scenery_paths.h"

namespace themegen::scenery {

// The fill comes first and the stroke follows the same path, so the line lies over the edge, half
// its width inside the shape and half outside. The colour and line width stay changed on cr
// afterwards, so a caller that must keep its own brackets the call with cairo_save and
// cairo_restore, as path_band does.
void fill_and_line(cairo_t* cr, Color fill, Color line, double width) {
  set(cr, fill);
  // A plain cairo_fill would clear the path and leave the stroke nothing to follow.
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Post width and spacing both follow the height. With x0 = 0, x1 = 300 and height 100 the step is
// 75, and posts stand at 22, 97, 172 and 247. The height must be above zero, because the step
// shrinks with it and the post loop would stop advancing.
void fence(cairo_t* cr, double x0, double x1, double ground, double height, Color wood) {
  const double post = height * 0.22, step = height * 0.75;
  // The rails go first so that the posts are painted over them.
  for (double y : {ground - height * 0.75, ground - height * 0.38}) {
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, x0, y, x1 - x0, height * 0.13, 3); }, wood, 3, false);
  }
  // The first post stands its own width in from x0. The last falls wherever the step leaves it, so
  // the rails can run on past it.
  for (double x = x0 + post; x < x1 - post / 2; x += step) {
    blob(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x - post / 2, ground);
          cairo_line_to(c, x - post / 2, ground - height + post / 2);
          cairo_line_to(c, x, ground - height);
          cairo_line_to(c, x + post / 2, ground - height + post / 2);
          cairo_line_to(c, x + post / 2, ground);
          cairo_close_path(c);
        },
        wood, 3, false);
  }
}

// A sandy ellipse, 10 wider and 7 taller than the water on each side, is painted first, and the
// water over its middle leaves it showing as the bank.
void pond(cairo_t* cr, double cx, double cy, double rx, double ry) {
  blob_outline(
      cr, [=](cairo_t* c) { ellipse(c, cx, cy, rx + 10, ry + 7); }, hex(0xb9a27a), hex(0x8d7a58), 3,
      false);
  cairo_save(cr);
  ellipse(cr, cx, cy, rx, ry);
  // The gradient call gets just a top and a bottom, so the clip is what gives the water its shape.
  // It also trims the ripples, whose length of 60 does not shrink with the pond.
  cairo_clip(cr);
  vertical_gradient(cr, cy - ry, cy + ry, hex(0x7fd0f0), hex(0x3f9fd8));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_set_line_width(cr, 3);
  for (int k = 0; k < 4; ++k) {
    // Rows go down by 0.32 ry and alternate between two starting points. With rx = 100 they start
    // 55 and 10 left of the middle, at -0.5, -0.18, 0.14 and 0.46 ry.
    const double y = cy - ry * 0.5 + k * ry * 0.32, x = cx - rx * 0.55 + (k % 2) * rx * 0.45;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 20, y - 6, x + 40, y + 6, x + 60, y);
    cairo_stroke(cr);
  }
  // This also lifts the clip, without which later painting would be confined to the water.
  cairo_restore(cr);
}

// x is the left edge of the wall and h the whole height up to the ridge. The eaves reach 0.08 w
// beyond the wall on both sides, so the drawing is wider than w.
void house(cairo_t* cr, double x, double ground, double w, double h, Color wall, Color roof) {
  const double roof_h = h * 0.42;
  blob(
      cr,
      [=](cairo_t* c) { rounded_rect(c, x, ground - h + roof_h * 0.6, w, h - roof_h * 0.6, 4); },
      wall, 3.5, false);
  blob(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x - w * 0.08, ground - h + roof_h);
        cairo_line_to(c, x + w / 2, ground - h);
        cairo_line_to(c, x + w * 1.08, ground - h + roof_h);
        cairo_close_path(c);
      },
      roof, 3.5);
  // The door spans 0.39 w to 0.61 w, which centres it and keeps it clear of the windows at 0.12 to
  // 0.32 and 0.68 to 0.88.
  const double door_w = w * 0.22, door_h = h * 0.32;
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, x + w * 0.39, ground - door_h, door_w, door_h, 5); },
      darker(wall, 0.45), 2.5, false);
  for (double wx : {x + w * 0.12, x + w * 0.68}) {
    blob_outline(
        cr, [=](cairo_t* c) { rounded_rect(c, wx, ground - h * 0.5, w * 0.2, w * 0.18, 3); },
        hex(0xcdeeff), darker(wall, 0.5), 2.5);
  }
}

// h places the curve's control points and is not the height reached: a cubic stays below its
// controls, so h = 100 gives a stone about 79 high. The second control is higher, which makes the
// right shoulder a little fuller.
void rock(cairo_t* cr, double cx, double ground, double w, double h) {
  blob(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - w / 2, ground);
        cairo_curve_to(c, cx - w / 2, ground - h, cx + w / 2, ground - h * 1.1, cx + w / 2, ground);
        cairo_close_path(c);
      },
      hex(0xa7a9b4), 3);
}

// Rails lie centred at 0.3 h and 0.68 h, and the nails use the same two fractions, so both places
// must change together. As in fence, h must be above zero for the post loop to advance.
void nailed_fence(cairo_t* cr, double x0, double x1, double ground, double h, Color wood) {
  cairo_save(cr);
  for (double ry : {0.3, 0.68}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, ground - h * ry - h * 0.07, x1 - x0, h * 0.14);
    fill_outlined(cr, darker(wood, 0.08), 3);
  }
  // The test looks at the middle of the post, so the last one can reach up to 0.09 h past x1.
  for (double x = x0 + 12; x < x1; x += h * 0.55) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - h * 0.09, ground);
    cairo_line_to(cr, x - h * 0.09, ground - h * 0.88);
    cairo_line_to(cr, x, ground - h);
    cairo_line_to(cr, x + h * 0.09, ground - h * 0.88);
    cairo_line_to(cr, x + h * 0.09, ground);
    cairo_close_path(cr);
    fill_outlined(cr, wood, 3);
    set(cr, darker(wood, 0.3));
    // Both nails share one fill, since circle opens a new sub-path and no line joins them.
    cairo_new_path(cr);
    circle(cr, x, ground - h * 0.3, 2);
    circle(cr, x, ground - h * 0.68, 2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The sides are curves with controls at a third and two thirds of the height. Near the bottom both
// controls sit 0.1 w_bottom left of the edge they lead to: for a width of 200, at -120 and +80
// instead of -100 and +100. That bends the path instead of letting it widen evenly.
void path_band(cairo_t* cr, double x_top, double w_top, double x_bottom, double w_bottom,
               double y_top, double y_bottom, Color c) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x_top - w_top / 2, y_top);
  cairo_curve_to(cr, x_top - w_top, (y_top * 2 + y_bottom) / 3, x_bottom - w_bottom * 0.6,
                 (y_top + y_bottom * 2) / 3, x_bottom - w_bottom / 2, y_bottom);
  cairo_line_to(cr, x_bottom + w_bottom / 2, y_bottom);
  cairo_curve_to(cr, x_bottom + w_bottom * 0.4, (y_top + y_bottom * 2) / 3, x_top + w_top,
                 (y_top * 2 + y_bottom) / 3, x_top + w_top / 2, y_top);
  cairo_close_path(cr);
  fill_and_line(cr, c, darker(c, 0.2), 3);
  cairo_restore(cr);
}

// The ripples take 21 numbers from rng and the lilies 15 more after them. Turning lilies on
// therefore leaves the ripples where they were, but shifts whatever the caller draws next from the
// same rng.
void rippled_pond(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng, bool lilies) {
  cairo_save(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx + 10, ry + 7);
  set(cr, hex(0xc9b27a));
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx, ry);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgb(water, 0, 0.38, 0.72, 0.93);
  cairo_pattern_add_color_stop_rgb(water, 1, 0.16, 0.5, 0.8);
  cairo_set_source(cr, water);
  cairo_fill_preserve(cr);
  // cairo_set_source took its own reference, so this gives up just the local one.
  cairo_pattern_destroy(water);
  set(cr, hex(0x2b6f9e));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Ripples.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 7; ++i) {
    // The middles stay in the water even at the extremes, as 0.7² + 0.6² = 0.85 is below 1.
    // Nothing clips here, and a ripple runs 18 to 40 to either side, so a small pond has little
    // room for them.
    const double x = cx + rng.range(-0.7, 0.7) * rx, y = cy + rng.range(-0.6, 0.6) * ry;
    const double w = rng.range(18, 40);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w / 2, y - 5, x + w / 2, y - 5, x + w, y);
    cairo_stroke(cr);
  }
  if (lilies) {
    for (int i = 0; i < 5; ++i) {
      const double x = cx + rng.range(-0.65, 0.65) * rx, y = cy + rng.range(-0.5, 0.5) * ry;
      const double r = rng.range(16, 26);
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      // Starting at the centre and leaving out 0.25 radians on both sides of the x axis cuts a
      // notch of about 29 degrees, open to the right.
      cairo_arc(cr, x, y, r, 0.25, 2 * M_PI - 0.25);
      cairo_close_path(cr);
      cairo_save(cr);
      cairo_scale(cr, 1, 1);
      fill_outlined(cr, hex(0x4fb648), 2.5);
      cairo_restore(cr);
      // Pads 0, 2 and 4 carry a flower.
      if (i % 2 == 0)
        outlined_flower(cr, x - r * 0.2, y - r * 0.15, r * 0.35, pal::pink, pal::yellow);
    }
  }
  cairo_restore(cr);
}

// s is half the width: for s = 50 the stone is set out 100 wide, with its highest point 35 above
// the ground.
void boulder(cairo_t* cr, double x, double ground, double s, Color c) {
  cairo_save(cr);
  const double pts[] = {x - s,        ground,           x - s * 0.85, ground - s * 0.45,
                        x - s * 0.3,  ground - s * 0.7, x + s * 0.4,  ground - s * 0.62,
                        x + s * 0.95, ground - s * 0.3, x + s,        ground};
  cairo_new_path(cr);
  // The count is in points, not numbers: 12 values make 6 points. It must follow the array if
  // points are added.
  smooth_closed(cr, pts, 6);
  fill_outlined(cr, c);
  cairo_new_path(cr);
  ellipse(cr, x - s * 0.3, ground - s * 0.45, s * 0.25, s * 0.1);
  set(cr, lighter(c, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
}

// x is the left wall. The roof trim runs 8 past both walls and peaks at 1.03 h, so the barn takes
// up a little more than w by h.
void barn(cairo_t* cr, double x, double ground, double w, double h) {
  cairo_save(cr);
  const Color red = hex(0xd9443a), trim = pal::white;
  cairo_new_path(cr);
  cairo_move_to(cr, x, ground);
  cairo_line_to(cr, x, ground - h * 0.6);
  cairo_line_to(cr, x + w * 0.2, ground - h * 0.88);
  cairo_line_to(cr, x + w / 2, ground - h);
  cairo_line_to(cr, x + w * 0.8, ground - h * 0.88);
  cairo_line_to(cr, x + w, ground - h * 0.6);
  cairo_line_to(cr, x + w, ground);
  cairo_close_path(cr);
  fill_outlined(cr, red);
  // Roof trim.
  cairo_new_path(cr);
  cairo_move_to(cr, x - 8, ground - h * 0.58);
  cairo_line_to(cr, x + w * 0.2, ground - h * 0.9);
  cairo_line_to(cr, x + w / 2, ground - h * 1.03);
  cairo_line_to(cr, x + w * 0.8, ground - h * 0.9);
  cairo_line_to(cr, x + w + 8, ground - h * 0.58);
  set(cr, hex(0x6b4a3a));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // Planks.
  cairo_set_source_rgba(cr, 0.5, 0.1, 0.08, 0.35);
  cairo_set_line_width(cr, 2);
  for (double px = x + w * 0.1; px < x + w; px += w * 0.1) {
    cairo_new_path(cr);
    cairo_move_to(cr, px, ground - 4);
    // The planks end just under the wall's shoulder at 0.6 h, where the trim begins.
    cairo_line_to(cr, px, ground - h * 0.58);
    cairo_stroke(cr);
  }
  // The door with its cross and the loft window.
  const double dw = w * 0.4, dh = h * 0.45, dx = x + (w - dw) / 2;
  cairo_new_path(cr);
  cairo_rectangle(cr, dx, ground - dh, dw, dh);
  // Painted after the planks, so the opaque door hides those behind it.
  fill_outlined(cr, hex(0xb8332b));
  set(cr, trim);
  cairo_set_line_width(cr, 6);
  cairo_new_path(cr);
  // fill_outlined used up the path, so the frame is built again. At 6 wide the white stroke covers
  // the dark outline of 4, and the two diagonals join the same stroke as separate sub-paths.
  cairo_rectangle(cr, dx, ground - dh, dw, dh);
  cairo_move_to(cr, dx, ground - dh);
  cairo_line_to(cr, dx + dw, ground);
  cairo_move_to(cr, dx + dw, ground - dh);
  cairo_line_to(cr, dx, ground);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + w / 2 - w * 0.1, ground - h * 0.8, w * 0.2, h * 0.14);
  fill_outlined(cr, hex(0xffe9a8));
  set(cr, trim);
  cairo_set_line_width(cr, 5);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + w / 2 - w * 0.1, ground - h * 0.8, w * 0.2, h * 0.14);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// x is the left wall, and the roof overhangs it by 0.1 w on both sides. At the wall's edge the
// roof line is 0.65 h high, above the wall top at 0.62 h, so the roof must come after the wall to
// cover its upper edge.
void doghouse(cairo_t* cr, double x, double ground, double w, double h, Color roof) {
  cairo_save(cr);
  const Color wall = hex(0xe8a860);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, ground - h * 0.62, w, h * 0.62);
  fill_outlined(cr, wall);
  cairo_set_source_rgba(cr, 0.45, 0.25, 0.1, 0.35);
  cairo_set_line_width(cr, 2);
  for (double py = ground - h * 0.62 + h * 0.1; py < ground; py += h * 0.1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 3, py);
    cairo_line_to(cr, x + w - 3, py);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x - w * 0.1, ground - h * 0.58);
  cairo_line_to(cr, x + w / 2, ground - h);
  cairo_line_to(cr, x + w * 1.1, ground - h * 0.58);
  cairo_close_path(cr);
  fill_outlined(cr, roof);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.3, ground);
  cairo_line_to(cr, x + w * 0.3, ground - h * 0.3);
  // With y pointing down, the half turn from pi to 2 pi passes over the top. Its ends meet the two
  // door posts at 0.3 w and 0.7 w.
  cairo_arc(cr, x + w / 2, ground - h * 0.3, w * 0.2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w * 0.7, ground);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0x4a2e1c));
  // The name board.
  cairo_new_path(cr);
  // The board's lower edge is at 0.62 h and the arch tops out at 0.3 h + 0.2 w, so they stay apart
  // while w is below 1.6 h.
  rounded_rect(cr, x + w * 0.32, ground - h * 0.72, w * 0.36, h * 0.1, 4);
  fill_outlined(cr, pal::cream, 2.5);
  cairo_restore(cr);
}

// The bale reaches from x - 1.3 r to x + 1.1 r and is 1.6 r high. The box ends at the middle of
// the round face, which is painted over that end.
void hay_bale(cairo_t* cr, double x, double ground, double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, x - r * 1.3, ground - r * 1.6, r * 1.6, r * 1.6, r * 0.3);
  fill_outlined(cr, hex(0xe8c75a));
  cairo_new_path(cr);
  circle(cr, x + r * 0.3, ground - r * 0.8, r * 0.8);
  fill_outlined(cr, hex(0xf2d774));
  set(cr, hex(0xb8952e));
  cairo_set_line_width(cr, 2.5);
  // Three rings, at 0.25, 0.45 and 0.65 r, all inside the face's radius of 0.8 r.
  for (double k = 0.25; k < 0.8; k += 0.2) {
    cairo_new_path(cr);
    cairo_arc(cr, x + r * 0.3, ground - r * 0.8, r * k, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Carrots have a fixed size, so they overlap once the spacing falls under 20. A count of zero or
// less paints just the soil.
void carrot_patch(cairo_t* cr, double x0, double x1, double ground, int count) {
  cairo_save(cr);
  cairo_new_path(cr);
  ellipse(cr, (x0 + x1) / 2, ground, (x1 - x0) / 2 + 20, 22);
  set(cr, hex(0x8a5a32));
  cairo_fill(cr);
  for (int i = 0; i < count; ++i) {
    // Half a slot of margin at both ends: three carrots between 0 and 300 stand at 50, 150 and
    // 250.
    const double x = x0 + (x1 - x0) * (i + 0.5) / count;
    for (double a : {-0.5, 0.0, 0.5}) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, ground - 6);
      cairo_curve_to(cr, x + a * 10, ground - 20, x + a * 24, ground - 30, x + a * 20, ground - 42);
      set(cr, hex(0x3f9a3a));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The root comes after the leaves to cover their feet.
    cairo_move_to(cr, x - 10, ground - 6);
    cairo_line_to(cr, x + 10, ground - 6);
    cairo_line_to(cr, x, ground + 14);
    cairo_close_path(cr);
    fill_outlined(cr, pal::orange, 2.5);
  }
  cairo_restore(cr);
}

// Everything is drawn about the origin after the translate and rotate, so turn pivots on the body.
// Positive turns go clockwise while y points down.
void butterfly(cairo_t* cr, double x, double y, double s, Color wings, double turn) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    ellipse(cr, side * s * 0.45, -s * 0.25, s * 0.45, s * 0.38);
    fill_outlined(cr, wings, 2);
    cairo_new_path(cr);
    ellipse(cr, side * s * 0.35, s * 0.3, s * 0.3, s * 0.26);
    fill_outlined(cr, lighter(wings, 0.25), 2);
    cairo_new_path(cr);
    circle(cr, side * s * 0.45, -s * 0.28, s * 0.12);
    set(cr, pal::white);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // The body follows the wings to cover where they meet.
  ellipse(cr, 0, 0, s * 0.09, s * 0.5);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -s * 0.45);
  cairo_line_to(cr, -s * 0.2, -s * 0.8);
  cairo_move_to(cr, 0, -s * 0.45);
  cairo_line_to(cr, s * 0.2, -s * 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The see-through wings go first, and the body hides their lower ends.
void bee(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    ellipse(cr, x + side * s * 0.25, y - s * 0.5, s * 0.28, s * 0.36);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.85);
    cairo_fill_preserve(cr);
    set(cr, hex(0x5a7a9a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  ellipse(cr, x, y, s * 0.55, s * 0.38);
  fill_outlined(cr, pal::yellow, 2);
  set(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.14);
  for (double dx : {-0.12, 0.18}) {
    cairo_new_path(cr);
    // The stripes stop at 0.34 s, because the body is about 0.36 s high at the offset of 0.18.
    cairo_move_to(cr, x + dx * s, y - s * 0.34);
    cairo_line_to(cr, x + dx * s, y + s * 0.34);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A unit circle and a unit gradient are stretched together, so the fade reaches zero exactly at
// the ellipse's edge. rx and ry must not be zero: cairo rejects such a scale and puts the context
// into an error state that stops later drawing.
void ground_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.15, 0.05, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.15, 0.05, 0);
  // Cairo fixes a pattern to the transformation in force at this call, so it has to come after the
  // scale.
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace themegen::scenery
