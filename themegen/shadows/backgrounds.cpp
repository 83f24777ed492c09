// The eight scenes behind the shadow slides' figures, in the slide's 1104 x
// 768 units. A scene never shows its own figures: it gives them a place to
// stand (a pond for the duck, a road for the car, a bench for the teddy).
#include <cmath>
#include <map>
#include <stdexcept>

#include "themegen/common/scenery.h"
#include "themegen/shadows/slides.h"

namespace themegen {

namespace {

using namespace scenery;

// Paints one slide background on a cairo context, chosen by scene name. paint_slide_background()
// sets the line style and looks up the painter, which works from back to front: sky first, then
// hills or sea, ground and props, so later paint covers the feet and edges of what came before.
// The small helpers draw single props and set their own colours and line widths. Many coordinates
// are literals that line up with the figure boxes in manifest.cpp, so a box and its prop have to
// move together.
constexpr double W = kSlideWidth, H = kSlideHeight;

const Color kGrass = hex(0x8fd46a), kGrassDeep = hex(0x74c257), kFarHill = hex(0xb7e59a);
const Color kLeaves = hex(0x5fbf4a), kLeavesDark = hex(0x3f9e3d);

// The clip confines the gradient to a full-width strip from y0 to y1. Restoring the saved state is
// essential, because a cairo clip can otherwise only shrink and would cut off whatever is painted
// next.
void band(cairo_t* cr, double y0, double y1, Color top, Color bottom) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, y0, W, y1 - y0);
  cairo_clip(cr);
  vertical_gradient(cr, y0, y1, top, bottom);
  cairo_restore(cr);
}

void blue_sky(cairo_t* cr) {
  sky(cr, W, H, hex(0x6fcaff), hex(0xdaf4ff));
}

void road(cairo_t* cr, double y0, double y1) {
  band(cr, y0, y1, hex(0x8d939c), hex(0x6f757e));
  set(cr, hex(0xe9e2cf));
  cairo_rectangle(cr, 0, y0, W, 6);
  cairo_rectangle(cr, 0, y1 - 6, W, 6);
  cairo_fill(cr);
  const double mid = (y0 + y1) / 2;
  set(cr, pal::white);
  // Dashes are 60 long with gaps of 50, centred on the road's middle. For the pond's road, 338 to
  // 404, mid is 371 and the dashes run from y 367 to 375. The rectangles are gathered in one path
  // and filled together.
  for (double x = 20; x < W; x += 110) {
    rounded_rect(cr, x, mid - 4, 60, 8, 4);
  }
  cairo_fill(cr);
}

