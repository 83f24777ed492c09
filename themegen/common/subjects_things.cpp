// Puzzle pictures: vehicles, toys and treats.
#include <cmath>

#include "themegen/common/subjects.h"

namespace themegen {

using namespace kit;

namespace {

// Draws ten pictures of vehicles, toys and treats and registers them by name. A builder returns a
// Subject filled with numbered drawing lambdas, which paint when they are run with a cairo
// context; the registration function at the end hands over the builders themselves. The numbers in
// a picture are distinct and start at 1, while the calls to add follow an order of their own. The
// tyre, hub and glass colours are shared here so that the vehicles match; being namespace
// constants, they are used by the lambdas without being captured.
const Color kTyre = hex(0x3b3845), kHub = hex(0xd8dde8), kGlass = hex(0xbfe8ff);

// Paints a glass pane and a slanted shine across it. The shine is placed by fractions of the pane,
// so it scales with it: a pane at (140, 220) of 200 by 150 gets a line from (180, 332.5) to (250,
// 250). Its thickness stays 14 whatever the size.
void window(cairo_t* cr, double x, double y, double w, double h, double r = 24) {
  fill(cr, R(x, y, w, h, r), kGlass);
  // Save and restore keep the translucent white and the line width from leaking into whatever the
  // caller draws next. The current path is not part of cairo's saved state, so it is cleared
  // separately before the shine is built.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.2, y + h * 0.75);
  cairo_line_to(cr, x + w * 0.55, y + h * 0.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  cairo_restore(cr);
}

Subject apple() {
  const Color red = hex(0xf0433a), leaf = hex(0x5cc94a), stem = hex(0x8a5426);
  const PathFn shape = S({460, 260, 640, 200, 840, 320, 880, 560, 780, 840, 600, 960,
                          460, 920, 320, 960, 140, 840, 40,  560, 80,  320, 280, 200});
  // The two halves are cut from one apple outline by these masks. They share the seam through
  // (460, -100), (470, 400), (440, 700) and (470, 1100), which the right mask lists in the
  // opposite direction. Edit the seam in both, or the halves will gap or overlap. The outer
  // corners at -100 and 1100 lie well beyond the apple, so only the seam cuts through it.
  const PathFn left = S({-100, -100, 460, -100, 470, 400, 440, 700, 470, 1100, -100, 1100});
  const PathFn right = S({460, -100, 1100, -100, 1100, 1100, 470, 1100, 440, 700, 470, 400});
  Subject s;
  s.add(3, [=](cairo_t* cr) { tube(cr, {460, 270, 470, 160, 500, 70}, 40, stem); });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, S({500, 140, 600, 50, 760, 60, 700, 160, 580, 190}), leaf);
    smile(cr, 530, 140, 700, 90, -10, 6);
  });
  s.add(1, [=](cairo_t* cr) { clipped(cr, shape, left, red); });
  // The face belongs to the right half alone and is painted after it; at x = 640 it is centred
  // clear of the seam near 460.
  s.add(2, [=](cairo_t* cr) {
    clipped(cr, shape, right, red);
    face(cr, 640, 560, 120, Mood::happy, true);
  });
  s.add(5, [=](cairo_t* cr) {  // a friendly worm peeking out
    // The body tube ends at (260, 300), and the head painted next, at (270, 290), covers that end.
    tube(cr, {230, 500, 180, 420, 200, 340, 260, 300}, 70, hex(0xb7e36b));
    fill(cr, E(270, 290, 62, 58), hex(0xb7e36b));
    eye(cr, 250, 275, 16);
    eye(cr, 295, 275, 16);
    smile(cr, 250, 315, 295, 315, 10, 6);
  });
  return s;
}

