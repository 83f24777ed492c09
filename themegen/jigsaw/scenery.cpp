/*
 * Draws the pieces a jigsaw scene is composed of, from sky, hills and trees to animals' houses,
 * insects and shadows, straight onto the caller's cairo context. Calls stack like paint, so a
 * scene must draw from back to front. Sizes are mostly fractions of one size argument, and y grows
 * downwards, so a thing standing on `ground` rises by subtracting from it. Shapes with random
 * detail take their numbers from the caller's generator, so adding or dropping a draw shifts what
 * later shapes get. Apart from fill_and_line, the public functions restore the context's colours,
 * widths and transform when they finish.
 */
#include "themegen/jigsaw/scenery.h"

#include <cmath>

namespace themegen::jigsaw {

namespace {

constexpr double kLine = 4;  // the outline of scenery, thinner than the figures'

// The new sub-path keeps the arc from being joined by a line to the previous point, so several
// circles can be gathered into one path.
void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Half of the line lies outside the path, so the default width makes a shape 2 units larger on
// each side.
void fill_outlined(cairo_t* cr, Color c, double line = kLine) {
  fill_and_line(cr, c, darker(c, 0.4), line);
}

}  // namespace

// Uses up the current path: the fill preserves it and the stroke clears it. The line colour and
// width stay set afterwards, so callers wrap it in a save and restore.
void fill_and_line(cairo_t* cr, Color fill, Color line, double width) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void sky(cairo_t* cr, double w, double horizon, Color top, Color bottom) {
  cairo_save(cr);
  // The clip ends the sky 40 below the horizon, so a hill whose crest dips a little under that
  // line still has sky behind it. With a horizon at 400 the strip runs from 0 to 440.
  cairo_rectangle(cr, 0, 0, w, horizon + 40);
  cairo_clip(cr);
  vertical_gradient(cr, 0, horizon, top, bottom);
  cairo_restore(cr);
}

void sun(cairo_t* cr, double cx, double cy, double r, bool with_face) {
  cairo_save(cr);
  // The glow starts inside the disc, which hides its inner edge, and reaches zero alpha exactly at
  // the radius of the circle filled below, so no rim shows. With r = 50 it runs from 40 to 130.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.6);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, glow);
  circle(cr, cx, cy, r * 2.6);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  for (int i = 0; i < 12; ++i) {
    // Twelve rays stand 30 degrees apart, turned by 0.13 radians so that none lies exactly on an
    // axis. Each is a triangle 0.24 radians wide at its base, with its tip at 1.65 r.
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

// The outline is not symmetric about cx: it reaches 0.91 s to the left and 1.13 s to the right,
// which matters when a cloud is placed near an edge.
void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
  cairo_save(cr);
  // The circles go into one path and are filled together, so a translucent cloud shows no denser
  // patches where they overlap.
  auto shape = [&](double dy) {
    cairo_new_path(cr);
    circle(cr, cx - s * 0.55, cy + dy + s * 0.12, s * 0.36);
    circle(cr, cx - s * 0.12, cy + dy - s * 0.1, s * 0.5);
    circle(cr, cx + s * 0.42, cy + dy + s * 0.02, s * 0.42);
    circle(cr, cx + s * 0.85, cy + dy + s * 0.2, s * 0.28);
    rounded_rect(cr, cx - s * 0.85, cy + dy + s * 0.05, s * 1.95, s * 0.42, s * 0.2);
  };
  // The bluish copy lies 0.08 s lower and is painted first, leaving a shaded rim under the white
  // one. With s = 100 the rim is 8 units deep.
  shape(s * 0.08);
  cairo_set_source_rgba(cr, 0.55, 0.7, 0.9, alpha * 0.35);
  cairo_fill(cr);
  shape(0);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void birds(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count) {
  cairo_save(cr);
  set(cr, hex(0x3b3552));
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < count; ++i) {
    // (x, y) is the dip between the wings. The tips lie s to either side and 0.3 s higher, so a
    // bird is 18 to 32 units wide.
    const double x = rng.range(x0, x1), y = rng.range(y0, y1), s = rng.range(9, 16);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y - s * 0.3);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.75, x - s * 0.2, y - s * 0.5, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.75, x + s, y - s * 0.3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The crest is the sum of two sines of different period, so it does not look regular. It stays
// within 1.35 times `wave` of y: a wave of 20 moves it by at most 27. A larger y gives a lower
// hill.
void hill(cairo_t* cr, double w, double h, double y, double wave, double phase, Color c,
          bool outline) {
  cairo_save(cr);
  cairo_new_path(cr);
  // The path runs 10 units past the sides and the bottom, so the outline there falls outside the
  // picture and only the crest's line is seen.
  cairo_move_to(cr, -10, h + 10);
  // Steps of 8 may stop short of w + 10, but by less than 8, so the crest still passes the right
  // edge.
  for (double x = -10; x <= w + 10; x += 8) {
    cairo_line_to(cr, x,
                  y + wave * std::sin(x / w * 2.2 * M_PI + phase) +
                      wave * 0.35 * std::sin(x / w * 5.3 * M_PI + phase * 1.7));
  }
  cairo_line_to(cr, w + 10, h + 10);
  cairo_close_path(cr);
  set(cr, c);
  cairo_fill_preserve(cr);
  if (outline) {
    set(cr, darker(c, 0.18));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Without an outline the preserved path is still there, and cairo_restore does not bring back an
  // earlier path, so it must be cleared or it would join the next shape.
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Peaks run from left to right, each in front of the one before, starting and ending outside the
// picture. How many there are, and so how many random numbers are used, depends on the widths
// drawn.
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
    // The snow's outer corners lie exactly on the slopes: 0.12 of the width from the peak is 0.24
    // of the half width's double, where the side has dropped 0.24 of the height, leaving 0.76.
    cairo_line_to(cr, x + mw / 2 - mw * 0.12, base - mh * 0.76);
    cairo_line_to(cr, x + mw / 2 - mw * 0.04, base - mh * 0.8);
    cairo_line_to(cr, x + mw / 2 + mw * 0.03, base - mh * 0.72);
    cairo_line_to(cr, x + mw / 2 + mw * 0.12, base - mh * 0.76);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    // Advancing by less than the full width makes neighbours overlap. A mountain 200 wide is
    // followed by one starting 110 to 160 further on.
    x += mw * rng.range(0.55, 0.8);
  }
  cairo_restore(cr);
}

void round_tree(cairo_t* cr, double x, double ground, double s, Color leaves, bool fruit,
                Rng& rng) {
  cairo_save(cr);
  const Color bark = hex(0x8a5a32);
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.1, ground);
  cairo_curve_to(cr, x - s * 0.07, ground - s * 0.4, x - s * 0.08, ground - s * 0.6, x - s * 0.05,
                 ground - s * 0.75);
  cairo_line_to(cr, x + s * 0.05, ground - s * 0.75);
  cairo_curve_to(cr, x + s * 0.08, ground - s * 0.6, x + s * 0.07, ground - s * 0.4, x + s * 0.1,
                 ground);
  cairo_close_path(cr);
  fill_outlined(cr, bark);
  // The canopy: overlapping clusters, darker behind, lighter in front.
  const double cy = ground - s * 0.95;
  struct Blob {
    double dx, dy, r;
  };
  const Blob blobs[] = {{-0.32, 0.12, 0.3},  {0.3, 0.1, 0.3},     {0, -0.2, 0.36},
                        {-0.18, -0.02, 0.3}, {0.16, -0.04, 0.32}, {0, 0.16, 0.28}};
  // All clusters are first drawn dark and larger by kLine, then all again in the leaf colour. Only
  // the rim around the whole canopy stays dark; outlining them one by one would leave lines across
  // it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Blob& b : blobs) {
      cairo_new_path(cr);
      circle(cr, x + b.dx * s, cy + b.dy * s, b.r * s + (pass == 0 ? kLine : 0));
      set(cr, pass == 0 ? darker(leaves, 0.4) : leaves);
      cairo_fill(cr);
    }
  }
  for (const Blob& b : blobs) {  // light on each cluster
    cairo_new_path(cr);
    ellipse(cr, x + b.dx * s - b.r * s * 0.3, cy + b.dy * s - b.r * s * 0.35, b.r * s * 0.35,
            b.r * s * 0.22);
    set(cr, lighter(leaves, 0.35));
    cairo_fill(cr);
  }
  // Little leaf marks.
  set(cr, darker(leaves, 0.25));
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 9; ++i) {
    const double lx = x + rng.range(-0.45, 0.45) * s, ly = cy + rng.range(-0.4, 0.3) * s;
    cairo_new_path(cr);
    // With y downwards, angles between 0 and pi lie below the centre, so each mark is a small
    // upward-opening curve.
    cairo_arc(cr, lx, ly, s * 0.04, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
  }
  // Fruit comes last, so switching it on leaves this tree's leaf marks unchanged but shifts the
  // random numbers of whatever is drawn next.
  if (fruit) {
    for (int i = 0; i < 6; ++i) {
      cairo_new_path(cr);
      circle(cr, x + rng.range(-0.42, 0.42) * s, cy + rng.range(-0.3, 0.3) * s, s * 0.045);
      fill_outlined(cr, pal::red, 2.5);
    }
  }
  cairo_restore(cr);
}

