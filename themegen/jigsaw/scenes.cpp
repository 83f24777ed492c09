// The scene behind each jigsaw animal: a garden, a vegetable patch, a
// pasture, a sunny room, a pond, a lake shore, a paddock and the savanna.
// Every part of each scene holds something to recognise, so that every
// piece of a 5x4 grid shows where it belongs.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "themegen/common/scenery.h"
#include "themegen/jigsaw/pictures.h"

namespace themegen {

using namespace scenery;

namespace {

// Picture units with y growing downwards: H is the bottom edge, so H - 20 lies 20 units above it.
// The painters mix positions counted from these edges with positions counted from the figure's
// feet, and only the latter move when the figure is placed elsewhere.
constexpr double W = kPictureWidth, H = kPictureHeight;

// The figure's place as doubles. feet() is the bottom edge of its image, and most scenes derive
// their horizon from it: with y = 300 and h = 400 the feet are at 700, and the garden's horizon
// falls at 510.
struct Box {
  double x, y, w, h;
  double feet() const { return y + h; }
  double cx() const { return x + w / 2; }
};

// Fills the picture from the horizon down to H. The parameters take near before far, but the
// gradient gets far first, for its end at the horizon. The clip must stay inside the save and
// restore pair, or it would confine what is painted afterwards. No new path is started here, so
// the caller must not leave an open one, which would join the clip.
void ground_band(cairo_t* cr, double horizon, Color near, Color far) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, horizon, W, H - horizon);
  cairo_clip(cr);
  vertical_gradient(cr, horizon, H, far, near);
  cairo_restore(cr);
}

// Splits the width into count equal slots and puts one cloud within 50 units of each slot's
// middle, so that random places still spread over the sky. With count = 3 and a width of 1024 the
// middles are near 171, 512 and 853. A count of 0 draws nothing.
void clouds(cairo_t* cr, Rng& rng, int count, double y0, double y1) {
  for (int i = 0; i < count; ++i) {
    const double x = (i + 0.5) * W / count + rng.range(-50, 50);
    cloud(cr, x, rng.range(y0, y1), rng.range(55, 85), shaded_cloud());
  }
}

// Paints from back to front, each layer covering what lies under it, so the order of calls is the
// depth order. The one rng runs through the whole scene: an extra draw near the top changes the
// numbers that reach the parts painted after it.
void garden(cairo_t* cr, const Box& f, Rng& rng) {  // the dog
  const double horizon = f.feet() - 190;
  sky(cr, W, horizon + 40, hex(0x6cc0f5), hex(0xd8f1ff), horizon);
  glowing_sun(cr, 905, 105, 52);
  clouds(cr, rng, 3, 60, 150);
  birds(cr, rng, 350, 40, 700, 110, 4);
  wavy_hill(cr, W, H, horizon - 40, 22, 0.7, hex(0x9fd86a));
  // The test x > 800 turns the flag on for the two trees on the right, at 820 and 960, and off for
  // those at 60 and 210.
  for (double x : {60.0, 210.0, 820.0, 960.0})
    round_tree(cr, x, horizon - 30 + rng.range(-6, 6), rng.range(150, 190), hex(0x4fae4a), x > 800,
               rng);
  wavy_hill(cr, W, H, horizon + 10, 14, 2.1, hex(0x86cc55));
  ground_band(cr, horizon + 40, hex(0x5fb443), hex(0x7fc652));
  nailed_fence(cr, -10, W + 10, horizon + 70, 90, hex(0xf4e2c4));
  // The doghouse keeps its fixed place across but stands 10 units below the dog's feet, so it
  // follows the dog up and down.
  doghouse(cr, 760, f.feet() + 10, 190, 210, hex(0x3d7fd6));
  flowering_bush(cr, 960, horizon + 95, 70, hex(0x48a544), rng);
  path_band(cr, 430, 80, 560, 360, horizon + 70, H + 10, hex(0xe8d3a2));
  ground_shadow(cr, f.cx(), f.feet() - 6, f.w * 0.42, 28);
  meadow(cr, rng, 0, horizon + 90, 380, H - 10, 34, 24, hex(0x5fb443));
  meadow(cr, rng, 700, f.feet() + 20, W, H - 10, 24, 18, hex(0x5fb443));
  // The remainder of x by 3 staggers the row: 70, 110 and 150 give 1, 2 and 0, which raises those
  // tulips by 8, 16 and 0 units, and the next three repeat the pattern. The first three are red,
  // the others yellow.
  for (double x : {70.0, 110.0, 150.0, 190.0, 230.0, 270.0})
    tulip(cr, x, H - 20 - (static_cast<int>(x) % 3) * 8, 80, x < 170 ? pal::red : pal::yellow);
  // A bone and a red ball on the lawn.
  cairo_save(cr);
  // Moving the origin first lets the bone be drawn around (0, 0) and turned about its own middle.
  // With y pointing down, the negative angle tilts it anticlockwise, by about 17 degrees.
  cairo_translate(cr, 640, H - 70);
  cairo_rotate(cr, -0.3);
  set(cr, pal::white);
  cairo_new_path(cr);
  rounded_rect(cr, -40, -9, 80, 18, 9);
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      // Without a new sub-path cairo_arc would draw a straight line from the end of the previous
      // shape to the start of this knob.
      cairo_new_sub_path(cr);
      cairo_arc(cr, sx * 42, sy * 9, 12, 0, 2 * M_PI);
    }
  // The knobs overlap the shaft and each other: their centres are 18 apart with a radius of 12. An
  // even-odd fill would leave holes where two shapes cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill_preserve(cr);
  set(cr, hex(0xa09080));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 900, H - 90, 34, 0, 2 * M_PI);
  fill_and_line(cr, pal::red, darker(pal::red, 0.4), 4);
  cairo_new_path(cr);
  // The stripe runs along the ball's right rim, from a little above the middle round to just past
  // the lowest point, since 1.6 is slightly more than a quarter turn.
  cairo_arc(cr, 900, H - 90, 34, -0.4, 1.6);
  set(cr, pal::white);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  butterfly(cr, 560, 230, 26, pal::orange, 0.3);
  butterfly(cr, 330, f.feet() + 60, 22, pal::purple, -0.4);
  bee(cr, 960, 330, 18);
}