Subject train() {
  const Color cab = hex(0xe8413c), boiler = hex(0x2f7de1), trim = hex(0xffd23b);
  Subject s;
  s.add(3, [=](cairo_t* cr) {  // chimney
    fill(cr, R(690, 150, 90, 170, 16), hex(0x3b3845));
    fill(cr, R(670, 120, 130, 50, 20), hex(0x3b3845));
    fill(cr, E(735, 70, 60, 40), hex(0xeeeeee));
  });
  s.add(2, [=](cairo_t* cr) {  // cabin
    fill(cr, R(80, 160, 320, 380, 30), cab);
    fill(cr, R(50, 120, 380, 60, 26), darker(cab, 0.15));
    window(cr, 140, 220, 200, 150);
  });
  s.add(1, [=](cairo_t* cr) {  // boiler with a face
    // The trim band is laid over the boiler and the face goes on last, so the band cannot cut
    // across the face where they meet.
    fill(cr, R(390, 300, 480, 240, 100), boiler);
    fill(cr, R(390, 420, 480, 34, 16), trim, false);
    face(cr, 760, 380, 80, Mood::happy, true);
  });
  s.add(4, [=](cairo_t* cr) { fill(cr, L({860, 440, 990, 560, 860, 600}), trim); });  // cowcatcher
  // The wheels differ in size but stand on one rail: y plus radius is 670 for each (560 + 110, 580
  // + 90). Adjust y whenever a radius changes.
  s.add(5, [=](cairo_t* cr) { wheel(cr, 240, 560, 110, kTyre, trim); });
  s.add(6, [=](cairo_t* cr) { wheel(cr, 520, 580, 90, kTyre, trim); });
  s.add(7, [=](cairo_t* cr) { wheel(cr, 760, 580, 90, kTyre, trim); });
  return s;
}

Subject rocket() {
  const Color body = hex(0xf2f4fa), red = hex(0xf0433a), flame = hex(0xffb020);
  Subject s;
  s.add(5, [=](cairo_t* cr) {  // flame
    // The bright core is painted over the larger flame. Both are symmetrical about x = 335, as are
    // the fins, hull and nose: matching left and right x values add up to 670, such as 60 and 610
    // for the fins.
    fill(cr, S({240, 760, 335, 720, 430, 760, 400, 880, 335, 990, 270, 880}), flame);
    fill(cr, S({290, 770, 335, 750, 380, 770, 360, 850, 335, 910, 310, 850}), hex(0xfff07a), false);
  });
  s.add(3, [=](cairo_t* cr) { fill(cr, S({200, 520, 60, 700, 60, 800, 210, 740}), red); });
  s.add(4, [=](cairo_t* cr) { fill(cr, S({470, 520, 610, 700, 610, 800, 460, 740}), red); });
  s.add(2, [=](cairo_t* cr) {
    fill(cr, S({190, 300, 335, 270, 480, 300, 490, 600, 450, 760, 335, 780, 220, 760, 180, 600}),
         body);
    // Frame, glass and face are stacked on nearly the same centre, each smaller than the one
    // before, so this order is what keeps the frame visible as a ring 23 wide (85 - 62).
    fill(cr, E(335, 430, 85, 85), hex(0x6f8fb8));
    fill(cr, E(335, 430, 62, 62), kGlass, false);
    face(cr, 335, 420, 46, Mood::happy, false);
  });
  s.add(1, [=](cairo_t* cr) {
    fill(cr, S({335, 20, 420, 120, 480, 300, 335, 320, 190, 300, 250, 120}), red);
  });
  return s;
}

Subject car() {
  const Color paint = hex(0xff5a4e), light = hex(0xfff07a);
  Subject s;
  s.add(2, [=](cairo_t* cr) {  // cabin
    fill(cr, S({250, 300, 330, 110, 640, 100, 760, 300}), paint);
    // Two equal panes of 150 with 30 between them: 330 to 480 and 510 to 660. The last argument
    // replaces the default corner value of 24.
    window(cr, 330, 160, 150, 130, 30);
    window(cr, 510, 160, 150, 130, 30);
  });
  s.add(1, [=](cairo_t* cr) {  // body
    fill(cr, R(60, 280, 840, 240, 90), paint);
    fill(cr, R(120, 380, 720, 26, 13), darker(paint, 0.2), false);
  });
  s.add(5, [=](cairo_t* cr) {  // bumper and light
    fill(cr, R(880, 340, 90, 170, 40), hex(0xc9ced8));
    fill(cr, E(930, 360, 40, 40), light);
  });
  s.add(3, [=](cairo_t* cr) { wheel(cr, 250, 520, 120, kTyre, kHub); });
  s.add(4, [=](cairo_t* cr) { wheel(cr, 720, 520, 120, kTyre, kHub); });
  return s;
}