void pine_tree(cairo_t* cr, double x, double ground, double s, Color c) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - s * 0.05, ground - s * 0.2, s * 0.1, s * 0.2);
  fill_outlined(cr, hex(0x7a4a2a));
  for (int i = 0; i < 3; ++i) {
    // The tiers' bases stand at 0.15, 0.4 and 0.65 s and each tier is 0.42 s high, so each covers
    // the tip of the one below by 0.17 s and the tree ends at 1.07 s. The lowest also hides the
    // trunk's top.
    const double base = ground - s * (0.15 + i * 0.25), w = s * (0.42 - i * 0.1);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, base);
    cairo_line_to(cr, x, base - s * 0.42);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    fill_outlined(cr, i % 2 ? lighter(c, 0.1) : c);
  }
  cairo_restore(cr);
}

void acacia(cairo_t* cr, double x, double ground, double s) {
  cairo_save(cr);
  const Color bark = hex(0x6b4426), leaves = hex(0x6f9a32);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The two limbs share a foot and mirror each other through `side`.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, ground);
    cairo_curve_to(cr, x + side * s * 0.05, ground - s * 0.35, x + side * s * 0.25,
                   ground - s * 0.5, x + side * s * 0.45, ground - s * 0.72);
    set(cr, darker(bark, 0.3));
    // An open curve has no fill to outline, so a stroke 6 units wider goes underneath and shows as
    // a 3 unit border on each side. With s = 200 the widths are 20 and 14.
    cairo_set_line_width(cr, s * 0.07 + 6);
    cairo_stroke_preserve(cr);
    set(cr, bark);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // Painted after the limbs, the crown covers their ends at 0.72 s.
  ellipse(cr, x, ground - s * 0.8, s * 0.72, s * 0.16);
  fill_outlined(cr, leaves);
  cairo_new_path(cr);
  ellipse(cr, x - s * 0.15, ground - s * 0.86, s * 0.4, s * 0.07);
  set(cr, lighter(leaves, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
}

void bush(cairo_t* cr, double x, double ground, double s, Color c, Rng& rng) {
  cairo_save(cr);
  cairo_new_path(cr);
  circle(cr, x - s * 0.35, ground - s * 0.3, s * 0.35);
  circle(cr, x + s * 0.35, ground - s * 0.3, s * 0.35);
  circle(cr, x, ground - s * 0.5, s * 0.45);
  cairo_rectangle(cr, x - s * 0.7, ground - s * 0.35, s * 1.4, s * 0.35);
  // The stroke follows each circle and the rectangle in full, so lines also show inside the bush,
  // unlike in round_tree's canopy.
  fill_outlined(cr, c);
  for (int i = 0; i < 4; ++i) {
    flower(cr, x + rng.range(-0.6, 0.6) * s, ground - rng.range(0.2, 0.75) * s, s * 0.08,
           i % 2 ? pal::pink : pal::white, pal::yellow);
  }
  cairo_restore(cr);
}

// r is not the outer radius: petals sit 0.75 r from the middle and are 0.55 r in radius, so the
// flower reaches 1.3 r. With r = 10 that is 13.
void flower(cairo_t* cr, double x, double y, double r, Color petals, Color centre) {
  cairo_save(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    cairo_new_path(cr);
    ellipse(cr, x + std::cos(a) * r * 0.75, y + std::sin(a) * r * 0.75, r * 0.55, r * 0.55);
    // The lower bound keeps the outline visible on small flowers: at r = 5 the fraction alone
    // would give 0.7.
    fill_and_line(cr, petals, darker(petals, 0.35), std::max(1.0, r * 0.14));
  }
  // The centre is painted last to cover the petals' inner ends.
  cairo_new_path(cr);
  circle(cr, x, y, r * 0.42);
  fill_and_line(cr, centre, darker(centre, 0.4), std::max(1.0, r * 0.12));
  cairo_restore(cr);
}

void tulip(cairo_t* cr, double x, double ground, double h, Color c) {
  cairo_save(cr);
  set(cr, hex(0x3f9a3a));
  cairo_set_line_width(cr, h * 0.06);
  cairo_new_path(cr);
  cairo_move_to(cr, x, ground);
  cairo_curve_to(cr, x - h * 0.05, ground - h * 0.4, x + h * 0.05, ground - h * 0.6, x,
                 ground - h * 0.75);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The leaf is filled with the stem's green, which is still the current source.
  ellipse(cr, x - h * 0.1, ground - h * 0.3, h * 0.14, h * 0.05);
  cairo_fill(cr);
  cairo_new_path(cr);
  const double top = ground - h;
  cairo_move_to(cr, x - h * 0.16, top + h * 0.05);
  cairo_line_to(cr, x - h * 0.08, top + h * 0.12);
  cairo_line_to(cr, x, top);
  cairo_line_to(cr, x + h * 0.08, top + h * 0.12);
  cairo_line_to(cr, x + h * 0.16, top + h * 0.05);
  // A curve goes only three quarters of the way to its control points, so the cup's lowest point
  // is 0.05 + 0.75 * 0.25, about 0.24 h below the top. The stem ends at 0.25 h below it, so moving
  // either needs a change to the other.
  cairo_curve_to(cr, x + h * 0.18, top + h * 0.3, x - h * 0.18, top + h * 0.3, x - h * 0.16,
                 top + h * 0.05);
  cairo_close_path(cr);
  fill_outlined(cr, c, 2.5);
  cairo_restore(cr);
}

// Three blades form one closed outline, with tips at h, 1.2 h and 0.8 h and notches between them
// at 0.2 h and 0.25 h, so h is not the full height.
void grass_tuft(cairo_t* cr, double x, double ground, double h, Color c) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x - h * 0.5, ground);
  cairo_curve_to(cr, x - h * 0.4, ground - h * 0.4, x - h * 0.55, ground - h * 0.8, x - h * 0.7,
                 ground - h);
  cairo_curve_to(cr, x - h * 0.3, ground - h * 0.7, x - h * 0.15, ground - h * 0.4, x,
                 ground - h * 0.2);
  cairo_curve_to(cr, x + h * 0.05, ground - h * 0.6, x + h * 0.1, ground - h, x + h * 0.05,
                 ground - h * 1.2);
  cairo_curve_to(cr, x + h * 0.3, ground - h * 0.8, x + h * 0.35, ground - h * 0.5, x + h * 0.3,
                 ground - h * 0.25);
  cairo_curve_to(cr, x + h * 0.5, ground - h * 0.6, x + h * 0.7, ground - h * 0.75, x + h * 0.85,
                 ground - h * 0.8);
  cairo_curve_to(cr, x + h * 0.65, ground - h * 0.5, x + h * 0.55, ground - h * 0.2, x + h * 0.5,
                 ground);
  cairo_close_path(cr);
  fill_outlined(cr, c, 2.5);
  cairo_restore(cr);
}