// The horizon is 250 above the feet, so the carrot rows at horizon + 150, + 250 and + 360 lie 100
// above the feet, level with them and 110 below. Changing the 250 moves the rows against the
// rabbit.
void vegetable_patch(cairo_t* cr, const Box& f, Rng& rng) {  // the rabbit
  const double horizon = f.feet() - 250;
  sky(cr, W, horizon + 40, hex(0x78c7f2), hex(0xe3f5ff), horizon);
  glowing_sun(cr, 820, 95, 48);
  clouds(cr, rng, 4, 50, 160);
  wavy_hill(cr, W, H, horizon - 30, 28, 1.3, hex(0xa6da73));
  pine_tree(cr, 620, horizon - 10, 150, hex(0x3d8f46));
  pine_tree(cr, 700, horizon - 20, 190, hex(0x357f3e));
  round_tree(cr, 930, horizon + 10, 200, hex(0x58b04a), true, rng);
  wavy_hill(cr, W, H, horizon + 20, 16, 0.2, hex(0x8ccf5c));
  ground_band(cr, horizon + 50, hex(0x6bb947), hex(0x86cc58));
  nailed_fence(cr, 440, W + 10, horizon + 80, 80, hex(0xd9b27c));
  // Rows of the vegetable patch on the right, nearer rows larger.
  carrot_patch(cr, 520, 960, horizon + 150, 7);
  // The rows are 440, 480 and 520 units wide with the same count of 7, so nearer rows are spaced
  // more widely.
  carrot_patch(cr, 500, 980, horizon + 250, 7);
  carrot_patch(cr, 480, 1000, horizon + 360, 7);
  // Their centre line at horizon + 305 is halfway between the second row at 250 and the third at
  // 360. They come after the rows, so they cover any leaves that reach them.
  for (double x : {560.0, 700.0, 860.0}) {  // cabbages between the rows
    cairo_new_path(cr);
    cairo_arc(cr, x, horizon + 305, 30, 0, 2 * M_PI);
    fill_and_line(cr, hex(0x9fd36b), hex(0x4b8a2e), 4);
    cairo_new_path(cr);
    cairo_arc(cr, x, horizon + 305, 16, 0, 2 * M_PI);
    set(cr, hex(0xc4ec92));
    cairo_fill(cr);
  }
  // The burrow behind the rabbit.
  cairo_new_path(cr);
  // The pale earth goes first and the smaller dark hole over it. Both are shifted 40 to the right
  // of the rabbit's middle, so that the hole is not centred behind the figure.
  ellipse(cr, f.cx() + 40, f.feet() - 10, 150, 40);
  set(cr, hex(0x8a5a32));
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, f.cx() + 40, f.feet() - 14, 90, 24);
  set(cr, hex(0x3a2414));
  cairo_fill(cr);
  ground_shadow(cr, f.cx(), f.feet() - 4, f.w * 0.45, 24);
  meadow(cr, rng, 0, horizon + 70, 460, H - 10, 30, 26, hex(0x6bb947));
  for (double x : {40.0, 140.0, 380.0})
    mushroom(cr, x, H - 30 - rng.range(0, 20), 44, x < 100 ? pal::red : pal::orange);
  // A watering can by the fence.
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 460, horizon + 40, 70, 56, 10);
  fill_and_line(cr, hex(0x5aa0e6), hex(0x2f5f9a), 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 530, horizon + 80);
  cairo_line_to(cr, 575, horizon + 45);
  cairo_set_line_width(cr, 10);
  set(cr, hex(0x2f5f9a));
  cairo_stroke(cr);
  cairo_restore(cr);
  butterfly(cr, 470, 200, 24, pal::yellow, 0.2);
  butterfly(cr, 930, H - 60, 24, pal::pink, -0.3);
}