void lily_pad(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  // Starting from the centre makes cairo join it to the arc's start, and closing the path brings
  // it back there, which leaves a notch of 0.45 radians on the right-hand side.
  cairo_arc(cr, x, y, r, 0.35, 2 * M_PI - 0.1);
  cairo_close_path(cr);
  set(cr, hex(0x4fb34a));
  // The path is kept so that the stroke below can outline the same shape; a plain cairo_fill would
  // clear it.
  cairo_fill_preserve(cr);
  set(cr, hex(0x2f7d33));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// Stems stand 12 apart and their heights repeat as 90, 112 and 134. Even stems lean left and carry
// a brown head, odd ones lean right without one. With n = 5 the heights are 90, 112, 134, 90, 112,
// and stems 0, 2 and 4 get heads.
void reeds(cairo_t* cr, double x, double ground, int n) {
  for (int i = 0; i < n; ++i) {
    const double bx = x + i * 12, top = ground - 90 - (i % 3) * 22;
    cairo_move_to(cr, bx, ground);
    cairo_curve_to(cr, bx, ground - 40, bx + (i % 2 ? 6 : -6), top + 30, bx + (i % 2 ? 8 : -4),
                   top);
    set(cr, hex(0x3f8f3a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (i % 2 == 0) {
      blob(
          cr, [=](cairo_t* c) { rounded_rect(c, bx - 6, top + 4, 11, 30, 5.5); }, hex(0x8a5a34), 2,
          false);
    }
  }
}

void paint_pond(cairo_t* cr) {
  blue_sky(cr);
  sun(cr, 980, 95, 48);
  cloud(cr, 250, 90, 1.0, 0.85);
  cloud(cr, 640, 140, 0.8, 0.8);
  hills(cr, W, H, 300, 18, kFarHill, 0.6);
  tree(cr, 90, 345, 230, 70, kLeaves);
  pine(cr, 830, 345, 170, kLeavesDark);
  tree(cr, 940, 345, 200, 62, kLeaves);
  // The grass begins at 330, above the 345 given to the trees, so it paints over anything they
  // drew below its edge. The road has to follow it for the same reason.
  band(cr, 330, H, kGrass, kGrassDeep);
  road(cr, 338, 404);
  // The pond's x of 262 follows slide1's d2 box, whose middle is 140 + 240 / 2 = 260. The rock
  // further down does the same for d1: its 822 is the middle of 657 + 331 / 2, and its 668 lies
  // just under the box's bottom at 664.
  pond(cr, 262, 588, 232, 96);
  lily_pad(cr, 130, 610, 22);
  lily_pad(cr, 400, 625, 18);
  reeds(cr, 22, 600, 5);
  reeds(cr, 470, 610, 4);
  rock(cr, 822, 668, 250, 30);
  bush(cr, 1060, 470, 55, kLeavesDark);
  bush(cr, 560, 470, 40, kLeaves);
  meadow_details(cr, "pond meadow", 20, 1090, 430, 740, 26, 30);
}

void zoo_bars(cairo_t* cr, double x0, double x1, double ground, double height) {
  set(cr, hex(0x6c7380));
  cairo_set_line_width(cr, 7);
  for (double x = x0; x <= x1; x += 34) {
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, x, ground - height);
  }
  // The uprights are stroked before the width changes, since cairo uses the width in force at the
  // stroke, not when the path was built. The thicker crossbars then form a path of their own, at
  // full height and at 45 percent of it: y 320 and 386 for the zoo.
  cairo_stroke(cr);
  cairo_set_line_width(cr, 9);
  cairo_move_to(cr, x0 - 6, ground - height);
  cairo_line_to(cr, x1 + 6, ground - height);
  cairo_move_to(cr, x0 - 6, ground - height * 0.45);
  cairo_line_to(cr, x1 + 6, ground - height * 0.45);
  cairo_stroke(cr);
}

// The posts start 30 below the board's top and are painted first, so the 64-high board hides their
// upper ends. For the zoo's sign (cx 200, w 190) they are centred at 133.5 and 266.5.
void sign(cairo_t* cr, double cx, double top, double w, const std::string& text, Color board) {
  for (double px : {cx - w * 0.35, cx + w * 0.35}) {
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, px - 6, top + 30, 12, 130, 4); }, hex(0x8a5a34), 3,
        false);
  }
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, cx - w / 2, top, w, 64, 14); }, board, 4, false);
  text_centered(cr, text, cx, top + 32, 40, pal::white, Font::black, darker(board, 0.5), 3);
}

void paint_zoo(cairo_t* cr) {
  sky(cr, W, H, hex(0x7fd6ff), hex(0xe6f7ff));
  cloud(cr, 520, 80, 1.1, 0.9);
  cloud(cr, 900, 130, 0.8, 0.85);
  hills(cr, W, H, 330, 16, kFarHill, 1.8);
  pine(cr, 60, 420, 240, kLeavesDark);
  tree(cr, 360, 420, 260, 80, kLeaves);
  tree(cr, 1050, 420, 270, 78, kLeavesDark);
  band(cr, 400, H, hex(0xf1d9a0), hex(0xdcbb7a));
  zoo_bars(cr, 0, W, 440, 120);
  // A water hole and rocks on the sand.
  blob_outline(
      cr, [](cairo_t* c) { ellipse(c, 560, 690, 150, 34); }, hex(0x6ec6ee), hex(0x3f8fc0), 3,
      false);
  rock(cr, 980, 700, 140, 60);
  rock(cr, 60, 690, 110, 50);
  bush(cr, 740, 450, 48, kLeaves);
  sign(cr, 200, 180, 190, "ZOO", hex(0xff8a1e));
  Rng rng("zoo pebbles");
  for (int i = 0; i < 40; ++i) {
    ellipse(cr, rng.range(10, W - 10), rng.range(470, H - 10), rng.range(3, 7), rng.range(2, 4));
    set(cr, hex(0xc9a468));
    cairo_fill(cr);
  }
}