// Scatters tufts and then flowers over the band, larger towards y1 to suggest nearness. In a band
// from 500 to 700, an item at 600 has depth 0.5, giving a tuft size of 18 or a flower radius of
// 9.5.
void meadow(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int flowers,
            int blades, Color grass) {
  const Color petals[] = {pal::white, pal::pink, pal::yellow, pal::purple, pal::red, pal::orange};
  for (int i = 0; i < blades; ++i) {
    const double y = rng.range(y0, y1);
    // The lower bound avoids a division by zero when the band has no height.
    const double depth = (y - y0) / std::max(1.0, y1 - y0);
    grass_tuft(cr, rng.range(x0, x1), y, 10 + depth * 16,
               darker(grass, 0.12 + rng.uniform() * 0.1));
  }
  for (int i = 0; i < flowers; ++i) {
    const double y = rng.range(y0, y1);
    const double depth = (y - y0) / std::max(1.0, y1 - y0);
    const double x = rng.range(x0, x1);
    const double r = 6 + depth * 7;
    cairo_save(cr);
    set(cr, hex(0x3f9a3a));
    cairo_set_line_width(cr, 2.5);
    cairo_new_path(cr);
    // The stem hangs below the flower's point by 2.2 r, so near y1 it can end up to about 29 units
    // under the band.
    cairo_move_to(cr, x, y + r * 2.2);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The range must stay within the six colours of `petals`.
    flower(cr, x, y, r, petals[rng.integer(0, 5)], pal::yellow);
  }
}

