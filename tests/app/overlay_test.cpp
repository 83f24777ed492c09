/*
 * Checks three utilities on a bare engine runtime, without starting the app: timed waits that can
 * block touches, the overlap test between objects, and walls built around the screen. Time moves
 * only by explicit steps, so a wait is looked at shortly before and after its end, with the frame
 * that each tap uses counted in. The wall tests work on a physics world that has been started, and
 * take the walls off the stage to see their bodies go too.
 */
#include <gtest/gtest.h>

#include "app/Classes/Util/Collision.h"
#include "app/Classes/Util/Overlay.h"
#include "app/Classes/Util/PhysicsWalls.h"

using namespace app;

namespace {

struct Screen {
  engine::Runtime rt;
  // Holds a reference to the runtime above it, so the runtime has to be declared first: it is then
  // built before the overlay and destroyed after it.
  Overlay overlay{rt};
  int taps = 0;
  std::shared_ptr<engine::Rect> button;

  Screen() {
    rt.display().contentWidth = rt.display().actualContentWidth = 480;
    rt.display().contentHeight = rt.display().actualContentHeight = 320;
    // The position is the rectangle's centre, so it covers 60 to 140 across and 80 to 120 down,
    // and `tap()` at (100, 100) hits its middle.
    button = rt.stage().add<engine::Rect>(100, 100, 80, 40);
    button->on<engine::TapEvent>([this](engine::TapEvent&) {
      ++taps;
      return true;
    });
  }
  // The press and the release are followed by one frame, which adds to the time of any wait that
  // is running.
  void tap() {
    rt.input().touch(1, engine::TouchPhase::Began, 100, 100);
    rt.input().touch(1, engine::TouchPhase::Ended, 100, 100);
    rt.step(engine::Runtime::kFrameMs);
  }
};

}  // namespace

TEST(Overlay, BlockingWaitSwallowsTapsUntilItsCallback) {
  Screen s;
  bool called = false;
  s.overlay.overlayAndWait(2000, [&] {
    called = true;
    // The blocker is still up while the callback runs.
    const auto hits = s.rt.input().hitTest({100, 100});
    // An ASSERT inside the lambda leaves only the lambda, not the test, which is why `called` is
    // set first and checked outside. The front hit is the topmost object, so the blocker has to
    // lie above the button.
    ASSERT_FALSE(hits.empty());
    EXPECT_NE(dynamic_cast<Blocker*>(hits.front().get()), nullptr);
  });
  s.tap();
  s.rt.step(1000);
  s.tap();
  EXPECT_EQ(s.taps, 0);
  s.rt.step(1000);
  EXPECT_TRUE(called);
  // The blocker goes after its callback, not before it, so one more frame passes before a tap is
  // expected to reach the button.
  s.rt.step(engine::Runtime::kFrameMs);
  s.tap();
  EXPECT_EQ(s.taps, 1);
  EXPECT_EQ(s.overlay.pending(), 0u);
}

TEST(Overlay, NoBlockWaitLetsTapsThroughAndStillCallsBack) {
  Screen s;
  bool called = false;
  // The last argument turns blocking off. The tap's frame and 4400 ms stay short of 4500, and the
  // next 200 ms go past it.
  s.overlay.overlayAndWait(
      4500, [&] { called = true; }, true);
  s.tap();
  s.rt.step(4400);
  EXPECT_FALSE(called);
  s.rt.step(200);
  EXPECT_TRUE(called);
  EXPECT_EQ(s.taps, 1);
}

TEST(Overlay, CleanedWaitsNeverCallBackAndUnblockAtOnce) {
  Screen s;
  int called = 0;
  auto one = s.overlay.overlayAndWait(3000, [&] { ++called; });
  s.overlay.overlayAndWait(8000, [&] { ++called; });
  s.overlay.overlayAndWait(8000, [&] { ++called; });
  // Cleaning one wait must leave the other two alone, so three become two, and a second clean of
  // the same handle must not take another one with it.
  s.overlay.clean(one);
  s.overlay.clean(one);  // twice is harmless
  EXPECT_EQ(s.overlay.pending(), 2u);
  s.overlay.clean();
  // No frame passes between the clean and this tap, so the blockers must be gone as soon as
  // `clean()` returns. The 10 s that follow outlast the longest wait and would show a callback
  // that had survived.
  s.tap();
  s.rt.step(10000);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(s.taps, 1);
  EXPECT_EQ(s.rt.stage().numChildren(), 1u) << "only the button is left";
}

TEST(Overlay, SeveralWaitsBlockUntilTheLastOneEnds) {
  Screen s;
  // At 7000 ms the first three waits have ended and the one of 8000 ms still blocks. The tap's
  // frame and another 1100 ms bring the clock past 8000, and the next tap gets through.
  for (double ms : {400.0, 1400.0, 6000.0, 8000.0}) s.overlay.overlayAndWait(ms);
  s.rt.step(7000);
  s.tap();
  EXPECT_EQ(s.taps, 0);
  s.rt.step(1100);
  s.tap();
  EXPECT_EQ(s.taps, 1);
}