// The far hill, the barn and tree, the nearer hill, the ground and the fence are laid over each
// other in that order. The nearer hill therefore has to come after the barn and the tree, whose
// ground lines are close to its crest.
void pasture(cairo_t* cr, const Box& f, Rng& rng) {  // the sheep
  const double horizon = f.feet() - 230;
  sky(cr, W, horizon + 40, hex(0x5db5ee), hex(0xdff2ff), horizon);
  glowing_sun(cr, 110, 100, 50);
  clouds(cr, rng, 3, 70, 170);
  mountains(cr, W, horizon - 20, hex(0x9ab0d8), rng);
  wavy_hill(cr, W, H, horizon - 40, 30, 3.1, hex(0xb0dd7e));
  // Far-away sheep on the hill.
  for (double x : {330.0, 380.0, 470.0}) {
    cairo_new_path(cr);
    // The middle one sits 6 units lower to break the line. The exact comparison works because 380
    // is held exactly in a double.
    ellipse(cr, x, horizon - 30 + (x == 380 ? 6 : 0), 16, 10);
    fill_and_line(cr, pal::white, hex(0x888888), 2);
  }
  barn(cr, 60, horizon + 60, 260, 250);
  round_tree(cr, 400, horizon + 40, 170, hex(0x4fa84a), true, rng);
  wavy_hill(cr, W, H, horizon + 40, 12, 1.0, hex(0x95d165));
  ground_band(cr, horizon + 70, hex(0x62b646), hex(0x8ad05e));
  nailed_fence(cr, -10, 520, horizon + 120, 80, hex(0xf0dfc0));
  hay_bale(cr, 470, horizon + 200, 46);
  ground_shadow(cr, f.cx(), f.feet() - 6, f.w * 0.45, 26);
  meadow(cr, rng, 0, horizon + 140, 560, H - 10, 36, 26, hex(0x62b646));
  // This half starts below the feet, while the left one starts at horizon + 140, which is 90 above
  // them. The split at 560 keeps the scatter on the right in front of the sheep's ground line.
  meadow(cr, rng, 560, f.feet() + 10, W, H - 10, 18, 14, hex(0x62b646));
  for (double x : {620.0, 690.0, 760.0}) tulip(cr, x, H - 24, 70, pal::purple);
  birds(cr, rng, 500, 40, 900, 120, 5);
  butterfly(cr, 250, H - 100, 24, pal::sky, 0.2);
}