// Every measure is a share of w or h, so the barn scales from its left foot at (x, ground). At 260
// x 270 on ground 420 the walls rise to 252.6, the roof bends at 177 and its ridge is at 150.
void barn(cairo_t* cr, double x, double ground, double w, double h) {
  const Color red = hex(0xd9483b);
  blob(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, x, ground);
        cairo_line_to(c, x, ground - h * 0.62);
        cairo_line_to(c, x + w * 0.18, ground - h * 0.9);
        cairo_line_to(c, x + w / 2, ground - h);
        cairo_line_to(c, x + w * 0.82, ground - h * 0.9);
        cairo_line_to(c, x + w, ground - h * 0.62);
        cairo_line_to(c, x + w, ground);
        cairo_close_path(c);
      },
      red, 4, false);
  // The big door with its white cross.
  const double dx = x + w * 0.3, dw = w * 0.4, dh = h * 0.48;
  blob_outline(
      cr, [=](cairo_t* c) { cairo_rectangle(c, dx, ground - dh, dw, dh); }, hex(0xb8352c),
      pal::white, 6, false);
  // The diagonals reuse the door's own dx, dw and dh, so they run exactly from corner to corner.
  cairo_move_to(cr, dx, ground - dh);
  cairo_line_to(cr, dx + dw, ground);
  cairo_move_to(cr, dx + dw, ground - dh);
  cairo_line_to(cr, dx, ground);
  set(cr, pal::white);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  blob_outline(
      cr,
      [=](cairo_t* c) { rounded_rect(c, x + w * 0.42, ground - h * 0.8, w * 0.16, h * 0.13, 4); },
      hex(0xfff2c2), pal::white, 5, false);
}

void hay(cairo_t* cr, double cx, double ground, double r) {
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, cx - r, ground - r * 1.2, r * 2, r * 1.2, r * 0.4); },
      hex(0xf0c44c), 3.5);
  set(cr, hex(0xc99a2a));
  cairo_set_line_width(cr, 2);
  // The body is 1.2 r high, so steps of 0.3 r put three lines at its quarters. With r = 52 they
  // lie 15.6, 31.2 and 46.8 above the ground.
  for (int k = 1; k < 4; ++k) {
    cairo_move_to(cr, cx - r + 6, ground - r * 0.3 * k);
    cairo_line_to(cr, cx + r - 6, ground - r * 0.3 * k);
  }
  cairo_stroke(cr);
}

void paint_farm(cairo_t* cr) {
  blue_sky(cr);
  sun(cr, 110, 80, 44);
  cloud(cr, 640, 70, 0.9, 0.85);
  cloud(cr, 960, 120, 1.0, 0.85);
  hills(cr, W, H, 330, 22, kFarHill, 0.2);
  band(cr, 390, H, kGrass, kGrassDeep);
  barn(cr, 430, 420, 260, 270);
  fence(cr, 700, W, 450, 70, hex(0xc98f55));
  // The tree's 270 is the middle of slide3's d2 box, 205 + 130 / 2.
  tree(cr, 270, 470, 300, 140, kLeaves);
  hay(cr, 1010, 700, 52);
  bush(cr, 60, 440, 46, kLeavesDark);
  meadow_details(cr, "farm meadow", 20, 1090, 480, 745, 20, 34);
}

void shell(cairo_t* cr, double x, double y, double r, Color c) {
  blob(
      cr,
      [=](cairo_t* k) {
        cairo_move_to(k, x, y + r * 0.5);
        cairo_curve_to(k, x - r * 1.2, y, x - r * 0.8, y - r, x, y - r);
        cairo_curve_to(k, x + r * 0.8, y - r, x + r * 1.2, y, x, y + r * 0.5);
        cairo_close_path(k);
      },
      c, 2.5);
}

