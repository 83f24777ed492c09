// The racing pictures other than the cars: the ground's textures, the sky
// and the far hills, the coins, flags and finish, the obstacles, the mud, the
// scenery along the track, the clouds, the pedals and the coin counter.
#include <cmath>
#include <stdexcept>

#include "themegen/common/scenery.h"
#include "themegen/common/util.h"
#include "themegen/racing/manifest.h"
#include "themegen/racing/paint.h"

namespace themegen::racing {

namespace {

const Color kInk = pal::ink;
const Color kGold = hex(0xffcf33), kGoldDark = hex(0xd99a00);
const Color kGrass = hex(0x7cc94e), kGrassDark = hex(0x4f9a33);
const Color kSoil = hex(0xc8955a);
const Color kWood = hex(0xb97a45);
const Color kHay = hex(0xf2c94c);

// ---- Ground and sky ----------------------------------------------------------

void soil(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  // The rectangle is kept after clipping so that the fill below can use it.
  cairo_clip_preserve(cr);
  set(cr, kSoil);
  cairo_fill(cr);
  // Pebbles and specks, repeated across the edges so the tile has no seam.
  Rng rng("racing soil");
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(1.5, 4.5);
    const double shade = rng.range(-0.18, 0.12);
    // Nine copies, one per neighbouring tile: with w = 100, a pebble at x = 99 with r = 4 reaches
    // 104.2, and its copy at x = -1 paints the missing part up to 4.2 on the left edge.
    for (int dx : {-1, 0, 1}) {
      for (int dy : {-1, 0, 1}) {
        ellipse(cr, x + dx * w, y + dy * h, r * 1.3, r);
        set(cr, shade < 0 ? darker(kSoil, -shade) : lighter(kSoil, shade));
        cairo_fill(cr);
      }
    }
  }
  cairo_restore(cr);
}

void grass_edge(cairo_t* cr, double w, double h) {
  // The line's outer side is the picture's bottom row; the fill covers its top half.
  cairo_rectangle(cr, 0, 0, w, h);
  set(cr, kGrassDark);
  cairo_fill(cr);
  // The bright band ends at 0.45 + 0.42 = 0.87 of the height, where the dark rim starts. Change
  // one of these and the other has to follow, or the base colour shows between them.
  cairo_rectangle(cr, 0, h * 0.45, w, h * 0.42);
  set(cr, kGrass);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h * 0.62, w, h * 0.1);
  set(cr, lighter(kGrass, 0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h * 0.87, w, h * 0.13);
  set(cr, darker(kGrassDark, 0.25));
  cairo_fill(cr);
}

// Rolling hills that repeat every `w`: transparent above, solid below.
void far_hills(cairo_t* cr, double w, double h) {
  // k1 and k2 are whole numbers so that each wave completes its cycles within w; a fraction would
  // leave a step where one copy of the picture meets the next.
  auto ridge = [&](double base, double a1, double a2, int k1, int k2, double phase, Color c) {
    scenery::hills(cr, {w, base, {{-a1, 1.0 * k1, phase}, {-a2, 1.0 * k2, 2 * phase}}}, 0, w,
                   w / 128, h, c);
  };
  // Painted from back to front: each ridge has a lower base than the one before and covers its
  // foot.
  ridge(h * 0.3, 26, 12, 2, 5, 0.4, hex(0xa6d7a0));
  ridge(h * 0.38, 22, 10, 3, 7, 1.9, hex(0x8cc77f));
  ridge(h * 0.46, 14, 8, 2, 4, 3.1, hex(0x74b866));
}

void sky(cairo_t* cr, double w, double h) {
  scenery::sky(cr, w, h, hex(0x7fc8ff), hex(0xe4f6ff));
}

// ---- Coins, flags and the finish -------------------------------------------

void coin(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, rx = w / 2 - 1.5, ry = h / 2 - 1.5;
  // The dark disc sits to the right of the bright one and shows as the coin's thickness. At 24
  // wide it spans 2.5 to 23.5 and the bright one 2 to 21, so the rim appears on the right only.
  ellipse(cr, cx + 1, cy, rx, ry);
  fill_stroke(cr, kGoldDark, std::max(1.2, w / 18));
  ellipse(cr, cx - 0.5, cy, rx - 1, ry - 0.5);
  // The lower limit keeps the line visible on small coins: at 23 wide, w / 24 would be 0.96 and 1
  // is used, while at 46 it is 1.92.
  fill_stroke(cr, kGold, std::max(1.0, w / 24));
  star_path(cr, cx - 0.5, cy, rx * 0.55, rx * 0.25);
  set(cr, lighter(kGold, 0.55));
  cairo_fill(cr);
  ellipse(cr, cx - rx * 0.4, cy - ry * 0.5, rx * 0.18, ry * 0.12);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
}

// A waving cloth from x0 to x1 hanging `depth` from its top at y0.
void pennant(cairo_t* cr, double x0, double y0, double x1, double depth, Color plain, double cell,
             double outline) {
  const double l = x1 - x0;
  // The path goes in as a function because cloth lays it more than once. Its lower edge is the
  // upper one moved down by depth and run backwards (-0.2 becomes 0.8, 0.3 becomes 1.3), so the
  // cloth is equally deep all along. The chequers start 0.25 of the depth above y0 because the
  // wave's control point rises 0.2 above it, and cloth draws no cells above its starting corner.
  cloth(
      cr,
      [=](cairo_t* k) {
        cairo_move_to(k, x0, y0);
        cairo_curve_to(k, x0 + l * 0.33, y0 - depth * 0.2, x0 + l * 0.67, y0 + depth * 0.3, x1,
                       y0 + depth * 0.07);
        cairo_line_to(k, x1, y0 + depth * 1.07);
        cairo_curve_to(k, x0 + l * 0.67, y0 + depth * 1.3, x0 + l * 0.33, y0 + depth * 0.8, x0,
                       y0 + depth);
        cairo_close_path(k);
      },
      plain, cell, x0, y0 - depth * 0.25, outline);
}

void flag(cairo_t* cr, double w, double h, bool checkered) {
  cairo_rectangle(cr, 4, 4, 4, h - 6);
  fill_stroke(cr, hex(0xe6e9f0), 1.4);
  ellipse(cr, 6, 5, 4, 4);
  fill_stroke(cr, kGold, 1.2);
  // The cloth starts at x = 8, the pole's right side (4 + 4). A cell of 0 makes cloth leave out
  // the chequers, which gives the plain green flag.
  pennant(cr, 8, 8, w - 3, 28, checkered ? pal::white : pal::green, checkered ? 7 : 0, 1.6);
}

void finish(cairo_t* cr, double w, double h) {
  // A chequered flag on a tall pole, a star on top and a shadow at its foot.
  cairo_rectangle(cr, 5, 12, 6, h - 14);
  fill_stroke(cr, hex(0xe6e9f0), 2);
  star_path(cr, 8, 10, 9, 4);
  fill_stroke(cr, kGold, 1.6);
  // As in flag, the cloth's left side is the pole's right side, here 5 + 6 = 11.
  pennant(cr, 11, 18, w - 4, 58, pal::white, 12, 2.4);
  ellipse(cr, 8, h - 4, 12, 3.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
  cairo_fill(cr);
}

void mud(cairo_t* cr, double w, double h) {
  // Shows above the ground's edge: a wet brown puddle with bubbles.
  const Color m = hex(0x8a5a2e);
  cairo_new_path(cr);
  // The outline starts and ends on the bottom row, so the closing line runs along the picture's
  // lower edge. The first curve mixes fixed pixels with fractions of w: at 160 wide it ends at x =
  // 48, past its control point at 30, but below 100 wide it would bend back on itself.
  cairo_move_to(cr, 2, h);
  cairo_curve_to(cr, 10, h * 0.35, 30, h * 0.25, w * 0.3, h * 0.4);
  cairo_curve_to(cr, w * 0.45, h * 0.2, w * 0.6, h * 0.3, w * 0.7, h * 0.35);
  cairo_curve_to(cr, w * 0.85, h * 0.25, w - 8, h * 0.4, w - 2, h);
  cairo_close_path(cr);
  fill_stroke(cr, m, 2);
  for (double x : {0.25, 0.5, 0.78}) {
    ellipse(cr, w * x, h * 0.62, 4, 3);
    fill_stroke(cr, lighter(m, 0.25), 1);
  }
  ellipse(cr, w * 0.4, h * 0.5, w * 0.15, 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

// ---- Obstacles: drawn over their shapes --------------------------------------

void obstacle(cairo_t* cr, const std::string& name, double w, double h, Color c) {
  // Throws for a name that has no shape. The reference points into the static list in shapes.cpp,
  // so it stays valid.
  const Shape& s = obstacle_shape(name);
  cairo_save(cr);
  // The shape's corners are relative to the picture's centre, so the origin moves there and the
  // picture lines up with the physics body.
  cairo_translate(cr, w / 2, h / 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto all = [&](cairo_t* k) {
    for (const auto& p : s.polygons) polygon(k, p);
  };
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  all(cr);
  // Taken while the path holds nothing but the polygons. These bounds place the shadow, the light
  // and most of the marks below.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // A soft shadow on the ground under it.
  ellipse(cr, (x0 + x1) / 2, y1, (x1 - x0) * 0.5, 2.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  cairo_fill(cr);
  // The shadow's fill used up the path, so the polygons are laid again.
  cairo_new_path(cr);
  all(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 3.4);
  // The order turns several polygons into one silhouette. The ink line reaches 1.7 outside each
  // edge, the coloured line then covers 0.6 of that, and the fill hides all ink inside, including
  // the edge at x = 0 that the two halves of o2 share. What remains is an ink rim 1.1 wide around
  // the whole. The polygons all run clockwise, so where they overlap the fill adds up and leaves
  // no hole.
  cairo_stroke_preserve(cr);
  set(cr, c);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke_preserve(cr);
  cairo_fill_preserve(cr);
  // The light and the marks may run past the shape, as the straws do; the clip cuts them off until
  // the restore at the end.
  cairo_clip(cr);
  soft_light(cr, y0, y1, 0.3, 0.15);
  // Each kind's own marks.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, darker(c, 0.35));
  cairo_set_line_width(cr, 1.3);
  if (name == "o2" || name == "o7") {  // wood grain
    // The margins keep the lines off the top and bottom edges: o7 spans -6.5 to 6.5 and gets two
    // lines, at -2.5 and 1.5.
    for (double y = y0 + 4; y < y1 - 2; y += 4) {
      cairo_move_to(cr, x0 + 6, y);
      cairo_line_to(cr, x1 - 6, y + 0.5);
    }
    cairo_stroke(cr);
  } else if (name == "o4" || name == "o10") {  // straws
    // The name is part of the seed, so o4 and o10 each get their own pattern of straws.
    Rng rng("straw " + name);
    for (int i = 0; i < 26; ++i) {
      const double x = rng.range(x0, x1), y = rng.range(y0, y1);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rng.range(-5, 5), y + rng.range(2, 6));
    }
    cairo_stroke(cr);
  } else if (name == "o3") {  // planks
    // Starts one plank in from the left edge: o3 spans -70 to 54 and gets six joints, from -52 to
    // 38.
    for (double x = x0 + 18; x < x1; x += 18) {
      cairo_move_to(cr, x, y0);
      cairo_line_to(cr, x, y1);
    }
    cairo_stroke(cr);
  } else if (name == "o5") {  // pumpkin ribs
    // These positions are in the shape's own coordinates, two ribs on each pumpkin of o5 (-30.5 to
    // -3 and 3 to 31.5). They don't follow the bounds, so they need moving if the polygons in
    // shapes.cpp change. The same goes for the leaves and the bands below.
    for (double x : {-22.0, -14.0, 10.0, 20.0}) {
      cairo_move_to(cr, x, y1);
      cairo_curve_to(cr, x - 2, y1 - 8, x - 2, y0 + 8, x, y0 + 4);
    }
    cairo_stroke(cr);
  } else if (name == "o9") {  // cabbage leaves
    for (double x : {-12.0, -2.0, 9.0}) {
      cairo_move_to(cr, x - 6, y1);
      cairo_curve_to(cr, x - 4, y0 + 6, x + 4, y0 + 6, x + 6, y1);
    }
    cairo_stroke(cr);
  } else if (name == "o8") {  // the can's bands
    for (double x : {-14.0, -2.0}) {
      cairo_move_to(cr, x, y0 + 2);
      cairo_line_to(cr, x, y1 - 1);
    }
    cairo_stroke(cr);
  } else {  // stones: a crack and a highlight
    // Taken by o1 and o6, and by any further name that has no branch above.
    cairo_move_to(cr, (x0 + x1) / 2 - 4, y0 + (y1 - y0) * 0.4);
    cairo_line_to(cr, (x0 + x1) / 2, y0 + (y1 - y0) * 0.55);
    cairo_line_to(cr, (x0 + x1) / 2 - 2, y0 + (y1 - y0) * 0.75);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// ---- Scenery -----------------------------------------------------------------

void bush(cairo_t* cr, double w, double h, Color c) {
  blob(
      cr,
      [&](cairo_t* k) {
        const double xy[] = {w * 0.05, h * 0.95, w * 0.08, h * 0.45, w * 0.3, h * 0.12, w * 0.55,
                             h * 0.2,  w * 0.78, h * 0.08, w * 0.95, h * 0.5, w * 0.95, h * 0.95};
        // The 7 counts points, not numbers: the array holds 14 values and has to change together
        // with it.
        smooth_closed(k, xy, 7);
      },
      c, 3);
}

void flowers(cairo_t* cr, double w, double h) {
  const Color colours[] = {pal::pink, pal::yellow, pal::purple, pal::red, pal::orange};
  // The loop's count is also the number of colours, one for each flower. Odd flowers are shorter:
  // at 36 high the tops alternate between 9 and 13.3.
  for (int i = 0; i < 5; ++i) {
    const double x = w * (0.1 + 0.2 * i), top = h * (0.25 + 0.12 * (i % 2));
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x, top);
    set(cr, kGrassDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * M_PI / 5;
      ellipse(cr, x + std::cos(a) * 4.5, top + std::sin(a) * 4.5, 3.6, 3.6);
      fill_stroke(cr, colours[i], 1);
    }
    ellipse(cr, x, top, 2.6, 2.6);
    set(cr, pal::yellow);
    cairo_fill(cr);
  }
}

void barn(cairo_t* cr, double w, double h) {
  const Color red = hex(0xe0473d);
  cairo_new_path(cr);
  polygon(cr, {w * 0.1, h, w * 0.1, h * 0.42, w * 0.5, h * 0.1, w * 0.9, h * 0.42, w * 0.9, h});
  fill_stroke(cr, red, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.04, h * 0.46);
  cairo_line_to(cr, w * 0.5, h * 0.05);
  cairo_line_to(cr, w * 0.96, h * 0.46);
  set(cr, pal::white);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, w * 0.36, h * 0.58, w * 0.28, h * 0.42);
  fill_stroke(cr, pal::white, 2.5);
  cairo_move_to(cr, w * 0.36, h * 0.58);
  cairo_line_to(cr, w * 0.64, h);
  cairo_move_to(cr, w * 0.64, h * 0.58);
  cairo_line_to(cr, w * 0.36, h);
  set(cr, red);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Both radii come from w, so the window stays round although the picture is not square.
  ellipse(cr, w * 0.5, h * 0.34, w * 0.07, w * 0.07);
  fill_stroke(cr, hex(0xffe9a8), 2);
}

void sunflower(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w / 2, h);
  cairo_line_to(cr, w / 2, h * 0.3);
  set(cr, kGrassDark);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  ellipse(cr, w * 0.66, h * 0.6, w * 0.2, h * 0.05);
  fill_stroke(cr, kGrass, 1.5);
  // The petals reach r * (0.7 + 0.32), about 18.8 at 44 wide, which fits the half width of 22.
  // Their inner ends stop at 0.38 r, under the disc of 0.5 r painted after them. The head also
  // hides the top of the stem, which is why the stem comes first.
  const double cy = h * 0.2, r = w * 0.42;
  for (int p = 0; p < 12; ++p) {
    const double a = p * 2 * M_PI / 12;
    ellipse(cr, w / 2 + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, r * 0.32, r * 0.32);
    fill_stroke(cr, pal::yellow, 1.2);
  }
  ellipse(cr, w / 2, cy, r * 0.5, r * 0.5);
  fill_stroke(cr, hex(0x8a5a2e), 1.5);
  face(cr, w / 2, cy - r * 0.1, r * 0.5, Mood::happy, false);
}

void windmill(cairo_t* cr, double w, double h) {
  const Color c = hex(0xd9e4ec);
  cairo_new_path(cr);
  polygon(cr, {w * 0.4, h, w * 0.45, h * 0.35, w * 0.55, h * 0.35, w * 0.6, h});
  set(cr, c);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Each sail turns from the unrotated state; without the save and restore the angles would add
    // up. The extra 0.4 radians tilts the cross so that no sail stands upright.
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.35);
    cairo_rotate(cr, i * M_PI / 2 + 0.4);
    cairo_rectangle(cr, 0, -3, h * 0.3, 6);
    set(cr, lighter(c, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Painted last so that the grass covers the tower's foot.
  cairo_rectangle(cr, 0, h * 0.86, w, h * 0.14);
  set(cr, hex(0x78b96e));
  cairo_fill(cr);
}

// ---- Pedals and the coin counter --------------------------------------------

void pedal(cairo_t* cr, double w, double h, Color c, int arrow, bool pressed) {
  // A pressed pedal sits 3 pixels lower, loses its shadow and turns darker, which makes it look
  // pushed in. Both states share one picture size, so they can be swapped without moving anything
  // else.
  const double s = std::min(w, h), cx = w / 2, cy = h / 2 + (pressed ? 3 : 0);
  if (!pressed) {
    ellipse(cr, cx, cy + 6, s * 0.42, s * 0.42);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill(cr);
  }
  blob(
      cr, [&](cairo_t* k) { ellipse(k, cx, cy, s * 0.42, s * 0.42); },
      pressed ? darker(c, 0.18) : c, 5);
  ellipse(cr, cx, cy, s * 0.33, s * 0.33);
  cairo_set_source_rgba(cr, 1, 1, 1, pressed ? 0.12 : 0.2);
  cairo_fill(cr);
  // The arrow: 0 forward, 1 back, 2 up.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The arrow is laid pointing right. Since y grows downwards, a turn of -90 degrees points it up.
  // Any value other than 0 and 1 also ends up as up.
  cairo_rotate(cr, arrow == 0 ? 0 : arrow == 1 ? M_PI : -M_PI / 2);
  const double a = s * 0.2;
  cairo_new_path(cr);
  polygon(cr, {-a, -a * 0.45, 0, -a * 0.45, 0, -a, a * 1.1, 0, 0, a, 0, a * 0.45, -a, a * 0.45});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_stroke(cr, pal::white, 4, darker(c, 0.5));
  cairo_restore(cr);
}

void counter_background(cairo_t* cr, double w, double h) {
  // The corner radius is half the inner height, 18 at 40 high, so the ends are half circles.
  rounded_rect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
  cairo_set_source_rgba(cr, 0.12, 0.1, 0.2, 0.55);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_save(cr);
  // Centres the coin's 29 pixels in the height: (40 - 29) / 2 = 5.5. The coin has the same 23 by
  // 29 size as coins-counter-single.png, so a change to one calls for the same change to the
  // other.
  cairo_translate(cr, 8, (h - 29) / 2);
  coin(cr, 23, 29);
  cairo_restore(cr);
}

void counter_flash(cairo_t* cr, double w, double h) {
  ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
  // The gradient's radius follows the height, so at the sides the glow stops before its last
  // colour: at 23 by 29 the ellipse ends 10.5 from the centre, where the opacity is still about
  // 0.65 and not 0.5.
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 1, w / 2, h / 2, h / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0.5);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

std::vector<Picture> make_pictures() {
  const std::string f = kFolder, s = kScenery;
  std::vector<Picture> v = {
      {f + "Road/River/base.png", 100, 100, soil},
      {f + "stroke.png", 16, 16, grass_edge},
      {f + "Road/River/Pattern.png", 512, 512, far_hills},
      {f + "Road/River/bg-gradient.png", 256, 512, sky},
      {f + "Ending.png", 117, 137, finish},
      {s + "coin.png", 24, 30, coin},
      {s + "bcoin.png", 46, 58, coin},
      {s + "startflag.png", 50, 90, [](cairo_t* c, double w, double h) { flag(c, w, h, false); }},
      {s + "endflag.png", 50, 90, [](cairo_t* c, double w, double h) { flag(c, w, h, true); }},
      {s + "sinkhole.png", 160, 28, mud},
      {s + "tree1.png", 120, 170,
       [](cairo_t* c, double w, double h) { scenery::sprite_tree(c, w, h, true); }},
      {s + "tree2.png", 100, 160,
       [](cairo_t* c, double w, double h) { scenery::sprite_tree(c, w, h, false); }},
      {s + "bush1.png", 90, 50,
       [](cairo_t* c, double w, double h) { bush(c, w, h, hex(0x5cb84f)); }},
      {s + "bush2.png", 70, 40,
       [](cairo_t* c, double w, double h) { bush(c, w, h, hex(0x7ccf5a)); }},
      {s + "flowers.png", 80, 36, flowers},
      {s + "fence.png", 160, 56,
       [](cairo_t* c, double w, double h) { scenery::sprite_fence(c, w, h, kWood); }},
      {s + "barn.png", 200, 170, barn},
      {s + "sunflower.png", 44, 110, sunflower},
      {s + "cloud1.png", 200, 90, scenery::sprite_cloud},
      {s + "cloud2.png", 150, 70, scenery::sprite_cloud},
      {s + "cloud3.png", 240, 100, scenery::sprite_cloud},
      {s + "hedge.png", 320, 130, scenery::sprite_hedge},
      {s + "windmill.png", 120, 170, windmill},
      {f + "UI/coins-count-short.png", 127, 40, counter_background},
      {f + "UI/coins-counter-single.png", 23, 29, counter_flash},
  };
  // The selection's pictures join the list here, so picture and racing_images cover them too.
  for (Picture& p : select_pictures()) v.push_back(std::move(p));
  // The obstacles, each the box around its shape.
  const Color colours[] = {hex(0xa7a9b8), hex(0xb97a45), kWood,         kHay,          pal::orange,
                           hex(0x9fa3b3), kWood,         hex(0xdfe5ee), hex(0x8ed16b), kHay};
  // An eleventh obstacle needs a higher limit here, a colour in the array above and a shape, since
  // obstacle_shape throws without one.
  for (int i = 1; i <= 10; ++i) {
    const std::string name = "o" + std::to_string(i);
    double mx = 0, my = 0;
    for (const auto& p : obstacle_shape(name).polygons)
      for (size_t k = 0; k < p.size(); k += 2) {
        // Takes the farthest corner on either side of the origin, so the doubled size stays
        // centred on the body. o1 runs from -20 to 16 in y and gets a height of 40, not 36; a
        // tight box would shift the picture against its shape.
        mx = std::max(mx, std::fabs(p[k]));
        my = std::max(my, std::fabs(p[k + 1]));
      }
    const Color c = colours[i - 1];
    // The painter captures the name and colour by value because it runs after this loop's
    // variables are gone.
    v.push_back({s + name + ".png", static_cast<int>(std::ceil(2 * mx)),
                 static_cast<int>(std::ceil(2 * my)),
                 [name, c](cairo_t* cr, double w, double h) { obstacle(cr, name, w, h, c); }});
  }
  // The pedals, at rest and pressed.
  const struct {
    const char* name;
    Color c;
    int arrow;
  } pedals[] = {{"fw", pal::green, 0}, {"bw", pal::orange, 1}, {"jump", pal::sky, 2}};
  for (const auto& p : pedals) {
    for (bool pressed : {false, true}) {
      // Copied for the painter to capture: the pedals array ends with this function, while the
      // painter lives on in the list.
      const Color c = p.c;
      const int arrow = p.arrow;
      v.push_back({f + "UI/" + p.name + (pressed ? "-on" : "") + ".png", 157, 160,
                   [c, arrow, pressed](cairo_t* cr, double w, double h) {
                     pedal(cr, w, h, c, arrow, pressed);
                   }});
    }
  }
  return v;
}

}  // namespace

const std::vector<Picture>& pictures() {
  // Built on the first call and kept for the whole run, so references to its entries stay valid.
  // make_pictures must not call pictures or picture, as it would re-enter this initialisation.
  static const std::vector<Picture> list = make_pictures();
  return list;
}

const Picture& picture(const std::string& path) {
  for (const auto& p : pictures())
    if (p.path == path) return p;
  // A misspelt path stops the run here instead of yielding an empty picture.
  throw std::runtime_error("no racing picture " + path);
}

std::vector<ImageSpec> racing_images() {
  std::vector<ImageSpec> v;
  // Sizes come from the same entries that are painted, so the two can't drift apart.
  for (const Picture& p : pictures()) v.push_back({p.path, p.width, p.height, "racing"});
  for (const ImageSpec& im : car_images()) v.push_back(im);
  return v;
}

Element element(const std::string& file, double x, double y) {
  // Takes the bare file name and adds the scenery folder. The size is the picture's own in pixels,
  // and an unknown file throws in picture.
  const Picture& p = picture(std::string(kScenery) + file);
  Element e;
  e.name = file;
  e.src = p.path;
  e.width = p.width;
  e.height = p.height;
  e.x = x;
  e.y = y;
  return e;
}

}  // namespace themegen::racing