// An indoor scene, so floor_y, 150 above the feet, takes the part of the horizon. The wall and
// what hangs on it are painted first, then the floor, which covers whatever hangs below floor_y,
// then the things standing on it.
void sunny_room(cairo_t* cr, const Box& f, Rng& rng) {  // the cat
  const double floor_y = f.feet() - 150;
  // Wallpaper with stripes and little flowers.
  vertical_gradient(cr, 0, floor_y, hex(0xfbe3c8), hex(0xf5d0a8));
  // Stripes are 28 wide in steps of 64, and x + 46 is the middle of the bare 36 units between
  // them. Odd columns shift down by 45, half the row step of 90. A shifted flower can reach past
  // floor_y, where the floor painted later hides it.
  for (double x = 0; x < W; x += 64) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, 0, 28, floor_y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
    for (double y = 40; y < floor_y - 20; y += 90)
      outlined_flower(cr, x + 46, y + (static_cast<int>(x / 64) % 2) * 45, 7, hex(0xf29bb0),
                      pal::yellow);
  }
  // The window with a view of the garden.
  const double wx = 560, wy = 60, ww = 360, wh = 270;
  // The view is painted with full-width helpers and cut to the glass by this clip. The clip must
  // end before the frame is stroked: the 14 wide line straddles the edge, and its outer half would
  // be lost.
  cairo_save(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_clip(cr);
  vertical_gradient(cr, wy, wy + wh, hex(0x6cc0f5), hex(0xd8f1ff));
  glowing_sun(cr, wx + 290, wy + 70, 34, false);
  cloud(cr, wx + 110, wy + 70, 50, shaded_cloud());
  wavy_hill(cr, W, H, wy + 190, 12, 0.5, hex(0x8ccf5c), false);
  round_tree(cr, wx + 90, wy + 230, 150, hex(0x4fae4a), true, rng);
  cairo_restore(cr);
  set(cr, pal::white);
  cairo_set_line_width(cr, 14);
  cairo_new_path(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_move_to(cr, wx + ww / 2, wy);
  cairo_line_to(cr, wx + ww / 2, wy + wh);
  cairo_move_to(cr, wx, wy + wh / 2);
  cairo_line_to(cr, wx + ww, wy + wh / 2);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {  // curtains
    // The middles come to 530 and 950, each 30 outside the glass. At 45 to either side the top of
    // a curtain laps 15 units over the window, which covers the frame's sides there.
    const double cx = side < 0 ? wx - 30 : wx + ww + 30;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 45, wy - 30);
    cairo_line_to(cr, cx + 45, wy - 30);
    cairo_curve_to(cr, cx + 20, wy + 120, cx + 50, wy + 220, cx + 30, wy + wh + 40);
    cairo_line_to(cr, cx - 30, wy + wh + 40);
    cairo_curve_to(cr, cx - 50, wy + 220, cx - 20, wy + 120, cx - 45, wy - 30);
    cairo_close_path(cr);
    fill_and_line(cr, hex(0xd9534f), hex(0x8e2a27), 4);
  }
  // A shelf with books and a plant, and a picture on the wall.
  cairo_new_path(cr);
  cairo_rectangle(cr, 120, 150, 300, 16);
  set(cr, hex(0x9a6434));
  cairo_fill(cr);
  const Color books[] = {pal::blue, pal::red, pal::green, pal::yellow, pal::purple, pal::orange};
  // bx is the left edge of the next book. The widths 22, 28, 34, 22, 28, 34 and the gaps of 3 put
  // the last right edge at 323, clear of the plant pot, whose rim starts at 340. More or wider
  // books would run into it.
  double bx = 140;
  for (int i = 0; i < 6; ++i) {
    const double bw = 22 + (i % 3) * 6, bh = 70 + (i % 2) * 18;
    cairo_new_path(cr);
    rounded_rect(cr, bx, 150 - bh, bw, bh, 3);
    fill_and_line(cr, books[i], darker(books[i], 0.4), 3);
    bx += bw + 3;
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 350, 150);
  cairo_line_to(cr, 340, 110);
  cairo_line_to(cr, 400, 110);
  cairo_line_to(cr, 390, 150);
  cairo_close_path(cr);
  set(cr, hex(0xd9773a));
  cairo_fill(cr);
  for (double a : {-0.6, -0.2, 0.2, 0.6}) {
    cairo_new_path(cr);
    // The leaves stand at x = 346, 362, 378 and 394. The two minus signs add up to a drop, so the
    // outer leaves sit at 102 and the inner ones at 94, which gives the plant a rounded top.
    ellipse(cr, 370 + a * 40, 90 - std::abs(a) * -20, 12, 26);
    set(cr, hex(0x4fae4a));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, 150, 210, 150, 110);
  set(cr, hex(0xb07a3c));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 162, 222, 126, 86);
  set(cr, hex(0xbfe5ff));
  cairo_fill(cr);
  // The mountains are drawn across the full width with their base at 300, and the clip leaves only
  // the slice inside the small frame. They take the shared rng, so a change here can also move the
  // plank joints below.
  cairo_save(cr);
  cairo_rectangle(cr, 162, 222, 126, 86);
  cairo_clip(cr);
  mountains(cr, W, 300, hex(0x8fa9d6), rng);
  glowing_sun(cr, 260, 245, 12, false);
  cairo_restore(cr);
  // The floor: planks, and a round rug under the cat.
  cairo_save(cr);
  cairo_rectangle(cr, 0, floor_y, W, H - floor_y);
  cairo_clip(cr);
  vertical_gradient(cr, floor_y, H, hex(0xc98b4f), hex(0xa56a35));
  set(cr, hex(0x8a5528));
  cairo_set_line_width(cr, 3);
  // The seams are 44 apart. Each row's joints start at a random x from 0 to 200 and repeat every
  // 260, so they don't line up from row to row. A joint reaches down to the next seam, and the
  // clip cuts the last row at the bottom edge.
  for (double y = floor_y + 30; y < H; y += 44) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
    cairo_stroke(cr);
    for (double x = rng.range(0, 200); x < W; x += 260) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 44);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  // The skirting board ends 2 units below floor_y and is painted after the floor, so it hides the
  // line where wall and floor meet.
  cairo_rectangle(cr, 0, floor_y - 20, W, 22);
  set(cr, hex(0xf7efe4));
  cairo_fill(cr);
  // The widest ring must come first, as each smaller one covers the middle of the last. The
  // half-widths are 330, 260, 190 and 120, the half-heights 80, 63, 46 and 29.
  for (int ring = 0; ring < 4; ++ring) {
    const Color rc[] = {hex(0x5b8def), hex(0xf2c14e), hex(0xe5637a), hex(0x7ccf8a)};
    cairo_new_path(cr);
    ellipse(cr, f.cx() + 20, f.feet() - 20, 330 - ring * 70, 80 - ring * 17);
    fill_and_line(cr, rc[ring], darker(rc[ring], 0.3), 3);
  }
  ground_shadow(cr, f.cx(), f.feet() - 8, f.w * 0.42, 20, 0.3);
  // A basket with balls of yarn, and a lamp.
  cairo_new_path(cr);
  cairo_move_to(cr, 760, f.feet() - 10);
  cairo_line_to(cr, 740, f.feet() - 110);
  cairo_line_to(cr, 950, f.feet() - 110);
  cairo_line_to(cr, 930, f.feet() - 10);
  cairo_close_path(cr);
  fill_and_line(cr, hex(0xd8a25a), hex(0x8a5a28), 4);
  // Four bands, from 90 to 30 above the feet. No colour or width is set here, so they use what
  // fill_and_line leaves in the context.
  for (double y = f.feet() - 90; y < f.feet() - 10; y += 20) {
    cairo_new_path(cr);
    cairo_move_to(cr, 745, y);
    cairo_line_to(cr, 945, y);
    cairo_stroke(cr);
  }
  const Color yarn[] = {pal::pink, pal::lime, pal::purple};
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 790 + i * 55, f.feet() - 120 - (i == 1 ? 14 : 0), 32, 0, 2 * M_PI);
    fill_and_line(cr, yarn[i], darker(yarn[i], 0.4), 3);
    for (int k = -1; k <= 1; ++k) {
      cairo_new_path(cr);
      cairo_arc(cr, 790 + i * 55 + k * 10, f.feet() - 120 - (i == 1 ? 14 : 0), 24, 2.2, 4.0);
      cairo_stroke(cr);
    }
  }
  cairo_new_path(cr);
  // The pole runs from 250 down to floor_y + 20, so it stands on the floor and not on the wall's
  // edge. The shade is painted later and reaches down to 260, which hides the pole's top.
  cairo_rectangle(cr, 990, 250, 10, floor_y - 230);
  set(cr, hex(0x6b5a4a));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 950, 260);
  cairo_line_to(cr, 970, 180);
  cairo_line_to(cr, 1020, 180);
  cairo_line_to(cr, 1040, 260);
  cairo_close_path(cr);
  set(cr, hex(0xffe08a));
  cairo_fill(cr);
  butterfly(cr, wx + 250, wy + 190, 18, pal::orange, 0.3);
}

