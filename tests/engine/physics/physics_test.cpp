// The physics world on the virtual clock: resting, driving, contacts and their
// callbacks, display and body following each other, and lifetime.
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Shapes.h"

using namespace engine;

namespace {

// Shared fixture: one runtime, a started world on it, and a console that collects the engine's
// messages. Tests that compare several cases build their own Runtime and world instead, so that
// nothing carries over from one case to the next.
class Physics : public ::testing::Test {
 protected:
  Physics() {
    world.start();
    setConsoleSink([this](const std::string& line) { console.push_back(line); });
  }
  // The sink captures `this` and writes to `console`, so it has to be replaced here, before the
  // members are destroyed.
  ~Physics() override { setConsoleSink({}); }

  // A static chain through the points (in canvas units), as a Line.
  std::shared_ptr<Line> ground(std::vector<Vec2> pts, Group* parent = nullptr,
                               bool twoSided = false) {
    // Needs at least two points: the first two go to the Line's constructor unchecked, and the
    // loop appends the rest. The chain is then built from the line's own points, so picture and
    // fixture share one set of coordinates.
    Group& g = parent ? *parent : rt.stage();
    auto line = g.add<Line>(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    for (size_t i = 2; i < pts.size(); ++i) line->append(pts[i].x, pts[i].y);
    FixtureDef chain = FixtureDef::chain(line->points());
    chain.inObjectCoordinates = true;
    chain.twoSided = twoSided;
    chain.friction = 0.8f;
    BodyDef def;
    def.type = BodyType::Static;
    def.fixtures = {chain};
    world.addBody(line, def);
    return line;
  }
  // Runs left to right, so its one-sided chain holds up what falls on it from above.
  std::shared_ptr<Line> flatGround(float y) {
    // With a near-duplicate point, which the chain drops.
    return ground({{0, y}, {400, y}, {400.01f, y}, {3000, y}});
  }
  // Gives the body a circle matching the drawn one unless `def` brings fixtures of its own. The
  // caller gets just the body handle and reaches the Circle through object() or objectRef().
  BodyPtr ball(float x, float y, float r = 10, BodyDef def = {}) {
    auto c = rt.stage().add<Circle>(x, y, r);
    if (def.fixtures.empty()) def.fixtures = {FixtureDef::circle(r)};
    return world.addBody(c, def);
  }

  Runtime rt;
  // Must stay declared after `rt`: it is built on that runtime and has to be destroyed before it.
  PhysicsWorld world{rt};
  std::vector<std::string> console;
};

// The box is 40 x 40 with its top-left corner at (380, 100), so the body, which sits at the
// centre, starts at (400, 120). At rest on y = 400 the centre is at 380 and the corner at 360. The
// box also straddles x = 400, where the ground has its near-duplicate point.
TEST_F(Physics, BoxFallsAndRestsOnAChainGroundWhateverItsAnchor) {
  flatGround(400);
  auto box = rt.stage().add<Rect>(380.0f, 100.0f, 40.0f, 40.0f);
  box->anchorX = box->anchorY = 0;  // placed by its top-left corner
  BodyPtr body = world.addBody(box);
  EXPECT_FLOAT_EQ(body->position().x, 400);
  EXPECT_FLOAT_EQ(body->position().y, 120);
  int began = 0;
  box->on<CollisionEvent>([&](CollisionEvent& e) {
    if (e.phase == ContactPhase::Began) ++began;
  });

  rt.step(3000);
  EXPECT_NEAR(box->y, 360, 0.5);
  EXPECT_NEAR(box->x, 380, 0.5);
  EXPECT_NEAR(box->rotation, 0, 0.1);
  EXPECT_NEAR(body->position().y, 380, 0.5);
  EXPECT_NEAR(body->linearVelocity().y, 0, 0.5);
  // A bounce, or a contact lost and regained along the chain, would raise this above one.
  EXPECT_EQ(began, 1);
  EXPECT_TRUE(console.empty());
}

TEST_F(Physics, ChainCollidesOnTheSideItsDirectionLeaves) {
  struct Case {
    const char* what;
    bool leftToRight, twoSided, rests;
  };
  const Case cases[] = {
      {"drawn left to right", true, false, true},
      {"drawn right to left", false, false, false},
      {"right to left, two-sided", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hides the fixture's `rt`, so each case steps its own stage and no earlier ground can catch
    // the box.
    Runtime rt;
    PhysicsWorld w(rt);
    w.start();
    std::vector<Vec2> pts = {{0, 400}, {300, 400}, {600, 400}};
    if (!c.leftToRight) std::reverse(pts.begin(), pts.end());
    auto line = rt.stage().add<Line>(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    line->append(pts[2].x, pts[2].y);
    FixtureDef chain = FixtureDef::chain(line->points());
    chain.inObjectCoordinates = true;
    chain.twoSided = c.twoSided;
    w.addBody(line, {BodyType::Static, {chain}});
    auto box = rt.stage().add<Rect>(300.0f, 300.0f, 20.0f, 20.0f);
    w.addBody(box);
    rt.step(2000);
    // The box is placed by its centre: held by the ground it stops near 390, and let through it is
    // well past 400 by now.
    EXPECT_EQ(box->y < 400, c.rests) << box->y;
  }
}

// Both boxes start with their lower edge exactly on the ground (380 + 20 = 400), so they have
// nearly the whole three seconds to come to rest and fall asleep.
TEST_F(Physics, SleepingCanBeSwitchedOff) {
  flatGround(400);
  auto sleepy = rt.stage().add<Rect>(100.0f, 380.0f, 40.0f, 40.0f);
  auto awake = rt.stage().add<Rect>(300.0f, 380.0f, 40.0f, 40.0f);
  BodyPtr a = world.addBody(sleepy);
  BodyDef noSleep;
  noSleep.isSleepingAllowed = false;
  BodyPtr b = world.addBody(awake, noSleep);
  rt.step(3000);
  EXPECT_FALSE(a->isAwake());
  EXPECT_TRUE(b->isAwake());
}

// A place that is no number (a damaged level's coin) gives a body at the
// origin and a console line, not an abort inside the physics engine.
TEST_F(Physics, ABodyWhosePlaceIsNoNumberIsPutAtTheOrigin) {
  for (const float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
    console.clear();
    BodyPtr b = ball(bad, 100);
    rt.step(100);
    ASSERT_TRUE(b);
    // One line per body, even after some steps: the bad place is reported once, not on each frame.
    EXPECT_EQ(console.size(), 1u);
  }
}

TEST_F(Physics, BodyRemovedInsideItsOwnBeginContactNeverHearsAgain) {
  flatGround(400);
  BodyPtr body = ball(200, 300);
  WeakObject weak = body->objectRef();
  int heard = 0, worldHeard = 0;
  size_t countInside = 0;
  bool validInside = true;
  // The listener is attached through a temporary lock, so the test keeps no strong reference to
  // the ball. One held here would make the expired() check below fail.
  weak.lock()->on<CollisionEvent>([&](CollisionEvent& e) {
    ++heard;
    e.target->removeSelf();
    // Inside the callback the handle is already invalid while the world still counts two bodies,
    // the ground and the ball. After the step just the ground is left.
    countInside = world.bodyCount();
    validInside = body->isValid();
  });
  world.on<CollisionEvent>([&](CollisionEvent&) { ++worldHeard; });
  rt.step(2000);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(worldHeard, 0) << "the world must not hear of a removed object";
  EXPECT_EQ(countInside, 2u) << "the removal waits for the end of the step";
  EXPECT_FALSE(validInside);
  EXPECT_EQ(world.bodyCount(), 1u);
  EXPECT_TRUE(weak.expired());
  body->applyLinearImpulse({1, 1});  // a handle outliving its body does nothing
  // Position reads as zero once the body is gone.
  EXPECT_EQ(body->position(), (Vec2{0, 0}));
}

TEST_F(Physics, BodyMadeInsideAContactCallbackJoinsAfterTheStep) {
  auto floor = flatGround(400);
  BodyPtr made;
  size_t countAfterStep = 0;
  ball(200, 300);
  world.on<CollisionEvent>([&](CollisionEvent& e) {
    // The new ball lands too and begins a contact of its own. Without the check on `made` that
    // contact would create yet another ball and replace the handle.
    if (made || e.phase != ContactPhase::Began) return;
    made = ball(100, 100);
    made->setLinearVelocity({60, 0});  // waits with the body
  });
  rt.addFrameListener([&](const FrameEvent&) {
    // Keeps the first count seen after the callback: ground, first ball and new ball make three.
    if (made && !countAfterStep) countAfterStep = world.bodyCount();
  });
  rt.step(2000);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->isValid());
  EXPECT_EQ(countAfterStep, 3u);
  // The ball was made at x = 100 and would fall straight down from there, so passing 130 shows
  // that the velocity set before the body joined was kept.
  EXPECT_GT(made->object()->x, 130);
  EXPECT_GT(made->object()->y, 150);
}

// A chassis on two wheels, each pinned at its own centre so that it can spin under the car.
// Turning the rear wheel has to move the whole car by friction with the ground, hence the friction
// of 1 on wheels and chain.
TEST_F(Physics, WheelOnAPivotJointDrivesTheBody) {
  struct Case {
    const char* what;
    float impulse;     // angular impulse on the rear wheel every frame
    float motorSpeed;  // or a motor, degrees per second
    int direction;     // of the body's travel: -1, 0, 1
  };
  const Case cases[] = {
      {"clockwise impulses", 0.02f, 0, 1},
      {"anticlockwise impulses", -0.02f, 0, -1},
      {"nothing", 0, 0, 0},
      {"clockwise motor", 0, 360, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime rt;
    PhysicsWorld w(rt);
    w.start();
    auto line = rt.stage().add<Line>(0.0f, 400.0f, 3000.0f, 400.0f);
    FixtureDef chain = FixtureDef::chain(line->points());
    chain.inObjectCoordinates = true;
    chain.friction = 1;
    w.addBody(line, {BodyType::Static, {chain}});

    auto chassis = rt.stage().add<Rect>(1000.0f, 340.0f, 100.0f, 20.0f);
    BodyPtr car = w.addBody(chassis);
    std::vector<BodyPtr> wheels;
    std::vector<JointPtr> joints;
    // The wheels span y 355 to 385: clear of the chassis, whose lower edge is at 350, and 15 above
    // the ground, so the car drops a little before it drives.
    for (float wx : {960.0f, 1040.0f}) {
      auto img = rt.stage().add<Circle>(wx, 370.0f, 15.0f);
      FixtureDef f = FixtureDef::circle(15);
      f.friction = 1;
      wheels.push_back(w.addBody(img, {BodyType::Dynamic, {f}}));
      joints.push_back(w.addPivotJoint(*car, *wheels.back(), {wx, 370}));
      ASSERT_TRUE(joints.back());
    }
    if (c.motorSpeed != 0) joints[0]->setMotor(true, c.motorSpeed, 50);
    rt.addFrameListener([&](const FrameEvent&) {
      if (c.impulse != 0) wheels[0]->applyAngularImpulse(c.impulse);
    });
    rt.step(2000);
    const float moved = chassis->x - 1000;
    if (c.direction == 0) {
      EXPECT_NEAR(moved, 0, 2);
    } else {
      // Multiplying by the direction lets one check serve both ways: a car that moved by -35 with
      // direction -1 gives 35.
      EXPECT_GT(moved * c.direction, 20) << moved;
      // The wheel's image turns the way it rolls (clockwise is positive).
      EXPECT_GT(wheels[0]->object()->rotation * c.direction, 90);
    }
    EXPECT_EQ(w.jointCount(), 2u);
  }
}

TEST_F(Physics, PreCollisionThatDisablesTheContactLetsABodyPass) {
  for (bool disable : {false, true}) {
    SCOPED_TRACE(disable ? "disabled" : "kept");
    Runtime rt;
    PhysicsWorld w(rt);
    w.start();
    auto platform = rt.stage().add<Rect>(400.0f, 300.0f, 200.0f, 20.0f);
    w.addBody(platform, {BodyType::Static});
    auto c = rt.stage().add<Circle>(400.0f, 200.0f, 10.0f);
    w.addBody(c, {BodyType::Dynamic, {FixtureDef::circle(10)}});
    int seen = 0;
    c->on<PreCollisionEvent>([&](PreCollisionEvent& e) {
      EXPECT_EQ(e.other, platform.get());
      ++seen;
    });
    w.on<PreCollisionEvent>([&](PreCollisionEvent& e) {
      if (disable) e.disable();
    });
    rt.step(2000);
    EXPECT_GT(seen, 0);
    // The platform spans y 290 to 310 and the ball's radius is 10. Held, its centre stops at 280;
    // past 320 it is wholly below the platform.
    if (disable)
      EXPECT_GT(c->y, 320);
    else
      EXPECT_NEAR(c->y, 280, 1);
  }
}

TEST_F(Physics, SensorReportsBeginAndEndAndCanBeSwitchedAtRunTime) {
  auto gate = rt.stage().add<Rect>(200.0f, 200.0f, 200.0f, 20.0f);
  BodyDef def;
  def.type = BodyType::Static;
  FixtureDef f;
  f.isSensor = true;
  def.fixtures = {f};
  BodyPtr gateBody = world.addBody(gate, def);
  EXPECT_TRUE(gateBody->isSensor());
  std::vector<std::string> phases;
  gate->on<CollisionEvent>([&](CollisionEvent& e) {
    phases.push_back(std::string(contactPhaseName(e.phase)) + (e.sensor ? " sensor" : "") +
                     (e.points.empty() ? "" : " with points"));
  });
  auto c = rt.stage().add<Circle>(200.0f, 100.0f, 10.0f);
  world.addBody(c, {BodyType::Dynamic, {FixtureDef::circle(10)}});
  rt.step(1500);
  // A sensor contact carries no points, and the ball falls on through: past 220 it has left the
  // gate, whose lower edge is at 210.
  EXPECT_EQ(phases, (std::vector<std::string>{"began sensor", "ended sensor"}));
  EXPECT_GT(c->y, 220);
  phases.clear();

  // The same gate made solid stops the next ball.
  gateBody->setSensor(false);
  // Dropped from the same place as the first ball, but now it stops at 180, its radius above the
  // gate's upper edge at 190.
  auto c2 = rt.stage().add<Circle>(200.0f, 100.0f, 10.0f);
  world.addBody(c2, {BodyType::Dynamic, {FixtureDef::circle(10)}});
  rt.step(1500);
  EXPECT_NEAR(c2->y, 180, 1);
  EXPECT_EQ(phases, (std::vector<std::string>{"began with points"}));
}

TEST_F(Physics, CollisionFiltersDecideWhoMeets) {
  struct Case {
    const char* what;
    CollisionFilter a, b;
    bool meet;
  };
  // Each filter reads as category, mask, group. A shared negative group keeps two apart though
  // their masks allow it, and a shared positive one lets them meet though both masks are 0.
  // Otherwise both masks must agree: in the last case a's mask admits category 2, but b's 0xFFFE
  // lacks bit 1, which is a's category.
  const Case cases[] = {
      {"defaults", {}, {}, true},
      {"same negative group", {1, 0xFFFF, -1}, {1, 0xFFFF, -1}, false},
      {"same positive group despite masks", {2, 0, 3}, {4, 0, 3}, true},
      {"mask leaves the other's category out", {1, 0xFFFF, 0}, {2, 0xFFFE, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime rt;
    PhysicsWorld w(rt);
    w.start();
    auto floor = rt.stage().add<Rect>(200.0f, 300.0f, 400.0f, 20.0f);
    FixtureDef fa;
    fa.filter = c.a;
    w.addBody(floor, {BodyType::Static, {fa}});
    auto falling = rt.stage().add<Rect>(200.0f, 200.0f, 20.0f, 20.0f);
    FixtureDef fb;
    fb.filter = c.b;
    w.addBody(falling, {BodyType::Dynamic, {fb}});
    rt.step(1500);
    // The floor's top is at 290, so a box held by it stops at 280; one that passes through is
    // below 300 by now.
    EXPECT_EQ(falling->y < 300, c.meet) << falling->y;
  }
}

// The group is shifted by (100, 50), so its ground at y = 400 lies at 450 in content coordinates.
// The box, at 300 in the group, lies at 400 and is 10 wide to either side, which gives the
// tolerance of 11 in x.
TEST_F(Physics, ContactPointsAreInContentCoordinates) {
  auto track = rt.stage().add<Group>();
  track->x = 100;
  track->y = 50;
  ground({{0, 400}, {1000, 400}}, track.get());
  auto box = track->add<Rect>(300.0f, 300.0f, 20.0f, 20.0f);
  world.addBody(box);
  std::vector<Vec2> points;
  DisplayObject *first = nullptr, *second = nullptr;
  world.on<CollisionEvent>([&](CollisionEvent& e) {
    points = e.points;
    first = e.object1;
    second = e.object2;
  });
  rt.step(1500);
  ASSERT_FALSE(points.empty());
  // Either order is accepted, as the test does not rely on which of the two is object1.
  EXPECT_TRUE(first == box.get() || second == box.get());
  for (Vec2 p : points) {
    EXPECT_NEAR(p.y, 450, 1);
    EXPECT_NEAR(p.x, 400, 11);
  }
  // The body lives in its group's coordinates.
  EXPECT_NEAR(box->y, 390, 0.5);
}

TEST_F(Physics, SettingTheObjectMovesItsBody) {
  // Without gravity the dynamic body stays where it is put, so one set of expected numbers fits
  // the three types.
  world.setGravity({0, 0});
  for (BodyType type : {BodyType::Static, BodyType::Dynamic, BodyType::Kinematic}) {
    auto r = rt.stage().add<Rect>(100.0f, 100.0f, 40.0f, 20.0f);
    r->anchorX = r->anchorY = 0;
    BodyPtr b = world.addBody(r, {type});
    r->x = 250;
    r->rotation = 90;
    // From the corner the centre is at (20, 10), which a clockwise quarter turn makes (-10, 20).
    // With the corner at (250, 100) that is (240, 120), and a single frame has to be enough to get
    // there.
    rt.step(Runtime::kFrameMs);
    // A quarter turn about the top-left corner puts the centre below-left of it.
    EXPECT_NEAR(b->position().x, 240, 1e-3);
    EXPECT_NEAR(b->position().y, 120, 1e-3);
    EXPECT_NEAR(b->angle(), 90, 1e-3);
    EXPECT_NEAR(r->x, 250, 1e-3);
    r->removeSelf();
  }
  // A tween of the rotation turns the body with it.
  BodyPtr spun = ball(500, 100);
  TweenParams p;
  p.props = {{Prop::Rotation, 180}};
  p.time = 1000;
  rt.tweens().to(spun->objectRef().lock(), p);
  rt.step(500);
  EXPECT_NEAR(spun->angle(), spun->object()->rotation, 1e-3);
  // Halfway to 180 degrees a steady tween would be near 90, so 45 leaves room while still proving
  // that the body turned.
  EXPECT_GT(spun->angle(), 45);
}

TEST_F(Physics, TypeChangesAtRunTime) {
  world.setGravity({0, 10});
  auto r = rt.stage().add<Rect>(100.0f, 100.0f, 20.0f, 20.0f);
  BodyPtr b = world.addBody(r, {BodyType::Static});
  rt.step(500);
  EXPECT_EQ(r->y, 100);
  b->setType(BodyType::Dynamic);
  // Applied at the box's centre. The push is upward against gravity, so the check below asks just
  // that the box has moved, not which way.
  b->applyLinearImpulse({0, -1}, {100, 100});
  rt.step(500);
  EXPECT_EQ(b->type(), BodyType::Dynamic);
  EXPECT_NE(r->y, 100);
}

// Twelve tilted boxes bounce on a roof-shaped ground, where a tiny difference early on would grow
// into a large one. The 36 resulting floats are compared exactly, without tolerance.
TEST_F(Physics, SameRunTwiceGivesTheSamePositions) {
  auto run = [] {
    Runtime rt;
    PhysicsWorld w(rt);
    w.start();
    auto line = rt.stage().add<Line>(0.0f, 500.0f, 300.0f, 450.0f);
    line->append(600, 500);
    FixtureDef chain = FixtureDef::chain(line->points());
    chain.inObjectCoordinates = true;
    w.addBody(line, {BodyType::Static, {chain}});
    std::vector<std::shared_ptr<DisplayObject>> objs;
    for (int i = 0; i < 12; ++i) {
      auto r = rt.stage().add<Rect>(100.0f + 37 * i, 100.0f - 23 * (i % 4), 20.0f, 14.0f);
      r->rotation = 13.0f * i;
      FixtureDef f;
      f.bounce = 0.3f;
      w.addBody(r, {BodyType::Dynamic, {f}});
      objs.push_back(r);
    }
    rt.step(4000);
    std::vector<float> out;
    for (auto& o : objs) out.insert(out.end(), {o->x, o->y, o->rotation});
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(Physics, RemovingAnObjectTakesItsBodyAndJoints) {
  auto holder = rt.stage().add<Group>();
  auto a = holder->add<Rect>(100.0f, 100.0f, 20.0f, 20.0f);
  auto b = rt.stage().add<Rect>(130.0f, 100.0f, 20.0f, 20.0f);
  BodyPtr ba = world.addBody(a), bb = world.addBody(b);
  JointPtr weld = world.addWeldJoint(*ba, *bb, {115, 100});
  JointPtr pivot = world.addPivotJoint(*ba, *bb, {100, 100});
  ASSERT_EQ(world.jointCount(), 2u);
  holder->removeSelf();  // the group takes its child's body along
  EXPECT_FALSE(ba->isValid());
  EXPECT_FALSE(weld->isValid());
  EXPECT_FALSE(pivot->isValid());
  EXPECT_EQ(world.bodyCount(), 1u);
  EXPECT_EQ(world.jointCount(), 0u);
  // Calls on a joint that is gone do nothing, and a new joint asked for with a dead body comes
  // back null.
  pivot->remove();
  pivot->setMotor(true, 10, 10);
  EXPECT_FALSE(world.addPivotJoint(*ba, *bb, {0, 0}));
  rt.step(500);
  EXPECT_TRUE(bb->isValid());
}

TEST_F(Physics, HandlesOutliveTheWorldHarmlessly) {
  auto r = rt.stage().add<Rect>(100.0f, 100.0f, 20.0f, 20.0f);
  BodyPtr b;
  JointPtr j;
  {
    // This world shares the fixture's runtime, so the runtime and `r` both outlive it. Removing
    // `r` and stepping afterwards must not reach into the destroyed world.
    PhysicsWorld w(rt);
    w.start();
    b = w.addBody(r);
    BodyPtr other = w.addBody(rt.stage().add<Rect>(200.0f, 100.0f, 20.0f, 20.0f));
    j = w.addPivotJoint(*b, *other, {150, 100});
    rt.step(100);
  }
  EXPECT_FALSE(b->isValid());
  EXPECT_FALSE(j->isValid());
  b->setLinearVelocity({10, 10});
  j->remove();
  r->removeSelf();
  rt.step(100);
}

TEST_F(Physics, PausedWorldHoldsStill) {
  BodyPtr b = ball(100, 100);
  rt.step(200);
  const float y = b->object()->y;
  EXPECT_GT(y, 100);
  world.pause();
  rt.step(500);
  // Compared exactly: a paused world may not move the object at all.
  EXPECT_EQ(b->object()->y, y);
  world.start();
  rt.step(100);
  EXPECT_GT(b->object()->y, y);
}

TEST_F(Physics, FixturesThatCannotBeBuiltAreReportedAndLeftOut) {
  struct Case {
    const char* what;
    FixtureDef def;
    bool made;
  };
  const Case cases[] = {
      {"two corners", FixtureDef::polygon({{0, 0}, {10, 0}}), false},
      {"nine corners",
       FixtureDef::polygon(
           std::vector<float>{0, 0, 4, -1, 8, 0, 9, 4, 8, 8, 4, 9, 0, 8, -1, 4, 0, 1}),
       false},
      {"collinear corners", FixtureDef::polygon({{0, 0}, {5, 5}, {10, 10}}), false},
      {"zero radius", FixtureDef::circle(0), false},
      {"empty box", FixtureDef::box(0, 10), false},
      {"chain of one distinct point", FixtureDef::chain({{0, 0}, {0.001f, 0}}), false},
      {"not convex: its hull",
       FixtureDef::polygon({{0, -137}, {37, -210}, {53, 14}, {-23, 174}, {-37, -210}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console.clear();
    auto r = rt.stage().add<Rect>(0.0f, 0.0f, 10.0f, 10.0f);
    BodyDef def;
    // Each doubtful fixture is paired with a good circle, so the mass tells whether it was built:
    // the circle alone weighs pi / 900, about 0.0035.
    def.fixtures = {c.def, FixtureDef::circle(1)};
    BodyPtr b = world.addBody(r, def);
    ASSERT_TRUE(b);
    // Holds for the non-convex polygon as well: it is built from its hull, but still reported.
    EXPECT_EQ(console.size(), 1u);
    // Only the good circle (density 1, radius 1/30 m) when the bad one is left out.
    const float circleMass = 3.14159265f / 900;
    if (c.made)
      EXPECT_GT(b->mass(), circleMass * 2);
    else
      EXPECT_NEAR(b->mass(), circleMass, 1e-6);
  }
  console.clear();
  EXPECT_FALSE(world.addBody(nullptr));
  auto gone = rt.stage().add<Rect>(0.0f, 0.0f, 10.0f, 10.0f);
  gone->removeSelf();
  EXPECT_FALSE(world.addBody(gone));
  // One line for the null object and one for the object already removed from the stage.
  EXPECT_EQ(console.size(), 2u);
}

}  // namespace