Subject bus() {
  const Color paint = hex(0xffc933), stripe = hex(0xff6a3d);
  Subject s;
  s.add(6, [=](cairo_t* cr) {  // sign on the roof
    fill(cr, R(380, 30, 260, 90, 30), stripe);
    // The text position is the middle of the sign: 380 + 260 / 2 = 510 and 30 + 90 / 2 = 75. Move
    // the two together.
    text_centered(cr, "BUS", 510, 75, 60, pal::white, Font::black);
  });
  // The bus is split into three parts that overlap by 10 so that no gap shows at the joins: the
  // rear covers 30 to 360, the middle 350 to 680, and the front starts at 670. The stripe uses the
  // same y and height in the rear and the middle so that it lines up across the join.
  s.add(3, [=](cairo_t* cr) {  // rear
    fill(cr, R(30, 110, 330, 410, 50), paint);
    window(cr, 80, 170, 110, 110);
    window(cr, 220, 170, 110, 110);
    fill(cr, R(40, 360, 310, 30, 0), stripe, false);
  });
  s.add(2, [=](cairo_t* cr) {  // middle
    fill(cr, R(350, 110, 330, 410, 20), paint);
    window(cr, 390, 170, 110, 110);
    window(cr, 530, 170, 110, 110);
    fill(cr, R(360, 360, 310, 30, 0), stripe, false);
  });
  s.add(1, [=](cairo_t* cr) {  // front with the big windscreen and a face
    fill(cr, S({670, 110, 900, 110, 970, 260, 980, 520, 670, 520}), paint);
    fill(cr, S({710, 160, 880, 160, 930, 290, 710, 290}), kGlass);
    face(cr, 830, 390, 70, Mood::happy, true);
  });
  s.add(4, [=](cairo_t* cr) { wheel(cr, 220, 520, 100, kTyre, kHub); });
  s.add(5, [=](cairo_t* cr) { wheel(cr, 780, 520, 100, kTyre, kHub); });
  return s;
}

Subject icecream() {
  const Color cone = hex(0xf2b85b), pink = hex(0xff8fb8), mint = hex(0x8be0c6),
              cherry = hex(0xe8313c);
  Subject s;
  s.add(1, [=](cairo_t* cr) {
    const PathFn c = L({120, 560, 570, 560, 345, 990});
    fill(cr, c, cone);
    inside(cr, c, [&] {
      set(cr, darker(cone, 0.25));
      cairo_set_line_width(cr, 10);
      // Nine lines lean each way to form the waffle grid, 90 apart, and one stroke draws them
      // together. For k = 0 they cross between (45, 560) and (645, 1000) and between (645, 560)
      // and (45, 1000). Many ends lie far outside the cone, so the pattern depends on being drawn
      // through inside.
      for (int k = -4; k <= 4; ++k) {
        cairo_move_to(cr, 345 + k * 90 - 300, 560);
        cairo_line_to(cr, 345 + k * 90 + 300, 1000);
        cairo_move_to(cr, 345 + k * 90 + 300, 560);
        cairo_line_to(cr, 345 + k * 90 - 300, 1000);
      }
      cairo_stroke(cr);
    });
  });
  s.add(2, [=](cairo_t* cr) {
    fill(cr, S({80, 560, 100, 420, 345, 330, 590, 420, 610, 560, 500, 610, 345, 580, 190, 610}),
         pink);
    face(cr, 345, 470, 100, Mood::happy, true);
  });
  s.add(3, [=](cairo_t* cr) {
    fill(cr, S({150, 380, 190, 220, 345, 160, 500, 220, 540, 380, 420, 350, 345, 400, 270, 350}),
         mint);
    // As the first entry names std::pair, the bare braces after it can take the same type.
    for (auto [x, y] : {std::pair{260.0, 260.0}, {420.0, 240.0}, {340.0, 310.0}}) {
      fill(cr, R(x, y, 40, 16, 8), hex(0x6b3f2a), false);
    }
  });
  s.add(4, [=](cairo_t* cr) {
    // The stalk is painted before the cherry, which covers its lower end at (345, 110).
    tube(cr, {345, 110, 370, 50, 420, 20}, 10, hex(0x5cc94a));
    fill(cr, E(345, 130, 62, 58), cherry);
  });
  return s;
}

