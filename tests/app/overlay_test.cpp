#include <gtest/gtest.h>

#include "app/Classes/Util/Collision.h"
#include "app/Classes/Util/Overlay.h"

using namespace app;

namespace {

struct Screen {
  engine::Runtime rt;
  Overlay overlay{rt};
  int taps = 0;
  std::shared_ptr<engine::Rect> button;

  Screen() {
    rt.display().contentWidth = rt.display().actualContentWidth = 480;
    rt.display().contentHeight = rt.display().actualContentHeight = 320;
    button = rt.stage().add<engine::Rect>(100, 100, 80, 40);
    button->on<engine::TapEvent>("tap", [this](engine::TapEvent&) {
      ++taps;
      return true;
    });
  }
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
    ASSERT_FALSE(hits.empty());
    EXPECT_NE(dynamic_cast<Blocker*>(hits.front().get()), nullptr);
  });
  s.tap();
  s.rt.step(1000);
  s.tap();
  EXPECT_EQ(s.taps, 0);
  s.rt.step(1000);
  EXPECT_TRUE(called);
  s.rt.step(engine::Runtime::kFrameMs);
  s.tap();
  EXPECT_EQ(s.taps, 1);
  EXPECT_EQ(s.overlay.pending(), 0u);
}

TEST(Overlay, NoBlockWaitLetsTapsThroughAndStillCallsBack) {
  Screen s;
  bool called = false;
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
  s.overlay.clean(one);
  s.overlay.clean(one);  // twice is harmless
  EXPECT_EQ(s.overlay.pending(), 2u);
  s.overlay.clean();
  s.tap();
  s.rt.step(10000);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(s.taps, 1);
  EXPECT_EQ(s.rt.stage().numChildren(), 1u) << "only the button is left";
}

TEST(Overlay, SeveralWaitsBlockUntilTheLastOneEnds) {
  Screen s;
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
  EXPECT_FLOAT_EQ(*Collision::distanceToCenter(a.get(), b.get()), 20);
  b->removeSelf();
  EXPECT_FALSE(Collision::hasCollided(a.get(), b.get()));
  EXPECT_FALSE(Collision::distanceToCenter(a.get(), b.get()).has_value());
}
