// The kit's trees, bushes, flowers, grass and meadows.
#include "themegen/common/scenery.h"

#include <cmath>

#include "themegen/common/scenery_paths.h"

namespace themegen::scenery {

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
  const double cy = ground - height + crown * 0.2;
  // The crown follows the trunk to hide its flat top.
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

// Tiers are painted from the top down, so each lower one overlaps the one above. For height 100
// they span 100 to 62, 78 to 40 and 56 to 18 above the ground, and the trunk of 22 ends just
// inside the lowest.
void pine(cairo_t* cr, double x, double ground, double height, Color leaves) {
  const double w = height * 0.42;
  blob(
      cr,
      [=](cairo_t* c) {
        rounded_rect(c, x - w * 0.09, ground - height * 0.22, w * 0.18, height * 0.22, 3);
      },
      hex(0x8a5a34), 3, false);
  for (int k = 0; k < 3; ++k) {
    const double top = ground - height + k * height * 0.22;
    // Half widths grow by 0.1 w a tier: with height 100, w is 42 and they are about 13.4, 17.6 and
    // 21.8.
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
        ellipse(c, x, ground - r * 0.7, r, r * 0.7);
        ellipse(c, x - r * 0.75, ground - r * 0.45, r * 0.6, r * 0.45);
        ellipse(c, x + r * 0.75, ground - r * 0.45, r * 0.62, r * 0.47);
      },
      leaves, 3.5);
}

// The petals gather in one path and are filled together. There is no cairo_new_path or save here,
// so a path left open by the caller would be filled too, and the centre's colour stays set. The
// petals reach 1.75 r from the centre.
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

// Five blades fan out from feet 3 s apart to tips 6 s apart, with the middle one tallest: heights
// 10, 12, 14, 12 and 10 times s. The colour, line width and round cap stay set on cr.
void tuft(cairo_t* cr, double x, double y, double s, Color c) {
  cairo_new_path(cr);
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

// The generator is made here from seed, so the same seed, bounds and counts repeat the same
// meadow. Tufts draw their numbers first, so changing their count also moves the flowers.
void meadow_details(cairo_t* cr, const char* seed, double x0, double x1, double y0, double y1,
                    int flowers, int tufts) {
  Rng rng(seed);
  const Color petals[] = {hex(0xff5c8a), pal::white, hex(0xff9f1c), hex(0x9b5de5), hex(0xffd23b)};
  for (int i = 0; i < tufts; ++i) {
    // y is drawn ahead of the call because the size depends on it: things lower in the band are
    // nearer and larger.
    const double y = rng.range(y0, y1);
    // The + 1 keeps the division sound when y0 equals y1. In a band from 100 to 199, a tuft at 150
    // gets the scale 0.8 + 0.5 * 0.8 = 1.2.
    tuft(cr, rng.range(x0, x1), y, 0.8 + (y - y0) / (y1 - y0 + 1) * 0.8, hex(0x4f9e3a));
  }
  for (int i = 0; i < flowers; ++i) {
    const double y = rng.range(y0, y1);
    flower(cr, rng.range(x0, x1), y, 3.5 + (y - y0) / (y1 - y0 + 1) * 4, petals[i % 5]);
  }
}

// The canopy spans about 0.51 s to 1.51 s above the ground, so the tree is half as tall again as
// s. The trunk ends at 0.75 s, behind the clusters. The leaf marks take their numbers before the
// fruit, so fruit does not move them, though it advances the caller's rng further.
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
  // The first pass paints all clusters dark and kLine larger, and the second paints them in leaf
  // colour at their true size. That leaves a dark rim around the outside alone. Outlining the
  // clusters one by one would draw lines across the canopy.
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
    // The light sits up and to the left of each cluster's middle, sized by that cluster's radius.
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
    // With y pointing down this is the lower part of a circle, a small sagging curve.
    cairo_arc(cr, lx, ly, s * 0.04, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
  }
  if (fruit) {
    for (int i = 0; i < 6; ++i) {
      cairo_new_path(cr);
      circle(cr, x + rng.range(-0.42, 0.42) * s, cy + rng.range(-0.3, 0.3) * s, s * 0.045);
      fill_outlined(cr, pal::red, 2.5);
    }
  }
  cairo_restore(cr);
}

