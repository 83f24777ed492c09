/*
 * Paints outdoor scenery piece by piece, later shapes covering earlier ones, so the order of calls
 * decides what lies in front. Loose shapes such as clouds and hills are filled directly with
 * cairo, while solid objects pass path-building lambdas to `blob` or `blob_outline`. Sizes are
 * mostly fractions of a height, width or radius given by the caller, and y grows downwards, so
 * standing objects subtract from `ground`. The context is shared, and several helpers leave their
 * colour or line settings changed.
 */
#include "themegen/common/scenery.h"

#include <cmath>

namespace themegen::scenery {

void sky(cairo_t* cr, double w, double h, Color top, Color bottom) {
  cairo_rectangle(cr, 0, 0, w, h);
  // The gradient takes no horizontal extent, so the clip bounds it. The reset below also lifts a
  // clip the caller had set, so paint the sky before setting one.
  cairo_clip(cr);
  vertical_gradient(cr, 0, h, top, bottom);
  cairo_reset_clip(cr);
}

void sun(cairo_t* cr, double x, double y, double r) {
  // Twelve wedges, 30 degrees apart and about 14 degrees wide, reach 2.3 radii out. The disc
  // painted afterwards hides the point where they meet.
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

void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  // The four puffs share one path and one fill, so the translucent white does not build up where
  // they overlap.
  ellipse(cr, x, y, 60 * s, 32 * s);
  ellipse(cr, x - 45 * s, y + 8 * s, 38 * s, 24 * s);
  ellipse(cr, x + 48 * s, y + 6 * s, 42 * s, 26 * s);
  ellipse(cr, x + 5 * s, y - 22 * s, 40 * s, 30 * s);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void hills(cairo_t* cr, double w, double h, double y, double amp, Color c, double phase) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  // The curve holds one and a half waves across w. With phase 0 and amp 20 it is 20 units below y
  // at w / 6. The path starts and ends at h, closing the band along the bottom.
  for (int i = 0; i <= 64; ++i) {
    const double x = w * i / 64.0;
    cairo_line_to(cr, x, y + amp * std::sin(x / w * 2 * M_PI * 1.5 + phase));
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  set(cr, c);
  cairo_fill(cr);
}

void flower(cairo_t* cr, double x, double y, double r, Color petal) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    ellipse(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75, r * 0.75);
  }
  set(cr, petal);
  cairo_fill(cr);
  ellipse(cr, x, y, r * 0.6, r * 0.6);
  set(cr, hex(0xffd23b));
  cairo_fill(cr);
}

void tuft(cairo_t* cr, double x, double y, double s, Color c) {
  cairo_new_path(cr);
  // Five blades fan out from the base. The middle one is 14 * s tall, the outermost 10 * s, with
  // tips leaning further out than their roots.
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(cr, x + k * 3 * s, y);
    cairo_curve_to(cr, x + k * 3 * s, y - 6 * s, x + k * 5 * s, y - 10 * s, x + k * 6 * s,
                   y - (14 - std::abs(k) * 2) * s);
  }
  set(cr, c);
  cairo_set_line_width(cr, 2.2 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void meadow_details(cairo_t* cr, const char* seed, double x0, double x1, double y0, double y1,
                    int flowers, int tufts) {
  // One generator serves tufts and then flowers, so changing the number of tufts or the order of
  // draws also moves the flowers.
  Rng rng(seed);
  const Color petals[] = {hex(0xff5c8a), pal::white, hex(0xff9f1c), hex(0x9b5de5), hex(0xffd23b)};
  for (int i = 0; i < tufts; ++i) {
    const double y = rng.range(y0, y1);
    // Tufts lower in the band look nearer and are larger, from 0.8 to almost 1.6. With y0 100 and
    // y1 199, y 150 gives 1.2. The + 1 avoids dividing by zero when y0 equals y1.
    tuft(cr, rng.range(x0, x1), y, 0.8 + (y - y0) / (y1 - y0 + 1) * 0.8, hex(0x4f9e3a));
  }
  for (int i = 0; i < flowers; ++i) {
    const double y = rng.range(y0, y1);
    flower(cr, rng.range(x0, x1), y, 3.5 + (y - y0) / (y1 - y0 + 1) * 4, petals[i % 5]);
  }
}

void tree(cairo_t* cr, double x, double ground, double height, double crown, Color leaves) {
  const double trunk_w = crown * 0.28;
  const Color bark = hex(0x8a5a34);
  blob(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x - trunk_w / 2, ground);
        cairo_curve_to(c, x - trunk_w * 0.4, ground - height * 0.4, x - trunk_w * 0.35,
                       ground - height * 0.6, x - trunk_w * 0.3, ground - height + crown * 0.5);
        cairo_line_to(c, x + trunk_w * 0.3, ground - height + crown * 0.5);
        cairo_curve_to(c, x + trunk_w * 0.35, ground - height * 0.6, x + trunk_w * 0.4,
                       ground - height * 0.4, x + trunk_w / 2, ground);
        cairo_close_path(c);
      },
      bark, 4, false);
  // The crown rises above the nominal height: with height 100 and crown 40 its top is 132 above
  // the ground. The trunk ends at 80, hidden behind the crown.
  const double cy = ground - height + crown * 0.2;
  blob(
      cr,
      [=](cairo_t* c) {
        ellipse(c, x, cy, crown, crown * 0.85);
        ellipse(c, x - crown * 0.7, cy + crown * 0.3, crown * 0.6, crown * 0.5);
        ellipse(c, x + crown * 0.7, cy + crown * 0.3, crown * 0.62, crown * 0.5);
        ellipse(c, x, cy - crown * 0.55, crown * 0.6, crown * 0.45);
      },
      leaves, 4);
}

