#include <gtest/gtest.h>

#include <algorithm>

#include "app/Classes/Jigsaw/Animations.h"
#include "engine/core/Runtime.h"

using namespace app::jigsaw;

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;

struct Rig {
  engine::Runtime rt;
  std::shared_ptr<AnimatedImage> figure = rt.stage().add<AnimatedImage>(nullptr, 100, 80);
  // Steps `ms` frame by frame, noting the largest horizontal scale seen and
  // how many times it rose to a peak.
  float peak = 0;
  int peaks = 0;
  void run(double ms) {
    float before = figure->xScale;
    bool rising = false;
    for (double t = 0; t < ms; t += kFrame) {
      rt.step(kFrame);
      const float now = figure->xScale;
      if (now > before) rising = true;
      if (now < before && rising) ++peaks, rising = false;
      peak = std::max(peak, now);
      before = now;
    }
  }
};

}  // namespace

// A pop swells by 1.1 in 150 ms and comes back in 150 ms to exactly the
// scales it found, multiplying them (0.5 by 0.8 peaks at 0.55 by 0.88).
TEST(Animations, APopSwellsOnceAndComesBackToTheScalesItFound) {
  Rig r;
  r.figure->xScale = 0.5f;
  r.figure->yScale = 0.8f;
  Animations::pop(r.rt.tweens(), r.figure);
  EXPECT_TRUE(r.figure->isShaking);
  r.rt.step(150);
  EXPECT_NEAR(r.figure->xScale, 0.55f, 1e-4);
  EXPECT_NEAR(r.figure->yScale, 0.88f, 1e-4);
  r.run(200);
  EXPECT_FLOAT_EQ(r.figure->xScale, 0.5f);
  EXPECT_FLOAT_EQ(r.figure->yScale, 0.8f);
  EXPECT_FALSE(r.figure->isShaking);
  Animations::pop(r.rt.tweens(), r.figure);
  EXPECT_TRUE(r.figure->isShaking) << "a pop after the last one ended plays again";
}

// While one runs, every further call is refused, also during its delay, and
// whatever its index (randomGroundShake is a pop).
TEST(Animations, ASecondCallWhileOneRunsIsRefused) {
  struct Case {
    const char* what;
    double firstDelay, secondAt;
    bool shake;
  };
  for (const Case& c : {Case{"100 ms into a pop", 0, 100, false},
                        Case{"during the first one's delay", 500, 0, false},
                        Case{"a shake of another index", 0, 50, true}}) {
    Rig r;
    if (c.shake)
      Animations::randomGroundShake(r.rt.tweens(), r.figure, c.firstDelay, 3);
    else
      Animations::pop(r.rt.tweens(), r.figure, c.firstDelay);
    r.run(c.secondAt);
    if (c.shake)
      Animations::randomGroundShake(r.rt.tweens(), r.figure, 0, 7);
    else
      Animations::pop(r.rt.tweens(), r.figure);
    if (c.firstDelay > 0) {
      r.run(c.firstDelay - kFrame);
      EXPECT_FLOAT_EQ(r.figure->xScale, 1) << c.what << ": nothing before the delay is over";
    }
    r.run(1000);
    EXPECT_EQ(r.peaks, 1) << c.what;
    EXPECT_NEAR(r.peak, 1.1f, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(r.figure->xScale, 1) << c.what;
    EXPECT_FALSE(r.figure->isShaking) << c.what;
  }
}

// A hidden object pops as a visible one; a pop cancelled half-way leaves the
// object at its partial scale with the guard set, refusing later pops.
TEST(Animations, ACancelledPopKeepsTheGuardForGood) {
  Rig r;
  r.figure->isVisible = false;
  Animations::pop(r.rt.tweens(), r.figure);
  r.rt.step(75);
  r.rt.tweens().cancelAll();
  const float partial = r.figure->xScale;
  EXPECT_GT(partial, 1);
  EXPECT_LT(partial, 1.1f);
  Animations::pop(r.rt.tweens(), r.figure);
  r.run(600);
  EXPECT_FLOAT_EQ(r.figure->xScale, partial);
  EXPECT_TRUE(r.figure->isShaking);
}
