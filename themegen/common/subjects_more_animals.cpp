// Puzzle pictures: pets, birds, small creatures and the farm's cow.
#include <cmath>

#include "themegen/common/subjects.h"

namespace themegen {

using namespace kit;

namespace {

// Builds ten creature pictures as vector drawings and registers them by name. A builder picks its
// palette, makes a Subject, hands it numbered drawing lambdas through add and returns it; the
// registration function at the end passes the builders on without running them. The numbers within
// a picture run from 1 with no gaps or repeats, but they do not follow the order of the calls: the
// cat's tail is number 3 and comes first, its head is number 1 and comes fifth. Lambdas given to
// add capture by copy, so they keep their colours after the builder's locals are gone.
Subject cat() {
  const Color fur = hex(0xf59b42), pale = hex(0xffe2bd), stripe = hex(0xd0702a);
  Subject s;
  s.add(3, [=](cairo_t* cr) {
    tube(cr, {660, 880, 740, 820, 790, 740, 820, 650}, 60, fur);
  });  // tail
  s.add(2, [=](cairo_t* cr) {
    const PathFn body =
        S({460, 430, 640, 520, 700, 760, 640, 940, 460, 970, 280, 940, 220, 760, 280, 520});
    fill(cr, body, fur);
    fill(cr, E(460, 760, 120, 150), pale, false);
    // The stripes are drawn through inside, together with the body path, so that they belong to
    // the body shape. This inner lambda captures by reference and may therefore run only while the
    // enclosing lambda is still active.
    inside(cr, body, [&] {
      // Each pass draws one pair of stripes, mirrored about x = 460: the outer ends are 230 away
      // (230 and 690), the inner ends 150 away (310 and 610) and 20 lower. If the body moves
      // sideways, these four x values must move with it.
      for (double y : {560.0, 640.0}) {
        set(cr, stripe);
        cairo_set_line_width(cr, 22);
        cairo_move_to(cr, 230, y);
        cairo_line_to(cr, 310, y + 20);
        cairo_move_to(cr, 690, y);
        cairo_line_to(cr, 610, y + 20);
        cairo_stroke(cr);
      }
    });
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, R(320, 760, 110, 230, 55), fur);
    fill(cr, E(375, 960, 60, 36), pale, false);
  });
  s.add(5, [=](cairo_t* cr) {
    fill(cr, R(490, 760, 110, 230, 55), fur);
    fill(cr, E(545, 960, 60, 36), pale, false);
  });
  s.add(1, [=](cairo_t* cr) {  // head
    fill(cr, L({250, 200, 270, 20, 400, 130}), fur);
    fill(cr, L({670, 200, 650, 20, 520, 130}), fur);
    fill(cr, L({285, 170, 290, 80, 360, 140}), hex(0xf7a6b9), false);
    fill(cr, L({635, 170, 630, 80, 560, 140}), hex(0xf7a6b9), false);
    fill(cr, E(460, 290, 230, 190), fur);
    fill(cr, E(460, 370, 100, 70), pale, false);
    face(cr, 460, 270, 150, Mood::happy, true);
    fill(cr, S({440, 325, 480, 325, 460, 350}), hex(0xe0607a), false);
    set(cr, darker(fur, 0.5));
    cairo_set_line_width(cr, 6);
    // Four whiskers are collected as separate sub-paths and drawn by the single stroke after the
    // loops. They fan out because the row step is 24 at the muzzle but 40 at the tip: on the
    // right, k = 0 runs from (570, 350) to (690, 335) and k = 1 from (570, 374) to (690, 375).
    for (int sgn : {-1, 1}) {
      for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, 460 + sgn * 110, 350 + k * 24);
        cairo_line_to(cr, 460 + sgn * 230, 335 + k * 40);
      }
    }
    cairo_stroke(cr);
  });
  s.add(6, [=](cairo_t* cr) {  // ball of yarn
    const PathFn ball = E(130, 880, 110, 110);
    fill(cr, ball, hex(0x6fa8ff));
    inside(cr, ball, [&] {
      set(cr, hex(0x3e74d8));
      cairo_set_line_width(cr, 10);
      // Five strands, 40 apart, share one S-bend shifted down by k * 40. For k = -2 the strand
      // starts at (30, 800), is pulled up towards 740, then down towards 860, and ends at (240,
      // 790).
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, 30, 880 + k * 40);
        cairo_curve_to(cr, 100, 820 + k * 40, 160, 940 + k * 40, 240, 870 + k * 40);
      }
      cairo_stroke(cr);
    });
  });
  return s;
}

