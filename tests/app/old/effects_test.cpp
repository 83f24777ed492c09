/*
 * Checks the steam, smiley and balloon effects and the performance readout by moving time in known
 * amounts and looking at what is left on the screen. The effects run on the app's runtime, frame
 * by frame, and their results are counted as children of the parent group. The readout is driven
 * by hand on a clock the test owns, so its rates come out as exact numbers.
 */
#include <gtest/gtest.h>

#include "app/common/comp_device.h"
#include "app/common/comp_fx.h"
#include "app/common/comp_performance_watch.h"
#include "engine/core/Shapes.h"
#include "tests/app/components_fixture.h"

namespace {

using app::Fx;
using app::PerformanceWatch;

struct FxRig : comptest::Components {
  engine::GroupPtr parent = std::make_shared<engine::Group>();
  engine::GroupPtr layer = std::make_shared<engine::Group>();
  // The app context's own module, not a fresh one, so a rig must reach it through the context it
  // started.
  Fx& fx = ctx->modules.of<Fx>();
  FxRig() {
    p.runtime.stage().insert(layer);
    layer->insert(parent);
  }
  // Runs whole frames, so it may pass ms by part of a frame. Counts of timed things need that much
  // slack.
  void step(double ms) {
    for (double t = 0; t < ms; t += engine::Runtime::kFrameMs)
      p.runtime.step(engine::Runtime::kFrameMs);
  }
};

TEST(Effects, OneSteamAtATimeItsPuffsFinishAndCleanStopsIt) {
  FxRig r;
  auto tub = r.parent->add<engine::Rect>(200, 300, 80, 40);
  r.fx.generateSteam(*r.parent, tub);
  r.fx.generateSteam(*r.parent, tub);  // a second one: nothing
  r.step(1000);
  // The tub is a child too, hence the 1 taken off. 1000 ms at one puff each 100 ms gives 10.
  const size_t out = r.parent->numChildren() - 1;
  EXPECT_NEAR(static_cast<double>(out), 10, 1) << "one puff each 100 ms";
  r.fx.stopSteam();
  // The oldest puff is now about 4 s old, short of its 5 s, so none may be missing.
  r.step(3000);
  EXPECT_EQ(r.parent->numChildren() - 1, out) << "the puffs out still rise";
  // Now even the youngest, let out just before the stop, is about 5.2 s old.
  r.step(2200);
  EXPECT_EQ(r.parent->numChildren(), 1u) << "and are gone after their 5 s";
  r.fx.generateSteam(*r.parent, tub);
  EXPECT_TRUE(r.fx.steaming());
  r.fx.clean();
  EXPECT_FALSE(r.fx.steaming());
  // Five puffs would be out by now if clean() had left the steam running.
  r.step(500);
  EXPECT_EQ(r.parent->numChildren(), 1u);
}

TEST(Effects, TheSmileyShowTakesTheCornerUntilItHasFadedAndEndsInBalloons) {
  FxRig r;
  bool below = false;
  auto under = std::make_shared<engine::Rect>(0, 0, 2000, 2000);
  under->alpha = 0.01f;
  // The assignment is also the return value: it notes the touch and reports it as handled.
  under->addEventListener("touch", [&](engine::Event&) { return below = true; });
  // Index 0 puts the rectangle beneath everything else, so it hears only the touches that the show
  // lets through.
  r.p.runtime.stage().insert(under, 0);
  const engine::Display& d = r.display();
  const float cx = d.screenOriginX + 40, cy = d.screenOriginY + d.actualContentHeight - 50;
  const float mx = d.screenOriginX + d.actualContentWidth / 2,
              my = d.screenOriginY + d.actualContentHeight / 2;
  r.fx.show_smily(*r.parent);
  r.step(100);
  // The corner and the middle are tried apart, and the flag is cleared before each tap so that one
  // can't answer for the other.
  for (auto [x, y] : {std::pair{cx, cy}, std::pair{mx, my}}) {
    below = false;
    apptest::tap(r.p.runtime, x, y);
    EXPECT_FALSE(below) << "swallowed while the show plays at " << x << "," << y;
  }
  r.step(2800);
  ASSERT_TRUE(r.fx.showFaded());
  for (auto [x, y] : {std::pair{cx, cy}, std::pair{mx, my}}) {
    below = false;
    apptest::tap(r.p.runtime, x, y);
    EXPECT_TRUE(below) << "let through once faded at " << x << "," << y;
  }
  r.step(1000);
  EXPECT_GT(r.parent->numChildren(), 1u) << "the balloons are out";
  r.fx.clean();
  EXPECT_EQ(r.fx.smiley(), nullptr);
  EXPECT_EQ(r.fx.cornerLayer(), nullptr);
}

TEST(Effects, ACancelledVolleyReleasesNoBalloonAndTheDimmingLeavesEffectsOn) {
  FxRig r;
  // Cancelled before any frame has run, so not even the first balloon may appear.
  r.p.runtime.timers().cancel(r.fx.play_baloons(*r.parent));
  r.step(1000);
  EXPECT_EQ(r.parent->numChildren(), 0u);
  auto dim = r.fx.get_blurred_image(r.parent);
  EXPECT_FLOAT_EQ(dim->width(), r.display().actualContentWidth);
  EXPECT_FLOAT_EQ(dim->alpha, 0.5f);
  EXPECT_TRUE(r.ctx->device->hasEffects) << "a dimming does not switch the effects off for good";
}

// A readout on a clock the test moves.
struct Readout : comptest::Components {
  // Chosen for plain results: 2,048,000 / 1024 = 2000 Kb, shown as 2.00 Mb after one more division
  // by 1000, and 12,345,678 / 1,000,000 = 12.3 MB.
  double clock = 0, memory = 2'048'000, textures = 12'345'678;
  // The three functions hold this object's address, so a Readout must stay where it was made.
  std::shared_ptr<PerformanceWatch> watch = PerformanceWatch::make(
      *ctx, {[this] { return clock; }, [this] { return memory; }, [this] { return textures; }});
  // The clock moves before each update, so the update sees the frame's full length. The runtime is
  // not stepped here.
  void frames(int n, double ms) {
    for (int i = 0; i < n; ++i) {
      clock += ms;
      watch->update();
    }
  }
  std::string fps() const { return watch->fpsText->text(); }
};

TEST(PerformanceReadout, ShowsTheAverageRateEveryTwentiethFrameAndCanBeStopped) {
  Readout r;
  EXPECT_EQ(r.fps(), "FPS: 60.00");
  r.frames(19, 25);
  EXPECT_EQ(r.fps(), "FPS: 60.00") << "nothing before the 20th frame";
  EXPECT_EQ(r.watch->memoryText->text(), "MEM: 0.00");
  // Nineteen frames of 25 ms and one of 100: 20 frames in 575 ms.
  r.frames(1, 100);
  EXPECT_EQ(r.fps(), "FPS: 34.78") << "an average, not the last frame's 10";
  EXPECT_EQ(r.watch->memoryText->text(), "MEM: 2000.00 Kb");
  EXPECT_EQ(r.watch->textText->text(), "TEX: 12.3 MB");
  // Twenty frames in 100 ms would be 200 a second; the readout stops at 60.
  r.frames(20, 5);
  EXPECT_EQ(r.fps(), "FPS: 60.00") << "capped";
  // Changed while running: the next refresh, 20 frames on, must use it.
  r.watch->options.memory.useMB = true;
  r.frames(20, 20);
  EXPECT_EQ(r.watch->memoryText->text(), "MEM: 2.00 Mb");

  ASSERT_TRUE(r.watch->parent());
  r.watch->stop();
  EXPECT_FALSE(r.watch->running());
  EXPECT_EQ(r.watch->parent(), nullptr);
  const std::string before = r.fps();
  for (int i = 0; i < 40; ++i) r.p.runtime.step(5);
  EXPECT_EQ(r.fps(), before);
}

TEST(PerformanceReadout, RoundsToMultiplesOfThirtyWhenAsked) {
  struct Case {
    const char* mode;
    bool under30;
    double rate, shown;
  };
  // Between 30 and 60 the nearest mode turns at 45. A rate under 30 stays as it is when under30 is
  // set and otherwise becomes 30, an unknown mode leaves the rate alone, and rounding up never
  // passes 60.
  const Case cases[] = {{"nearest", true, 44, 30},  {"nearest", true, 46, 60},
                        {"down", true, 59, 30},     {"up", true, 31, 60},
                        {"nearest", true, 20, 20},  {"nearest", false, 20, 30},
                        {"sideways", true, 44, 44}, {"up", true, 90, 60}};
  for (const Case& c : cases) {
    PerformanceWatch::FpsOptions o;
    o.multipleOf30 = true;
    o.roundMode = c.mode;
    o.ignoreMultipleUnder30 = c.under30;
    EXPECT_EQ(PerformanceWatch::shownRate(o, c.rate), c.shown) << c.mode << " " << c.rate;
  }
  EXPECT_EQ(PerformanceWatch::shownRate({}, 44), 44) << "not rounded by default";
}

}  // namespace
