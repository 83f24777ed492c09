// The library's moves named after vehicles. Most drive the object out of the
// screen and bring it back from the other side, or rock, squash or bob it
// in place. Apart from car1, car2 and taxi1 they start even while another
// animation runs on the object.
#include "app/Classes/Jigsaw/AnimationLibrary.h"

namespace app::jigsaw::chains {

using namespace engine::easing;

namespace {

// Stretches up and settles `times` times.
void squash(Chain& c, int times) {
  // A round takes 1000 and ends at yScale 1, so rounds can follow each other without a step
  // between them. The stretch works about the anchor, which is why both callers first move that to
  // the bottom.
  for (int i = 0; i < times; ++i)
    c.main().then(500, inQuart, c.pose().yScale(1.1f)).then(500, outQuart, c.pose().yScale(1));
}

// Six steps of a second, each waiting the delay: a slow swell and back, three times.
void swell(Chain& c) {
  for (int i = 0; i < 3; ++i) {
    // Skipped only for the first round, so the six steps have five calls of again() between them.
    if (i > 0) c.main().again();
    c.main()
        .then(1000, outSine, c.pose().scale(1.05f))
        .again()
        .then(1000, inSine, c.pose().scale(1));
  }
}

void airplane1(Chain& c) {
  // The jump to the other side comes before the pause, so the object returns travelling the way it
  // left. inBack draws back a little before it goes, and outBack runs slightly past the target
  // before settling.
  c.main()
      .then(1500, inBack, c.pose().x(c.W + 30).xScale(2))
      .jump(c.pose().x(-3 * c.w - 100))
      .after(800)
      .then(1500, outBack, c.pose().x(c.x0).xScale(1));
}

void airplane2(Chain& c) {
  // The jump also changes the scale from 2 to 0.01, so the object leaves large and comes back
  // growing from almost nothing.
  c.main()
      .then(1000, inSine, c.pose().x(c.W + 30).scale(2))
      .jump(c.pose().x(-1.25f * c.w).scale(0.01f))
      .after(800)
      .then(2000, outSine, c.pose().x(c.x0).scale(1));
}

void ambulance1(Chain& c) {
  // inOutBounce makes the return stutter at both its start and its end.
  c.main()
      .then(1000, inSine, c.pose().x(c.W + 30))
      .jump(c.pose().x(-1.5f * c.w - 100))
      .after(800)
      .then(3000, inOutBounce, c.pose().x(c.x0));
}

void ambulance2(Chain& c) {
  // Without a jump between the two moves, the object comes back the way it went.
  c.main()
      .then(2000, inBounce, c.pose().x(-c.w - 100))
      .after(800)
      .then(2000, inBounce, c.pose().x(c.x0));
}

void fire_engine1(Chain& c) {
  // The two mirror jumps belong together: the second undoes the first, so the object ends facing
  // as it began. The scale of 1.5 lasts through both drives, and the last step removes it.
  c.main()
      .then(1000, inSine, c.pose().scale(1.5f))
      .after(200)
      .then(1500, linear, c.pose().dx(100))
      .jump(c.pose().mirror())
      .after(200)
      .then(1000, linear, c.pose().dx(-100))
      .jump(c.pose().mirror())
      .after(1000)
      .then(1000, outCubic, c.pose().scale(1).x(c.x0));
}

void fire_engine2(Chain& c) {
  c.main().then(1000, inSine, c.pose().scale(1.2f));
  // Two swings to 20 degrees and back. The list ends on 0, so the object is straight before it
  // shrinks.
  for (float deg : {20.f, 0.f, 20.f, 0.f})
    c.main().again().then(700, inSine, c.pose().rotation(deg));
  c.main().again().then(1000, inSine, c.pose().scale(1));
}

void hot_air_balloon1(Chain& c) {
  // The jump sets y as well, because the bobbing track beside this one does not end at the
  // starting height.
  c.main()
      .then(3500, inSine, c.pose().x(c.W - 0.5f * c.w))
      .jump(c.pose().x(-2 * c.w).y(c.y0))
      .again()
      .then(3500, inSine, c.pose().home());
  // Its three steps are over at 3000, before main jumps at 3500, so the two tracks do not set the
  // height at the same time.
  c.along(0)
      .then(1000, outSine, c.pose().dy(30))
      .then(1000, inSine, c.pose().dy(-20))
      .then(1000, outSine, c.pose().dy(20));
}

void hot_air_balloon2(Chain& c) {
  // The object does not travel back: after the pause it appears at home at once. The same jump
  // clears the rotation of -5 that the swaying track leaves behind.
  c.main()
      .then(6000, inSine, c.pose().y(-c.H / 2).x(c.W - 0.5f * c.w))
      .after(1000)
      .wait()
      .jump(c.pose().rotation(0).home());
  // Four steps of 1500 fill exactly the 6000 of the main move.
  c.along(0)
      .then(1500, outSine, c.pose().rotation(5))
      .then(1500, inSine, c.pose().rotation(-5))
      .then(1500, outSine, c.pose().rotation(3))
      .then(1500, inSine, c.pose().rotation(-5));
}

void police1(Chain& c) {
  // Both legs change x and y together, so the object leaves and returns on a slant. home() then
  // restores both.
  c.main()
      .then(3000, inSine, c.pose().x(-2 * c.w).y(0.2f * c.H))
      .jump(c.pose().x(c.W).y(-0.65f * c.H))
      .after(300)
      .then(2000, outSine, c.pose().home());
}

// Also listed as "tractor1", so a change here alters that move too.
void police2(Chain& c) {
  swell(c);
}

void rocket1(Chain& c) {
  c.main()
      .then(1000, inSine, c.pose().x(c.W + 30).y(-400).scale(2))
      .jump(c.pose().x(-1.25f * c.w).y(-20).scale(0.01f))
      .after(800)
      .then(2000, outSine, c.pose().home().scale(1));
}

void rocket2(Chain& c) {
  // Main sets only x during the flight while the side track sets height and rotation, so they do
  // not disturb each other. The side track ends at 4000, well before the jump home at 5500.
  c.main()
      .then(4500, inSine, c.pose().x(c.W / 2))
      .after(1000)
      .wait()
      .jump(c.pose().rotation(0).home());
  c.along(0)
      .then(1000, outSine, c.pose().dy(-30).rotation(10))
      .then(1000, inSine, c.pose().dy(20).rotation(0))
      .then(1000, outSine, c.pose().dy(-20).rotation(10))
      .then(1000, inSine, c.pose().dy(20).rotation(0));
}

void schoolbus1(Chain& c) {
  // With the anchor at the bottom the stretch goes upwards only; about the middle it would push
  // the lower edge down as well.
  c.moveAnchorToBottom();
  squash(c, 3);
}

void schoolbus2(Chain& c) {
  Chain::Track& m = c.main();
  m.then(2500, inSine, c.pose().x(-2 * c.w).scale(0.5f).dy(30));
  // Read here, at 2500, because the second side track has to start from the jump. After the steps
  // below, m.time() would give the end of the return instead.
  const double jump = m.time();
  // Corners 1 and 2, bent on the way out, are straightened at once, while 3 and 4 start bent and
  // are straightened during the return.
  m.jump(c.pose()
             .x(c.W)
             .y(c.y0)
             .corner(Channel::Y1, 0)
             .corner(Channel::Y2, 0)
             .corner(Channel::Y3, -60)
             .corner(Channel::Y4, 60)
             .scale(0.25f))
      .again()
      .then(2500, outCubic, c.pose().home().scale(1));
  // Done at 2200, before the jump at 2500 resets the same two corners.
  c.along(0).then(2200, inSine, c.pose().corner(Channel::Y1, 50).corner(Channel::Y2, -50));
  // The wait of 200 and the step of 2300 add up to 2500, the length of the main return step.
  c.along(jump).after(200).then(2300, outCubic,
                                c.pose().corner(Channel::Y3, 0).corner(Channel::Y4, 0));
}

void scooter1(Chain& c) {
  // outElastic swings past 0 and back several times before it rests there.
  c.main()
      .then(1000, outBack, c.pose().rotation(-40))
      .after(500)
      .then(2000, outElastic, c.pose().rotation(0));
}

void scooter2(Chain& c) {
  // No step between the first and the last names a rotation, so the tilt of -30 lasts through both
  // drives and the jump.
  c.main()
      .then(500, outBack, c.pose().rotation(-30))
      .again()
      .then(2000, inSine, c.pose().x(c.W))
      .jump(c.pose().x(-2 * c.w))
      .after(500)
      .then(2000, inSine, c.pose().x(c.x0))
      .again()
      .then(500, outBack, c.pose().rotation(0));
}

void ship1(Chain& c) {
  c.main()
      .then(3000, linear, c.pose().x(-2 * c.w))
      .jump(c.pose().x(c.W - 0.5f * c.w))
      .after(500)
      .then(3000, outQuad, c.pose().x(c.x0));
}

void ship2(Chain& c) {
  // The third and fourth angles are both 5, so the rocking rests for one step in the middle. The
  // six steps take 6000.
  for (float deg : {5.f, -5.f, 5.f, 5.f, -5.f, 0.f})
    c.main().then(1000, outCubic, c.pose().rotation(deg));
  c.along(0).then(3000, linear, c.pose().dx(150).dy(-30).scale(0.8f));
  // Starts 300 after the outward track ends and runs to 6300, so the object is still coming home
  // for a moment after the rocking has stopped.
  c.along(3300).then(3000, linear, c.pose().home().scale(1));
}

// Shrinks into the distance and comes back while the position wanders
// through four points, the last of which is home.
void dive(Chain& c, float dx1, float dy1, float dx2, float dy2, float dx3, float dy3,
          bool thirdMovesX) {
  // Scaling takes 6000 but the wandering only 4000, so the object is already home while it grows
  // back.
  c.along(0).then(3000, outExpo, c.pose().scale(0.4f)).then(3000, outExpo, c.pose().scale(1));
  Pose third = c.pose().dy(dy3);
  // When the flag is false, `dx3` is ignored and x stays where the second step left it: for ufo1
  // that is the place given by -100.
  if (thirdMovesX) third.dx(dx3);
  c.main()
      .then(1000, outExpo, c.pose().dx(dx1).dy(dy1))
      .then(1000, outExpo, c.pose().dx(dx2).dy(dy2))
      .then(1000, outExpo, third)
      .then(1000, outExpo, c.pose().home());
}

void submarine1(Chain& c) {
  dive(c, -100, -10, 0, -70, 100, 30, true);
}
void ufo1(Chain& c) {
  dive(c, 100, -70, -100, -10, 0, -100, false);
}

void submarine2(Chain& c) {
  Chain::Track& m = c.main();
  m.then(2000, inSine, c.pose().x(-c.w).scale(0.85f));
  // The time of the jump, 2000, is kept for the track that straightens the corners on the way
  // back.
  const double jump = m.time();
  // A negative xScale flips the object for the return; its size stays 0.85, so only the direction
  // changes. The second jump flips it back before the short last move home.
  m.jump(c.pose().xScale(-0.85f).x(-0.75f * c.w))
      .then(2500, inCubic, c.pose().dx(150).xScale(-1).yScale(1))
      .jump(c.pose().xScale(1))
      .then(500, outCubic, c.pose().home().scale(1));
  c.along(0).then(2000, inSine,
                  c.pose()
                      .corner(Channel::Y1, 40)
                      .corner(Channel::Y2, -40)
                      .corner(Channel::X1, 150)
                      .corner(Channel::X2, 150));
  // Waits 1500 and takes 1000, so the corners are straight at 2500 after the jump, just as the
  // main return step ends.
  c.along(jump).after(1500).then(1000, inCubic,
                                 c.pose()
                                     .corner(Channel::X1, 0)
                                     .corner(Channel::Y1, 0)
                                     .corner(Channel::X2, 0)
                                     .corner(Channel::Y2, 0));
}

void taxi2(Chain& c) {
  // The lift and the scale of 1.1 last through the rocking, because those steps name only the
  // rotation. The last step resets all three.
  c.main().then(1000, outCubic, c.pose().dy(-40).scale(1.1f));
  for (float deg : {-10.f, 10.f, -10.f, 10.f}) c.main().then(500, inSine, c.pose().rotation(deg));
  c.main().then(500, inSine, c.pose().rotation(0).scale(1).y(c.y0));
}

void train1(Chain& c) {
  c.main().then(3000, inQuad, c.pose().dx(200)).after(1000).then(2000, inQuad, c.pose().x(c.x0));
}

void train2(Chain& c) {
  c.moveAnchorToBottom();
  // Planned for 3000, but the second move takes over at 2000, when the object has covered about
  // two thirds of the way.
  c.along(0).then(3000, linear, c.pose().x(-650));
  squash(c, 2);
  // Made after the first move, so from here on this one prevails.
  c.along(c.main().time()).jump(c.pose().x(c.W)).then(3000, linear, c.pose().x(c.x0));
  // The second move runs from 2000 to 5000. This pause holds main until 3000, so the next two
  // stretches, 1000 each, end together with it.
  c.main().after(1000);
  squash(c, 2);
}

void ufo2(Chain& c) {
  c.along(0).jump(c.pose().blur(40, 80)).then(1500, outExpo, c.pose().blur(60, 140));
  Chain::Track& m = c.main();
  m.then(1500, outExpo, c.pose().dy(-600).yScale(2));
  // Opened before main goes on, so it starts at 1500. Waiting 1500 and fading for 500 brings it to
  // 3500, the moment the return below ends.
  c.along(m.time())
      .after(1500)
      .then(500, outExpo, c.pose().blur(1, 1))
      .act([](engine::DisplayObject& o, Animated&) {
        // Clears what is left of the blur after the fade. For an object that is not an EffectGroup
        // the cast gives null and nothing is done.
        if (auto* fx = dynamic_cast<engine::EffectGroup*>(&o)) fx->setBlur({});
      });
  m.jump(c.pose().y(c.H)).then(2000, outExpo, c.pose().y(c.y0).yScale(1));
}

}  // namespace

// Built once on the first call. Several names share one function: "tractor2" is schoolbus1, while
// "car1" and "taxi1" are shake1 and "car2" is shake7, so editing a function changes each move that
// lists it. The names are written with hyphens where the functions have underscores, as in
// "fire-engine1".
const std::vector<Member>& vehicles() {
  static const std::vector<Member> list = {
      {"airplane1", airplane1, false},
      {"airplane2", airplane2, false},
      {"ambulance1", ambulance1, false},
      {"ambulance2", ambulance2, false},
      {"car1", shake1, true},
      {"car2", shake7, true},
      {"fire-engine1", fire_engine1, false},
      {"fire-engine2", fire_engine2, false},
      {"hot-air-balloon1", hot_air_balloon1, false},
      {"hot-air-balloon2", hot_air_balloon2, false},
      {"police1", police1, false},
      {"police2", police2, false},
      {"rocket1", rocket1, false},
      {"rocket2", rocket2, false},
      {"schoolbus1", schoolbus1, false},
      {"schoolbus2", schoolbus2, false},
      {"scooter1", scooter1, false},
      {"scooter2", scooter2, false},
      {"ship1", ship1, false},
      {"ship2", ship2, false},
      {"submarine1", submarine1, false},
      {"submarine2", submarine2, false},
      {"taxi1", shake1, true},
      {"taxi2", taxi2, false},
      {"tractor1", police2, false},
      {"tractor2", schoolbus1, false},
      {"train1", train1, false},
      {"train2", train2, false},
      {"ufo1", ufo1, false},
      {"ufo2", ufo2, false},
  };
  return list;
}

}  // namespace app::jigsaw::chains
