// The jumping sheet: the dino in two poses, the end unicorn, the hop buttons,
// the three platforms, the lives, the progress bar's parts and the splash.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "themegen/common/canvas.h"
#include "themegen/common/icons.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/jumping/jumping.h"

namespace themegen::jumping {

namespace {

const Color kDino = {0.45, 0.80, 0.30};
const Color kBelly = {0.93, 0.95, 0.62};
const Color kSpike = {1.00, 0.62, 0.22};
// The fill of the crown and the drops; paint_splash darkens it by 0.35 for the rings' edge.
const Color kWater = {0.62, 0.88, 1.00};

// The dino facing right, its feet on the frame's bottom edge; `jump`
// stretches its legs back and lifts its arms.
void paint_dino(cairo_t* cr, bool jump) {
  // Raises body, head, arm and spikes by 5 pixels in the hop. The legs ignore it and have their
  // own points for each pose, so the body pulls away from the feet.
  const double lift = jump ? 5 : 0;
  // Tail.
  blob(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, 26, 40 - lift);
        // The tip swings up from y 60 to 44 in the hop, much further than the 5 pixels of the
        // rest.
        cairo_curve_to(c, 14, 44 - lift, 6, 50 - lift, 3, jump ? 44 : 60);
        cairo_curve_to(c, 12, 60 - lift, 22, 58 - lift, 30, 56 - lift);
        cairo_close_path(c);
      },
      kDino, 2.5, false);
  // Back spikes.
  for (int i = 0; i < 4; ++i) {
    // The middle two spikes stand 3 higher to follow the arch of the back: sy is 30, 27, 27, 30
    // when standing. The body is painted later and covers the inner bases.
    const double sx = 26 + i * 9, sy = 30 - lift - (i == 1 || i == 2 ? 3 : 0);
    blob(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, sx - 4.5, sy + 4);
          cairo_line_to(c, sx, sy - 5);
          cairo_line_to(c, sx + 4.5, sy + 4);
          cairo_close_path(c);
        },
        kSpike, 2, false);
  }
  // Legs: standing straight under the body, or stretched back in the hop.
  for (int i = 0; i < 2; ++i) {
    const double lx = 34 + i * 18;
    blob(
        cr,
        [&](cairo_t* c) {
          if (jump) {
            cairo_move_to(c, lx - 5, 52);
            cairo_line_to(c, lx - 12, 68);
            cairo_line_to(c, lx - 3, 72);
            cairo_line_to(c, lx + 5, 56);
          } else {
            cairo_move_to(c, lx - 6, 54);
            cairo_line_to(c, lx - 7, 70);
            cairo_curve_to(c, lx - 7, 74, lx + 8, 74, lx + 8, 70);
            cairo_line_to(c, lx + 6, 54);
          }
          cairo_close_path(c);
        },
        darker(kDino, 0.12), 2.5, false);
  }
  // Body and belly.
  blob(
      cr, [&](cairo_t* c) { ellipse(c, 44, 46 - lift, 24, 17); }, kDino, 2.5);
  ellipse(cr, 48, 51 - lift, 14, 9);
  set(cr, kBelly);
  cairo_fill(cr);
  // Arm.
  blob(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, 58, 44 - lift);
        // The hand ends at y 25 in the hop (30 - 5) and at y 50 when standing.
        if (jump)
          cairo_line_to(c, 70, 30 - lift);
        else
          cairo_line_to(c, 70, 50 - lift);
        cairo_line_to(c, 62, 50 - lift);
        cairo_close_path(c);
      },
      kDino, 2, false);
  // Neck and head.
  blob(
      cr,
      [&](cairo_t* c) {
        // Neck and head are one closed outline that ends where it began, at (52, 36). It comes
        // after the body and the arm so that it covers where they meet.
        cairo_move_to(c, 52, 36 - lift);
        cairo_curve_to(c, 56, 22 - lift, 62, 14 - lift, 72, 12 - lift);
        cairo_curve_to(c, 86, 10 - lift, 90, 20 - lift, 88, 28 - lift);
        cairo_curve_to(c, 86, 36 - lift, 74, 36 - lift, 66, 38 - lift);
        cairo_curve_to(c, 64, 44 - lift, 58, 46 - lift, 52, 36 - lift);
        cairo_close_path(c);
      },
      kDino, 2.5);
  eye(cr, 74, 20 - lift, 4.2);
  // Smile (open in the hop), nostril, cheek.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.8);
  // The ink set above serves the mouth in both poses and the nostril after it, so a colour change
  // in between would reach the nostril.
  if (jump) {
    cairo_move_to(cr, 76, 29 - lift);
    cairo_curve_to(cr, 79, 35 - lift, 85, 34 - lift, 87, 28 - lift);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, 75, 29);
    cairo_curve_to(cr, 79, 33, 84, 32, 87, 28);
    cairo_stroke(cr);
  }
  ellipse(cr, 85, 21 - lift, 1.2, 1);
  cairo_fill(cr);
  ellipse(cr, 70, 28 - lift, 3, 2);
  set(cr, {1, 0.55, 0.6, 0.55});
  cairo_fill(cr);
}