Subject duck() {
  const Color feather = hex(0xffd93b), beak = hex(0xff8c1a), wing = hex(0xf5c020);
  Subject s;
  s.add(6, [=](cairo_t* cr) {  // feet, side by side
    // The foot points reach 80 to either side of x while the two x values are only 90 apart, so
    // the feet overlap between 450 and 520 and the second is painted over the first. The shank is
    // painted before its foot, which then covers its lower end.
    for (double x : {440.0, 530.0}) {
      fill(cr, R(x - 14, 840, 28, 70, 12), beak);
      fill(cr, S({x - 80, 940, x, 890, x + 80, 940, x + 60, 965, x - 60, 965}), beak);
    }
  });
  s.add(5, [=](cairo_t* cr) {
    fill(cr, S({180, 560, 40, 420, 60, 600, 200, 700}), feather);
  });  // tail
  s.add(3, [=](cairo_t* cr) {
    fill(cr, S({160, 620, 300, 480, 560, 470, 760, 560, 780, 720, 620, 860, 350, 870, 190, 780}),
         feather);
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, S({300, 600, 460, 560, 600, 620, 560, 720, 400, 740, 300, 690}), wing);
  });
  s.add(1, [=](cairo_t* cr) {  // head
    fill(cr, E(700, 280, 210, 200), feather);
    eye(cr, 700, 230, 40);
    cheek(cr, 660, 340, 36);
  });
  // The beak has its own number, so it is a part separate from the head even though the two touch;
  // the mouth line is painted after the beak because it lies on top of it.
  s.add(2, [=](cairo_t* cr) {  // beak
    fill(cr, S({840, 280, 990, 300, 990, 350, 850, 380}), beak);
    smile(cr, 860, 335, 980, 330, 6, 6);
  });
  return s;
}

Subject frog() {
  const Color skin = hex(0x5cc94a), belly = hex(0xd5f08a);
  Subject s;
  s.add(3, [=](cairo_t* cr) {
    fill(cr, S({260, 560, 80, 640, 40, 800, 160, 860, 320, 840, 330, 700}), skin);
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, S({740, 560, 920, 640, 960, 800, 840, 860, 680, 840, 670, 700}), skin);
  });
  s.add(2, [=](cairo_t* cr) { fill(cr, E(500, 620, 260, 230), skin); });
  s.add(5, [=](cairo_t* cr) {  // tummy and front legs
    fill(cr, E(500, 660, 170, 160), belly);
    // The legs stand 120 to either side of the tummy's x of 500 and are painted after it. They use
    // slightly darker shades of the skin, 0.05 for the leg and 0.1 for the foot, because plain
    // skin colour would blend into the body behind them.
    for (double x : {380.0, 620.0}) {
      fill(cr, R(x - 40, 620, 80, 220, 40), darker(skin, 0.05));
      fill(cr, S({x - 70, 850, x, 815, x + 70, 850, x, 870}), darker(skin, 0.1));
    }
  });
  s.add(1, [=](cairo_t* cr) {  // head with big eyes on top
    fill(cr, E(500, 330, 300, 170), skin);
    // Each eye sits on a bump in skin colour with the same centre, so the bump has to be painted
    // first or it would hide the eye. The centres lie 160 to either side of x = 500.
    for (double x : {340.0, 660.0}) {
      fill(cr, E(x, 160, 110, 110), skin);
      eye(cr, x, 160, 70);
    }
    smile(cr, 360, 370, 640, 370, 60, 12);
    cheek(cr, 300, 360, 40);
    cheek(cr, 700, 360, 40);
  });
  return s;
}