// The horizon and the pond are fixed, and only the lily pad follows the figure. Moving the frog in
// its placement moves the pad but not the water, so the two have to be kept together by hand.
void lily_pond(cairo_t* cr, const Box& f, Rng& rng) {  // the frog
  const double horizon = 300;
  sky(cr, W, horizon + 40, hex(0x74c4f2), hex(0xe2f6ff), horizon);
  glowing_sun(cr, 930, 80, 44);
  clouds(cr, rng, 3, 50, 130);
  wavy_hill(cr, W, H, horizon - 30, 20, 0.4, hex(0xa2d76e));
  for (double x : {700.0, 820.0, 940.0}) pine_tree(cr, x, horizon - 10, 160, hex(0x3a8a44));
  round_tree(cr, 40, horizon + 10, 200, hex(0x4ea84a), false, rng);
  ground_band(cr, horizon, hex(0x6cbc48), hex(0x8ed262));
  rippled_pond(cr, 540, 600, 520, 150, rng, true);
  // The frog's lily pad, a wide leaf with its notch towards us.
  cairo_save(cr);
  cairo_translate(cr, f.cx(), f.feet() - 24);
  // The flattening applies only while the path is built. cairo_restore keeps the path but drops
  // the scale, so the outline is stroked 5 wide all round instead of being thinned at the top and
  // bottom.
  cairo_scale(cr, 1, 0.32);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  // The arc leaves 0.22 radians open on either side of straight down, a notch of about 25 degrees.
  // The move to the centre before it and the closing line after it form the notch's two sides.
  cairo_arc(cr, 0, 0, f.w * 0.52, M_PI / 2 + 0.22, M_PI / 2 + 2 * M_PI - 0.22);
  cairo_close_path(cr);
  cairo_restore(cr);
  fill_and_line(cr, hex(0x4fb648), hex(0x2d7a2a), 5);
  for (double x : {760.0, 840.0, 980.0}) reeds(cr, x, 470, 150, 5, rng);
  for (double x : {30.0, 80.0}) reeds(cr, x, H - 40, 170, 6, rng);
  meadow(cr, rng, 640, horizon + 20, W, 430, 22, 18, hex(0x6cbc48));
  boulder(cr, 900, 720, 60, hex(0xa8a39a));
  boulder(cr, 960, 740, 40, hex(0x9a958c));
  // Dragonflies.
  for (auto [x, y] : {std::pair{700.0, 250.0}, std::pair{380.0, 120.0}}) {
    cairo_save(cr);
    // Each wing is 22 out from x with a half-width of 22, so the two just meet at the middle,
    // where the body painted next covers the join.
    for (double side : {-1.0, 1.0}) {
      cairo_new_path(cr);
      ellipse(cr, x + side * 22, y - 4, 22, 7);
      cairo_set_source_rgba(cr, 0.8, 0.95, 1, 0.8);
      cairo_fill_preserve(cr);
      set(cr, hex(0x4a7aa0));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    rounded_rect(cr, x - 4, y - 10, 8, 46, 4);
    set(cr, hex(0x2fa0b0));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  butterfly(cr, 200, 200, 26, pal::pink, 0.1);
}

// The horizon is fixed at 330 here and only the ripples depend on the figure. The ducklings have
// fixed places, so they don't follow the duck if its placement changes.
void lake_shore(cairo_t* cr, const Box& f, Rng& rng) {  // the duck
  const double horizon = 330;
  sky(cr, W, horizon + 40, hex(0x66bbf0), hex(0xe8f7ff), horizon);
  glowing_sun(cr, 120, 110, 52);
  clouds(cr, rng, 4, 60, 160);
  mountains(cr, W, horizon, hex(0xa3b6dc), rng);
  wavy_hill(cr, W, H, horizon, 10, 1.9, hex(0x9ad46a));
  // The lake, the duck floating near its far shore.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, horizon + 30, W, H);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, horizon + 30, 0, H);
  cairo_pattern_add_color_stop_rgb(water, 0, 0.45, 0.76, 0.95);
  cairo_pattern_add_color_stop_rgb(water, 1, 0.18, 0.52, 0.82);
  // The context takes its own reference to the pattern, so the one made above must be released
  // once the fill is done, or it would leak.
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 26; ++i) {
    // Waves start at horizon + 50, 20 below the water's edge, so none is drawn on the land behind
    // the lake.
    const double x = rng.range(0, W), y = rng.range(horizon + 50, H - 10), w = rng.range(20, 50);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w / 2, y - 5, x + w / 2, y - 5, x + w, y);
    cairo_stroke(cr);
  }
  // The willow and the near shore on the left.
  cairo_new_path(cr);
  // The shape starts 10 units outside the left and bottom edges, so its outline shows only along
  // the curved shore and not along the picture's border.
  cairo_move_to(cr, -10, H + 10);
  cairo_line_to(cr, -10, horizon + 60);
  cairo_curve_to(cr, 140, horizon + 90, 260, horizon + 220, 300, H + 10);
  cairo_close_path(cr);
  fill_and_line(cr, hex(0x6cbc48), hex(0x3f7f2c), 4);
  cairo_new_path(cr);
  rounded_rect(cr, 95, 160, 28, horizon - 70, 12);
  set(cr, hex(0x7a4f2c));
  cairo_fill(cr);
  for (int i = 0; i < 26; ++i) {
    // The branches leave one point at (110, 150) and fan out over x from 20 to 245. The lengths
    // cycle through 140, 170, 200, 230 and 260, which makes the lower edge ragged, and the two
    // greens alternate.
    const double x = 20 + i * 9, len = 140 + (i % 5) * 30;
    cairo_new_path(cr);
    cairo_move_to(cr, 110, 150);
    cairo_curve_to(cr, x, 110, x + 10, 160, x + 4, 150 + len);
    set(cr, i % 2 ? hex(0x5aae3e) : hex(0x7cc850));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  reeds(cr, 250, H - 20, 190, 7, rng);
  reeds(cr, 990, horizon + 120, 140, 5, rng);
  meadow(cr, rng, 0, horizon + 120, 200, H - 20, 14, 10, hex(0x6cbc48));
  // Ripples round the duck and three ducklings swimming behind.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  // The colour and width are set once for both rings, after the reeds and the meadow, which may
  // leave other values behind. The second ring is a quarter larger in both directions.
  cairo_set_line_width(cr, 4);
  for (double k : {1.0, 1.25}) {
    cairo_new_path(cr);
    ellipse(cr, f.cx(), f.feet() - 20, f.w * 0.5 * k, 26 * k);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) {
    // They swim in a slanting line at x = 360, 270 and 180, each 24 lower than the one before.
    // Later ones are painted over earlier ones, which suits their nearer place.
    const double x = 360 - i * 90, y = 640 + i * 24;
    cairo_new_path(cr);
    ellipse(cr, x, y, 30, 20);
    fill_and_line(cr, pal::yellow, darker(pal::yellow, 0.45), 3);
    cairo_new_path(cr);
    cairo_arc(cr, x + 22, y - 22, 15, 0, 2 * M_PI);
    set(cr, pal::yellow);
    cairo_fill_preserve(cr);
    set(cr, darker(pal::yellow, 0.45));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 34, y - 24);
    cairo_line_to(cr, x + 48, y - 19);
    cairo_line_to(cr, x + 34, y - 15);
    cairo_close_path(cr);
    set(cr, pal::orange);
    cairo_fill(cr);
    eye(cr, x + 25, y - 26, 4);
  }
  birds(cr, rng, 350, 60, 800, 140, 5);
  outlined_flower(cr, 60, H - 60, 12, pal::white, pal::yellow);
}

