#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Util/Overlay.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_baloon_emitter.h"
#include "puzzle_fixture.h"

using namespace app;

namespace {

// A celebration for a screen whose scope the test ends, over a tappable floor.
struct Rig : puzzletest::BoardRig {
  engine::Scope screen{rt()};
  Celebration c{*ctx, screen};
  int floorTouches = 0;
  Rig() {
    auto floor = rt().stage().add<engine::Rect>(400, 240, 2000, 2000);
    floor->on<engine::TouchEvent>([this](engine::TouchEvent&) {
      ++floorTouches;
      return true;
    });
  }
  std::vector<std::string> ran;
  Celebration::Step mark(double ms, const std::string& what) {
    return {ms, [this, what] { ran.push_back(what + "@" + std::to_string(int(rt().now()))); }};
  }
};

}  // namespace

TEST(Celebration, StepsCountFromOneMomentEachUnderItsOwnBlocker) {
  Rig r;
  r.rt().step(1000);
  // Given out of time order and with a tie at 8000, so the result shows both the sorting and the
  // tie rule. Were the waits chained, "b" would come at 400 + 8000 + 1400 = 9800 instead of 1400.
  r.c.steps({r.mark(400, "a"), r.mark(8000, "d"), r.mark(1400, "b"), r.mark(8000, "e")});
  EXPECT_EQ(r.c.pendingSteps(), 4u);
  EXPECT_EQ(r.ctx->overlay.pending(), 4u);
  r.rt().step(100);
  apptest::tap(r.rt(), 400, 240);
  EXPECT_EQ(r.floorTouches, 0) << "the blockers swallow every touch";
  r.rt().step(8000);
  // Each step in the frame of its time after the one moment (a frame is 1000/60 ms).
  ASSERT_EQ(r.ran.size(), 4u);
  const std::pair<const char*, int> want[] = {{"a", 400}, {"b", 1400}, {"d", 8000}, {"e", 8000}};
  for (size_t i = 0; i < 4; ++i) {
    const auto at = r.ran[i].find('@');
    EXPECT_EQ(r.ran[i].substr(0, at), want[i].first) << "same time: the order given";
    // The clock stood at 1000 when the steps were given, so "a" at 1400 counts as 400; 17 allows
    // one frame of lateness.
    EXPECT_NEAR(std::stoi(r.ran[i].substr(at + 1)) - 1000, want[i].second, 17) << r.ran[i];
  }
  EXPECT_EQ(r.c.pendingSteps(), 0u);
  apptest::tap(r.rt(), 400, 240);
  EXPECT_GT(r.floorTouches, 0);
}

TEST(Celebration, AStepOfAScreenThatHasGoneDoesNotRun) {
  Rig r;
  r.c.steps({r.mark(500, "a")});
  // Ends the scope before the step is due at 500, then the clock runs past that time.
  r.screen.end();
  r.rt().step(1000);
  EXPECT_TRUE(r.ran.empty());
}