Subject owl() {
  const Color plume = hex(0x9a6fd0), belly = hex(0xe9dcff), wing = hex(0x7b4fb8),
              beak = hex(0xffb020);
  Subject s;
  s.add(6, [=](cairo_t* cr) {  // branch
    fill(cr, R(20, 880, 810, 80, 40), hex(0x8d5a33));
    fill(cr, E(740, 860, 50, 26, -30), hex(0x6cc24a));
  });
  s.add(2, [=](cairo_t* cr) { fill(cr, E(425, 620, 250, 290), plume); });
  s.add(3, [=](cairo_t* cr) {
    fill(cr, S({200, 500, 120, 640, 140, 820, 230, 760, 260, 600}), wing);
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, S({650, 500, 730, 640, 710, 820, 620, 760, 590, 600}), wing);
  });
  s.add(5, [=](cairo_t* cr) {  // tummy and feet
    // The feet are painted before the tummy, which then covers their upper edge where the two
    // overlap.
    for (double x : {340.0, 510.0})
      fill(cr, S({x - 50, 900, x - 30, 860, x + 30, 860, x + 50, 900, x, 915}), beak);
    fill(cr, E(425, 660, 170, 220), belly);
    // A three by three grid of small arcs stands for the feathers, reusing smile as a plain curve.
    // Columns are 80 apart around x = 425 and rows 80 apart from y = 560, so r = 0, c = -1 gives
    // an arc from (320, 560) to (370, 560).
    for (int r = 0; r < 3; ++r) {
      for (int c = -1; c <= 1; ++c) {
        smile(cr, 425 + c * 80 - 25, 560 + r * 80, 425 + c * 80 + 25, 560 + r * 80, 16, 7);
      }
    }
  });
  s.add(1, [=](cairo_t* cr) {  // head with tufts and big eyes
    fill(cr, L({200, 180, 220, 20, 330, 120}), plume);
    fill(cr, L({650, 180, 630, 20, 520, 120}), plume);
    fill(cr, E(425, 260, 250, 200), plume);
    // The pale disc goes down before the eye that shares its centre. Both eyes are 95 from the
    // head's x of 425.
    for (double x : {330.0, 520.0}) {
      fill(cr, E(x, 250, 90, 90), lighter(plume, 0.6), false);
      eye(cr, x, 250, 60);
    }
    fill(cr, S({400, 300, 450, 300, 425, 370}), beak);
  });
  return s;
}

Subject rabbit() {
  const Color fur = hex(0xf1eef6), inner = hex(0xf7a6c4), carrot = hex(0xff8a1f);
  Subject s;
  s.add(2, [=](cairo_t* cr) {
    fill(cr, E(290, 180, 70, 190, -8), fur);
    fill(cr, E(290, 190, 35, 140, -8), inner, false);
  });
  // Mirror image of the other ear about x = 400: 290 becomes 510 and the final argument changes
  // from -8 to 8. Change both ears together to keep the head symmetrical.
  s.add(3, [=](cairo_t* cr) {
    fill(cr, E(510, 180, 70, 190, 8), fur);
    fill(cr, E(510, 190, 35, 140, 8), inner, false);
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, E(400, 700, 230, 230), fur);
    fill(cr, E(400, 740, 140, 150), hex(0xfff8fb), false);
  });
  s.add(5, [=](cairo_t* cr) {
    for (double x : {270.0, 530.0}) fill(cr, E(x, 920, 110, 60), fur);
  });
  s.add(1, [=](cairo_t* cr) {
    fill(cr, E(400, 420, 200, 170), fur);
    face(cr, 400, 400, 130, Mood::happy, true);
    fill(cr, E(400, 455, 20, 14), inner, false);
    // The teeth are placed 15 to either side of the head's x of 400. With a width of 24 they cover
    // 373 to 397 and 403 to 427, which leaves a gap of 6.
    for (double x : {385.0, 415.0}) fill(cr, R(x - 12, 505, 24, 30, 6), pal::white, false);
  });
  s.add(6, [=](cairo_t* cr) {  // carrot held in front
    fill(cr, S({640, 580, 720, 540, 760, 600, 680, 860}), carrot);
    // Three leaves fan out from one formula, with a used both as the sideways offset and as the
    // final argument. For a = -30 the position is (711, 511), for 0 it is (735, 520) and for 30 it
    // is (759, 511). The values are doubles, so std::abs resolves to the floating-point overload
    // from cmath.
    for (double a : {-30.0, 0.0, 30.0})
      fill(cr, E(735 + a * 0.8, 520 - std::abs(a) * 0.3, 22, 55, a), hex(0x5cc94a));
    set(cr, darker(carrot, 0.35));
    cairo_set_line_width(cr, 7);
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, 680 + k * 12, 620 + k * 70);
      cairo_line_to(cr, 720 + k * 8, 610 + k * 70);
    }
    cairo_stroke(cr);
  });
  return s;
}