// The horizon is 240 above the feet, so the fence at horizon + 130 stands 110 above them and the
// hay bales lie just below them, in front of the horse's ground line.
void paddock(cairo_t* cr, const Box& f, Rng& rng) {  // the horse
  const double horizon = f.feet() - 240;
  sky(cr, W, horizon + 40, hex(0x6fbef0), hex(0xfff1d8), horizon);
  glowing_sun(cr, 520, 90, 46);
  clouds(cr, rng, 3, 60, 150);
  wavy_hill(cr, W, H, horizon - 30, 26, 2.6, hex(0xa8d96f));
  barn(cr, 40, horizon + 40, 300, 280);
  // The farmhouse's silo.
  cairo_new_path(cr);
  rounded_rect(cr, 350, horizon - 170, 70, 210, 10);
  fill_and_line(cr, hex(0xc9ccd6), hex(0x6f7380), 4);
  cairo_new_path(cr);
  // From pi to 2 pi is the upper half of the circle, as y points down. The centre 385 and radius
  // 35 match the silo's 70 units starting at 350, so the dome fits its width.
  cairo_arc(cr, 385, horizon - 170, 35, M_PI, 2 * M_PI);
  set(cr, hex(0x3d7fd6));
  cairo_fill(cr);
  round_tree(cr, 500, horizon + 30, 180, hex(0x4fa84a), true, rng);
  wavy_hill(cr, W, H, horizon + 40, 10, 0.9, hex(0x97d266));
  ground_band(cr, horizon + 70, hex(0x63b747), hex(0x8bd05f));
  nailed_fence(cr, -10, W + 10, horizon + 130, 100, hex(0xe8cfa5));
  hay_bale(cr, 150, horizon + 250, 60);
  hay_bale(cr, 280, horizon + 270, 50);
  // Chickens pecking.
  for (double x : {400.0, 480.0}) {
    // The second chicken stands 20 units lower than the first, and its head, comb and beak follow
    // because they are placed from y.
    const double y = H - 90 + (x > 450 ? 20 : 0);
    cairo_new_path(cr);
    ellipse(cr, x, y, 34, 26);
    fill_and_line(cr, pal::white, hex(0x8a8a8a), 3);
    cairo_new_path(cr);
    cairo_arc(cr, x + 28, y - 24, 15, 0, 2 * M_PI);
    set(cr, pal::white);
    cairo_fill_preserve(cr);
    set(cr, hex(0x8a8a8a));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x + 28, y - 40, 6, 0, 2 * M_PI);
    set(cr, pal::red);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 42, y - 26);
    cairo_line_to(cr, x + 54, y - 21);
    cairo_line_to(cr, x + 42, y - 17);
    cairo_close_path(cr);
    set(cr, pal::orange);
    cairo_fill(cr);
    eye(cr, x + 32, y - 27, 3.5);
  }
  ground_shadow(cr, f.cx(), f.feet() - 6, f.w * 0.45, 26);
  meadow(cr, rng, 0, horizon + 150, 600, H - 10, 30, 24, hex(0x63b747));
  meadow(cr, rng, 600, f.feet() + 10, W, H - 10, 14, 12, hex(0x63b747));
  butterfly(cr, 560, H - 120, 24, pal::yellow, 0.4);
  birds(cr, rng, 650, 40, 950, 110, 4);
}