// The end unicorn facing left, towards the dino: white with a golden horn,
// a rainbow mane and tail.
void paint_unicorn(cairo_t* cr) {
  const Color coat = {0.99, 0.97, 1.0};
  const Color mane[] = {{0.98, 0.45, 0.62}, {1.0, 0.75, 0.3}, {0.55, 0.75, 0.98}};
  // Tail.
  for (int i = 0; i < 3; ++i) {
    blob(
        cr,
        [&](cairo_t* c) {
          // Each strand starts 3 lower than the one before and paints over it, so a band of each
          // colour stays in view. The body comes later and hides the roots.
          cairo_move_to(c, 84, 30 + i * 3);
          cairo_curve_to(c, 100, 26 + i * 4, 104, 40 + i * 4, 96, 54 + i * 3);
          cairo_curve_to(c, 96, 44 + i * 3, 92, 38 + i * 3, 84, 38 + i * 3);
          cairo_close_path(c);
        },
        mane[i], 1.8, false);
  }
  // Legs.
  for (double lx : {38.0, 50.0, 68.0, 80.0}) {
    // The second leg of each pair is darker, to read as the far one. The test compares with the
    // loop's own literals, so moving one of these legs means changing the number in both places.
    blob(
        cr, [&](cairo_t* c) { rounded_rect(c, lx - 4.5, 44, 9, 27, 4); },
        lx == 50 || lx == 80 ? darker(coat, 0.08) : coat, 2.2, false);
    rounded_rect(cr, lx - 4.5, 66, 9, 5, 2);
    set(cr, {0.72, 0.6, 0.85});
    cairo_fill(cr);
  }
  blob(
      cr, [&](cairo_t* c) { ellipse(c, 60, 38, 27, 15); }, coat, 2.5);
  // Neck and head.
  blob(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, 44, 34);
        cairo_curve_to(c, 40, 24, 34, 16, 26, 14);
        cairo_curve_to(c, 14, 12, 6, 20, 6, 28);
        cairo_curve_to(c, 6, 34, 14, 36, 22, 34);
        cairo_curve_to(c, 28, 40, 36, 46, 44, 44);
        cairo_close_path(c);
      },
      coat, 2.5);
  // Horn.
  blob(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, 20, 14);
        cairo_line_to(c, 12, 1.5);
        cairo_line_to(c, 27, 12);
        cairo_close_path(c);
      },
      pal::yellow, 1.8, false);
  // Mane along the neck.
  for (int i = 0; i < 3; ++i) {
    // The tufts step 6 right and 6 down, from (30, 14) to (42, 26), along the back of the neck.
    blob(
        cr, [&](cairo_t* c) { ellipse(c, 30 + i * 6, 14 + i * 6, 5.5, 4.5); }, mane[i], 1.6, false);
  }
  eye(cr, 18, 22, 3.4);
  ellipse(cr, 9, 30, 1.2, 1);
  set(cr, pal::ink);
  cairo_fill(cr);
  ellipse(cr, 20, 30, 3, 2);
  set(cr, {1, 0.55, 0.65, 0.6});
  cairo_fill(cr);
}

