// The animation library's chains: each member's length and that it brings
// the object back as it found it (its own scale and turn, where it stood),
// the delays, the guard shared with the pop (refused members, members that
// start regardless, a guard held until the last chain ends), a chain
// cancelled half-way, and the moves that the table alone does not show.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/Classes/Jigsaw/AnimationLibrary.h"
#include "app/Classes/Jigsaw/Animations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace app::jigsaw;

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;

// The placement and corners that a chain must give back.
struct Look {
  float x, y, xScale, yScale, rotation, anchorY;
  float corners[8];
  engine::Bounds box;
};

struct Rig {
  Rig() {
    rt.display().actualContentWidth = 1024;
    rt.display().actualContentHeight = 768;
    figure->x = 200;
    figure->y = 150;
    figure->xScale = 0.5f;
    figure->yScale = 0.8f;
    figure->rotation = 10;
  }
  engine::Runtime rt;
  std::shared_ptr<AnimatedImage> figure =
      rt.stage().add<AnimatedImage>(engine::TexturePtr{}, 100.f, 80.f);

  void play(std::string_view name, double delay = 0) {
    AnimationLibrary::play(rt, name, figure, delay);
  }
  Look look() const {
    Look l{figure->x,       figure->y, figure->xScale,         figure->yScale, figure->rotation,
           figure->anchorY, {},        figure->contentBounds()};
    const engine::Prop corners[] = {
        engine::Prop::PathX1, engine::Prop::PathY1, engine::Prop::PathX2, engine::Prop::PathY2,
        engine::Prop::PathX3, engine::Prop::PathY3, engine::Prop::PathX4, engine::Prop::PathY4};
    for (int i = 0; i < 8; ++i) figure->getProperty(corners[i], l.corners[i]);
    return l;
  }
  // Steps frame by frame for `ms`; answers the clock time at which the guard
  // was first seen clear (-1: it stayed set) and whether anything moved.
  struct Seen {
    double clearedAt = -1;
    bool moved = false;
  };
  Seen run(double ms) {
    Seen s;
    const Look start = look();
    for (double t = 0; t < ms; t += kFrame) {
      rt.step(kFrame);
      if (!s.moved && differs(look(), start, 0.01f)) s.moved = true;
      if (s.clearedAt < 0 && !figure->isShaking) s.clearedAt = rt.now();
    }
    return s;
  }
  static bool differs(const Look& a, const Look& b, float within) {
    auto off = [within](float p, float q) { return std::abs(p - q) > within; };
    if (off(a.x, b.x) || off(a.y, b.y) || off(a.xScale, b.xScale) || off(a.yScale, b.yScale) ||
        off(a.rotation, b.rotation))
      return true;
    for (int i = 0; i < 8; ++i)
      if (off(a.corners[i], b.corners[i])) return true;
    return false;
  }
};

// Whether two looks are the same to a hundredth, the box on the screen included.
testing::AssertionResult sameLook(const Look& got, const Look& want) {
  const auto& g = got.box;
  const auto& w = want.box;
  auto off = [](float p, float q) { return std::abs(p - q) > 0.01f; };
  if (Rig::differs(got, want, 0.01f) || off(got.anchorY, want.anchorY))
    return testing::AssertionFailure()
           << "at (" << got.x << ", " << got.y << ") scale " << got.xScale << " x " << got.yScale
           << " turned " << got.rotation << ", anchor " << got.anchorY << "; wanted (" << want.x
           << ", " << want.y << ") " << want.xScale << " x " << want.yScale << " " << want.rotation
           << ", anchor " << want.anchorY;
  if (off(g.xMin, w.xMin) || off(g.yMin, w.yMin) || off(g.xMax, w.xMax) || off(g.yMax, w.yMax))
    return testing::AssertionFailure() << "the box on the screen moved";
  return testing::AssertionSuccess();
}

