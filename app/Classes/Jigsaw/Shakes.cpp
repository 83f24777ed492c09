// The numbered shakes, the head-shake and the nod of the animation library.
#include <initializer_list>
#include <utility>

#include "app/Classes/Jigsaw/AnimationLibrary.h"

namespace app::jigsaw::chains {

using namespace engine::easing;

namespace {

// Turns to each angle in its time, one after the other.
void turns(Chain& c, std::initializer_list<std::pair<float, double>> steps, Curve curve) {
  // Each step goes on the end of the main track, so the times add up: the nine of shake3 make
  // 1410. Nothing is added to straighten the object, so a list has to end with angle 0.
  for (auto [deg, ms] : steps) c.main().then(ms, curve, c.pose().rotation(deg));
}

// A hop beside a step that starts now: up, a pause, and down to `land`.
void hop(Chain& c, double up, float rise, double pause, double down, const Pose& land) {
  // Opens its track at the main track's present time and adds nothing to main. It must therefore
  // be called before the main step it goes with; called after, it would start only when that step
  // ends.
  c.along(c.main().time())
      .then(up, outExpo, c.pose().dy(rise))
      .after(pause)
      .then(down, inExpo, land);
}

// The steps to 7, -6, 4 and 0 degrees name no y, so the height reached in the second step holds
// until the last one returns to `c.y0`.
void shake2(Chain& c) {
  c.main()
      .then(625, outBack, c.pose().scale(1.05f).dy(-50))
      .then(375, outBack, c.pose().scale(1.1f).rotation(-4).dy(-40))
      .then(250, outBack, c.pose().scale(1.1f).rotation(7))
      .then(375, outBack, c.pose().scale(1.05f).rotation(-6))
      .then(300, outBack, c.pose().scale(1.1f).rotation(4))
      .then(300, outBack, c.pose().scale(1.05f).rotation(0))
      .after(200)
      .then(500, outBack, c.pose().scale(1).rotation(0).y(c.y0));
}

void shake3(Chain& c) {
  turns(c,
        {{20, 200},
         {-13, 150},
         {11, 190},
         {-20, 120},
         {17, 150},
         {-15, 100},
         {17, 150},
         {-15, 100},
         {0, 250}},
        linear);
}

// Two halves with the signs of turn and sideways move swapped. Each takes 315 + 315 + 1350 = 1980,
// so the whole lasts 3960.
void shake4(Chain& c) {
  c.main()
      .then(315, outExpo, c.pose().rotation(-30))
      .then(315, outExpo, c.pose().rotation(30).dx(30).dy(-40).scale(0.75f))
      .then(900 * 1.5, outExpo, c.pose().rotation(0).home().scale(1))
      .then(315, outExpo, c.pose().rotation(30))
      .then(315, outExpo, c.pose().rotation(-30).dx(-30).dy(-40).scale(0.75f))
      .then(900 * 1.5, outExpo, c.pose().rotation(0).home().scale(1));
}

void shake5(Chain& c) {
  // 360 looks the same as 0, so the jump is not seen; it resets the number, and a later turn does
  // not unwind the full circle.
  c.main().then(600, outQuad, c.pose().rotation(360).scale(1.02f)).jump(c.pose().rotation(0));
  // Made after the turn, so its end (the object's own scale) is the one kept.
  c.along(0).then(300, outQuad, c.pose().scale(1.3f)).then(300, outQuad, c.pose().scale(1));
}

void shake6(Chain& c) {
  // -350 looks like 10 degrees, so the jump to 0 shows as a small turn. Without it the fall would
  // spin the object all the way back.
  c.main()
      .then(1200, outExpo, c.pose().y(-c.h / 2).rotation(-350).scale(0.6f))
      .jump(c.pose().rotation(0))
      .then(1500, outBounce, c.pose().home().rotation(0).scale(1));
}

void shake8(Chain& c) {
  // Main steps and side tracks take turns here because each side track starts at the time main has
  // reached: 500, 2400 and 4400. Moving a statement changes what runs together.
  Chain::Track& m = c.main();
  m.then(500, outExpo, c.pose().rotation(-30));
  c.along(m.time())
      .then(500, outExpo, c.pose().rotation(0).dy(-50))
      .then(500, outExpo, c.pose().y(c.y0));
  m.then(1000, outExpo, c.pose().dx(150)).after(400).then(500, outExpo, c.pose().rotation(30));
  c.along(m.time())
      .then(750, outExpo, c.pose().rotation(0).dy(-50))
      .then(500, outExpo, c.pose().y(c.y0));
  m.then(1500, outExpo, c.pose().dx(-150)).then(500, outExpo, c.pose().rotation(0));
  c.along(m.time()).then(500, outExpo, c.pose().dy(-50)).then(500, outExpo, c.pose().y(c.y0));
  m.then(1000, outExpo, c.pose().x(c.x0));
}

void shake9(Chain& c) {
  // The second excursion repeats the first with turn and sideways move negated; scale and height
  // stay the same.
  c.main()
      .then(400, outExpo, c.pose().scale(0.5f).rotation(30).dx(100).dy(-70))
      .after(400)
      .then(600, outExpo, c.pose().scale(1).rotation(0).home())
      .after(400)
      .then(400, outExpo, c.pose().scale(0.5f).rotation(-30).dx(-100).dy(-70))
      .after(400)
      .then(600, outExpo, c.pose().scale(1).rotation(0).home());
}

void shake10(Chain& c) {
  // The last pair, 0 and 1, brings the object back, so no closing step is needed. A hop lasts 1350
  // but a main step 1200, so each hop's last 150 overlap the next one.
  for (auto [d, s] : {std::pair{60.f, 0.9f},
                      {120.f, 0.8f},
                      {150.f, 0.7f},
                      {120.f, 0.8f},
                      {60.f, 0.9f},
                      {0.f, 1.f}}) {
    hop(c, 450, -50, 450, 450, c.pose().y(c.y0));
    c.main().then(1200, outExpo, c.pose().dx(d).scale(s));
  }
}

void shake11(Chain& c) {
  // The jump comes before the pause, so the object waits at its new place and the last step starts
  // from there instead of retracing the way out.
  c.main()
      .then(2000, inExpo, c.pose().y(c.y0 - c.h - 200))
      .jump(c.pose().y(c.H))
      .after(1000)
      .then(2000, outExpo, c.pose().y(c.y0));
}

// Shrinks or grows slowly, then springs back.
void pulse(Chain& c, float to) {
  c.main()
      .then(3000, linear, c.pose().scale(to))
      .after(700)
      .then(600, outBounce, c.pose().scale(1));
}
void shake12(Chain& c) {
  pulse(c, 0.3f);
}
void shake14(Chain& c) {
  pulse(c, 2);
}

void shake13(Chain& c) {
  for (int i = 1; i <= 3; ++i) {
    // Lands lower each time, by half of what the height has changed since the call.
    const float land = 40.f * static_cast<float>(i), y0 = c.y0, h0 = c.h;
    // The values are captured by copy because the lambda may run after this function has returned.
    // In round two, where `land` is 80, an object 20 taller than `h0` gets y0 + 80 - 10 = y0 + 70.
    hop(c, 675, -25, 675, 675, c.pose().set(Channel::Y, [=](const engine::DisplayObject& o) {
      return y0 + land + (h0 - o.height()) / 2;
    }));
    c.main().then(1800, outExpo, c.pose().scale(1 + 0.1f * static_cast<float>(i)));
  }
  // The pause goes on main before hop() reads its time, so the last hop waits for it too.
  c.main().after(700).wait();
  hop(c, 675, -50, 675, 675, c.pose().y(c.y0));
  c.main().then(1800, outExpo, c.pose().x(c.x0).scale(1));
}

void shake15(Chain& c) {
  for (int i = 1; i <= 6; ++i) {
    // The sixth round goes to the starting values instead of a drawn place. Targets are fixed
    // while the chain is built, because both steps of a round must share them; shake1 draws its
    // angles later, as each step starts.
    const bool last = i == 6;
    const float xt = last ? c.x0 : c.x0 + static_cast<float>(c.whole(-100, 100));
    const float yt = last ? c.y0 : c.y0 + static_cast<float>(c.whole(-30, 50));
    c.along(c.main().time())
        .then(450, outExpo, c.pose().x(xt).y(yt - 50))
        .after(450)
        .then(450, inExpo, c.pose().x(xt).y(yt));
    // An empty pose changes nothing. The step only moves main on by 1200, which spaces the rounds.
    c.main().then(1200, outExpo, c.pose());
  }
}

// The swings of shake3 at half the angle, cut to whole degrees, and 0.35 of the time: 20 in 200
// becomes 10 in 70.
void shake_no(Chain& c) {
  turns(c,
        {{10, 70},
         {-6, 52.5},
         {5, 66.5},
         {-10, 42},
         {8, 52.5},
         {-7, 35},
         {8, 52.5},
         {-7, 35},
         {0, 87.5}},
        linear);
}

void panYes(Chain& c) {
  for (int nod = 0; nod < 3; ++nod) {
    // Waits the delay between nods but not before the first, so three nods have two waits.
    if (nod > 0) c.main().again();
    c.main()
        .then(400, outSine, c.pose().dy(-15).scale(1))
        .then(150, inSine, c.pose().y(c.y0).scale(1));
  }
}

}  // namespace

// Kept out of the unnamed namespace, like shake7, because vehicles() lists it too.
void shake1(Chain& c) {
  // Each turn a fresh 5 to 10 degrees, drawn as its step starts.
  auto step = [&c](float sign, float xs, float ys) {
    c.main().then(
        200, outQuad,
        c.pose().set(Channel::Rotation, c.drawn(5, 10, sign, c.r0)).xScale(xs).yScale(ys));
  };
  step(1, 1.04f, 1.04f);
  step(-1, 1.14f, 1.14f);
  step(1, 1.14f, 1.04f);
  step(-1, 1.04f, 1.14f);
  // The angles before this are drawn, so a fixed last step is needed to leave the object straight.
  c.main().then(200, outQuad, c.pose().rotation(0).scale(1));
}

void shake7(Chain& c) {
  c.main()
      .then(1500, outExpo, c.pose().dy(-60).scale(1.2f))
      .then(600, outBounce, c.pose().y(c.y0).scale(1));
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. "shake_correct" and "shake_incorrect" are second names for shake1 and shake2; a
// change to either function alters both of its entries.
const std::vector<Member>& shakes() {
  static const std::vector<Member> list = {
      {"shake1", shake1, true},          {"shake2", shake2, true},
      {"shake3", shake3, true},          {"shake4", shake4, true},
      {"shake5", shake5, true},          {"shake6", shake6, true},
      {"shake7", shake7, true},          {"shake8", shake8, true},
      {"shake9", shake9, true},          {"shake10", shake10, true},
      {"shake11", shake11, true},        {"shake12", shake12, true},
      {"shake13", shake13, true},        {"shake14", shake14, true},
      {"shake15", shake15, true},        {"shake_no", shake_no, true},
      {"panYes", panYes, true},          {"shake_correct", shake1, true},
      {"shake_incorrect", shake2, true},
  };
  return list;
}

}  // namespace app::jigsaw::chains