void paint_seaside(cairo_t* cr) {
  sky(cr, W, H, hex(0x5cc2ff), hex(0xd2f0ff));
  sun(cr, 950, 90, 50);
  cloud(cr, 200, 110, 1.0, 0.9);
  cloud(cr, 560, 70, 0.8, 0.85);
  // The sea reaches down to 580 although the shoreline swings between 548 and 572. The sand is
  // painted afterwards and covers the overlap, along with wave crests that land too low, so no gap
  // shows at the join.
  band(cr, 300, 580, hex(0x57b6e8), hex(0x2c86c9));
  // Wave crests on the water.
  Rng rng("sea waves");
  set(cr, hex(0xd8f3ff));
  cairo_set_line_width(cr, 3.5);
  for (int i = 0; i < 34; ++i) {
    const double x = rng.range(0, W), y = rng.range(315, 560);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 10, y - 7, x + 20, y - 7, x + 30, y);
    cairo_stroke(cr);
  }
  // The sand with a wet edge.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, H);
  // 48 steps of 23 units trace the wavy shore from the left edge to the right; the bottom corners
  // then close the area.
  for (int i = 0; i <= 48; ++i) {
    const double x = W * i / 48.0;
    cairo_line_to(cr, x, 560 + 12 * std::sin(x / 90.0));
  }
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  set(cr, hex(0xf6dfa4));
  cairo_fill_preserve(cr);
  set(cr, hex(0xf9f4e4));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // A sandcastle, shells and a starfish.
  const Color sand = hex(0xe8c27a);
  blob(
      cr, [](cairo_t* c) { rounded_rect(c, 70, 630, 170, 80, 6); }, sand, 3.5, false);
  // The towers reach 5 units into the wall, which starts at 630. The last one ends at 240, flush
  // with the wall's right side, and the middle one is centred on 160, where the flagpole stands.
  for (double tx : {70.0, 145.0, 210.0}) {
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, tx, 585, 30, 50, 4); }, sand, 3, false);
  }
  blob(
      cr, [](cairo_t* c) { rounded_rect(c, 138, 670, 26, 40, 12); }, hex(0xc99a52), 2.5, false);
  cairo_move_to(cr, 160, 585);
  cairo_line_to(cr, 160, 545);
  set(cr, hex(0x6b4a2a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  blob(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 160, 545);
        cairo_line_to(c, 190, 555);
        cairo_line_to(c, 160, 565);
        cairo_close_path(c);
      },
      hex(0xff5a4e), 2);
  star_path(cr, 960, 690, 28, 12, 5, 0.3);
  set(cr, hex(0xff8a5c));
  cairo_fill_preserve(cr);
  set(cr, hex(0xc8553a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  shell(cr, 420, 720, 14, hex(0xffc2d4));
  shell(cr, 870, 640, 12, hex(0xfff2c2));
  shell(cr, 300, 600, 10, hex(0xffd6a8));
}

void rails(cairo_t* cr, double x0, double x1, double y) {
  set(cr, hex(0x8a5a34));
  for (double x = x0; x < x1; x += 26) {
    cairo_rectangle(cr, x, y - 2, 12, 12);
  }
  cairo_fill(cr);
  set(cr, hex(0x5c6470));
  // The rail goes on after the sleepers and covers their top 3 units, y - 2 to y + 1.
  cairo_rectangle(cr, x0, y - 4, x1 - x0, 5);
  cairo_fill(cr);
}

void paint_countryside(cairo_t* cr) {
  sky(cr, W, H, hex(0x79cfff), hex(0xe0f6ff));
  sun(cr, 960, 80, 42);
  cloud(cr, 420, 90, 1.1, 0.9);
  cloud(cr, 760, 150, 0.7, 0.85);
  hills(cr, W, H, 300, 26, kFarHill, 2.6);
  // The house is painted between the two ranges of hills, so that the nearer one can cover its
  // foot.
  house(cr, 470, 335, 80, 80, hex(0xfff0c8), hex(0xe0573e));
  hills(cr, W, H, 380, 18, hex(0xa4de82), 0.9);
  band(cr, 440, H, kGrass, kGrassDeep);
  // An embankment carries the track.
  blob(
      cr, [](cairo_t* c) { rounded_rect(c, 380, 470, 760, 40, 16); }, hex(0xb99366), 3, false);
  // The track's y of 470 meets the bottom of slide5's d1 box, 240 + 229 = 469. The embankment runs
  // on past the picture's right edge, so only its left end shows rounded corners.
  rails(cr, 380, W, 470);
  tree(cr, 200, 520, 400, 118, kLeaves);
  bush(cr, 980, 560, 50, kLeavesDark);
  meadow_details(cr, "countryside meadow", 20, 1090, 520, 745, 28, 30);
}

void paint_meadow(cairo_t* cr) {
  sky(cr, W, H, hex(0x64c6ff), hex(0xd6f2ff));
  sun(cr, 120, 90, 46);
  cloud(cr, 500, 90, 1.0, 0.9);
  cloud(cr, 880, 70, 0.9, 0.85);
  hills(cr, W, H, 320, 20, kFarHill, 1.2);
  band(cr, 380, H, kGrass, kGrassDeep);
  house(cr, 890, 410, 170, 170, hex(0xffe7b3), hex(0xc8453a));
  fence(cr, 480, 880, 440, 80, hex(0xc98f55));
  tree(cr, 60, 420, 260, 80, kLeavesDark);
  tree(cr, 330, 410, 210, 64, kLeaves);
  bush(cr, 1040, 520, 50, kLeaves);
  meadow_details(cr, "meadow flowers", 20, 1090, 450, 745, 46, 30);
}

// Only x, w and ground can vary: the awning and the counter's top sit at fixed heights. The body
// fills the space from 456 to 30 above the ground, 84 units for the street's 570, so ground must
// stay above 486. The poles come first because the awning then hides their tops.
void cart(cairo_t* cr, double x, double ground, double w) {
  // An ice-cream cart: a counter, a striped awning on two poles, wheels.
  const double counter = 456, body_h = ground - 30 - counter;
  for (double px : {x + 12.0, x + w - 12.0}) {
    cairo_move_to(cr, px, counter);
    cairo_line_to(cr, px, 270);
  }
  set(cr, hex(0x9aa3ad));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  const Color stripes[] = {hex(0xff6f91), pal::white};
  // Six stripes share the awning's width, which overhangs the cart by 10 on both sides. A 190-wide
  // cart gives stripes of 35.
  for (int k = 0; k < 6; ++k) {
    const double sx = x - 10 + k * (w + 20) / 6;
    blob_outline(
        cr, [=](cairo_t* c) { rounded_rect(c, sx, 240, (w + 20) / 6, 46, 6); }, stripes[k % 2],
        hex(0xc74d6b), 2.5, false);
  }
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, x, counter, w, body_h, 10); }, hex(0x7fd3e8), 4, false);
  text_centered(cr, "ICE CREAM", x + w / 2, counter + body_h / 2, 24, pal::white, Font::black,
                hex(0x2f7f96), 2);
  // A radius of 18 with the centre 18 above the ground makes the wheels just touch it.
  for (double wx : {x + 30, x + w - 30}) {
    blob(
        cr, [=](cairo_t* c) { ellipse(c, wx, ground - 18, 18, 18); }, hex(0x4a4f58), 3, false);
  }
}