Subject robot() {
  const Color metal = hex(0x7fb2ff), dark = hex(0x4a6fb5), light = hex(0xfff07a);
  Subject s;
  s.add(2, [=](cairo_t* cr) {  // antenna
    fill(cr, R(375, 60, 30, 120, 12), dark);
    fill(cr, E(390, 50, 40, 40), pal::red);
  });
  // Legs, feet, arms and hands come in pairs mirrored about x = 390. For the legs, 240 to 350 on
  // one side matches 430 to 540 on the other, so opposite edges add up to 780.
  s.add(6, [=](cairo_t* cr) {
    fill(cr, R(240, 700, 110, 260, 30), dark);
    fill(cr, R(210, 920, 170, 70, 30), metal);
  });
  s.add(7, [=](cairo_t* cr) {
    fill(cr, R(430, 700, 110, 260, 30), dark);
    fill(cr, R(400, 920, 170, 70, 30), metal);
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, R(50, 430, 110, 260, 50), dark);
    fill(cr, E(105, 720, 60, 50), metal);
  });
  s.add(5, [=](cairo_t* cr) {
    fill(cr, R(620, 430, 110, 260, 50), dark);
    fill(cr, E(675, 720, 60, 50), metal);
  });
  s.add(3, [=](cairo_t* cr) {
    fill(cr, R(150, 400, 480, 340, 50), metal);
    fill(cr, R(260, 470, 260, 160, 30), hex(0x2f3550));
    // Three lamps at x = 310, 390 and 470 sit on the dark panel; only the middle one, k = 1, takes
    // the light colour.
    for (int k = 0; k < 3; ++k)
      fill(cr, E(310 + k * 80, 550, 26, 26), k == 1 ? light : hex(0x6cf0a0), false);
  });
  s.add(1, [=](cairo_t* cr) {
    fill(cr, R(200, 170, 380, 240, 60), metal);
    for (double x : {300.0, 480.0}) {
      fill(cr, E(x, 270, 55, 55), pal::white);
      // The pupil is shifted by 5 to the right and down in both eyes, so they look the same way.
      fill(cr, E(x + 5, 275, 28, 28), pal::ink, false);
    }
    smile(cr, 330, 350, 450, 350, 30, 12);
    cheek(cr, 250, 340, 26);
    cheek(cr, 530, 340, 26);
  });
  return s;
}

Subject tractor() {
  const Color paint = hex(0x3fbf5a), trim = hex(0xffd23b);
  Subject s;
  s.add(5, [=](cairo_t* cr) {  // exhaust pipe
    fill(cr, R(640, 140, 46, 220, 20), hex(0x5a5a66));
    fill(cr, E(663, 100, 52, 36), hex(0xdddddd));
  });
  s.add(1, [=](cairo_t* cr) {  // cabin
    fill(cr, R(100, 60, 360, 40, 20), darker(paint, 0.2));
    fill(cr, R(130, 90, 300, 330, 24), paint);
    window(cr, 180, 140, 200, 170);
  });
  s.add(2, [=](cairo_t* cr) {  // engine hood
    fill(cr, R(430, 300, 440, 200, 40), paint);
    face(cr, 720, 380, 70, Mood::happy, true);
  });
  s.add(7, [=](cairo_t* cr) {  // grille and light
    fill(cr, R(860, 320, 100, 170, 30), trim);
    fill(cr, E(910, 360, 30, 30), pal::white);
  });
  // The mudguard shares x = 260 with the big wheel added next, so a move of that wheel has to
  // include it.
  s.add(6, [=](cairo_t* cr) {
    fill(cr, S({60, 420, 260, 330, 460, 420, 460, 480, 60, 480}), darker(paint, 0.15));
  });
  s.add(3, [=](cairo_t* cr) { wheel(cr, 260, 600, 180, kTyre, trim); });
  s.add(4, [=](cairo_t* cr) { wheel(cr, 780, 640, 120, kTyre, trim); });
  return s;
}

Subject sailboat() {
  const Color hull = hex(0xe8413c), sail = hex(0xfdfbf5), jib = hex(0xffd23b), sea = hex(0x4fb3f0);
  Subject s;
  s.add(2, [=](cairo_t* cr) { fill(cr, R(450, 70, 36, 700, 16), hex(0x8a5426)); });  // mast
  // The flag starts at x = 486, the right edge of the mast (450 + 36). The main sail stops 10
  // short of the mast on the left and the jib begins 14 beyond it on the right, so moving the mast
  // means moving these three as well.
  s.add(5, [=](cairo_t* cr) {
    fill(cr, S({486, 60, 640, 80, 600, 120, 640, 160, 486, 150}), hex(0x3fbf5a));
  });
  s.add(3, [=](cairo_t* cr) {  // main sail
    fill(cr, S({440, 110, 300, 360, 110, 660, 440, 680}), sail);
    fill(cr, R(250, 470, 160, 40, 20), hex(0x4fb3f0), false);
  });
  s.add(4, [=](cairo_t* cr) { fill(cr, S({500, 170, 700, 420, 820, 650, 500, 660}), jib); });
  s.add(1, [=](cairo_t* cr) {  // hull
    fill(cr, S({60, 700, 880, 700, 760, 880, 180, 880}), hull);
    // The portholes are 140 apart around x = 470, the middle of the hull, which runs from 60 to
    // 880.
    for (double x : {330.0, 470.0, 610.0}) fill(cr, E(x, 780, 32, 32), pal::white);
  });
  s.add(6, [=](cairo_t* cr) {  // waves
    cairo_new_path(cr);
    // Builds only the outline of the water, and the fill call below paints it. It captures nothing
    // and draws on the context it is given.
    const PathFn w = [](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, 0, 870);
      // Each curve starts where the last one ended, so the step in x must equal the curve's width
      // of 153. Six of them reach 918, just short of the 920 used for the lower right corner;
      // change the count or width together with that corner. With control points 50 above the
      // ends, a crest rises by three quarters of that, to y = 832.5.
      for (int k = 0; k < 6; ++k) {
        const double x = k * 153;
        cairo_curve_to(c, x + 40, 820, x + 110, 820, x + 153, 870);
      }
      cairo_line_to(c, 920, 990);
      cairo_line_to(c, 0, 990);
      cairo_close_path(c);
    };
    fill(cr, w, sea);
  });
  return s;
}