// Tiers go from the bottom up, the reverse of pine, so each upper one overlaps the one below.
// Their bases are at 0.15, 0.4 and 0.65 s and the top is at 1.07 s, a little above s.
void pine_tree(cairo_t* cr, double x, double ground, double s, Color c) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - s * 0.05, ground - s * 0.2, s * 0.1, s * 0.2);
  fill_outlined(cr, hex(0x7a4a2a));
  for (int i = 0; i < 3; ++i) {
    const double base = ground - s * (0.15 + i * 0.25), w = s * (0.42 - i * 0.1);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, base);
    cairo_line_to(cr, x, base - s * 0.42);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    // The middle tier is lighter, to stand out from its neighbours.
    fill_outlined(cr, i % 2 ? lighter(c, 0.1) : c);
  }
  cairo_restore(cr);
}

// Two limbs spread from one foot to 0.45 s on both sides. They end 0.72 s up, inside the flat
// crown, which is painted later and hides their ends.
void acacia(cairo_t* cr, double x, double ground, double s) {
  cairo_save(cr);
  const Color bark = hex(0x6b4426), leaves = hex(0x6f9a32);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, ground);
    cairo_curve_to(cr, x + side * s * 0.05, ground - s * 0.35, x + side * s * 0.25,
                   ground - s * 0.5, x + side * s * 0.45, ground - s * 0.72);
    set(cr, darker(bark, 0.3));
    cairo_set_line_width(cr, s * 0.07 + 6);
    // Keeping the path lets the bark go over the same curve. The dark stroke is 6 wider, so 3
    // shows along both edges: for s = 200, 20 under 14.
    cairo_stroke_preserve(cr);
    set(cr, bark);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  ellipse(cr, x, ground - s * 0.8, s * 0.72, s * 0.16);
  fill_outlined(cr, leaves);
  cairo_new_path(cr);
  ellipse(cr, x - s * 0.15, ground - s * 0.86, s * 0.4, s * 0.07);
  set(cr, lighter(leaves, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The path is three circles and a rectangle that fills in the base. The stroke follows each
// sub-path whole, so their edges also show inside the bush, unlike the canopy of round_tree.
void flowering_bush(cairo_t* cr, double x, double ground, double s, Color c, Rng& rng) {
  cairo_save(cr);
  cairo_new_path(cr);
  circle(cr, x - s * 0.35, ground - s * 0.3, s * 0.35);
  circle(cr, x + s * 0.35, ground - s * 0.3, s * 0.35);
  circle(cr, x, ground - s * 0.5, s * 0.45);
  cairo_rectangle(cr, x - s * 0.7, ground - s * 0.35, s * 1.4, s * 0.35);
  fill_outlined(cr, c);
  for (int i = 0; i < 4; ++i) {
    outlined_flower(cr, x + rng.range(-0.6, 0.6) * s, ground - rng.range(0.2, 0.75) * s, s * 0.08,
                    i % 2 ? pal::pink : pal::white, pal::yellow);
  }
  cairo_restore(cr);
}

// Petals are filled and lined one at a time, so a later one overlaps the one before, and the
// centre goes last to cover their inner ends. The flower reaches 1.3 r, not r.
void outlined_flower(cairo_t* cr, double x, double y, double r, Color petals, Color centre) {
  cairo_save(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    cairo_new_path(cr);
    ellipse(cr, x + std::cos(a) * r * 0.75, y + std::sin(a) * r * 0.75, r * 0.55, r * 0.55);
    // The line thins with the flower but not below 1: r = 20 gives 2.8, while r = 5 would give 0.7
    // and gets 1.
    fill_and_line(cr, petals, darker(petals, 0.35), std::max(1.0, r * 0.14));
  }
  cairo_new_path(cr);
  circle(cr, x, y, r * 0.42);
  fill_and_line(cr, centre, darker(centre, 0.4), std::max(1.0, r * 0.12));
  cairo_restore(cr);
}

// h runs from the ground to the middle tip of the cup.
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
  // The leaf is filled in the green still set from the stem.
  ellipse(cr, x - h * 0.1, ground - h * 0.3, h * 0.14, h * 0.05);
  cairo_fill(cr);
  cairo_new_path(cr);
  const double top = ground - h;
  // Three tips with two notches between them: the outer tips are 0.05 h below the middle one and
  // the notches 0.12 h. The last curve closes the cup underneath.
  cairo_move_to(cr, x - h * 0.16, top + h * 0.05);
  cairo_line_to(cr, x - h * 0.08, top + h * 0.12);
  cairo_line_to(cr, x, top);
  cairo_line_to(cr, x + h * 0.08, top + h * 0.12);
  cairo_line_to(cr, x + h * 0.16, top + h * 0.05);
  cairo_curve_to(cr, x + h * 0.18, top + h * 0.3, x - h * 0.18, top + h * 0.3, x - h * 0.16,
                 top + h * 0.05);
  cairo_close_path(cr);
  fill_outlined(cr, c, 2.5);
  cairo_restore(cr);
}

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

// Works on the caller's rng, so the result depends on what was drawn from it before, unlike
// meadow_details with its own seed.
void meadow(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int flowers,
            int blades, Color grass) {
  const Color petals[] = {pal::white, pal::pink, pal::yellow, pal::purple, pal::red, pal::orange};
  for (int i = 0; i < blades; ++i) {
    const double y = rng.range(y0, y1);
    // Depth runs from 0 at y0 to 1 at y1 and makes tufts 10 to 26 high and flowers 6 to 13 in
    // radius. The floor of 1 avoids dividing by zero in an empty band.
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
    // The stem goes first so that the flower covers its upper end. It hangs 2.2 r below y, so near
    // y1 it leaves the band.
    cairo_move_to(cr, x, y + r * 2.2);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The range must match the six colours of petals, indices 0 to 5.
    outlined_flower(cr, x, y, r, petals[rng.integer(0, 5)], pal::yellow);
  }
}

// Three numbers are drawn per reed, whether or not it gets a head, so the stalks do not depend on
// the heads.
void reeds(cairo_t* cr, double x, double ground, double h, int count, Rng& rng) {
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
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
    // Reeds 0, 2, 4 and so on carry a head, so a count of 5 gives three.
    if (i % 2 == 0) {
      cairo_new_path(cr);
      // The head stays upright at 0.9 of the lean, close to the stalk just below its tip. For a
      // reed 80 high leaning 10 it sits 9 to the side, from 76 down to 58.4.
      rounded_rect(cr, rx + lean * 0.9 - 5, ground - rh * 0.95, 10, rh * 0.22, 5);
      fill_outlined(cr, hex(0x8a5426), 2);
    }
  }
  cairo_restore(cr);
}