TEST(Collision, SharedEdgesCollideAndMissingObjectsDoNot) {
  engine::Runtime rt;
  auto a = rt.stage().add<engine::Rect>(10, 10, 20, 20);  // 0..20
  auto b = rt.stage().add<engine::Rect>(30, 10, 20, 20);  // 20..40: shares an edge
  auto c = rt.stage().add<engine::Rect>(31, 40, 20, 20);  // apart on both axes
  auto d = rt.stage().add<engine::Rect>(15, 15, 4, 4);    // inside a
  EXPECT_TRUE(Collision::hasCollided(a.get(), b.get()));
  EXPECT_TRUE(Collision::hasCollided(b.get(), a.get()));
  EXPECT_FALSE(Collision::hasCollided(a.get(), c.get()));
  EXPECT_TRUE(Collision::hasCollided(a.get(), d.get()));
  EXPECT_TRUE(Collision::hasCollided(d.get(), a.get()));
  EXPECT_FALSE(Collision::hasCollided(a.get(), nullptr));
  // The centres are (10, 10) and (30, 10), hence 20. The result is optional and becomes empty once
  // one of the objects has left the stage.
  EXPECT_FLOAT_EQ(*Collision::distanceToCenter(a.get(), b.get()), 20);
  // The shared pointer still keeps `b` alive, so this covers an object that exists but is no
  // longer on the stage: it counts as missing, just like null.
  b->removeSelf();
  EXPECT_FALSE(Collision::hasCollided(a.get(), b.get()));
  EXPECT_FALSE(Collision::distanceToCenter(a.get(), b.get()).has_value());
}

TEST(PhysicsWalls, WallsLieAroundTheScreenWithTheirInsets) {
  engine::Runtime rt;
  rt.display().actualContentWidth = 827;
  rt.display().actualContentHeight = 486.4f;
  engine::PhysicsWorld world(rt);
  world.start();
  struct Case {
    float top, bottom, left, right;
  } cases[] = {{0, 0, 0, 0}, {0, 80, 0, 0}, {20, 10, 30, 40}};
  // For the last case the left wall spans 20 to 30, the right wall 782 to 792, the top wall 20 to
  // 30, and the bottom wall starts at 476.4. The right wall reaches 5 to either side of its edge,
  // while the left one ends exactly at its edge.
  for (const auto& c : cases) {
    auto walls = PhysicsWalls::construct(world, rt.display(), c.top, c.bottom, {3, 0.5f, 0.3f},
                                         c.left, c.right);
    rt.stage().insert(walls);
    const auto l = walls->l->contentBounds(), r = walls->r->contentBounds();
    const auto b = walls->b->contentBounds(), t = walls->t->contentBounds();
    EXPECT_FLOAT_EQ(l.xMax, c.left);
    EXPECT_FLOAT_EQ(l.xMin, c.left - 10);
    EXPECT_FLOAT_EQ(r.xMin, 827 - c.right - 5);
    EXPECT_FLOAT_EQ(r.xMax, 827 - c.right + 5);
    EXPECT_FLOAT_EQ(b.yMin, 486.4f - c.bottom);
    EXPECT_FLOAT_EQ(t.yMin, c.top);
    EXPECT_FLOAT_EQ(t.yMax, c.top + 10);
    EXPECT_EQ(walls->l->name, "leftWall");
    EXPECT_EQ(walls->b->type, "wall");
    EXPECT_TRUE(world.bodyOf(walls->t.get()));
    walls->removeSelf();
  }
  // Counted after a step and after all three sets have been removed, so a body left behind by any
  // of them would show.
  rt.step(100);
  EXPECT_EQ(world.bodyCount(), 0u) << "removing the walls removes their bodies";
}

TEST(PhysicsWalls, ABallFallingIsStoppedByTheBottomWallUnlessItIsRemoved) {
  engine::Runtime rt;
  rt.display().actualContentWidth = 480;
  rt.display().actualContentHeight = 320;
  engine::PhysicsWorld world(rt);
  world.start();
  auto walls = PhysicsWalls::construct(world, rt.display(), 0, 80, {3, 0.5f, 0.3f});
  rt.stage().insert(walls);
  auto ball = rt.stage().add<engine::Circle>(240, 100, 10);
  engine::BodyDef def;
  def.fixtures = {engine::FixtureDef::circle(10)};
  world.addBody(ball, def);
  rt.step(3000);
  // The bottom wall's upper edge is at 320 - 80 = 240 and the ball's radius is 10, so its centre
  // comes to rest near 230.
  EXPECT_NEAR(ball->y, 240 - 10, 2) << "resting on the bottom wall";
  walls->b->removeSelf();
  rt.step(2000);
  EXPECT_GT(ball->y, 320) << "with the bottom wall gone it falls out";
}