void savanna(cairo_t* cr, const Box& f, Rng& rng) {  // the lion
  const double horizon = f.feet() - 200;
  sky(cr, W, horizon + 40, hex(0xffb25a), hex(0xfff0b8), horizon);
  glowing_sun(cr, 820, 150, 70, false);
  // A copy of the look, so lowering its alpha changes only these two clouds.
  CloudLook hazy = shaded_cloud();
  hazy.alpha = 0.8;
  cloud(cr, 300, 90, 60, hazy);
  cloud(cr, 600, 60, 45, hazy);
  mountains(cr, W, horizon, hex(0xc99a7a), rng);
  wavy_hill(cr, W, H, horizon, 14, 0.8, hex(0xe0c26a));
  acacia(cr, 830, horizon + 40, 300);
  acacia(cr, 160, horizon + 10, 180);
  // A giraffe and an elephant far away.
  cairo_save(cr);
  set(cr, hex(0x9a6a4a));
  cairo_new_path(cr);
  ellipse(cr, 560, horizon - 20, 30, 14);
  cairo_fill(cr);
  cairo_set_line_width(cr, 8);
  cairo_new_path(cr);
  cairo_move_to(cr, 580, horizon - 24);
  cairo_line_to(cr, 600, horizon - 80);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, 606, horizon - 84, 12, 7);
  cairo_fill(cr);
  // The legs end at horizon + 18, and the ground band painted later starts at horizon + 30, so it
  // doesn't cut them off. Longer legs or a higher band would.
  for (double dx : {-20.0, 20.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 560 + dx, horizon - 12);
    cairo_line_to(cr, 560 + dx, horizon + 18);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  set(cr, hex(0x8a8498));
  cairo_new_path(cr);
  ellipse(cr, 400, horizon - 10, 40, 26);
  ellipse(cr, 440, horizon - 20, 18, 16);
  cairo_fill(cr);
  cairo_restore(cr);
  ground_band(cr, horizon + 30, hex(0xd4a94a), hex(0xe6c468));
  // Tall dry grass in bands, rocks, and the lion's shadow.
  for (int i = 0; i < 60; ++i) {
    const double y = rng.range(horizon + 40, H);
    // Tufts grow with their distance below the horizon: 20.4 high at 40 below it and 32.4 at 240
    // below. That is why y is drawn first and kept.
    grass_tuft(cr, rng.range(0, W), y, 18 + (y - horizon) * 0.06, hex(0xc99a3a));
  }
  // The lion's rock comes before the shadow, so that the shadow falls on it.
  boulder(cr, f.cx() + 40, f.feet() + 8, 150, hex(0xb6a28a));
  ground_shadow(cr, f.cx(), f.feet() - 4, f.w * 0.45, 24);
  boulder(cr, 900, H - 40, 70, hex(0xa8927a));
  boulder(cr, 820, H - 20, 45, hex(0x9a846c));
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(700, W), y = rng.range(H - 200, H - 60);
    outlined_flower(cr, x, y, 7, pal::orange, pal::yellow);
  }
  birds(cr, rng, 100, 50, 500, 140, 6);
  butterfly(cr, 720, 300, 24, pal::purple, -0.2);
}