void rock(cairo_t* cr, double x, double ground, double s, Color c) {
  cairo_save(cr);
  const double pts[] = {x - s,        ground,           x - s * 0.85, ground - s * 0.45,
                        x - s * 0.3,  ground - s * 0.7, x + s * 0.4,  ground - s * 0.62,
                        x + s * 0.95, ground - s * 0.3, x + s,        ground};
  cairo_new_path(cr);
  // The count is of points, not of numbers: 12 values make 6 pairs, the first and last of them on
  // the ground.
  smooth_closed(cr, pts, 6);
  fill_outlined(cr, c);
  cairo_new_path(cr);
  ellipse(cr, x - s * 0.3, ground - s * 0.45, s * 0.25, s * 0.1);
  set(cr, lighter(c, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
}

void mushroom(cairo_t* cr, double x, double ground, double s, Color cap) {
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, x - s * 0.18, ground - s * 0.6, s * 0.36, s * 0.6, s * 0.12);
  fill_outlined(cr, pal::cream, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.55, ground - s * 0.5);
  // The control points at 1.15 s pull the cap's top to 0.5 + 0.75 * 0.65, about 0.99 s, so s is
  // close to the whole height. The cap's base at 0.5 s overlaps the stem's top at 0.6 s.
  cairo_curve_to(cr, x - s * 0.55, ground - s * 1.15, x + s * 0.55, ground - s * 1.15, x + s * 0.55,
                 ground - s * 0.5);
  cairo_close_path(cr);
  fill_outlined(cr, cap, 2.5);
  for (double dx : {-0.25, 0.12, 0.3}) {
    cairo_new_path(cr);
    // The outermost spot sits lower than the other two because the cap slopes down there.
    ellipse(cr, x + dx * s, ground - s * (dx > 0.2 ? 0.62 : 0.8), s * 0.09, s * 0.07);
    set(cr, pal::white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void butterfly(cairo_t* cr, double x, double y, double s, Color wings, double turn) {
  cairo_save(cr);
  // The origin moves to the body first, so that `turn` rotates the butterfly about its own middle
  // and the coordinates below are relative to it.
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
  ellipse(cr, 0, 0, s * 0.09, s * 0.5);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -s * 0.45);
  cairo_line_to(cr, -s * 0.2, -s * 0.8);
  // A second move starts a separate line from the same point, so one stroke draws both feelers.
  cairo_move_to(cr, 0, -s * 0.45);
  cairo_line_to(cr, s * 0.2, -s * 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void bee(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  // The wings come before the body, which then covers their lower ends.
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
  // The stripes end at 0.34 s, short of the body's half height of 0.38 s.
  for (double dx : {-0.12, 0.18}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + dx * s, y - s * 0.34);
    cairo_line_to(cr, x + dx * s, y + s * 0.34);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void fence(cairo_t* cr, double x0, double x1, double ground, double h, Color wood) {
  cairo_save(cr);
  // The rails are centred at 0.3 and 0.68 of the height. The nails on the posts use the same two
  // numbers, so they must change together.
  for (double ry : {0.3, 0.68}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, ground - h * ry - h * 0.07, x1 - x0, h * 0.14);
    fill_outlined(cr, darker(wood, 0.08), 3);
  }
  // Posts come after the rails so that they stand in front. For h = 100 they start 12 in from x0
  // and follow every 55 units; the test is on the post's middle, so the last may reach slightly
  // past x1.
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
    cairo_new_path(cr);
    circle(cr, x, ground - h * 0.3, 2);
    circle(cr, x, ground - h * 0.68, 2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void path_band(cairo_t* cr, double x_top, double w_top, double x_bottom, double w_bottom,
               double y_top, double y_bottom, Color c) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x_top - w_top / 2, y_top);
  // The control points sit at one and two thirds of the height, at 500 and 600 for a band from 400
  // to 700. The left side uses 0.6 of the bottom width and the right side 0.4, which bends the
  // path a little to the left.
  cairo_curve_to(cr, x_top - w_top, (y_top * 2 + y_bottom) / 3, x_bottom - w_bottom * 0.6,
                 (y_top + y_bottom * 2) / 3, x_bottom - w_bottom / 2, y_bottom);
  cairo_line_to(cr, x_bottom + w_bottom / 2, y_bottom);
  cairo_curve_to(cr, x_bottom + w_bottom * 0.4, (y_top + y_bottom * 2) / 3, x_top + w_top,
                 (y_top * 2 + y_bottom) / 3, x_top + w_top / 2, y_top);
  cairo_close_path(cr);
  fill_and_line(cr, c, darker(c, 0.2), 3);
  cairo_restore(cr);
}

void pond(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng, bool lilies) {
  cairo_save(cr);
  cairo_new_path(cr);
  // A slightly larger ellipse goes under the water and remains as a sandy bank, 10 units wide at
  // the sides and 7 at top and bottom.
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
  // The context holds its own reference to the pattern, so this gives up only the one from the
  // creation.
  cairo_pattern_destroy(water);
  set(cr, hex(0x2b6f9e));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Ripples.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 7; ++i) {
    // Even at both limits the middle of a ripple stays within the ellipse, as 0.7 and 0.6 squared
    // add up to 0.85. Its ends reach up to 40 units to either side.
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
      // Starting at the centre and leaving out 0.25 radians on each side of the rightward axis
      // cuts the leaf's notch, about 29 degrees wide.
      cairo_arc(cr, x, y, r, 0.25, 2 * M_PI - 0.25);
      cairo_close_path(cr);
      cairo_save(cr);
      cairo_scale(cr, 1, 1);
      fill_outlined(cr, hex(0x4fb648), 2.5);
      cairo_restore(cr);
      // Leaves 0, 2 and 4 carry a flower, sized from the leaf's radius.
      if (i % 2 == 0) flower(cr, x - r * 0.2, y - r * 0.15, r * 0.35, pal::pink, pal::yellow);
    }
  }
  cairo_restore(cr);
}

void reeds(cairo_t* cr, double x, double ground, double h, int count, Rng& rng) {
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
    // Roots spread a quarter of h to each side of x. With h = 100, a reed is 70 to 100 tall and
    // its tip leans up to 15 sideways.
    const double rx = x + rng.range(-h * 0.25, h * 0.25);
    const double rh = h * rng.range(0.7, 1.0);
    const double lean = rng.range(-0.15, 0.15) * h;
    cairo_new_path(cr);
    cairo_move_to(cr, rx, ground);
    cairo_curve_to(cr, rx, ground - rh * 0.5, rx + lean * 0.5, ground - rh * 0.8, rx + lean,
                   ground - rh);
    set(cr, hex(0x3e8a3a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (i % 2 == 0) {
      cairo_new_path(cr);
      // The seed head stays upright and covers the stem from 0.73 to 0.95 of its height. It is
      // centred on 0.9 of the lean because the stem has not quite reached its full lean there.
      rounded_rect(cr, rx + lean * 0.9 - 5, ground - rh * 0.95, 10, rh * 0.22, 5);
      fill_outlined(cr, hex(0x8a5426), 2);
    }
  }
  cairo_restore(cr);
}

// x is the left wall and h the height of the ridge. Parts are painted from the wall outwards, so
// the door hides the planks behind it.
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
  // The trim overhangs the walls by 8 units and rises 3 percent above the ridge, so allow for that
  // when fitting the barn into a scene.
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
    cairo_line_to(cr, px, ground - h * 0.58);
    cairo_stroke(cr);
  }
  // The door with its cross and the loft window.
  const double dw = w * 0.4, dh = h * 0.45, dx = x + (w - dw) / 2;
  cairo_new_path(cr);
  cairo_rectangle(cr, dx, ground - dh, dw, dh);
  fill_outlined(cr, hex(0xb8332b));
  set(cr, trim);
  cairo_set_line_width(cr, 6);
  cairo_new_path(cr);
  // This trim is 6 wide on the same edge as the door's 4 unit outline and covers it. The frame and
  // both diagonals share one path and one stroke.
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

void doghouse(cairo_t* cr, double x, double ground, double w, double h, Color roof) {
  cairo_save(cr);
  const Color wall = hex(0xe8a860);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, ground - h * 0.62, w, h * 0.62);
  fill_outlined(cr, wall);
  cairo_set_source_rgba(cr, 0.45, 0.25, 0.1, 0.35);
  cairo_set_line_width(cr, 2);
  // Board lines follow every tenth of h down from the wall's top; the roof, doorway and name board
  // are painted over them.
  for (double py = ground - h * 0.62 + h * 0.1; py < ground; py += h * 0.1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 3, py);
    cairo_line_to(cr, x + w - 3, py);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // The eaves lie at 0.58 h, just below the wall's top at 0.62 h, so no gap shows, and stick out
  // by a tenth of the width on each side.
  cairo_move_to(cr, x - w * 0.1, ground - h * 0.58);
  cairo_line_to(cr, x + w / 2, ground - h);
  cairo_line_to(cr, x + w * 1.1, ground - h * 0.58);
  cairo_close_path(cr);
  fill_outlined(cr, roof);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.3, ground);
  cairo_line_to(cr, x + w * 0.3, ground - h * 0.3);
  // From pi to 2 pi the arc passes over the top, since y grows downwards. Its radius of 0.2 w
  // makes it start and end on the door's sides at 0.3 and 0.7 w. With w = h = 100 the doorway is
  // 50 high.
  cairo_arc(cr, x + w / 2, ground - h * 0.3, w * 0.2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w * 0.7, ground);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0x4a2e1c));
  // The name board.
  cairo_new_path(cr);
  rounded_rect(cr, x + w * 0.32, ground - h * 0.72, w * 0.36, h * 0.1, 4);
  fill_outlined(cr, pal::cream, 2.5);
  cairo_restore(cr);
}