Subject dog() {
  const Color coat = hex(0xe0a35a), ear = hex(0x8a5426), pale = hex(0xfbe2bc);
  Subject s;
  s.add(6, [=](cairo_t* cr) { tube(cr, {210, 380, 140, 320, 120, 220, 150, 160}, 44, coat); });
  // In the four leg calls of this picture the y value and the length add up to 750 (460 + 290, 470
  // + 280). Change the two together, or the feet no longer share one ground line. The darker coat
  // sets one leg of each pair apart from the other.
  s.add(5, [=](cairo_t* cr) {
    leg(cr, 230, 460, 90, 290, darker(coat, 0.08), pale);
    leg(cr, 330, 470, 90, 280, coat, pale);
  });
  s.add(4, [=](cairo_t* cr) {
    leg(cr, 560, 470, 90, 280, darker(coat, 0.08), pale);
    leg(cr, 660, 460, 90, 290, coat, pale);
  });
  s.add(3, [=](cairo_t* cr) {
    fill(cr, E(460, 420, 280, 140), coat);
    fill(cr, R(600, 300, 100, 40, 18), pal::red, false);
  });
  s.add(1, [=](cairo_t* cr) {  // head
    fill(cr, E(760, 260, 170, 160), coat);
    fill(cr, E(880, 320, 100, 70), pale);
    fill(cr, E(960, 295, 30, 24), pal::ink, false);
    eye(cr, 760, 220, 32);
    eye(cr, 860, 215, 28);
    smile(cr, 860, 360, 940, 350, 18);
    fill(cr, E(905, 385, 22, 30), hex(0xf06a86));
  });
  s.add(2, [=](cairo_t* cr) {
    fill(cr, S({640, 170, 720, 140, 700, 300, 640, 380, 600, 280}), ear);
  });
  return s;
}