using ScenePainter = std::function<void(cairo_t*, const Box&, Rng&)>;

// The table is built on the first call and kept until the program ends, so the reference stays
// valid. A new animal needs an entry here under its subject name, and its painter must have this
// signature.
const std::map<std::string, ScenePainter>& scenes() {
  static const std::map<std::string, ScenePainter> map = {
      {"dog", garden},     {"rabbit", vegetable_patch}, {"sheep", pasture}, {"cat", sunny_room},
      {"frog", lily_pond}, {"duck", lake_shore},        {"horse", paddock}, {"lion", savanna}};
  return map;
}

}  // namespace

// Finds the painter before touching the context, so an unknown subject throws with cr unchanged.
// The Rng is made anew from the entry's name on each call, so no draws carry over from an earlier
// picture. Round joins and caps are set here for the painters, which rely on them without setting
// them. The restore undoes these and whatever colours and widths a painter leaves set.
void paint_scene(cairo_t* cr, const JigsawEntry& entry, const FigurePlacement& at) {
  auto it = scenes().find(entry.subject);
  if (it == scenes().end()) throw std::runtime_error("no jigsaw scene for " + entry.subject);
  Rng rng("jigsaw scene " + entry.name);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The casts are needed because brace initialisation refuses to turn int variables into doubles
  // by itself.
  it->second(cr,
             Box{static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(at.w),
                 static_cast<double>(at.h)},
             rng);
  cairo_restore(cr);
}

}  // namespace themegen
