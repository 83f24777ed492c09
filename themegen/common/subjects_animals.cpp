// Puzzle pictures: the wild and farm animals of the first puzzles.
#include <cmath>

#include "themegen/common/subjects.h"

namespace themegen {

using namespace kit;

namespace {

const Color kLion = hex(0xf5b83d), kMane = hex(0xd9742b), kNose = hex(0x7a3b2e);

// Parts are painted in the order they are added, which is separate from their piece number: tail
// and legs come first so that the body hides their upper ends, and the head goes on top. Changing
// the order changes what covers what; changing a number changes which piece a part belongs to.
Subject lion() {
  Subject s;
  s.add(1, [](cairo_t* cr) {  // tail
    tube(cr, {250, 420, 150, 380, 90, 260, 70, 170}, 34, kLion);
    fill(cr, S({70, 90, 120, 130, 110, 200, 60, 220, 20, 170, 30, 110}), kMane);
  });
  s.add(3, [](cairo_t* cr) {  // back legs
    // The first leg of a pair is darker and starts at another height, but both end on the same
    // ground line: 470 + 230 and 480 + 220 are both 700. Keep the sums equal when moving a leg.
    leg(cr, 250, 470, 90, 230, darker(kLion, 0.08), kMane);
    leg(cr, 360, 480, 90, 220, kLion, kMane);
  });
  s.add(4, [](cairo_t* cr) {  // front legs
    leg(cr, 560, 480, 90, 220, darker(kLion, 0.08), kMane);
    leg(cr, 660, 470, 90, 230, kLion, kMane);
  });
  s.add(2, [](cairo_t* cr) {  // body
    fill(cr, E(490, 420, 290, 150), kLion);
    fill(cr, E(500, 480, 170, 70), lighter(kLion, 0.4), false);
  });
  s.add(5, [](cairo_t* cr) {  // head with mane
    std::vector<double> mane;
    // Fourteen points alternate between radius 215 and 180, giving seven tufts. The number must
    // stay even, or two long points would meet where the curve closes.
    for (int i = 0; i < 14; ++i) {
      const double a = i * 2 * M_PI / 14;
      const double r = (i % 2 == 0) ? 215 : 180;
      mane.push_back(770 + r * std::cos(a));
      mane.push_back(270 + r * std::sin(a));
    }
    fill(cr, S(mane), kMane);
    // The ears come after the mane and before the head, so they stand out against the mane while
    // the head covers their lower edges.
    fill(cr, E(690, 130, 45, 45), kLion);
    fill(cr, E(850, 130, 45, 45), kLion);
    fill(cr, E(770, 280, 140, 135), kLion);
    fill(cr, E(770, 350, 80, 55), lighter(kLion, 0.5), false);
    face(cr, 770, 250, 110, Mood::happy, true);
    fill(cr, S({745, 315, 795, 315, 770, 345}), kNose, false);
  });
  return s;
}

Subject teddy() {
  const Color fur = hex(0xb9773f), pale = hex(0xf1d1a5);
  Subject s;
  // The closures run after this function has returned, so they must capture the colours by value.
  // The same holds for the other subjects with local colours or shapes.
  s.add(5, [=](cairo_t* cr) {  // legs
    for (double x : {270.0, 560.0}) {
      fill(cr, E(x, 850, 140, 120), fur);
      fill(cr, E(x, 870, 75, 65), pale, false);
    }
  });
  s.add(2, [=](cairo_t* cr) {  // body
    fill(cr, E(415, 640, 240, 250), fur);
    fill(cr, E(415, 680, 150, 165), pale, false);
    fill(cr, S({330, 420, 415, 455, 500, 420, 480, 480, 415, 470, 350, 480}), pal::red);
  });
  // The bear is symmetric about x = 415: the arms at 170 and 660, tilted by 25 degrees to either
  // side, the ears at 225 and 605 and the legs at 270 and 560 all average to it. Move both sides
  // together.
  s.add(3, [=](cairo_t* cr) { fill(cr, E(170, 580, 85, 150, 25), fur); });
  s.add(4, [=](cairo_t* cr) { fill(cr, E(660, 580, 85, 150, -25), fur); });
  s.add(1, [=](cairo_t* cr) {  // head
    for (double x : {225.0, 605.0}) {
      fill(cr, E(x, 120, 90, 90), fur);
      fill(cr, E(x, 125, 50, 50), pale, false);
    }
    fill(cr, E(415, 280, 230, 205), fur);
    fill(cr, E(415, 355, 100, 75), pale, false);
    face(cr, 415, 250, 150, Mood::happy, true);
    fill(cr, E(415, 330, 32, 24), pal::ink, false);
  });
  return s;
}

Subject elephant() {
  const Color skin = hex(0x9fb1d6), inner = hex(0xf3a9c0);
  Subject s;
  s.add(6, [=](cairo_t* cr) {  // tail
    tube(cr, {900, 360, 950, 430, 960, 500}, 20, skin);
    fill(cr, E(962, 520, 22, 34), darker(skin, 0.2));
  });
  s.add(5, [=](cairo_t* cr) {  // back legs
    leg(cr, 690, 500, 110, 270, darker(skin, 0.08), lighter(skin, 0.5));
    leg(cr, 800, 490, 110, 280, skin, lighter(skin, 0.5));
  });
  s.add(4, [=](cairo_t* cr) {  // front legs
    leg(cr, 370, 500, 110, 270, darker(skin, 0.08), lighter(skin, 0.5));
    leg(cr, 480, 490, 110, 280, skin, lighter(skin, 0.5));
  });
  s.add(3, [=](cairo_t* cr) { fill(cr, E(630, 400, 300, 220), skin); });  // body
  s.add(1, [=](cairo_t* cr) {                                             // head and trunk
    // The trunk starts inside the head's ellipse and is drawn before it, so the head covers the
    // round end of the tube and no joint shows.
    tube(cr, {200, 360, 140, 480, 110, 600, 60, 680, 30, 640}, 80, skin);
    fill(cr, E(290, 290, 200, 185), skin);
    eye(cr, 230, 250, 30);
    cheek(cr, 210, 330, 30);
    smile(cr, 240, 390, 310, 380, 25);
  });
  // The ear is a piece of its own and is added last, as it lies over both the head and the body.
  s.add(2, [=](cairo_t* cr) {  // ear
    fill(cr, S({370, 150, 520, 140, 560, 300, 500, 470, 390, 460, 350, 300}), skin);
    fill(cr, S({395, 200, 490, 195, 515, 300, 475, 420, 405, 410, 385, 300}), inner, false);
  });
  return s;
}

Subject fish() {
  const Color body = hex(0xff8a3d), fin = hex(0x3fb7e8), stripe = hex(0xfff1d6);
  // The whole body is one ellipse, from x 120 to 960 and y 100 to 580, which two pieces share;
  // each is cut from it by its own region.
  const PathFn shape = E(540, 340, 420, 240);
  Subject s;
  // Tail and fins come before the body, which then covers the ends where they join it.
  s.add(1, [=](cairo_t* cr) {
    fill(cr, S({200, 340, 60, 160, 20, 200, 90, 340, 20, 480, 60, 520}), fin);
  });
  s.add(4, [=](cairo_t* cr) {
    fill(cr, S({380, 140, 480, 30, 640, 40, 720, 130, 560, 120}), fin);
  });
  s.add(5, [=](cairo_t* cr) { fill(cr, S({480, 540, 560, 650, 660, 640, 640, 560}), fin); });
  s.add(2, [=](cairo_t* cr) {  // back half with stripes
    // The five points from 600, 0 to 600, 700 form the wavy cut and are repeated in the head's
    // region below. Change them in both places, or the two pieces gap or overlap. The other
    // corners only need to lie outside the body.
    const PathFn region = S({0, 0, 600, 0, 660, 200, 600, 340, 660, 480, 600, 700, 0, 700});
    clipped(cr, shape, region, body);
    // Nested calls narrow the clip to the overlap of region and body. The stripes run from y 80 to
    // 600, past the body at both ends, so that its edge trims them. The inner closures may capture
    // by reference because they run at once.
    inside(cr, region, [&] {
      inside(cr, shape, [&] {
        for (double x : {260.0, 420.0}) {
          cairo_move_to(cr, x, 80);
          cairo_curve_to(cr, x + 50, 250, x + 50, 430, x, 600);
          set(cr, stripe);
          cairo_set_line_width(cr, 55);
          cairo_stroke(cr);
        }
      });
    });
  });
  s.add(3, [=](cairo_t* cr) {  // head
    const PathFn region = S({600, 0, 660, 200, 600, 340, 660, 480, 600, 700, 1100, 700, 1100, 0});
    clipped(cr, shape, region, body);
    eye(cr, 820, 280, 48);
    smile(cr, 830, 410, 910, 380, 20);
    cheek(cr, 790, 390, 30);
  });
  return s;
}

Subject giraffe() {
  const Color skin = hex(0xf7c64a), spot = hex(0xc9782f);
  Subject s;
  s.add(6, [=](cairo_t* cr) {
    tube(cr, {110, 630, 70, 720, 60, 800}, 18, skin);
    fill(cr, E(58, 820, 20, 32), spot);
  });
  s.add(5, [=](cairo_t* cr) {
    leg(cr, 130, 690, 58, 300, darker(skin, 0.06), spot);
    leg(cr, 210, 700, 58, 290, skin, spot);
  });
  s.add(4, [=](cairo_t* cr) {
    leg(cr, 390, 700, 58, 290, darker(skin, 0.06), spot);
    leg(cr, 470, 690, 58, 300, skin, spot);
  });
  s.add(3, [=](cairo_t* cr) {
    const PathFn body = E(310, 650, 240, 120);
    fill(cr, body, skin);
    // The spots are painted under a clip of the body, since the one at 130, 700 crosses its edge.
    // The restore lifts the clip again, or it would cut whatever is painted next.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    for (auto [x, y] : {std::pair{200.0, 620.0}, {300.0, 690.0}, {390.0, 610.0}, {130.0, 700.0}}) {
      fill(cr, E(x, y, 40, 32, 20), spot, false);
    }
    cairo_restore(cr);
  });
  s.add(2, [=](cairo_t* cr) {  // neck
    // The neck reaches down to y 620, inside the body, and is painted over it, so the two join
    // without a gap. Its spots are clipped in the same way as the body's.
    const PathFn neck = S({400, 620, 420, 420, 450, 240, 520, 210, 560, 260, 540, 440, 520, 620});
    fill(cr, neck, skin);
    cairo_save(cr);
    neck(cr);
    cairo_clip(cr);
    for (auto [x, y] : {std::pair{470.0, 300.0}, {500.0, 420.0}, {460.0, 530.0}}) {
      fill(cr, E(x, y, 30, 26, 30), spot, false);
    }
    cairo_restore(cr);
  });
  s.add(1, [=](cairo_t* cr) {  // head
    for (double x : {500.0, 560.0}) {
      // Two points make a straight tube, because the missing neighbours are replaced by the end
      // points. The knob is centred a little above the upper end and hides it.
      tube(cr, {x, 130, x - 5, 70}, 16, spot);
      fill(cr, E(x - 5, 60, 20, 20), spot);
    }
    fill(cr, E(440, 140, 50, 22, -20), skin);
    fill(cr, E(545, 170, 90, 75), skin);
    fill(cr, E(590, 205, 45, 35), lighter(skin, 0.5), false);
    eye(cr, 530, 150, 22);
    smile(cr, 560, 220, 610, 210, 14, 7);
  });
  return s;
}

// The turtle fits the fixed boxes of its layout exactly (units = the
// Solution box: 1049 x 730). The shell is cut into its rear, its top and its
// front; the head comes with the near front leg.
Subject turtle() {
  const Color shell = hex(0x43a84a), plate = hex(0x7fcf5a), skin = hex(0xa8dc6e),
              rim = hex(0xf2d27a);
  const PathFn dome = S({40,  480, 46,  330, 110, 150, 250, 40,  390, 36,  500,
                         120, 552, 250, 580, 360, 660, 430, 700, 480, 370, 490});
  // The rear and the top of the shell part along a slant, so that both
  // parts are convex.
  const PathFn top = L({178, -10, 557, -10, 557, 325, 405, 325});
  const PathFn rear = L({-10, -10, 178, -10, 405, 325, 405, 466, -10, 466});
  const PathFn front = L({405, 325, 800, 325, 800, 466, 405, 466});
  Subject s;
  // Nothing is scaled to fit here, so the coordinates must stay inside the box and leave room for
  // the outline: the head ends at 935 + 105 = 1040 of 1049, and the near foot at 700 + 24 = 724 of
  // 730.
  s.exact_frame = true;
  // Draws one region's share of the shell. Every plate is painted for each region and the clips
  // keep what belongs there, so the plate at 430, 290, which crosses all three borders, carries on
  // from piece to piece.
  auto shell_part = [=](cairo_t* cr, const PathFn& region) {
    clipped(cr, dome, region, shell);
    inside(cr, region, [&] {
      inside(cr, dome, [&] {
        const double plates[][2] = {{300, 170}, {150, 300}, {430, 290},
                                    {290, 400}, {60, 430},  {560, 420}};
        for (const auto& p : plates) {
          const double x = p[0], y = p[1];
          fill(cr,
               L({x - 62, y, x - 31, y - 54, x + 31, y - 54, x + 62, y, x + 31, y + 54, x - 31,
                  y + 54}),
               plate, false);
        }
        // The band runs from y 436 to 496, but the rear and front regions stop at 466, so 30 units
        // of it show. It comes after the plates to cover their lower parts.
        fill(cr, R(-20, 436, 760, 60, 0), rim, false);
      });
    });
  };
  s.add(1, [=](cairo_t* cr) {  // tail, back leg and the rear of the shell
    // Tail and back leg go under the shell, which hides where they join it.
    fill(cr, L({70, 418, 10, 440, 70, 450}), skin);
    fill(cr, E(78, 430, 62, 28, 15), skin);
    shell_part(cr, rear);
  });
  s.add(2, [=](cairo_t* cr) { shell_part(cr, top); });
  s.add(3, [=](cairo_t* cr) {  // far front leg and the front of the shell
    fill(cr, R(560, 430, 110, 195, 50), darker(skin, 0.1));
    fill(cr, E(615, 610, 66, 24), darker(skin, 0.2));
    shell_part(cr, front);
  });
  s.add(4, [=](cairo_t* cr) {  // near front leg, neck and head
    fill(cr, R(790, 470, 110, 230, 50), skin);
    fill(cr, E(845, 700, 70, 24), darker(skin, 0.12));
    tube(cr, {762, 455, 820, 420, 880, 370}, 90, skin);
    fill(cr, E(935, 320, 105, 95), skin);
    eye(cr, 955, 290, 30);
    cheek(cr, 995, 360, 26);
    smile(cr, 925, 372, 1005, 352, 18);
  });
  return s;
}

Subject horse() {
  const Color coat = hex(0xb06a3a), mane = hex(0x5b3320), hoof = hex(0x4a3a34);
  Subject s;
  s.add(5, [=](cairo_t* cr) {  // tail
    fill(cr, S({190, 330, 120, 380, 70, 520, 60, 640, 120, 600, 170, 480, 220, 380}), mane);
  });
  s.add(4, [=](cairo_t* cr) {
    leg(cr, 230, 470, 80, 400, darker(coat, 0.08), hoof);
    leg(cr, 330, 480, 80, 390, coat, hoof);
  });
  s.add(3, [=](cairo_t* cr) {
    leg(cr, 560, 480, 80, 390, darker(coat, 0.08), hoof);
    leg(cr, 660, 470, 80, 400, coat, hoof);
  });
  s.add(2, [=](cairo_t* cr) { fill(cr, E(460, 420, 280, 150), coat); });
  s.add(1, [=](cairo_t* cr) {  // neck and head with mane
    // Neck, mane, ear and head are laid over one another in this order: the mane lies on the neck,
    // and the head then covers the mane's front edge and the foot of the ear.
    fill(cr, S({620, 380, 640, 240, 720, 120, 800, 130, 780, 280, 740, 420}), coat);
    fill(cr, S({650, 260, 690, 130, 760, 60, 720, 200, 680, 300}), mane);
    fill(cr, E(760, 60, 25, 45, 15), coat);
    fill(cr, S({730, 110, 860, 120, 960, 190, 960, 260, 880, 280, 760, 230}), coat);
    fill(cr, E(925, 235, 45, 38), lighter(coat, 0.4), false);
    eye(cr, 820, 165, 26);
    smile(cr, 880, 270, 940, 262, 12, 7);
  });
  return s;
}

Subject pig() {
  const Color skin = hex(0xf9a3b8), dark = hex(0xe06f8f);
  Subject s;
  s.add(5, [=](cairo_t* cr) {  // curly tail
    cairo_save(cr);
    // The tail crosses itself. As tube strokes the whole curve dark before it lays any colour, the
    // crossing blends together instead of showing an outline.
    tube(cr, {180, 330, 130, 300, 100, 330, 120, 370, 150, 350, 130, 250}, 22, skin);
    cairo_restore(cr);
  });
  s.add(4, [=](cairo_t* cr) {
    leg(cr, 230, 470, 90, 230, darker(skin, 0.08), dark);
    leg(cr, 340, 480, 90, 220, skin, dark);
  });
  s.add(3, [=](cairo_t* cr) {
    leg(cr, 580, 480, 90, 220, darker(skin, 0.08), dark);
    leg(cr, 680, 470, 90, 230, skin, dark);
  });
  s.add(2, [=](cairo_t* cr) { fill(cr, E(460, 420, 300, 190), skin); });
  s.add(1, [=](cairo_t* cr) {  // head
    // This is the far ear, painted before the head so that the head covers its base. The near one
    // is piece 6 and is added last, to hang in front.
    fill(cr, L({700, 150, 730, 40, 800, 130}), dark);
    fill(cr, E(780, 280, 180, 160), skin);
    fill(cr, E(900, 320, 80, 62), dark);
    // The nostrils sit 20 units to either side of the snout's centre at 900, so they have to move
    // with it.
    fill(cr, E(880, 320, 14, 20), darker(dark, 0.4), false);
    fill(cr, E(920, 320, 14, 20), darker(dark, 0.4), false);
    eye(cr, 760, 230, 30);
    eye(cr, 860, 220, 26);
    cheek(cr, 720, 330, 34);
    smile(cr, 780, 410, 860, 400, 22);
  });
  s.add(6, [=](cairo_t* cr) {  // floppy ear in front
    fill(cr, S({640, 160, 700, 110, 760, 140, 730, 230, 670, 230}), dark);
  });
  return s;
}

Subject sheep() {
  const Color wool = hex(0xfaf6ee), skin = hex(0x4a3f4f);
  auto cloud = [](double cx, double cy, double rx, double ry, int bumps) {
    std::vector<double> pts;
    // Two points per bump, at full radius and at 0.86 of it, go once round: with 6 bumps there are
    // 12 points 30 degrees apart, and a radius of 75 alternates with 64.5. Having twice as many
    // points as bumps keeps the pattern even where the curve closes.
    for (int i = 0; i < bumps * 2; ++i) {
      const double a = i * M_PI / bumps;
      const double k = (i % 2 == 0) ? 1.0 : 0.86;
      pts.push_back(cx + rx * k * std::cos(a));
      pts.push_back(cy + ry * k * std::sin(a));
    }
    return S(pts);
  };
  Subject s;
  s.add(5, [=](cairo_t* cr) { fill(cr, cloud(150, 330, 75, 65, 6), wool); });  // tail
  s.add(4, [=](cairo_t* cr) {
    leg(cr, 265, 480, 70, 270, darker(skin, 0.1), pal::ink);
    leg(cr, 350, 490, 70, 260, skin, pal::ink);
  });
  s.add(3, [=](cairo_t* cr) {
    leg(cr, 590, 490, 70, 260, darker(skin, 0.1), pal::ink);
    leg(cr, 675, 480, 70, 270, skin, pal::ink);
  });
  s.add(2, [=](cairo_t* cr) { fill(cr, cloud(470, 400, 320, 210, 9), wool); });
  s.add(1, [=](cairo_t* cr) {
    fill(cr, E(705, 220, 60, 28, -30), skin);
    fill(cr, E(920, 220, 60, 28, 30), skin);
    fill(cr, E(815, 290, 120, 145), skin);
    // The wool cap covers the top of the head, which starts at y 145, and goes on before the face
    // so that it cannot hide the eyes.
    fill(cr, cloud(815, 170, 110, 60, 6), wool);
    face(cr, 815, 290, 90, Mood::happy, true);
  });
  return s;
}

Subject crocodile() {
  const Color skin = hex(0x57b846), belly = hex(0xc8e67a);
  Subject s;
  s.add(3, [=](cairo_t* cr) {  // tail
    fill(cr, S({330, 210, 180, 220, 20, 300, 60, 330, 200, 320, 340, 330}), skin);
    // The back scales are flat triangles without shine, painted after the tail so that they lie on
    // it.
    for (double x : {110.0, 190.0, 270.0})
      fill(cr, L({x - 25, 260, x, 225, x + 25, 255}), darker(skin, 0.2), false);
  });
  s.add(5, [=](cairo_t* cr) {
    leg(cr, 330, 300, 80, 180, darker(skin, 0.08), darker(skin, 0.3));
    leg(cr, 420, 310, 80, 170, skin, darker(skin, 0.3));
  });
  s.add(4, [=](cairo_t* cr) {
    leg(cr, 600, 310, 80, 170, darker(skin, 0.08), darker(skin, 0.3));
    leg(cr, 690, 300, 80, 180, skin, darker(skin, 0.3));
  });
  s.add(2, [=](cairo_t* cr) {
    fill(cr, E(520, 270, 230, 95), skin);
    fill(cr, E(520, 320, 180, 38), belly, false);
    for (double x : {400.0, 480.0, 560.0, 640.0})
      fill(cr, E(x, 215, 22, 14), darker(skin, 0.2), false);
  });
  s.add(1, [=](cairo_t* cr) {  // head with its long smiling jaw
    fill(cr, S({720, 200, 800, 150, 980, 200, 1000, 260, 980, 330, 800, 340, 720, 320}), skin);
    for (double x : {820.0, 870.0, 920.0, 960.0})
      fill(cr, L({x - 12, 282, x, 305, x + 12, 282}), pal::white, false);
    // The mouth line is drawn after the teeth and runs across their upper ends, so they seem to
    // hang from it: its middle lies at 275 + 0.75 x 18 = 288.5, and the teeth reach from 282 to
    // 305.
    smile(cr, 760, 280, 990, 270, 18, 8);
    // The bump for the eye is painted over the finished jaw, and the eye over the bump.
    fill(cr, E(800, 150, 55, 50), skin);
    eye(cr, 805, 145, 32);
    fill(cr, E(975, 220, 10, 8), pal::ink, false);
  });
  return s;
}

}  // namespace

// Only the builders are handed over here; none runs until make_subject asks for its key. A new
// animal needs a line here as well as its function, and a key no other family uses, since the
// later entry would replace the earlier one.
void add_animal_subjects(std::function<void(const std::string&, std::function<Subject()>)> add) {
  add("lion", lion);
  add("teddy", teddy);
  add("elephant", elephant);
  add("fish", fish);
  add("giraffe", giraffe);
  add("turtle", turtle);
  add("horse", horse);
  add("pig", pig);
  add("sheep", sheep);
  add("crocodile", crocodile);
}

}  // namespace themegen