// The hide is white, so the body and head go through blob_outline, which takes a separate line
// colour and the width kLine. The tail, ears and legs use the ordinary helpers. As with the dog, y
// plus length is the same for each leg, here 730.
Subject cow() {
  const Color hide = hex(0xffffff), spot = hex(0x3a3440), muzzle = hex(0xf7b2c4),
              horn = hex(0xf0dca0);
  Subject s;
  s.add(5, [=](cairo_t* cr) {
    tube(cr, {190, 330, 120, 400, 100, 520}, 22, hide);
    fill(cr, E(98, 550, 28, 40), spot);
  });
  s.add(4, [=](cairo_t* cr) {
    leg(cr, 240, 470, 90, 260, darker(hide, 0.1), spot);
    leg(cr, 340, 480, 90, 250, hide, spot);
  });
  s.add(3, [=](cairo_t* cr) {
    leg(cr, 580, 480, 90, 250, darker(hide, 0.1), spot);
    leg(cr, 680, 470, 90, 260, hide, spot);
  });
  s.add(6, [=](cairo_t* cr) {  // udder
    fill(cr, E(430, 560, 80, 50), muzzle);
    for (double x : {395.0, 430.0, 465.0}) fill(cr, R(x - 10, 590, 20, 40, 10), muzzle);
  });
  s.add(2, [=](cairo_t* cr) {
    const PathFn body = E(470, 400, 300, 170);
    blob_outline(cr, body, hide, hex(0x5a5360), kLine);
    inside(cr, body, [&] {
      // Only the first entry names std::tuple; the bare braces after it take their element type
      // from there, so at least one entry has to keep the name.
      for (auto [x, y, r] :
           {std::tuple{330.0, 340.0, 70.0}, {520.0, 450.0, 80.0}, {650.0, 320.0, 55.0}}) {
        // The path function is called directly on the context and filled with plain cairo_fill
        // instead of the fill helper. The fourth argument is 0.8 of r, so the spots get 56, 64 and
        // 44. cairo_fill also clears the path, which keeps one spot from being filled again with
        // the next.
        E(x, y, r, r * 0.8, 20)(cr);
        set(cr, spot);
        cairo_fill(cr);
      }
    });
  });
  s.add(1, [=](cairo_t* cr) {  // head
    // Horns and ears are painted before the head so that the head covers their inner ends. The
    // nostrils, in turn, need the muzzle beneath them.
    fill(cr, S({720, 160, 700, 90, 760, 120}), horn);
    fill(cr, S({900, 160, 920, 90, 860, 120}), horn);
    fill(cr, E(690, 200, 60, 30, -20), hide);
    fill(cr, E(930, 200, 60, 30, 20), hide);
    blob_outline(cr, E(810, 280, 140, 150), hide, hex(0x5a5360), kLine);
    fill(cr, E(810, 380, 120, 75), muzzle);
    fill(cr, E(775, 380, 14, 18), darker(muzzle, 0.4), false);
    fill(cr, E(845, 380, 14, 18), darker(muzzle, 0.4), false);
    eye(cr, 760, 260, 30);
    eye(cr, 860, 260, 30);
    smile(cr, 780, 420, 840, 420, 14, 7);
  });
  return s;
}

Subject penguin() {
  const Color back = hex(0x2f3550), belly = hex(0xffffff), beak = hex(0xffa41c),
              scarf = hex(0xff4d5a);
  Subject s;
  s.add(5, [=](cairo_t* cr) {
    for (double x : {300.0, 470.0}) fill(cr, E(x, 950, 90, 40), beak);
  });
  s.add(3, [=](cairo_t* cr) {
    fill(cr, S({170, 450, 60, 600, 50, 760, 120, 740, 200, 600}), back);
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, S({600, 450, 710, 600, 720, 760, 650, 740, 570, 600}), back);
  });
  // The white belly is laid over the back colour, leaving a dark rim 70 wide at each side: the two
  // shapes share x = 385 and use 230 and 160 for their half widths.
  s.add(2, [=](cairo_t* cr) {
    fill(cr, E(385, 650, 230, 300), back);
    fill(cr, E(385, 690, 160, 240), belly, false);
  });
  s.add(1, [=](cairo_t* cr) {
    fill(cr, E(385, 230, 200, 190), back);
    fill(cr, S({260, 250, 320, 160, 385, 200, 450, 160, 510, 250, 470, 350, 385, 370, 300, 350}),
         belly, false);
    eye(cr, 330, 240, 30);
    eye(cr, 440, 240, 30);
    fill(cr, S({350, 290, 420, 290, 385, 340}), beak);
    cheek(cr, 300, 310, 26);
    cheek(cr, 470, 310, 26);
  });
  s.add(6, [=](cairo_t* cr) {  // scarf
    fill(cr, R(200, 380, 370, 70, 35), scarf);
    fill(cr, R(450, 420, 70, 180, 30), darker(scarf, 0.1));
  });
  return s;
}