// Only builds the path; the caller paints it. The right half mirrors the left. The outer control
// points lie 1.3 s from the middle, but the curve gets only about 0.97 s out: with s = 13 around x
// 16 the heart spans roughly 3.4 to 28.6, inside its 32-pixel frame.
void heart_path(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + 0.9 * s);
  cairo_curve_to(cr, cx - 1.3 * s, cy, cx - 1.1 * s, cy - 1.0 * s, cx - 0.5 * s, cy - 0.95 * s);
  cairo_curve_to(cr, cx - 0.2 * s, cy - 0.95 * s, cx, cy - 0.7 * s, cx, cy - 0.45 * s);
  cairo_curve_to(cr, cx, cy - 0.7 * s, cx + 0.2 * s, cy - 0.95 * s, cx + 0.5 * s, cy - 0.95 * s);
  cairo_curve_to(cr, cx + 1.1 * s, cy - 1.0 * s, cx + 1.3 * s, cy, cx, cy + 0.9 * s);
  cairo_close_path(cr);
}

void paint_life(cairo_t* cr, bool full) {
  // Both states share this path, so a full heart lies exactly over an empty one.
  const PathFn heart = [](cairo_t* c) { heart_path(c, 16, 17, 13); };
  if (full)
    blob(cr, heart, pal::red, 2.5);
  else
    blob_outline(cr, heart, {0.85, 0.86, 0.9, 0.7}, {0.5, 0.52, 0.58}, 2.5, false);
}

// A curved hop arrow from (x0, y) to (x1, y), rising `rise` above them.
void hop_arrow(cairo_t* cr, double x0, double x1, double y, double rise) {
  const double mx = (x0 + x1) / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set(cr, pal::white);
  cairo_set_line_width(cr, 4.5);
  cairo_move_to(cr, x0, y);
  // Both control points sit at y - rise, so the curve itself climbs only about three quarters of
  // that: from y 36 with a rise of 30 it peaks near y 13. The second one is pushed towards x1 to
  // make the landing steeper than a symmetric arc.
  cairo_curve_to(cr, x0 + 2, y - rise, mx + (x1 - mx) * 0.6, y - rise, x1 - 1, y - 3);
  cairo_stroke(cr);
  cairo_move_to(cr, x1 - 8, y - 6);
  cairo_line_to(cr, x1, y + 1);
  cairo_line_to(cr, x1 + 2, y - 9);
  cairo_stroke(cr);
}

void paint_button(cairo_t* cr, bool two) {
  // The drawing is fixed to the 99 x 56 frame: 2 pixels of margin around a 95 x 52 pill. A new
  // frame size in the manifest needs new numbers here.
  pill_button(cr, 2, 2, 95, 52, two ? pal::orange : pal::green, 3);
  // Stones under the hops.
  auto stone = [&](double x) {
    ellipse(cr, x, 41, 8, 3.2);
    set(cr, {1, 1, 1, 0.85});
    cairo_fill(cr);
  };
  if (two) {
    stone(22);
    stone(50);
    stone(78);
    // Each arrow stops 2 short of the next stone's centre, because the outer barb of its head
    // reaches x1 + 2.
    hop_arrow(cr, 22, 48, 36, 22);
    hop_arrow(cr, 50, 76, 36, 22);
  } else {
    stone(30);
    stone(70);
    hop_arrow(cr, 30, 68, 36, 30);
  }
}

