/*
 * Moves a Runtime's clock by hand and checks when its timers and frame listeners are called. A
 * step may cover many frames or less than one, and callbacks may add, cancel or remove others
 * while they run. Counters and logs filled by the callbacks show the order and number of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace engine;

TEST(Timers, CatchUpFiresEachDueTimeInOrder) {
  Runtime rt;
  std::vector<std::string> log;
  rt.timers().performWithDelay(
      5, [&](const TimerEvent& e) { log.push_back("a" + std::to_string(e.count)); }, 3);
  // Without a count the timer fires once, so the log ends at four entries: three from "a" and one
  // from "b".
  rt.timers().performWithDelay(7, [&] { log.push_back("b"); });
  rt.step(Runtime::kFrameMs);  // one frame: a at 5, b at 7, a at 10, a at 15
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b", "a2", "a3"}));
  rt.step(1000);
  EXPECT_EQ(log.size(), 4u) << "a three-shot timer fired again";
  EXPECT_EQ(rt.timers().count(), 0u);
}

TEST(Timers, ForEverUntilCancelledFromItsOwnCallback) {
  Runtime rt;
  int fired = 0;
  // Declared before the call because the callback reads it through a reference, and by then it
  // holds the real id.
  TimerId id = 0;
  id = rt.timers().performWithDelay(
      100,
      [&] {
        if (++fired == 4) rt.timers().cancel(id);
      },
      0);
  rt.step(2000);
  EXPECT_EQ(fired, 4);
}

TEST(Timers, CancelledByAnEarlierTimerInTheSameFrameNeverFires) {
  Runtime rt;
  bool late = false;
  TimerId victim = rt.timers().performWithDelay(10, [&] { late = true; });
  // Made later but due earlier: at 5 it cancels the timer due at 10, although both fall in the
  // same frame.
  rt.timers().performWithDelay(5, [&] { rt.timers().cancel(victim); });
  rt.step(Runtime::kFrameMs);
  EXPECT_FALSE(late);
}

TEST(Timers, PauseKeepsTheTimeLeft) {
  Runtime rt;
  bool fired = false;
  TimerId id = rt.timers().performWithDelay(1000, [&] { fired = true; });
  rt.step(400);
  const double left = rt.timers().pause(id);
  // 1000 less the 400 already run, give or take a frame.
  EXPECT_NEAR(left, 600, Runtime::kFrameMs);
  rt.step(5000);
  EXPECT_FALSE(fired);
  EXPECT_TRUE(rt.timers().resume(id));
  // About 600 ms were left, so 500 is too short and the next 150 carry it past the end.
  rt.step(500);
  EXPECT_FALSE(fired);
  rt.step(150);
  EXPECT_TRUE(fired);
}

TEST(Timers, BoundTimerEndsWithItsObject) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 10, 10);
  int fired = 0;
  rt.timers().performWithDelay(
      10, [&] { ++fired; }, 0, r);
  rt.step(100);
  const int before = fired;
  EXPECT_GT(before, 0);
  r->removeSelf();
  rt.step(100);
  EXPECT_EQ(fired, before);
  EXPECT_EQ(rt.timers().count(), 0u);
}

TEST(Timers, TimerMadeInACallbackThatIsAlreadyDueFiresInTheSameFrame) {
  Runtime rt;
  std::vector<int> order;
  rt.timers().performWithDelay(1, [&] {
    order.push_back(1);
    // The new timer is due at once, so it must not wait for the next frame.
    rt.timers().performWithDelay(0, [&] { order.push_back(2); });
  });
  rt.step(Runtime::kFrameMs);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(FrameListeners, AddAndRemoveDuringIteration) {
  Runtime rt;
  std::vector<std::string> log;
  ListenerId b = 0, c = 0;
  const ListenerId a = rt.addFrameListener([&](const FrameEvent&) {
    log.push_back("a");
    rt.removeEventListener(b);  // removed before its turn: skipped this frame too
    // The check on `c` adds the listener only once. Added during a frame, it is first called in
    // the next one, which is why "c" is absent from the first log.
    if (!c) c = rt.addFrameListener([&](const FrameEvent&) { log.push_back("c"); });
  });
  b = rt.addFrameListener([&](const FrameEvent&) { log.push_back("b"); });
  rt.step(Runtime::kFrameMs);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  rt.removeEventListener(a);
  rt.step(Runtime::kFrameMs);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST(Runtime, RunsSixtyFramesASecondHoweverTheTimeIsCutUp) {
  Runtime one, many;
  int framesOne = 0, framesMany = 0;
  one.addFrameListener([&](const FrameEvent&) { ++framesOne; });
  many.addFrameListener([&](const FrameEvent&) { ++framesMany; });
  one.step(8000);
  // 500 steps of 16 ms also make 8000 ms, which is 480 frames. A step is shorter than a frame, so
  // the rest of each one has to be carried over or frames would be lost.
  for (int i = 0; i < 500; ++i) many.step(16);
  EXPECT_EQ(framesOne, 480);
  EXPECT_EQ(framesMany, 480);
  EXPECT_DOUBLE_EQ(one.now(), many.now());
}
