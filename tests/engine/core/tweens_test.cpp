/*
 * Checks the easing curves and then the tweens that use them to move an object's properties over
 * time. Each tween test starts tweens on a Runtime, steps its clock and reads the properties,
 * callbacks and counts. Expected positions come from the share of the duration that has passed,
 * with some room because time advances in whole frames. The cancel tests also pin down who is told
 * and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace engine;

namespace {
constexpr double kFrame = Runtime::kFrameMs;

// Builds the common case, a tween of `x` alone. Callers add callbacks or a transition to the
// returned copy before starting it.
TweenParams move(float x, double time, double delay = 0, std::string tag = {}) {
  TweenParams p;
  p.props = {{Prop::X, x}};
  p.time = time;
  p.delay = delay;
  p.tag = std::move(tag);
  return p;
}
}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  const char* names[] = {"linear",     "inQuad",     "outQuad",      "inOutQuad", "inCubic",
                         "outCubic",   "inOutCubic", "inQuart",      "outQuart",  "inOutQuart",
                         "inQuint",    "outQuint",   "inOutQuint",   "inSine",    "outSine",
                         "inOutSine",  "inExpo",     "outExpo",      "inOutExpo", "inCirc",
                         "outCirc",    "inOutCirc",  "inBack",       "outBack",   "inOutBack",
                         "inElastic",  "outElastic", "inOutElastic", "inBounce",  "outBounce",
                         "inOutBounce"};
  for (const char* n : names) {
    auto f = easing::byName(n);
    ASSERT_NE(f, nullptr) << n;
    EXPECT_NEAR(f(0), 0, 1e-3) << n;
    EXPECT_NEAR(f(1), 1, 1e-3) << n;
    // The band is wider than 0 to 1 because some curves, such as the back ones, leave that range
    // on purpose.
    const float mid = f(0.5f);
    EXPECT_TRUE(mid > -0.5f && mid < 1.5f) << n << " at 0.5 gives " << mid;
  }
  // An unknown name gives null, so callers can tell it from a curve.
  EXPECT_EQ(easing::byName("inOutWobble"), nullptr);
  // Shapes that matter: "in" starts slow, "out" starts fast, in-out is symmetric.
  EXPECT_LT(easing::inQuad(0.25f), 0.25f);
  EXPECT_GT(easing::outQuad(0.25f), 0.25f);
  // Symmetry means that f(t) and f(1 - t) add up to 1.
  EXPECT_NEAR(easing::inOutCubic(0.3f) + easing::inOutCubic(0.7f), 1, 1e-5);
  EXPECT_LT(easing::inBack(0.2f), 0) << "back pulls back first";
  EXPECT_GT(easing::outBack(0.8f), 1) << "back overshoots";
}

TEST(Tweens, DelayThenStartValuesReadWhenTheTweenStarts) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 10, 10);
  std::vector<std::string> log;
  TweenParams p = move(100, 1000, 500);
  p.onStart = [&](DisplayObject*) { log.push_back("start x=" + std::to_string(int(r->x))); };
  p.onComplete = [&](DisplayObject*) { log.push_back("complete"); };
  rt.tweens().to(r, p);
  rt.step(250);
  r->x = 20;  // moved during the delay: the tween starts from here
  // The extra frame makes sure that the 500 ms delay is over and the start callback has run.
  rt.step(250 + kFrame);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "start x=20");
  rt.step(500);
  // Halfway from 20 to 100 is 60. One frame moves `x` by about 1.3, which the tolerance of 2
  // covers.
  EXPECT_NEAR(r->x, 60, 2);
  rt.step(600);
  EXPECT_FLOAT_EQ(r->x, 100);
  EXPECT_EQ(log.back(), "complete");
  EXPECT_EQ(rt.tweens().count(), 0u);
}

TEST(Tweens, FromSetsAtOnceAndReturns) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(50, 0, 10, 10);
  TweenParams p;
  p.props = {{Prop::X, 0}, {Prop::Alpha, 0}};
  p.time = 300;
  // The given values are where the tween begins. The current ones, `x` 50 and alpha 1, become its
  // end, so they must be read before being overwritten.
  rt.tweens().from(r, p);
  // Checked before any step: the object must not show its old place for a frame.
  EXPECT_FLOAT_EQ(r->x, 0);
  EXPECT_FLOAT_EQ(r->alpha, 0);
  rt.step(400);
  EXPECT_FLOAT_EQ(r->x, 50);
  EXPECT_FLOAT_EQ(r->alpha, 1);
}

TEST(Tweens, EasedEndPointsAndNewerTweenWinsOnOneProperty) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 10, 10);
  TweenParams a = move(100, 300);
  a.transition = easing::outElastic;
  rt.tweens().to(r, a);
  rt.tweens().to(r, move(-100, 300));
  rt.step(150);
  // Both tweens write `x` in every frame. The older one pulls towards 100, so a negative value
  // shows that the newer one has the last word.
  EXPECT_LT(r->x, 0) << "the newer tween writes last";
  rt.step(300);
  EXPECT_FLOAT_EQ(r->x, -100);
}

TEST(Tweens, PauseAndResumeByTagOnlyTouchTheirTag) {
  Runtime rt;
  auto a = rt.stage().add<Rect>(0, 0, 10, 10);
  auto b = rt.stage().add<Rect>(0, 0, 10, 10);
  rt.tweens().to(a, move(100, 1000, 0, "game"));
  rt.tweens().to(b, move(100, 1000, 0, "ui"));
  rt.step(500);
  // The result is the number of tweens that this call paused, which is why repeating it gives 0.
  EXPECT_EQ(rt.tweens().pauseTag("game"), 1);
  EXPECT_EQ(rt.tweens().pauseTag("game"), 0) << "already paused";
  const float held = a->x;
  rt.step(2000);
  EXPECT_FLOAT_EQ(a->x, held);
  EXPECT_FLOAT_EQ(b->x, 100);
  EXPECT_EQ(rt.tweens().resumeTag("game"), 1);
  rt.step(250);
  // Held at about 50, plus a quarter of the way for 250 ms, gives 75. Had the pause counted as
  // time, it would already be at 100.
  EXPECT_NEAR(a->x, 75, 2) << "resumes where it was, not where the clock is";
  rt.step(300);
  EXPECT_FLOAT_EQ(a->x, 100);
}

TEST(Tweens, CancelByHandleObjectTagAndAll) {
  Runtime rt;
  auto a = rt.stage().add<Rect>(0, 0, 10, 10);
  auto b = rt.stage().add<Rect>(0, 0, 10, 10);
  bool completed = false;
  TweenParams p = move(100, 100);
  p.onComplete = [&](DisplayObject*) { completed = true; };
  const TweenId id = rt.tweens().to(a, p);
  EXPECT_TRUE(rt.tweens().cancel(id));
  // The handle no longer names a running tween, and that is reported as false.
  EXPECT_FALSE(rt.tweens().cancel(id)) << "a second cancel is harmless";
  rt.tweens().to(a, move(100, 100));
  rt.tweens().to(a, move(100, 100));
  // Cancelling by object ends both of its tweens and returns how many there were.
  EXPECT_EQ(rt.tweens().cancel(a.get()), 2);
  rt.tweens().to(b, move(100, 100, 0, "t"));
  EXPECT_EQ(rt.tweens().cancelTag("t"), 1);
  rt.tweens().to(a, p);
  rt.tweens().to(b, p);
  rt.tweens().cancelAll();
  // Well past the 100 ms duration, so a tween that had survived would have moved its object and
  // called back.
  rt.step(500);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(a->x, 0);
  EXPECT_FLOAT_EQ(b->x, 0);
}

// A cancel tells each cancelled tween, newest first, while its object lives;
// a tween that ends, or whose object is removed, is never told; a callback
// may start new tweens.
TEST(Tweens, CancelledTweensAreToldNewestFirst) {
  Runtime rt;
  auto a = rt.stage().add<Rect>(0, 0, 10, 10);
  auto gone = rt.stage().add<Rect>(0, 0, 10, 10);
  std::vector<std::string> told;
  // The inner callback copies the pointer `what`, which is fine for the string literals passed
  // here but would not be for a temporary string.
  auto tell = [&](const char* what, double time) {
    TweenParams p = move(100, time);
    p.onCancel = [&told, what](DisplayObject* o) {
      told.push_back(std::string(what) + (o ? "" : " without its object"));
    };
    return p;
  };
  rt.tweens().to(a, tell("older", 1000));
  // Finishes within the 100 ms step below, so the later cancel must not tell it.
  rt.tweens().to(a, tell("ended", 50));
  // Has no object from the start and is still told, with null. That differs from "removed", whose
  // object goes away and which hears nothing.
  rt.tweens().to(nullptr, tell("wait", 1000));
  rt.tweens().to(gone, tell("removed", 1000));
  TweenParams newest = tell("newest", 1000);
  newest.onCancel = [&](DisplayObject*) {
    told.push_back("newest");
    // Started in the middle of `cancelAll`, this tween must not be swept up by that same call.
    rt.tweens().to(a, move(-5, 0));  // undoes itself
  };
  rt.tweens().to(a, newest);
  rt.step(100);
  gone->removeSelf();
  rt.tweens().cancelAll();
  EXPECT_EQ(told, (std::vector<std::string>{"newest", "wait without its object", "older"}));
  rt.step(2 * kFrame);
  EXPECT_FLOAT_EQ(a->x, -5) << "a tween made while cancelling runs";
  // The plus turns each lambda into a plain function pointer, giving all three one type so that a
  // single loop can run them.
  for (auto cancel : {+[](Tweens&t, TweenId id, DisplayObject*) { t.cancel(id); },
                      +[](Tweens&t, TweenId, DisplayObject*o) { t.cancel(o); },
                      +[](Tweens&t, TweenId, DisplayObject*) { t.cancelTag("t"); }}) {
    told.clear();
    TweenParams p = tell("one", 1000);
    p.tag = "t";
    // The argument is evaluated first, so the tween exists and has its id before the cancel is
    // called.
    cancel(rt.tweens(), rt.tweens().to(a, p), a.get());
    EXPECT_EQ(told, std::vector<std::string>{"one"});
  }
}

TEST(Tweens, CancelAllFromACallbackStopsTheRestOfTheFrame) {
  Runtime rt;
  auto a = rt.stage().add<Rect>(0, 0, 10, 10);
  int steps = 0;
  TweenParams first = move(100, 100);
  // Ends at about 100 ms, in the middle of a 500 ms step, and cancels the second tween while that
  // step is still running.
  first.onComplete = [&](DisplayObject*) { rt.tweens().cancelAll(); };
  TweenParams second = move(100, 1000);
  second.onStep = [&](DisplayObject*, float) { ++steps; };
  rt.tweens().to(a, first);
  rt.tweens().to(a, second);
  rt.step(500);
  // 100 ms is 6 frames, with one to spare. Without the cancel about 30 steps would be counted.
  EXPECT_LE(steps, 7);
  EXPECT_EQ(rt.tweens().count(), 0u);
}

TEST(Tweens, ObjectlessTweenIsATimedWaitWithSteps) {
  Runtime rt;
  float last = -1;
  bool done = false;
  TweenParams p;
  p.time = 200;
  p.onStep = [&](DisplayObject* o, float t) {
    EXPECT_EQ(o, nullptr);
    last = t;
  };
  p.onComplete = [&](DisplayObject*) { done = true; };
  rt.tweens().to(nullptr, p);
  rt.step(100);
  // Half of the time has passed, so the progress should be near 0.5. The loose bound leaves room
  // for frame rounding.
  EXPECT_GT(last, 0.3f);
  EXPECT_FALSE(done);
  rt.step(150);
  // The last step has to report exactly the end, although 250 ms overshoots the duration of 200.
  EXPECT_FLOAT_EQ(last, 1);
  EXPECT_TRUE(done);
}

TEST(Tweens, WidthAndHeightOfAShape) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 10, 20);
  TweenParams p;
  // The sizes start at 10 and 20, so one grows while the other shrinks all the way to 0.
  p.props = {{Prop::Width, 110}, {Prop::Height, 0}};
  p.time = 100;
  rt.tweens().to(r, p);
  rt.step(200);
  EXPECT_FLOAT_EQ(r->width(), 110);
  EXPECT_FLOAT_EQ(r->height(), 0);
}