// Each member's length after a call without delay, in ms.
const std::map<std::string, double>& lengths() {
  static const std::map<std::string, double> m = {{"shake1", 1000},
                                                  {"shake2", 2925},
                                                  {"shake3", 1410},
                                                  {"shake4", 3960},
                                                  {"shake5", 600},
                                                  {"shake6", 2700},
                                                  {"shake7", 2100},
                                                  {"shake8", 5400},
                                                  {"shake9", 3200},
                                                  {"shake10", 7200},
                                                  {"shake11", 5000},
                                                  {"shake12", 4300},
                                                  {"shake13", 8400},
                                                  {"shake14", 4300},
                                                  {"shake15", 7200},
                                                  {"shake_no", 493.5},
                                                  {"panYes", 1650},
                                                  {"shake_correct", 1000},
                                                  {"shake_incorrect", 2925},
                                                  {"airplane1", 3800},
                                                  {"airplane2", 3800},
                                                  {"ambulance1", 4800},
                                                  {"ambulance2", 4800},
                                                  {"car1", 1000},
                                                  {"car2", 2100},
                                                  {"fire-engine1", 5900},
                                                  {"fire-engine2", 4800},
                                                  {"hot-air-balloon1", 7000},
                                                  {"hot-air-balloon2", 7500},
                                                  {"police1", 5300},
                                                  {"police2", 6000},
                                                  {"rocket1", 3800},
                                                  {"rocket2", 6000},
                                                  {"schoolbus1", 3000},
                                                  {"schoolbus2", 5000},
                                                  {"scooter1", 3500},
                                                  {"scooter2", 5500},
                                                  {"ship1", 6500},
                                                  {"ship2", 6000},
                                                  {"submarine1", 4000},
                                                  {"submarine2", 5000},
                                                  {"taxi1", 1000},
                                                  {"taxi2", 3500},
                                                  {"tractor1", 6000},
                                                  {"tractor2", 3000},
                                                  {"train1", 6000},
                                                  {"train2", 5000},
                                                  {"ufo1", 4000},
                                                  {"ufo2", 3500}};
  return m;
}

bool movesTheAnchor(const std::string& name) {
  return name == "schoolbus1" || name == "tractor2" || name == "train2";
}

// What a member must give back of the look it found: all of it, but for
// the squashes that keep the anchor at the bottom edge, whose place then
// differs while the box on the screen does not.
Look givenBack(const Rig& r, Look found, const std::string& name) {
  if (movesTheAnchor(name)) {
    found.anchorY = 1;
    found.x = r.figure->x;
    found.y = r.figure->y;
  }
  return found;
}

}  // namespace

// Every member runs for its length, moves the object and gives it back as
// it found it: where it stood, at its own scale (0.5 by 0.8, not 1) and its
// own turn. The squashes that move the anchor to the bottom edge leave the
// anchor there, but the object stays where it is on the screen.
TEST(AnimationLibrary, EveryMemberRunsItsLengthAndGivesTheObjectBack) {
  ASSERT_EQ(AnimationLibrary::names().size(), lengths().size());
  for (std::string_view n : AnimationLibrary::names()) {
    const std::string name(n);
    ASSERT_TRUE(lengths().count(name)) << name;
    Rig r;
    const Look found = r.look();
    r.play(name);
    EXPECT_TRUE(r.figure->isShaking) << name << ": the guard is set at the call";
    const Rig::Seen seen = r.run(lengths().at(name) + 2500);
    EXPECT_TRUE(seen.moved) << name;
    EXPECT_NEAR(seen.clearedAt, lengths().at(name), kFrame + 0.01) << name;
    EXPECT_EQ(r.figure->running, 0) << name;
    if (movesTheAnchor(name)) {
      EXPECT_FLOAT_EQ(r.figure->anchorY, 1) << name;
      EXPECT_FLOAT_EQ(r.figure->ay, 0.5f) << name;
    }
    EXPECT_TRUE(sameLook(r.look(), givenBack(r, found, name))) << name;
  }
}

// A delay postpones the whole chain: nothing moves before it is over, and a
// member whose steps each wait the delay waits it again before each.
TEST(AnimationLibrary, ADelayPostponesTheChainAndAgainWaitsItOnceMore) {
  struct Case {
    const char* name;
    double delay, length;
  };
  for (const Case& c :
       {Case{"shake7", 500, 500 + 1500 + 600}, Case{"panYes", 200, 3 * 750},
        Case{"fire-engine2", 100, 6 * 100 + 4800}, Case{"police2", 100, 6 * 100 + 6000},
        Case{"scooter2", 300, 3 * 300 + 5500}, Case{"submarine1", 300, 4300}}) {
    Rig r;
    r.play(c.name, c.delay);
    const Rig::Seen before = r.run(c.delay - kFrame);
    EXPECT_FALSE(before.moved) << c.name;
    const Rig::Seen rest = r.run(c.length + 1000);
    EXPECT_TRUE(rest.moved) << c.name;
    EXPECT_NEAR(rest.clearedAt, c.length, kFrame + 0.01) << c.name;
  }
}