// The stalk reaches 0.6 s and the cap's rim lies at 0.5 s, so the cap must be painted second to
// cover the stalk's top. The cap's curve peaks at about 0.99 s, which makes s the height.
void mushroom(cairo_t* cr, double x, double ground, double s, Color cap) {
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, x - s * 0.18, ground - s * 0.6, s * 0.36, s * 0.6, s * 0.12);
  fill_outlined(cr, pal::cream, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.55, ground - s * 0.5);
  cairo_curve_to(cr, x - s * 0.55, ground - s * 1.15, x + s * 0.55, ground - s * 1.15, x + s * 0.55,
                 ground - s * 0.5);
  cairo_close_path(cr);
  fill_outlined(cr, cap, 2.5);
  for (double dx : {-0.25, 0.12, 0.3}) {
    cairo_new_path(cr);
    // The rightmost spot sits lower because the cap falls away towards its side.
    ellipse(cr, x + dx * s, ground - s * (dx > 0.2 ? 0.62 : 0.8), s * 0.09, s * 0.07);
    set(cr, pal::white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// s is a scale, not a height: at 1 the tree is 62 high and 40 wide. The stick starts 2 below the
// ground and ends at 26, inside the crown, whose lower edge is at 14. As in flower, the path must
// be empty on entry.
void lollipop_tree(cairo_t* cr, double x, double ground, double s, Color leaves) {
  rounded_rect(cr, x - 4 * s, ground - 26 * s, 8 * s, 28 * s, 3 * s);
  set(cr, {0.5, 0.34, 0.2});
  cairo_fill(cr);
  blob(
      cr, [=](cairo_t* c) { ellipse(c, x, ground - 38 * s, 20 * s, 24 * s); }, leaves, 3 * s);
}

}  // namespace themegen::scenery