void paint_street(cairo_t* cr) {
  sky(cr, W, H, hex(0x8fd6ff), hex(0xeaf8ff));
  cloud(cr, 300, 70, 0.9, 0.9);
  cloud(cr, 820, 110, 1.0, 0.9);
  house(cr, 20, 440, 190, 260, hex(0xffd79a), hex(0xd9483b));
  house(cr, 250, 440, 160, 300, hex(0xbfe3ff), hex(0x5568c8));
  house(cr, 650, 440, 170, 280, hex(0xffc2d4), hex(0x8c4fb8));
  house(cr, 870, 440, 200, 240, hex(0xc8f0b0), hex(0xe07a2e));
  band(cr, 430, 570, hex(0xd9d4c8), hex(0xc4bfb2));
  // The road is given a bottom 40 units below the picture, so its lower edge line falls outside
  // and the middle dashes sit at y 689.
  road(cr, 570, H + 40);
  set(cr, hex(0xb3ad9e));
  // The paving joints are as tall as the pavement, 430 to 570, and 92 apart, which divides the
  // width into 12 slabs.
  for (double x = 0; x < W; x += 92) cairo_rectangle(cr, x, 430, 3, 140);
  cairo_fill(cr);
  // The counter's 456 is the bottom of slide7's d3 box, 300 + 156, and the cart's middle, 440 + 95
  // = 535, is the box's middle too. Changing either side alone would leave that figure floating or
  // sunk.
  cart(cr, 440, 570, 190);
  // A street lamp.
  blob(
      cr, [](cairo_t* c) { rounded_rect(c, 1030, 300, 12, 270, 5); }, hex(0x4a4f58), 3, false);
  blob(
      cr, [](cairo_t* c) { ellipse(c, 1036, 292, 26, 20); }, hex(0xffe27a), 3);
}