Subject butterfly() {
  const Color up = hex(0xff6fae), low = hex(0x9b6cff), body = hex(0x4a3a5a), dot = hex(0xfff07a);
  Subject s;
  // Paints one wing and its dot, so that the four wing parts differ only in outline, colour and
  // dot position. The helper holds its own copy of dot, and the lambdas below copy the helper
  // itself, so nothing refers back to this function's locals.
  auto wing = [=](cairo_t* cr, const PathFn& p, Color c, double dx, double dy) {
    fill(cr, p, c);
    fill(cr, E(dx, dy, 50, 50), dot, false);
  };
  s.add(2, [=](cairo_t* cr) {
    wing(cr, S({480, 360, 300, 80, 80, 60, 40, 250, 200, 400}), up, 220, 220);
  });
  // The right wings are the left ones mirrored about x = 500, so each x becomes 1000 - x: 480
  // turns into 520, 300 into 700, and the dot at 220 into 780. The lower pair follows the same
  // rule.
  s.add(3, [=](cairo_t* cr) {
    wing(cr, S({520, 360, 700, 80, 920, 60, 960, 250, 800, 400}), up, 780, 220);
  });
  s.add(4, [=](cairo_t* cr) {
    wing(cr, S({480, 420, 260, 420, 140, 600, 280, 740, 440, 640}), low, 290, 580);
  });
  s.add(5, [=](cairo_t* cr) {
    wing(cr, S({520, 420, 740, 420, 860, 600, 720, 740, 560, 640}), low, 710, 580);
  });
  // The feelers come first so that the head, painted later, covers their lower ends. The face has
  // to stay last.
  s.add(1, [=](cairo_t* cr) {
    tube(cr, {480, 200, 440, 90, 400, 40}, 12, body);
    tube(cr, {520, 200, 560, 90, 600, 40}, 12, body);
    fill(cr, E(400, 40, 22, 22), body);
    fill(cr, E(600, 40, 22, 22), body);
    fill(cr, E(500, 470, 50, 250), body);
    fill(cr, E(500, 230, 75, 70), body);
    face(cr, 500, 220, 60, Mood::happy, true);
  });
  return s;
}

Subject caterpillar() {
  const Color a = hex(0x7ed957), b = hex(0x4fbf3a), head = hex(0x9be36b);
  Subject s;
  // Segment centres are 120 apart and alternate between y = 380 and y = 330, which gives the wavy
  // back. Both arrays and the loop bound must keep the same length.
  const double xs[6] = {110, 230, 350, 470, 590, 710};
  const double ys[6] = {380, 330, 380, 330, 380, 330};
  for (int i = 0; i < 6; ++i) {
    // The numbers here are 2 to 7, leaving 1 for the head. The copy capture takes both arrays and
    // the current i, so each lambda keeps its own segment index after the loop has moved on; a
    // reference would dangle.
    s.add(i + 2, [=](cairo_t* cr) {
      // The legs are painted before the segment, which then hides their tops. Segment 0 has its
      // legs at x = 70 and 140, starting at y = 450.
      for (double dx : {-40.0, 30.0})
        fill(cr, R(xs[i] + dx, ys[i] + 70, 24, 80, 12), hex(0x3a8a2a));
      // Even indexes use a and odd ones b, so neighbouring segments differ in colour where they
      // overlap.
      fill(cr, E(xs[i], ys[i], 95, 95), i % 2 ? b : a);
      fill(cr, E(xs[i] - 25, ys[i] - 35, 16, 16), hex(0xfff07a), false);
    });
  }
  s.add(1, [=](cairo_t* cr) {  // head with feelers
    tube(cr, {820, 190, 800, 100, 760, 60}, 12, pal::ink);
    tube(cr, {880, 190, 910, 100, 950, 60}, 12, pal::ink);
    fill(cr, E(760, 60, 24, 24), pal::red);
    fill(cr, E(950, 60, 24, 24), pal::red);
    fill(cr, E(850, 300, 140, 130), head);
    face(cr, 850, 280, 110, Mood::grin, true);
  });
  return s;
}

}  // namespace

// Passes each name with its builder function, not a finished Subject, so a picture is built only
// when the receiver calls that builder, and anew on each call. The builders have internal linkage,
// which makes this list their way out of the file: a new animal needs an entry here. An empty add
// throws std::bad_function_call at the first entry.
void add_more_animal_subjects(
    std::function<void(const std::string&, std::function<Subject()>)> add) {
  add("cat", cat);
  add("duck", duck);
  add("frog", frog);
  add("owl", owl);
  add("rabbit", rabbit);
  add("dog", dog);
  add("cow", cow);
  add("penguin", penguin);
  add("butterfly", butterfly);
  add("caterpillar", caterpillar);
}

}  // namespace themegen