// A platform seen from a little above: its top face and a darker rim below.
void paint_platform(cairo_t* cr, int kind, double w, double h) {
  // The top face spans y 1.5 to 16.5 whatever the height; h only shapes the sides of the stone and
  // the stump. A kind other than 1 or 2 is painted as a stump.
  const double cx = w / 2, top = 9, rx = w / 2 - 2.5, ry = 7.5;
  if (kind == 1) {  // a grey stone
    const Color stone = {0.7, 0.72, 0.76};
    blob(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, cx - rx, top);
          // A curve reaches three quarters of the way to its control points: with h = 24 they are
          // at y 22 and the side bottoms out at 18.75, a little over 2 pixels below the face
          // painted on top.
          cairo_curve_to(c, cx - rx, h - 2, cx + rx, h - 2, cx + rx, top);
          cairo_close_path(c);
        },
        darker(stone, 0.2), 2.5, false);
    blob(
        cr, [&](cairo_t* c) { ellipse(c, cx, top, rx, ry); }, stone, 2.5);
    for (double dx : {-18.0, 6.0, 22.0}) {
      ellipse(cr, cx + dx, top + (dx > 0 ? 1 : -1), 4, 1.6);
      set(cr, {0.55, 0.57, 0.62, 0.7});
      cairo_fill(cr);
    }
  } else if (kind == 2) {  // a lily pad with a notch
    const Color leaf = {0.35, 0.72, 0.32};
    blob(
        cr, [&](cairo_t* c) { ellipse(c, cx, top + 5, rx, ry + 2); }, darker(leaf, 0.25), 2.5,
        false);
    blob(
        cr,
        [&](cairo_t* c) {
          // Scaling turns a unit circle into the flat pad. The restore comes before blob paints,
          // so the scale shapes the path but not the outline's width.
          cairo_save(c);
          cairo_translate(c, cx, top);
          cairo_scale(c, rx, ry);
          cairo_move_to(c, 0, 0);
          // The arc runs from -75.6 to 255.6 degrees. With y pointing down, the gap of 28.8
          // degrees is centred on the far edge, and starting from the centre makes it a wedge.
          cairo_arc(c, 0, 0, 1, -M_PI * 0.42, M_PI * 1.42);
          cairo_close_path(c);
          cairo_restore(c);
        },
        leaf, 2.5);
    set(cr, darker(leaf, 0.3));
    cairo_set_line_width(cr, 1.2);
    // All angles lie between 0 and pi, which is the near half of the pad, so no vein runs into the
    // notch.
    for (double a : {0.2, 0.9, 1.6, 2.3, 2.95}) {
      cairo_move_to(cr, cx, top);
      cairo_line_to(cr, cx + std::cos(a) * rx * 0.8, top + std::sin(a) * ry * 0.8);
    }
    cairo_stroke(cr);
  } else {  // the top of a tree stump
    const Color bark = {0.62, 0.4, 0.22}, wood = {0.93, 0.76, 0.5};
    blob(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, cx - rx, top);
          cairo_line_to(c, cx - rx + 2, h - 6);
          cairo_curve_to(c, cx - rx + 4, h - 1, cx + rx - 4, h - 1, cx + rx - 2, h - 6);
          cairo_line_to(c, cx + rx, top);
          cairo_close_path(c);
        },
        bark, 2.5, false);
    blob(
        cr, [&](cairo_t* c) { ellipse(c, cx, top, rx, ry); }, wood, 2.5, false);
    set(cr, darker(wood, 0.25));
    cairo_set_line_width(cr, 1.2);
    // The rings are shares of the face's own radii, so they keep its perspective: with rx = 50 the
    // innermost is 15 by 2.25.
    for (double k : {0.3, 0.55, 0.8}) {
      ellipse(cr, cx, top, rx * k, ry * k);
      cairo_stroke(cr);
    }
  }
}