// Legs, back boards and seat are painted in that order, so the wood covers the iron. The legs
// extend from 90 above the seat to 70 below it, and the two 22-high back boards leave a gap of 10.
void bench(cairo_t* cr, double x, double seat, double w) {
  const Color wood = hex(0xc98f55), iron = hex(0x4a4f58);
  for (double lx : {x + 20, x + w - 28}) {
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, lx, seat - 90, 8, 160, 3); }, iron, 2.5, false);
  }
  for (int k = 0; k < 2; ++k) {
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, x, seat - 88 + k * 32, w, 22, 6); }, wood, 3, false);
  }
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, x - 8, seat - 6, w + 16, 22, 6); }, wood, 3, false);
}

void paint_park(cairo_t* cr) {
  blue_sky(cr);
  sun(cr, 960, 85, 44);
  cloud(cr, 420, 80, 1.0, 0.9);
  hills(cr, W, H, 330, 16, kFarHill, 0.4);
  band(cr, 380, H, kGrass, kGrassDeep);
  tree(cr, 80, 400, 300, 90, kLeavesDark);
  tree(cr, 470, 380, 250, 80, kLeaves);
  pine(cr, 1040, 420, 240, kLeavesDark);
  // A path winding in from the bottom right.
  cairo_new_path(cr);
  // The first two curves trace the path's left side down to y 780, the last two its right side
  // back up. Ending below the picture's 768 keeps the bottom edge out of sight.
  cairo_move_to(cr, 1104, 470);
  cairo_curve_to(cr, 860, 470, 700, 520, 760, 600);
  cairo_curve_to(cr, 820, 690, 700, 740, 640, 780);
  cairo_line_to(cr, 900, 780);
  cairo_curve_to(cr, 960, 720, 1000, 640, 930, 580);
  cairo_curve_to(cr, 880, 530, 980, 520, 1104, 530);
  cairo_close_path(cr);
  set(cr, hex(0xf0dcae));
  cairo_fill(cr);
  // The seat height of 480 matches the bottom of slide8's d1 box, 300 + 182 = 482.
  bench(cr, 120, 480, 260);
  // The sandbox.
  blob(
      cr, [](cairo_t* c) { rounded_rect(c, 372, 600, 256, 96, 10); }, hex(0xc98f55), 4, false);
  // The sand is inset 16 at the sides and 12 above and below, which leaves the wooden frame
  // visible. Slide8's d3 box ends at 662, within the sand's 612 to 684.
  blob_outline(
      cr, [](cairo_t* c) { rounded_rect(c, 388, 612, 224, 72, 8); }, hex(0xf6dfa4), hex(0xd8b870),
      2, false);
  blob(
      cr, [](cairo_t* c) { rounded_rect(c, 560, 630, 36, 30, 8); }, hex(0xff5a4e), 2.5);
  bush(cr, 1000, 640, 58, kLeaves);
  meadow_details(cr, "park meadow", 20, 1090, 420, 745, 22, 26);
}

}  // namespace

// The names here must match the scenes in shadow_slides(); an unknown one throws before anything
// is drawn. A new scene needs a painter and an entry in this table.
void paint_slide_background(cairo_t* cr, const std::string& scene) {
  static const std::map<std::string, void (*)(cairo_t*)> painters = {
      {"pond", paint_pond},
      {"zoo", paint_zoo},
      {"farm", paint_farm},
      {"seaside", paint_seaside},
      {"countryside", paint_countryside},
      {"meadow", paint_meadow},
      {"street", paint_street},
      {"park", paint_park},
  };
  auto it = painters.find(scene);
  if (it == painters.end()) throw std::runtime_error("no slide scene " + scene);
  // Round joins and caps are set once for the painters. They stay in force on the caller's context
  // after the return, as nothing here saves and restores it.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  it->second(cr);
}

}  // namespace themegen