TEST(Celebration, BalloonsRiseAboveTheBlockersAndPopAtATouch) {
  Rig r;
  // Its only use is to keep a blocker up: the test steps 1700 ms in all, well short of 8000.
  r.c.steps({r.mark(8000, "end")});
  r.c.balloons();
  EXPECT_TRUE(r.ctx->physics.isRunning());
  r.rt().step(200);
  ASSERT_TRUE(r.c.baloonGroup());
  EXPECT_EQ(r.c.baloonGroup()->numChildren(), 20u);
  EXPECT_EQ(r.rt().stage().children().back().get(), r.c.baloonGroup()) << "above the blocker";
  r.rt().step(1500);
  // A balloon on the screen, under the finger.
  std::shared_ptr<engine::DisplayObject> target;
  for (const auto& b : r.c.baloonGroup()->children()) {
    const engine::Bounds box = b->contentBounds();
    const float cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
    // Takes only a balloon whose centre is well inside the screen and which is the topmost hit
    // there; one covered by another would not get the press.
    if (cx > 20 && cx < 800 && cy > 20 && cy < 460 &&
        r.rt().input().hitTest({cx, cy}).front().get() == b.get()) {
      target = b;
      break;
    }
  }
  ASSERT_TRUE(target) << "no balloon in sight";
  const engine::Bounds box = target->contentBounds();
  apptest::press(r.rt(), (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
  EXPECT_TRUE(target->isRemoved()) << "popped";
  EXPECT_EQ(r.plays("baloon_pop"), 1);
  EXPECT_EQ(r.floorTouches, 0);
}

TEST(Celebration, TheCheerIsFollowedByApplauseOnTheSequenceChannel) {
  for (bool cheers : {true, false}) {
    Rig r;
    // An empty optional means there is no cheer to play, so the applause has nothing to wait for.
    if (!cheers) r.ctx->get_random_cheer = [] { return std::optional<std::vector<std::string>>{}; };
    r.c.cheer();
    if (cheers) {
      EXPECT_EQ(puzzletest::channelOf(*r.p.sound, "/cheer/cheer"), SoundControl::kSequenceChannel);
      EXPECT_EQ(r.plays(puzzletest::kApplause), 0) << "after the cheer";
    } else {
      EXPECT_EQ(r.plays("/cheer/"), 0);
      EXPECT_EQ(r.plays(puzzletest::kApplause), 1) << "applause alone";
    }
  }
}

// However the screen is left, nothing of the finale stays: the lock, the
// blockers, the balloons.
TEST(Celebration, CleanEndsWhatItStarted) {
  Rig r;
  r.c.lockBack();
  EXPECT_TRUE(r.ctx->backbutton->isLocked());
  r.c.steps({r.mark(400, "a"), r.mark(8000, "b")});
  // At 500 "a" has run and "b" is still waiting, so clean() meets both a finished step and a
  // pending one.
  r.rt().step(500);
  r.c.balloons();
  r.rt().step(100);
  // Held weakly, so that the test itself does not keep the group alive past clean().
  engine::WeakObject baloons = r.c.baloonGroup()->weak_from_this();
  r.c.clean();
  EXPECT_FALSE(r.ctx->backbutton->isLocked());
  EXPECT_EQ(r.ctx->overlay.pending(), 0u);
  EXPECT_FALSE(engine::alive(baloons));
  r.rt().step(9000);
  EXPECT_EQ(r.ran.size(), 1u) << "the later step never runs";
  r.c.clean();  // twice is harmless
  // A lock taken by someone else stays.
  r.ctx->backbutton->lock();
  // The earlier clean() already gave up the celebration's own lock, so this one must leave the
  // button alone.
  r.c.clean();
  EXPECT_TRUE(r.ctx->backbutton->isLocked());
}

TEST(Celebration, TheNextButtonGrowsIntoItsPlace) {
  Rig r;
  int pressed = 0;
  // The placing function gets the button's size and returns its top-left corner at rest: right
  // edge at 700, centred on 200 down.
  auto next = r.c.nextButton(
      r.rt().stage(),
      [](float w, float h) {
        return engine::Vec2{700 - w, 200 - h / 2};
      },
      [&] { ++pressed; });
  EXPECT_FLOAT_EQ(next->alpha, 0);
  EXPECT_FLOAT_EQ(next->xScale, 0.5f);
  const float w = next->width(), h = next->height();
  // At half scale the button covers w / 2, so its left edge moves in by w / 4 to keep the centre.
  // With w = 100 it starts at 625 and ends at 600, centred on 650 both times.
  EXPECT_FLOAT_EQ(next->x, 700 - w + w / 4) << "centred on its box";
  EXPECT_EQ(r.plays("bubble-pop"), 1);
  r.rt().step(1000);
  EXPECT_FLOAT_EQ(next->alpha, 1);
  EXPECT_FLOAT_EQ(next->xScale, 1);
  EXPECT_FLOAT_EQ(next->x, 700 - w);
  EXPECT_FLOAT_EQ(next->y, 200 - h / 2);
  apptest::tap(r.rt(), 700 - w / 2, 200);
  EXPECT_EQ(pressed, 1);
}

// Each clock runs a step in the frame where its own kind of wait falls due:
// a wait of Overlay with a timer made at that moment, a step on tweens with a
// tween. At this moment the two are a frame apart, which is why a screen
// keeps the clock it was timed by. On tweens only a blocking step has a
// blocker, and the steps end with the screen's scope or the app's tweens.
TEST(Celebration, StepsOnTweensFallDueWithATweenOfTheirTime) {
  for (bool onTweens : {false, true}) {
    Rig r;
    auto view = r.rt().stage().add<engine::Group>();
    Celebration::Options o;
    if (onTweens) o.stepsOn = view;
    Celebration c{*r.ctx, r.screen, o};
    r.rt().step((99.0 - static_cast<double>(r.rt().frame())) * engine::Runtime::kFrameMs);
    ASSERT_EQ(r.rt().frame(), 99u);
    uint64_t stepAt = 0, timerAt = 0, tweenAt = 0;
    c.steps({{1000, [&] { stepAt = r.rt().frame(); }, true}, r.mark(1200, "blocks")});
    r.rt().timers().performWithDelay(1000, [&] { timerAt = r.rt().frame(); });
    engine::TweenParams p;
    p.time = 1000;
    p.onComplete = [&](engine::DisplayObject*) { tweenAt = r.rt().frame(); };
    r.rt().tweens().to(view, p);
    EXPECT_EQ(c.pendingSteps(), 2u);
    EXPECT_EQ(r.ctx->overlay.pending(), onTweens ? 1u : 2u) << "the blocking step's blocker";
    r.rt().step(1100);
    ASSERT_NE(timerAt, tweenAt);
    EXPECT_EQ(stepAt, onTweens ? tweenAt : timerAt) << onTweens;
    apptest::tap(r.rt(), 400, 240);
    EXPECT_EQ(r.floorTouches, 0) << "under the blocker";
    r.rt().step(200);
    EXPECT_EQ(r.ran.size(), 1u);
    EXPECT_EQ(r.ctx->overlay.pending(), 0u);
  }
  for (bool byScope : {true, false}) {
    Rig r;
    auto view = r.rt().stage().add<engine::Group>();
    Celebration::Options o;
    o.stepsOn = view;
    Celebration c{*r.ctx, r.screen, o};
    c.steps({r.mark(500, "a")});
    if (byScope) {
      r.screen.end();
      EXPECT_EQ(r.ctx->overlay.pending(), 0u) << "the blocker ends with the screen";
    } else {
      r.rt().tweens().cancelAll();
    }
    EXPECT_EQ(c.pendingSteps(), 0u);
    r.rt().step(1000);
    EXPECT_TRUE(r.ran.empty()) << byScope;
  }
}

// A swallowing hold lies over the screen's handler: a press does nothing,
// and after unlockBack the screen's handler answers again. Left held at
// clean, it goes on swallowing until the celebration itself is destroyed.
TEST(Celebration, ASwallowHoldTakesThePressesUntilItIsLetGo) {
  Rig r;
  Backbutton& back = *r.ctx->backbutton;
  back.initlistener();
  int screens = 0;
  back.reset();
  back.push([&] { ++screens; });
  auto press = [&] {
    r.rt().input().key("back", true);
    r.rt().step(engine::Runtime::kFrameMs);
    r.rt().input().key("back", false);
    r.rt().step(Backbutton::kReleaseLockMs + 100);
  };
  Celebration::Options o;
  o.back = Celebration::BackHold::Swallow;
  auto c = std::make_unique<Celebration>(*r.ctx, r.screen, o);
  c->lockBack();
  EXPECT_FALSE(back.isLocked()) << "no lock: the key is taken by a handler";
  press();
  press();
  EXPECT_EQ(screens, 0);
  c->unlockBack();
  press();
  EXPECT_EQ(screens, 1);

  back.push([&] { ++screens; });
  c->lockBack();
  c->clean();
  press();
  EXPECT_EQ(screens, 1) << "still swallowed after clean";
  c.reset();
  press();  // the hold's handler, spent
  press();
  EXPECT_EQ(screens, 2);
}

TEST(Celebration, WithoutCheersTheApplauseAloneOrNothing) {
  for (bool applauseAlone : {true, false}) {
    Rig r;
    r.ctx->get_random_cheer = [] { return std::optional<std::vector<std::string>>{}; };
    Celebration::Options o;
    o.applauseAlone = applauseAlone;
    Celebration c{*r.ctx, r.screen, o};
    c.cheer();
    EXPECT_EQ(r.plays(puzzletest::kApplause), applauseAlone ? 1 : 0);
    EXPECT_EQ(r.plays("/cheer/"), 0);
  }
}