void hay_bale(cairo_t* cr, double x, double ground, double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, x - r * 1.3, ground - r * 1.6, r * 1.6, r * 1.6, r * 0.3);
  fill_outlined(cr, hex(0xe8c75a));
  cairo_new_path(cr);
  // The round end is as high as the body, 1.6 r, and centred on the body's right edge, so both
  // rest on the ground and the bale spans from x - 1.3 r to x + 1.1 r.
  circle(cr, x + r * 0.3, ground - r * 0.8, r * 0.8);
  fill_outlined(cr, hex(0xf2d774));
  set(cr, hex(0xb8952e));
  cairo_set_line_width(cr, 2.5);
  // Gives three rings, at 0.25, 0.45 and 0.65 r, inside the end's radius of 0.8 r.
  for (double k = 0.25; k < 0.8; k += 0.2) {
    cairo_new_path(cr);
    cairo_arc(cr, x + r * 0.3, ground - r * 0.8, r * k, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void carrot_patch(cairo_t* cr, double x0, double x1, double ground, int count) {
  cairo_save(cr);
  cairo_new_path(cr);
  ellipse(cr, (x0 + x1) / 2, ground, (x1 - x0) / 2 + 20, 22);
  set(cr, hex(0x8a5a32));
  cairo_fill(cr);
  for (int i = 0; i < count; ++i) {
    // Each carrot stands in the middle of an equal share of the row: three between 100 and 400
    // stand at 150, 250 and 350. With a count of 0 the loop is skipped and only the soil is drawn.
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
    // The root is painted after its leaves to cover where they join, and its tip at 14 below the
    // ground line stays within the soil's 22.
    cairo_move_to(cr, x - 10, ground - 6);
    cairo_line_to(cr, x + 10, ground - 6);
    cairo_line_to(cr, x, ground + 14);
    cairo_close_path(cr);
    fill_outlined(cr, pal::orange, 2.5);
  }
  cairo_restore(cr);
}

void ground_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling a unit circle makes the fade follow the ellipse. Both radii must be non-zero, as cairo
  // puts the context into an error state for a scale that cannot be inverted.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.15, 0.05, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.15, 0.05, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace themegen::jigsaw