// Guarded members are refused while any animation runs on the object (a
// pop, a shake, a vehicle move); the other vehicles start regardless.
TEST(AnimationLibrary, GuardedMembersAreRefusedWhileOneRunsTheOthersStartRegardless) {
  struct Case {
    const char* first;
    bool pop;
    const char* second;
    bool plays;
  };
  for (const Case& c :
       {Case{"shake2", false, "shake2", false}, Case{"", true, "shake3", false},
        Case{"police1", false, "car1", false}, Case{"police1", false, "taxi1", false},
        Case{"shake_no", false, "shake_no", false}, Case{"shake1", false, "police1", true},
        Case{"", true, "ship1", true}}) {
    Rig r;
    if (c.pop)
      Animations::pop(r.rt.tweens(), r.figure);
    else
      r.play(c.first);
    r.rt.step(100);
    // Where the first alone puts the object over the next 400 ms ...
    Rig alone;
    if (c.pop)
      Animations::pop(alone.rt.tweens(), alone.figure);
    else
      alone.play(c.first);
    alone.rt.step(100);
    // ... and with the second called now.
    r.play(c.second);
    EXPECT_EQ(AnimationLibrary::isGuarded(c.second), !c.plays) << c.second;
    bool apart = false;
    for (int i = 0; i < 24; ++i) {
      r.rt.step(kFrame);
      alone.rt.step(kFrame);
      if (Rig::differs(r.look(), alone.look(), 0.01f)) apart = true;
    }
    EXPECT_EQ(apart, c.plays) << c.second << " during " << (c.pop ? "a pop" : c.first);
  }
  Rig again;
  again.play("shake2");
  again.run(3000);
  again.play("shake2");
  EXPECT_TRUE(again.figure->isShaking) << "called again after it ended, it plays again";
}

// A chain that ends first does not clear the guard of one still running: a
// police move started half-way through a shake keeps the object guarded
// until it ends itself, and so does a pop that ends during a vehicle move.
TEST(AnimationLibrary, TheGuardHoldsUntilTheLastChainEnds) {
  for (bool pop : {false, true}) {
    Rig r;
    if (pop)
      Animations::pop(r.rt.tweens(), r.figure);
    else
      r.play("shake1");
    r.rt.step(pop ? 100 : 500);
    r.play("police1");
    const Rig::Seen seen = r.run(6000);
    EXPECT_NEAR(seen.clearedAt, (pop ? 100 : 500) + 5300, kFrame + 0.01)
        << (pop ? "pop" : "shake1");
  }
  Rig r;
  r.play("police1");
  r.run(1000);
  Animations::pop(r.rt.tweens(), r.figure);
  r.play("shake3");
  const float turned = r.figure->rotation;
  r.run(1000);
  EXPECT_FLOAT_EQ(r.figure->rotation, turned) << "refused while police1 runs";
}

// Cancelling every tween (a screen leaving) or the object's tweens half-way
// through a chain puts the object back where it was at the call and clears
// the guard; with two chains on it, it is back where the first found it.
TEST(AnimationLibrary, ACancelledChainPutsTheObjectBackAndClearsTheGuard) {
  for (std::string_view n : AnimationLibrary::names()) {
    const std::string name(n);
    for (bool all : {true, false}) {
      Rig r;
      const Look found = r.look();
      r.play(name);
      r.run(lengths().at(name) / 2);
      if (all)
        r.rt.tweens().cancelAll();
      else
        r.rt.tweens().cancel(r.figure.get());
      EXPECT_FALSE(r.figure->isShaking) << name;
      EXPECT_TRUE(sameLook(r.look(), givenBack(r, found, name)))
          << name << (all ? " (all)" : " (its own)");
      EXPECT_FALSE(r.run(1000).moved) << name << ": nothing goes on";
    }
  }
  Rig r;
  const Look want = r.look();
  r.play("shake4");
  r.run(800);
  r.play("rocket1");
  r.run(600);
  r.rt.tweens().cancelAll();
  EXPECT_TRUE(sameLook(r.look(), want));
  EXPECT_FALSE(r.figure->isShaking);
  EXPECT_EQ(r.figure->running, 0);
}