void paint_bar(cairo_t* cr, const std::string& n, double w, double h) {
  if (n == "bar-base") {
    rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
    set(cr, {0.1, 0.25, 0.4, 0.45});
    // Keeps the path so that the white outline follows the same shape.
    cairo_fill_preserve(cr);
    set(cr, pal::white);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else if (n == "bar-progress") {
    rounded_rect(cr, 0, 0, w, h, h / 2);
    // The gradient spans the whole width, so a colour belongs to a place along the bar.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.45, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.8, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.85, 0.35);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this drops
    // only the local one.
    cairo_pattern_destroy(g);
    rounded_rect(cr, 2, 1.5, w - 4, h * 0.3, h * 0.15);
    set(cr, {1, 1, 1, 0.45});
    cairo_fill(cr);
  } else if (n == "bar-target") {
    blob(
        cr, [&](cairo_t* c) { star_path(c, w / 2, h / 2 + 0.5, 7, 3.2); }, pal::yellow, 1.5, false);
  } else if (n == "bar-unicorn") {
    // The unicorn's head with its horn, riding the end of the fill.
    blob(
        cr,
        [&](cairo_t* c) {
          // The horn goes first here and the head covers its base, the reverse of paint_unicorn.
          cairo_move_to(c, 9, 7);
          cairo_line_to(c, 6, 0.8);
          cairo_line_to(c, 13, 6);
          cairo_close_path(c);
        },
        pal::yellow, 1.2, false);
    blob(
        cr, [&](cairo_t* c) { ellipse(c, 12.5, 14, 10, 9); }, {0.99, 0.97, 1}, 1.8);
    blob(
        cr, [&](cairo_t* c) { ellipse(c, 19, 9, 4, 5); }, {0.98, 0.45, 0.62}, 1.2, false);
    eye(cr, 9, 13, 2.2);
    ellipse(cr, 6, 19, 2, 1.4);
    set(cr, {1, 0.55, 0.65, 0.6});
    cairo_fill(cr);
  } else {
    // paint_jumping_frame sends every name it doesn't match to paint_bar, so a frame added to the
    // manifest without a painter stops here instead of leaving a blank.
    throw std::runtime_error("no painter for jumping frame " + n);
  }
}

// Splash frame n (1 .. 12) in its stored w x h, bottom-centred: a crown of
// water rising to the sixth frame, then drops falling back into rings.
void paint_splash(cairo_t* cr, int n, double w, double h) {
  const double cx = w / 2;
  const Color rim = darker(kWater, 0.35);
  // The ring on the water.
  cairo_save(cr);
  // Measured from the bottom edge: the manifest bottom-aligns the trimmed frames, so the ring
  // stays at the same height, 26.5 of the untrimmed 30, while h changes. The restore precedes the
  // stroke to keep the line even.
  cairo_translate(cr, cx, h - 3.5);
  cairo_scale(cr, w / 2 - 1.5, 2.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, {0.85, 0.96, 1, 0.9});
  cairo_fill_preserve(cr);
  set(cr, rim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (n <= 6) {
    // A foam mound and the fat spikes of the crown, the middle ones tallest,
    // a drop flying off each from the third frame on.
    const int spikes = 3 + n / 2;
    // Integer division gives 3, 4, 4, 5, 5, 6 spikes for frames 1 to 6; never fewer than 3, so
    // spikes - 1 below can't be zero.
    for (int i = 0; i < spikes; ++i) {
      const double u = static_cast<double>(i) / (spikes - 1);
      // The inset of 4 equals the largest half width, which keeps the outermost spikes inside the
      // frame.
      const double sx = 4 + u * (w - 8);
      // End spikes get half the height. From frame 3 the factor 0.78 leaves headroom for the
      // drops: in frame 6 (h = 30) the tallest are about 19.8, with tips near y 7.2, and the drops
      // end above y 6.
      const double tall = (h - 4) * (0.5 + 0.5 * std::sin(M_PI * u)) * (n >= 3 ? 0.78 : 1);
      const double half = std::min(4.0, 1.6 + w / 40);
      blob(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, sx - half, h - 3);
            cairo_curve_to(c, sx - half, h - 3 - tall * 0.55, sx - 0.6, h - 3 - tall, sx,
                           h - 3 - tall);
            cairo_curve_to(c, sx + 0.6, h - 3 - tall, sx + half, h - 3 - tall * 0.55, sx + half,
                           h - 3);
            cairo_close_path(c);
          },
          kWater, 1.1, false);
      // Drops hang at the frame's top, not at the spike's tip, so short spikes go without: the end
      // ones of frame 3 (h = 22) are only 7.02 tall.
      if (n >= 3 && tall > 8) {
        const double r = std::min(2.4, 0.8 + n * 0.3);
        blob(
            cr, [&](cairo_t* c) { ellipse(c, sx + (0.5 - u) * 3, r + 0.8, r, r * 1.1); }, kWater,
            0.9, false);
      }
    }
    cairo_save(cr);
    cairo_translate(cr, cx, h - 3.5);
    cairo_scale(cr, w * 0.3, std::min(5.0, h * 0.22));
    // From pi to 2 pi is the upper half, as y points down; closing it gives the flat base. Painted
    // after the spikes, the mound hides their feet.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    set(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
  } else {
    // Drops falling back, lower and fewer with every frame; rings spreading.
    const int drops = 14 - n;
    // Runs from 1/6 in frame 7 to 1 in frame 12, while the drops go from 7 to 2.
    const double fall = (n - 6) / 6.0;
    for (int i = 0; i < drops; ++i) {
      const double u = (i + 0.5) / drops;
      const double dx = 4 + u * (w - 8);
      // Height above the water, greatest in the middle: 15 in frame 7 (h = 24). By frame 12 the
      // product is 0 and the floor of 3 takes over.
      const double dy = std::max(3.0, (h - 6) * (1 - fall) * (0.6 + 0.4 * std::sin(M_PI * u)));
      const double r = std::min(2.5, h / 4);
      blob(
          cr, [&](cairo_t* c) { ellipse(c, dx, h - 3 - dy, r, r * 1.15); }, kWater, 0.9, false);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, h - 3.5);
    cairo_scale(cr, (w / 2 - 1.5) * 0.6, 1.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set(cr, rim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

}  // namespace

// Picks the painter by name alone; the prefix tests come before the fallback to paint_bar.
// Painters draw from (0, 0) in the frame's own pixels and leave placing to the caller.
void paint_jumping_frame(cairo_t* cr, const FrameSpec& f) {
  const std::string& n = f.name;
  const double w = f.width, h = f.height;
  if (n == "dino1" || n == "dino2") return paint_dino(cr, n == "dino2");
  if (n == "end-unicorn") return paint_unicorn(cr);
  if (n == "life-full" || n == "life-empty") return paint_life(cr, n == "life-full");
  if (n == "one_jump" || n == "two_jumps") return paint_button(cr, n == "two_jumps");
  // The last character is the kind, so "platform2" gives 2; this reads a single digit only.
  if (n.rfind("platform", 0) == 0) return paint_platform(cr, n.back() - '0', w, h);
  // "splash_seq" is 10 characters long, so "splash_seq12" yields 12.
  if (n.rfind("splash_seq", 0) == 0) return paint_splash(cr, std::stoi(n.substr(10)), w, h);
  paint_bar(cr, n, w, h);
}

// The contact sheet packs the same spec and calls the same painter, so a change to a figure shows
// in both.
void write_jumping_sheet(const fs::path& root) {
  const SheetSpec& sheet = jumping_sheet();
  write_sheet(root, sheet, pack_sheet(sheet), [&](cairo_t* cr, const PlacedFrame& f) {
    within_frame(cr, f, [&] { paint_jumping_frame(cr, f.spec); });
  });
}

}  // namespace themegen::jumping