void pine(cairo_t* cr, double x, double ground, double height, Color leaves) {
  const double w = height * 0.42;
  blob(
      cr,
      [=](cairo_t* c) {
        rounded_rect(c, x - w * 0.09, ground - height * 0.22, w * 0.18, height * 0.22, 3);
      },
      hex(0x8a5a34), 3, false);
  // Tiers go from top to bottom, each wider and painted over the one above. They are 0.38 of the
  // height tall but start 0.22 apart, so they overlap. The last ends at 0.82 of the height,
  // covering the top of the trunk.
  for (int k = 0; k < 3; ++k) {
    const double top = ground - height + k * height * 0.22;
    const double half = w * (0.32 + k * 0.1);
    blob(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, top);
          cairo_line_to(c, x + half, top + height * 0.38);
          cairo_line_to(c, x - half, top + height * 0.38);
          cairo_close_path(c);
        },
        leaves, 3.5);
  }
}

void bush(cairo_t* cr, double x, double ground, double r, Color leaves) {
  blob(
      cr,
      [=](cairo_t* c) {
        // The middle and left ellipses rest exactly on the ground, as their centres are one
        // vertical radius above it.
        ellipse(c, x, ground - r * 0.7, r, r * 0.7);
        ellipse(c, x - r * 0.75, ground - r * 0.45, r * 0.6, r * 0.45);
        ellipse(c, x + r * 0.75, ground - r * 0.45, r * 0.62, r * 0.47);
      },
      leaves, 3.5);
}

void fence(cairo_t* cr, double x0, double x1, double ground, double height, Color wood) {
  const double post = height * 0.22, step = height * 0.75;
  for (double y : {ground - height * 0.75, ground - height * 0.38}) {
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, x0, y, x1 - x0, height * 0.13, 3); }, wood, 3, false);
  }
  // Posts come after the rails and hide them where they cross. The bound keeps a post from passing
  // x1: from 0 to 100 with height 40 they stand at 8.8, 38.8 and 68.8. The height must be
  // positive, or x would not advance.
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

void pond(cairo_t* cr, double cx, double cy, double rx, double ry) {
  blob_outline(
      cr, [=](cairo_t* c) { ellipse(c, cx, cy, rx + 10, ry + 7); }, hex(0xb9a27a), hex(0x8d7a58), 3,
      false);
  // The clip holds water and ripples inside the ellipse, and the restore removes it again. The
  // wider rim is painted beforehand so that it shows around the edge.
  cairo_save(cr);
  ellipse(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  vertical_gradient(cr, cy - ry, cy + ry, hex(0x7fd0f0), hex(0x3f9fd8));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_set_line_width(cr, 3);
  // Ripples are a fixed 60 units long whatever the pond's size, with odd ones shifted right. On a
  // narrow pond the clip trims them.
  for (int k = 0; k < 4; ++k) {
    const double y = cy - ry * 0.5 + k * ry * 0.32, x = cx - rx * 0.55 + (k % 2) * rx * 0.45;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 20, y - 6, x + 40, y + 6, x + 60, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void house(cairo_t* cr, double x, double ground, double w, double h, Color wall, Color roof) {
  const double roof_h = h * 0.42;
  // The wall runs up behind the roof so that no gap shows: with h 100 it starts 25.2 below the
  // ridge, while the roof reaches down to 42.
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
  const double door_w = w * 0.22, door_h = h * 0.32;
  // An offset of 0.39 with a width of 0.22 centres the door.
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, x + w * 0.39, ground - door_h, door_w, door_h, 5); },
      darker(wall, 0.45), 2.5, false);
  // Both windows stand 0.12 * w from their side wall. Their height also follows w, so a taller
  // house does not stretch them.
  for (double wx : {x + w * 0.12, x + w * 0.68}) {
    blob_outline(
        cr, [=](cairo_t* c) { rounded_rect(c, wx, ground - h * 0.5, w * 0.2, w * 0.18, 3); },
        hex(0xcdeeff), darker(wall, 0.5), 2.5);
  }
}

void rock(cairo_t* cr, double cx, double ground, double w, double h) {
  blob(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - w / 2, ground);
        // The control points pull the curve without lying on it, so the rock is about 0.79 * h
        // high, not h. The higher right one makes it lopsided.
        cairo_curve_to(c, cx - w / 2, ground - h, cx + w / 2, ground - h * 1.1, cx + w / 2, ground);
        cairo_close_path(c);
      },
      hex(0xa7a9b4), 3);
}

}  // namespace themegen::scenery
