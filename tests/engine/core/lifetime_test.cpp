// Removing an object while a tween, a timer, a listener and a touch focus act on
// it: nothing may reach it afterwards (run under ASan to see freed memory).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scope.h"
#include "engine/core/Shapes.h"

using namespace engine;

TEST(Lifetime, RemovedObjectIsLeftAloneByEverythingThatActedOnIt) {
  Runtime rt;
  auto group = rt.stage().add<Group>();
  auto piece = group->add<Circle>(10, 10, 5);
  WeakObject weak = piece;
  int touched = 0, timed = 0, tweened = 0, hooks = 0;
  piece->addRemovalHook([&] { ++hooks; });
  piece->on<TouchEvent>([&](TouchEvent& e) {
    ++touched;
    rt.input().setFocus(weak.lock(), e.id);
    return true;
  });
  TweenParams p;
  p.props = {{Prop::X, 500}};
  p.time = 1000;
  p.onStep = [&](DisplayObject*, float) { ++tweened; };
  rt.tweens().to(piece, p);
  rt.timers().performWithDelay(
      50, [&] { ++timed; }, 0, piece);
  rt.input().touch(1, TouchPhase::Began, 10, 10);
  rt.step(100);
  ASSERT_EQ(touched, 1);
  const int timedBefore = timed, tweenedBefore = tweened;

  // Remove the parent group: the piece goes with it and is freed.
  group->removeSelf();
  group.reset();
  piece.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(hooks, 1);

  rt.input().touch(1, TouchPhase::Moved, 20, 20);
  rt.input().touch(1, TouchPhase::Ended, 20, 20);
  rt.step(2000);
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(timed, timedBefore);
  EXPECT_EQ(tweened, tweenedBefore);
  EXPECT_EQ(rt.tweens().count(), 0u);
  EXPECT_EQ(rt.timers().count(), 0u);
}

TEST(Lifetime, ListenerThatRemovesItsOwnObjectDuringDispatch) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(10, 10, 20, 20);
  WeakObject weak = r;
  bool second = false;
  r->on<TapEvent>([&](TapEvent&) {
    weak.lock()->removeSelf();
    return false;
  });
  r->on<TapEvent>([&](TapEvent&) {
    second = true;  // cleared with the object: never called
    return false;
  });
  r.reset();
  rt.input().touch(1, TouchPhase::Began, 10, 10);
  rt.input().touch(1, TouchPhase::Ended, 10, 10);
  rt.step(Runtime::kFrameMs);
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(second);
}

TEST(Lifetime, ScopeEndsItsTimersTweensAndListenersTogether) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 10, 10);
  int fired = 0, frames = 0, keys = 0;
  {
    Scope screen(rt);
    screen.timer(
        100, [&] { ++fired; }, 0);
    TweenParams p;
    p.props = {{Prop::X, 100}};
    p.time = 1000;
    screen.tween(r, p);
    screen.frame([&](const FrameEvent&) { ++frames; });
    screen.listen("key", [&](Event&) {
      ++keys;
      return true;
    });
    // Half of the tween's 1000 ms, so `x` is still moving when the scope ends and a tween left
    // running would show.
    rt.step(500);
    EXPECT_GT(fired, 0);
    screen.end();
    // Taken after `end()`: the key and the further 1000 ms must leave all these values as they
    // are.
    const int f = fired, fr = frames;
    const float x = r->x;
    rt.input().key("back", true);
    rt.step(1000);
    EXPECT_EQ(fired, f);
    EXPECT_EQ(frames, fr);
    EXPECT_EQ(keys, 0);
    EXPECT_FLOAT_EQ(r->x, x);
  }
}

// Two runtimes ended in either order: a console line goes to the last one made
// that is still alive, and never to one that has gone.
TEST(Lifetime, ConsoleLinesGoToTheLatestRuntimeStillAlive) {
  Runtime* const outer = Runtime::current();
  std::vector<std::string> lines;
  setConsoleSink([](const std::string&) {});
  for (bool firstGoesFirst : {true, false}) {
    auto first = std::make_unique<Runtime>(), second = std::make_unique<Runtime>();
    first->trace().setSink([&](const std::string& l) { lines.push_back("first" + l); });
    second->trace().setSink([&](const std::string& l) { lines.push_back("second" + l); });
    std::unique_ptr<Runtime>& goes = firstGoesFirst ? first : second;
    std::unique_ptr<Runtime>& stays = firstGoesFirst ? second : first;
    goes.reset();
    EXPECT_EQ(Runtime::current(), stays.get());
    lines.clear();
    console("one left");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(firstGoesFirst ? "second" : "first", 0), 0u) << lines[0];
    stays.reset();
    EXPECT_EQ(Runtime::current(), outer);
    lines.clear();
    console("none left");  // reads freed memory if the gone runtime were still current
    EXPECT_TRUE(lines.empty());
  }
  setConsoleSink({});
}
