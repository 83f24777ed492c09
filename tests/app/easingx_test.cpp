/*
 * Checks the easing curves as plain functions of time, start, change and duration, then the
 * Easingx object that applies them to display objects frame by frame. The later tests share a
 * fixture that owns the runtime and collects console lines. They start tweens, step the clock, and
 * read the object, the callbacks and the count of live tweens to tell finished, paused and
 * cancelled ones apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/common/comp_easingx.h"
#include "engine/core/Shapes.h"

using namespace app;

namespace {
constexpr double kFrame = engine::Runtime::kFrameMs;

struct Fixture {
  engine::Runtime rt;
  Easingx ex{rt};
  std::vector<std::string> console;
  Fixture() {
    engine::setConsoleSink([this](const std::string& l) { console.push_back(l); });
  }
  // The sink holds a pointer to this fixture and is set globally, so it has to go before the
  // fixture does.
  ~Fixture() { engine::setConsoleSink({}); }
};
}  // namespace

TEST(Easingx, EveryCurveLandsOnItsEndsAndUnknownNamesAreLinear) {
  const char* names[] = {"linear",     "inQuad",     "outQuad",    "inOutQuad",  "inCubic",
                         "outCubic",   "inOutCubic", "inQuart",    "outQuart",   "inOutQuart",
                         "inQuint",    "outQuint",   "inOutQuint", "inExpo",     "outExpo",
                         "inOutExpo",  "inSine",     "outSine",    "inOutSine",  "inCirc",
                         "outCirc",    "inOutCirc",  "inElastic",  "outElastic", "inOutElastic",
                         "inBack",     "outBack",    "inOutBack",  "inBounce",   "outBounce",
                         "inOutBounce"};
  for (const char* n : names) {
    auto f = easingxCurve(n);
    // The third argument is the change, not the target: from 10 by -4 ends at 6.
    EXPECT_NEAR(f(0, 10, -4, 200), 10, 1e-4) << n;
    EXPECT_NEAR(f(200, 10, -4, 200), 6, 1e-4) << n;
  }
  EXPECT_DOUBLE_EQ(easingxCurve("inExpo")(0, 3, 5, 100), 3) << "exact start";
  EXPECT_DOUBLE_EQ(easingxCurve("outExpo")(100, 3, 5, 100), 8) << "exact end";
  EXPECT_DOUBLE_EQ(easingxCurve("outElastic")(370, 2, 0, 1000), 2) << "no change, no swing";
  EXPECT_DOUBLE_EQ(easingxCurve("bogus")(25, 0, 100, 100), 25);
}

TEST(Easingx, OutElasticSwingsEverySixHundredMsAndInElasticEveryThree) {
  // A swing of period P crosses the target (or the start) every P / 2.
  auto crossings = [](EasingxCurve f, double level) {
    // Collects the milliseconds at which the curve passes from one side of the level to the other.
    // Sampling keeps off both ends, where a curve sits on its start or target.
    std::vector<double> at;
    double prev = f(1, 0, 1, 1000) - level;
    for (double t = 2; t < 1000; t += 1) {
      const double cur = f(t, 0, 1, 1000) - level;
      if ((prev < 0) != (cur < 0)) at.push_back(t);
      prev = cur;
    }
    return at;
  };
  const auto out = crossings(easingxCurve("outElastic"), 1);
  ASSERT_GE(out.size(), 3u);
  // With a period of 600 ms the first crossing comes after a quarter of it, 150, and the next half
  // a period later. The in curve has a period of 300, so its crossings lie 150 apart.
  EXPECT_NEAR(out[0], 150, 2);
  EXPECT_NEAR(out[1] - out[0], 300, 2);
  const auto in = crossings(easingxCurve("inElastic"), 0);
  ASSERT_GE(in.size(), 3u);
  EXPECT_NEAR(in[in.size() - 1] - in[in.size() - 2], 150, 2);
}

TEST(Easingx, CurvesComeFromTheEngineTableWithThisEnginesElasticPeriods) {
  // From 10 by -4 over 200 ms; worked out from the formulas with the periods
  // 0.3 (in), 0.6 (out) and 0.45 (in-out).
  struct Case {
    // Worked example for outElastic at 40 of 200 ms: the share is 0.2, the swing is 2^-2 x sin(30
    // degrees) = 0.125, and 10 - 4 x 1.125 = 5.5, already past the target 6.
    const char* name;
    double at[4];
  } cases[] = {
      {"inElastic", {10.00781, 10.17678, 11.41421, 8.585786}},
      {"outElastic", {5.5, 6.076547, 5.990432, 5.995216}},
      {"inOutElastic", {10.01562, 6.173648, 5.985317, 6.003906}},
      {"inOutQuart", {9.9488, 7.3122, 6.0162, 6.0002}},
  };
  const double times[] = {40, 110, 170, 190};
  for (const auto& c : cases)
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(easingxCurve(c.name)(times[i], 10, -4, 200), c.at[i], 1e-4)
          << c.name << " at " << times[i];
}

TEST(Easingx, PureWaitCompletesOnceAndLeavesTheObject) {
  Fixture f;
  auto r = f.rt.stage().add<engine::Rect>(5, 6, 10, 10);
  int done = 0;
  engine::DisplayObject* with = nullptr;
  EasingxParams p;
  p.time = 7500;
  p.onComplete = [&](engine::DisplayObject* o) {
    ++done;
    with = o;
  };
  // No property is set in the record, so the tween has nothing to move and just runs out its time.
  f.ex.to(r, p);
  f.rt.step(7490);
  EXPECT_EQ(done, 0);
  f.rt.step(100);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(with, r.get());
  f.rt.step(1000);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(r->x, 5);
  EXPECT_EQ(f.ex.count(), 0u);
}

TEST(Easingx, PauseHoldsTimeAndDelayAndOnStartComesOnTheFirstActiveFrame) {
  Fixture f;
  auto r = f.rt.stage().add<engine::Rect>(0, 0, 10, 10);
  std::vector<std::string> log;
  EasingxParams p;
  p.x = 100;
  p.time = 1000;
  p.delay = 1000;
  p.onStart = [&](engine::DisplayObject*) {
    log.push_back("start@" + std::to_string(int(f.rt.now())));
  };
  p.onComplete = [&](engine::DisplayObject*) {
    log.push_back("done@" + std::to_string(int(f.rt.now())));
  };
  auto t = f.ex.to(r, p);
  f.ex.pause(t);  // before its first frame
  f.rt.step(3000);
  EXPECT_TRUE(log.empty());
  f.ex.resume(t);
  f.rt.step(kFrame);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "start@3016") << "onStart runs at once, delay or not";
  f.rt.step(1500);
  // The resume frame counts one frame; the delay ends near 4000 and the run at 5000.
  EXPECT_NEAR(r->x, 51.7, 1) << "delay stood still while paused";
  // The end adds up as 3000 ms paused, 1000 of delay and 1000 of run.
  f.rt.step(1000);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "done@5000");
}

TEST(Easingx, OnFracRunsOnceOnTimeBeforeTheFrameValues) {
  Fixture f;
  auto r = f.rt.stage().add<engine::Rect>(0, 0, 10, 10);
  std::vector<float> xAtFrac;
  EasingxParams p;
  p.x = 100;
  p.time = 1000;
  p.transition = "inExpo";  // eased value far below the time share at half time
  p.onFrac = EasingxParams::Frac{0.5, [&](engine::DisplayObject* o) { xAtFrac.push_back(o->x); }};
  f.ex.to(r, p);
  // At half time inExpo has covered 2^-5, about 3 percent, so x is near 3. Had the fraction been
  // tested against the eased value, the call would have come near 900 ms with x around 50.
  f.rt.step(2000);
  ASSERT_EQ(xAtFrac.size(), 1u);
  EXPECT_LT(xAtFrac[0], 5) << "called before this frame's values, on time not eased value";

  // With no frame between half and the end, it runs at the end before onComplete.
  std::vector<std::string> order;
  EasingxParams q;
  q.x = 1;
  q.time = 0;
  q.onFrac = EasingxParams::Frac{0.5, [&](engine::DisplayObject*) { order.push_back("frac"); }};
  q.onComplete = [&](engine::DisplayObject*) { order.push_back("complete"); };
  f.ex.to(r, q);
  // The time share ends at 1 and cannot reach 1.5, so this callback stays silent while the copied
  // onComplete still runs.
  EasingxParams never = q;
  never.onFrac =
      EasingxParams::Frac{1.5, [&](engine::DisplayObject*) { order.push_back("never"); }};
  f.ex.to(r, never);
  f.rt.step(kFrame);
  EXPECT_EQ(order, (std::vector<std::string>{"frac", "complete", "complete"}));
}

TEST(Easingx, FromAndDeltaRewriteTheRecordAndStartsAreTakenAtOnce) {
  Fixture f;
  auto r = f.rt.stage().add<engine::Rect>(300, 0, 10, 10);
  EasingxParams p;
  p.x = 100;
  p.time = 100;
  // The object jumps to 100 at once and the caller's record is rewritten to hold the old 300 as
  // the target.
  f.ex.from(r, p);
  EXPECT_FLOAT_EQ(r->x, 100);
  EXPECT_FLOAT_EQ(*p.x, 300);
  f.rt.step(200);
  EXPECT_FLOAT_EQ(r->x, 300);

  EasingxParams d;
  d.x = 50;
  d.delta = true;
  d.time = 100;
  // With delta the object jumps by +50 to 350, and the record turns into -50, the way back to 300.
  f.ex.from(r, d);
  EXPECT_FLOAT_EQ(r->x, 350);
  EXPECT_FLOAT_EQ(*d.x, -50);
  f.rt.step(200);
  EXPECT_FLOAT_EQ(r->x, 300);

  EasingxParams late;
  late.x = 0;
  late.alpha = 0;
  late.time = 100;
  late.delay = 500;
  f.ex.to(r, late);
  r->x = 1000;  // moved during the delay: the animation starts from the captured 300
  f.rt.step(500 + kFrame);
  EXPECT_LE(r->x, 300);
  f.rt.step(200);
  EXPECT_FLOAT_EQ(r->x, 0);
  EXPECT_FLOAT_EQ(r->alpha, 0) << "zero takes part";
}

TEST(Easingx, RemovedObjectWarnsOnceAndNeverCompletes) {
  Fixture f;
  auto r = f.rt.stage().add<engine::Rect>(0, 0, 10, 10);
  bool completed = false;
  EasingxParams p;
  p.x = 100;
  p.time = 1000;
  p.onComplete = [&](engine::DisplayObject*) { completed = true; };
  f.ex.to(r, p);
  f.rt.step(100);
  r->removeSelf();
  // Drops the test's own reference as well, so the tween has to notice the loss without touching
  // the object.
  r.reset();
  f.rt.step(2000);
  EXPECT_FALSE(completed);
  EXPECT_EQ(
      f.console,
      (std::vector<std::string>{"Transition Warning: Object Missing. Cancelling transition."}));
  EXPECT_EQ(f.ex.count(), 0u);
}

TEST(Easingx, CancelIsSafeTwiceAndFromItsOwnCompletion) {
  Fixture f;
  auto r = f.rt.stage().add<engine::Rect>(0, 0, 10, 10);
  EasingxParams p;
  p.x = 10;
  p.time = 100;
  // Declared ahead of the callback, which captures it by reference, because the handle exists only
  // once to has returned.
  EasingxHandle self;
  p.onComplete = [&](engine::DisplayObject*) { f.ex.cancel(self); };
  self = f.ex.to(r, p);
  EasingxParams slow;
  slow.y = 50;
  slow.time = 1000;
  auto other = f.ex.to(r, slow);
  f.rt.step(200);
  f.ex.cancel(self);
  EXPECT_EQ(f.ex.count(), 1u) << "the other tween is untouched";
  f.ex.cancel(other);
  f.ex.cancel(other);
  EXPECT_EQ(f.ex.count(), 0u);
  f.ex.to(r, p);
  f.ex.to(r, p);
  f.ex.pauseAll();
  // Five times the tweens' 100 ms, yet both remain: paused tweens stay in the count until they are
  // cancelled.
  f.rt.step(500);
  EXPECT_EQ(f.ex.count(), 2u);
  f.ex.cancelAll();
  EXPECT_EQ(f.ex.count(), 0u);
}