Subject firetruck() {
  const Color paint = hex(0xe8313c), trim = hex(0xc9ced8), siren = hex(0x4fb3ff);
  Subject s;
  s.add(3, [=](cairo_t* cr) {  // ladder, on its dark board
    // The dark board is painted first and shows between the rails, which lie along its top and
    // bottom edges (150 to 186 and 230 to 266).
    fill(cr, R(80, 150, 560, 116, 14), darker(trim, 0.35));
    fill(cr, R(80, 150, 560, 36, 14), trim);
    fill(cr, R(80, 230, 560, 36, 14), trim);
    // Seven rungs start at x = 110 and end with one from 590 to 612, inside the board's right edge
    // at 640. They run from y = 160 to 260, so both ends land on a rail.
    for (int k = 0; k < 7; ++k) fill(cr, R(110 + k * 80, 160, 22, 100, 8), trim);
  });
  s.add(6, [=](cairo_t* cr) {
    fill(cr, R(760, 120, 110, 80, 30), siren);
    fill(cr, E(790, 150, 16, 14), pal::white, false);
  });
  s.add(2, [=](cairo_t* cr) {  // rear body with lockers
    fill(cr, R(40, 280, 640, 260, 36), paint);
    // The doors start at x = 90, 280 and 470. The knobs in the next loop use the same step of 190
    // and sit at each door's centre, 90 + 75 = 165 and 320 + 75 = 395, so a change of door size or
    // spacing affects both loops.
    for (int k = 0; k < 3; ++k)
      fill(cr, R(90 + k * 190, 320, 150, 150, 20), darker(paint, 0.15), false);
    for (int k = 0; k < 3; ++k) fill(cr, E(165 + k * 190, 395, 20, 20), trim, false);
  });
  s.add(1, [=](cairo_t* cr) {  // cab
    // The cab begins at 670 while the rear body ends at 680, an overlap of 10 that closes the
    // join.
    fill(cr, S({670, 190, 900, 190, 960, 330, 960, 540, 670, 540}), paint);
    fill(cr, S({710, 230, 880, 230, 920, 340, 710, 340}), kGlass);
    face(cr, 835, 430, 62, Mood::happy, true);
  });
  s.add(7, [=](cairo_t* cr) {
    fill(cr, R(900, 470, 90, 90, 30), trim);
    fill(cr, E(945, 505, 24, 24), hex(0xfff07a));
  });
  s.add(5, [=](cairo_t* cr) { wheel(cr, 230, 540, 105, kTyre, kHub); });
  s.add(4, [=](cairo_t* cr) { wheel(cr, 780, 540, 105, kTyre, kHub); });
  return s;
}

}  // namespace

// Calls add once for each picture, in the order listed, before returning. The builders are local
// to this file, so a new one stays unreachable from elsewhere until it is given a line here. Each
// plain function converts to std::function<Subject()>, which requires it to take no arguments and
// return a Subject.
void add_thing_subjects(std::function<void(const std::string&, std::function<Subject()>)> add) {
  add("apple", apple);
  add("train", train);
  add("rocket", rocket);
  add("car", car);
  add("bus", bus);
  add("icecream", icecream);
  add("robot", robot);
  add("tractor", tractor);
  add("sailboat", sailboat);
  add("firetruck", firetruck);
}

}  // namespace themegen