// The moves the table does not show.
TEST(AnimationLibrary, TheWayOutAndBack) {
  {
    // airplane1 leaves past the right edge, comes back from beyond the left
    // one at twice its scale and lands home at its own scale.
    Rig r;
    r.figure->x = 100;
    r.play("airplane1");
    r.run(1475);  // the frame before the jump
    EXPECT_GT(r.figure->x, 1000);
    r.run(kFrame);
    EXPECT_NEAR(r.figure->x, -3 * 100 - 100, 0.01) << "beyond the left edge";
    EXPECT_NEAR(r.figure->xScale, 2 * 0.5f, 1e-4);
    EXPECT_NEAR(r.figure->yScale, 0.8f, 1e-4) << "the vertical scale is not touched";
  }
  {
    // fire-engine1 faces the other way on the walk back.
    Rig r;
    r.play("fire-engine1");
    r.run(3400);
    EXPECT_NEAR(r.figure->xScale, -1.5f * 0.5f, 1e-4);
    r.run(2600);
    EXPECT_NEAR(r.figure->xScale, 0.5f, 1e-4);
  }
  {
    // shake11 drops to the screen's bottom edge before it glides back.
    Rig r;
    r.play("shake11");
    r.run(2000 + 500);
    EXPECT_NEAR(r.figure->y, 768, 0.01);
  }
  {
    // schoolbus1 on an upright object at anchor 0.5, 100 high, adds 50 to y;
    // a second call keeps 1 in `ay` and leaves anchor and place alone.
    Rig r;
    r.figure->rotation = 0;
    r.figure->yScale = 1;
    r.figure->setHeight(100);
    r.play("schoolbus1");
    EXPECT_FLOAT_EQ(r.figure->y, 200);
    EXPECT_FLOAT_EQ(r.figure->anchorY, 1);
    r.run(3500);
    r.play("schoolbus1");
    r.run(3500);
    EXPECT_FLOAT_EQ(r.figure->ay, 1);
    EXPECT_FLOAT_EQ(r.figure->y, 200);
  }
  {
    // schoolbus2 and submarine2 bend the corners on the way and straighten them.
    for (const char* name : {"schoolbus2", "submarine2"}) {
      Rig r;
      r.play(name);
      r.run(2000);
      EXPECT_NE(r.figure->path.y1, 0) << name;
      r.run(4000);
      EXPECT_TRUE(r.figure->path.isZero()) << name;
    }
  }
}

// ufo2 blurs an effect group vertically on its way up and down and leaves it
// without a blur; on an image the blur is left out and the move plays.
TEST(AnimationLibrary, Ufo2BlursAnEffectGroupAndTakesTheBlurAway) {
  Rig r;
  auto group = r.rt.stage().add<AnimatedEffectGroup>();
  group->add<engine::Rect>(0, 0, 40, 40);
  group->y = 300;
  AnimationLibrary::play(r.rt, "ufo2", group);
  r.rt.step(kFrame);
  EXPECT_GE(group->blur().size, 40);
  EXPECT_FALSE(group->blur().horizontal);
  EXPECT_TRUE(group->blur().vertical);
  r.rt.step(1500);
  EXPECT_NEAR(group->blur().size, 60, 0.5);
  EXPECT_NEAR(group->y, 768, 30) << "dropped to the bottom edge, gliding back";
  r.rt.step(2100);
  EXPECT_EQ(group->blur().size, 0) << "no blur left";
  EXPECT_NEAR(group->y, 300, 0.01);
  EXPECT_FALSE(group->isShaking);
}

// animate_to has no guard: it moves a shaking object after 250 ms.
TEST(AnimationLibrary, AnimateToMovesEvenAShakingObject) {
  Rig r;
  r.play("shake3");
  AnimationLibrary::animate_to(r.rt, r.figure, 1000, 100, 200);
  r.run(250 - kFrame);
  EXPECT_FLOAT_EQ(r.figure->x, 200) << "it waits 250 ms";
  r.run(1100);
  EXPECT_FLOAT_EQ(r.figure->x, 100);
  EXPECT_FLOAT_EQ(r.figure->y, 200);
}

// The hyphenated members are found by their full names; an unknown name plays nothing.
TEST(AnimationLibrary, MembersByName) {
  for (const char* name : {"fire-engine1", "hot-air-balloon2", "shake_incorrect"})
    EXPECT_TRUE(AnimationLibrary::has(name)) << name;
  Rig r;
  r.play("fire engine1");
  EXPECT_FALSE(r.figure->isShaking);
  EXPECT_FALSE(r.run(500).moved);
}
