#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "activity_fixture.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Shadow/Slide.h"
#include "app/Classes/Slider.h"
#include "app/Scenes/Shadow/main-menu.h"
#include "app/Scenes/Shadow/shadow.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "damaged_theme.h"

using namespace app;

namespace {

// From a figure's press, the finger moves (2 - s) times slower than the figure.
struct Play : activitytest::Activity {
  using Activity::Activity;

  ShadowScene& shadow() { return *scene<ShadowScene>(scene::shadow::shadow); }
  void openSlide(int n) {
    SceneParams p;
    p.slide_index = n;
    open(scene::shadow::shadow, p);
  }
  ShadowFigure& figure() { return *shadow().figure(); }
  // The figure's and its silhouette's centres on the screen.
  engine::Vec2 figureAt() { return figure().localToContent({0, 0}); }
  engine::Vec2 homeOf(const ShadowFigure& f) {
    return shadow().slide()->localToContent({f.end_x, f.end_y});
  }
  // Where the finger must go for the figure to land `off` slide units from its place.
  engine::Vec2 fingerFor(engine::Vec2 off) {
    const ShadowFigure& f = figure();
    const float k = 2 - shadow().slideScale();
    const engine::Vec2 from = figureAt();
    return {from.x + (f.end_x + off.x - f.x) / k, from.y + (f.end_y + off.y - f.y) / k};
  }
  // Waits until the current figure shows on its panel and has grown.
  void untilFigureShows() { run(2700); }
  void place() { drag(figureAt(), fingerFor({0, 0})); }
  float alphaOf(const std::string& key) { return shadow().slide()->target(key)->alpha; }
  // Places every figure of the slide, each as soon as it shows.
  void placeAll() {
    untilFigureShows();
    for (size_t k = 0; k < shadow().order().size(); ++k) {
      if (k > 0) run(2700);
      place();
    }
  }
  // Runs until the mascot has risen, performed and gone again.
  void untilMascotHasGone() {
    for (int i = 0; i < 400 && !shadow().celebration().theMascot(); ++i) run(50);
    AnimalAnimation* mascot = shadow().celebration().theMascot();
    ASSERT_TRUE(mascot);
    bool gone = false;
    mascot->addEventListener("onAnimationSeqFinished", [&gone](engine::Event&) {
      gone = true;
      return false;
    });
    for (int i = 0; i < 2000 && !gone; ++i) run(engine::Runtime::kFrameMs);
    ASSERT_TRUE(gone);
  }
  static void inSimulator(apptest::TestPlatform& tp) { tp.native.environmentAnswer = "simulator"; }
};

}  // namespace

TEST(ShadowScene, PlaysTheFiguresOneAtATimeInARandomOrder) {
  Play f;
  f.openSlide(3);
  const std::vector<std::string> order = f.shadow().order();
  std::vector<std::string> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"d1", "d2", "d3", "d4"})) << "slide 3 plays four";
  f.untilFigureShows();
  for (size_t k = 0; k < order.size(); ++k) {
    ShadowFigure& fig = f.figure();
    ASSERT_EQ(fig.key, order[k]);
    EXPECT_TRUE(fig.isVisible);
    for (size_t j = k + 1; j < order.size(); ++j) EXPECT_EQ(f.alphaOf(order[j]), 0) << order[j];
    EXPECT_NEAR(f.alphaOf(order[k]), 0.6f, 0.01);
    EXPECT_NEAR(fig.xScale, ShadowScene::waitingScale(fig.w, fig.h), 1e-4);
    f.forgetSounds();
    f.place();
    EXPECT_TRUE(fig.placed) << order[k];
    EXPECT_FALSE(f.shadow().slide()->target(order[k])->isVisible);
    EXPECT_FLOAT_EQ(fig.x, fig.end_x);
    EXPECT_FLOAT_EQ(fig.xScale, 1);
    EXPECT_EQ(f.plays("wood-click"), 1);
    EXPECT_EQ(f.plays("/sounds/Sounds/"), 1) << "its spoken name";
    EXPECT_FALSE(f.rt().input().focus(1));
    if (k + 1 == order.size()) break;
    // The next silhouette starts to show when the pulse ends, 1600 ms after
    // the snap; the next figure only 2650 ms after it, and not before.
    const engine::Vec2 waiting = f.figureAt();
    f.run(1500);
    EXPECT_EQ(f.alphaOf(order[k + 1]), 0);
    f.run(200);
    EXPECT_GT(f.alphaOf(order[k + 1]), 0);
    f.run(700);  // 2400 ms after the snap
    EXPECT_EQ(f.figure().key, order[k + 1]);
    EXPECT_FALSE(f.figure().isVisible);
    f.drag(waiting, {waiting.x + 100, waiting.y});
    EXPECT_FALSE(f.figure().drag.held());
    EXPECT_EQ(f.plays("wrong"), 0) << "nothing could be carried";
    f.run(400);
    EXPECT_TRUE(f.figure().isVisible);
    f.run(1500);
  }
}

TEST(ShadowScene, AFigureSnapsWithinThirtyUnitsOnBothAxesWhileItIsMoved) {
  struct Case {
    float dx, dy;
    bool snaps;
  };
  for (const Case& c :
       {Case{29, -29, true}, Case{-20, 5, true}, Case{31, 0, false}, Case{0, -30.5f, false}}) {
    Play f;
    f.openSlide(1);
    f.untilFigureShows();
    ShadowFigure& fig = f.figure();
    const float startX = fig.x, startY = fig.y;
    f.forgetSounds();
    f.touch(engine::TouchPhase::Began, f.figureAt());
    EXPECT_EQ(f.rt().input().focus(1), &fig) << "the figure holds the touch";
    const engine::Vec2 to = f.fingerFor({c.dx, c.dy});
    f.touch(engine::TouchPhase::Moved, {(f.figureAt().x + to.x) / 2, to.y + 200});
    f.touch(engine::TouchPhase::Moved, to);
    EXPECT_EQ(fig.placed, c.snaps) << c.dx << ", " << c.dy << ": before the finger lifts";
    f.touch(engine::TouchPhase::Ended, to);
    EXPECT_EQ(f.plays("wrong"), c.snaps ? 0 : 1);
    if (c.snaps) continue;
    f.run(760);
    EXPECT_FLOAT_EQ(fig.x, startX) << "back on the panel";
    EXPECT_FLOAT_EQ(fig.y, startY);
    EXPECT_NEAR(fig.xScale, fig.waitingScale, 1e-4);
    EXPECT_FALSE(fig.drag.held());
    // A press and release without a move is a miss like any other.
    f.tap(f.figureAt());
    EXPECT_EQ(f.plays("wrong"), 2);
  }
}

TEST(ShadowScene, ACancelledTouchEndsLikeARelease) {
  Play f;
  f.openSlide(2);
  f.untilFigureShows();
  ShadowFigure& fig = f.figure();
  const engine::Image& panel = *f.shadow().panel();
  const float startX = fig.x, panelX = panel.x;
  f.forgetSounds();
  const engine::Vec2 from = f.figureAt();
  f.drag(from, {from.x + 120, from.y - 150}, 6, engine::TouchPhase::Cancelled);
  EXPECT_FALSE(f.rt().input().focus(1)) << "the focus is given up";
  EXPECT_FALSE(fig.drag.held());
  EXPECT_EQ(f.plays("wrong"), 1);
  f.run(800);
  EXPECT_FLOAT_EQ(fig.x, startX);
  EXPECT_FLOAT_EQ(panel.x, panelX) << "the panel is back";
  // The next press elsewhere is not the figure's.
  f.drag({200, 100}, {300, 120});
  EXPECT_FLOAT_EQ(fig.x, startX);
  f.place();
  EXPECT_TRUE(fig.placed);
}

TEST(ShadowScene, AFigureWaitsSmallOnThePanelOppositeItsSilhouette) {
  struct Size {
    float w, h, scale;
  };
  for (const Size& s : {Size{380, 202, 112 / 380.0f}, Size{189, 238, 112 / 189.0f},
                        Size{100, 150, 112 / 150.0f}, Size{100, 100, 1}})
    EXPECT_FLOAT_EQ(ShadowScene::waitingScale(s.w, s.h), s.scale) << s.w << " x " << s.h;

  // The silhouette's slide x is weighed against half the screen's width in
  // screen units: on a 4:3 screen, 710 units wide, a centre at slide x 400 is
  // not on the left (400 > 355), although the slide shows it left of the middle.
  struct Side {
    std::string x;
    bool right;
  };
  for (const Side& side : {Side{"345", false}, Side{"245", true}}) {
    Play f(1024, 768, [](apptest::TestPlatform&) {});
    auto& slide = f.ctx->themeConf->shadow_slides["slide1"];
    slide = {{"Background", slide.at("Background")},
             {"d1", {"d1.png", side.x, "300", "110", "100", 1}}};
    f.openSlide(1);
    f.untilFigureShows();
    const engine::Bounds panel = f.shadow().panel()->contentBounds();
    const float W = f.rt().display().actualContentWidth;
    EXPECT_EQ(f.shadow().slide()->localToContent({400, 0}).x < W / 2, true);
    if (side.right) {
      EXPECT_NEAR(panel.xMax, W + 0.15f * 280 * f.shadow().slideScale(), 0.5) << side.x;
    } else {
      EXPECT_NEAR(panel.xMin, -0.15f * 280 * f.shadow().slideScale(), 0.5) << side.x;
    }
    const ShadowFigure& fig = f.figure();
    const engine::Vec2 middle = f.shadow().panel()->localToContent({140, 140});
    const engine::Vec2 at = f.figureAt();
    EXPECT_NEAR(at.y, middle.y - 10 * f.shadow().slideScale(), 0.01);
    EXPECT_NEAR(std::abs(at.x - middle.x), 20 * f.shadow().slideScale(), 0.01);
    EXPECT_EQ(at.x < middle.x, side.right) << "towards the middle of the screen";
    EXPECT_FLOAT_EQ(fig.xScale, 1) << "110 x 100: scaled by neither";
  }
}

TEST(ShadowScene, EachPlacedFigureSaysItsOwnClip) {
  // Slide 1's duck quacks (d12) and its car honks (d13a or d13b).
  Play f;
  f.openSlide(1);
  f.untilFigureShows();
  for (size_t k = 0; k < 3; ++k) {
    const std::string key = f.figure().key;
    f.forgetSounds();
    f.place();
    const int clips = key == "d2"   ? f.plays("Sounds/d12.mp3")
                      : key == "d3" ? f.plays("Sounds/d13a.mp3") + f.plays("Sounds/d13b.mp3")
                                    : f.plays("Sounds/rand");
    EXPECT_EQ(clips, 1) << key;
    f.run(2700 + 1500);
  }
}

TEST(ShadowScene, BothBacksReturnToTheChooserOnThisSlidesPage) {
  struct Case {
    bool key, advert;  // the back key or the back button; an interstitial loaded
  };
  for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, true}}) {
    Play f([&c](apptest::TestPlatform& tp) { tp.ads.loadsFill = c.advert; });
    f.openSlide(5);
    f.untilFigureShows();
    f.place();  // in the middle of play: a snap's timers and tweens are running
    f.run(300);
    const size_t calls = f.tp.ads.calls.size();
    if (c.key)
      f.backKey();
    else
      f.tap(activitytest::Activity::centre(*f.shadow().backButton()->off));
    f.run(3600);
    const auto& ads = f.tp.ads.calls;
    const bool shown = std::find(ads.begin() + calls, ads.end(), "showSAV") != ads.end();
    EXPECT_EQ(shown, c.advert && !c.key) << "only the button takes the advertisement route";
    ASSERT_EQ(f.current(), scene::shadow::main_menu);
    auto* chooser = f.scene<ShadowMainMenu>(scene::shadow::main_menu);
    EXPECT_EQ(chooser->slider()->current(), 5);
    f.run(5000);
    EXPECT_EQ(f.waits(), 0u);
    EXPECT_FALSE(f.ctx->backbutton->isLocked());
  }
}

TEST(ShadowScene, TheCelebrationRunsItsStepsOnTheClockAndLeadsOnToTheFirstSlide) {
  Play f(Play::inSimulator);
  f.openSlide(8);
  f.placeAll();
  const double snap = f.rt().now();
  ShadowScene& s = f.shadow();
  EXPECT_TRUE(f.ctx->backbutton->isLocked()) << "locked at the finishing move";
  f.backKey();
  EXPECT_EQ(f.current(), scene::shadow::shadow);
  f.run(snap + 1550 - f.rt().now());
  EXPECT_FALSE(s.celebration().theMascot()) << "not during the last figure's pulse";
  f.run(100);
  ASSERT_TRUE(s.celebration().theMascot()) << "the mascot when the pulse has ended";
  EXPECT_EQ(s.celebration().theMascot()->parent(), &s.view());

  f.untilMascotHasGone();
  const double t = f.rt().now();
  auto at = [&](double ms) { f.run(t + ms - f.rt().now()); };
  at(390);
  EXPECT_EQ(f.plays("/cheer/"), 0);
  at(410);
  EXPECT_EQ(f.plays("/cheer/"), 1) << "the cheer, before its applause";
  EXPECT_EQ(
      f.tp.sound->channel(SoundControl::kSequenceChannel).file.find("/cheer/") != std::string::npos,
      true);
  at(1390);
  EXPECT_FALSE(s.celebration().baloonGroup());
  at(1410);
  engine::Group* baloons = s.celebration().baloonGroup();
  ASSERT_TRUE(baloons);
  f.run(300);
  EXPECT_EQ(baloons->numChildren(), 20u);
  const auto& stage = f.rt().stage().children();
  size_t baloonsAt = 0, lastWait = 0;
  for (size_t i = 0; i < stage.size(); ++i) {
    if (stage[i].get() == baloons) baloonsAt = i;
    if (dynamic_cast<WaitGroup*>(stage[i].get())) lastWait = i;
  }
  EXPECT_GT(baloonsAt, lastWait) << "above the blockers, so they can be popped";
  // Everything else is shut out until the next button shows.
  f.tap(activitytest::Activity::centre(*s.backButton()->off));
  at(6890);
  EXPECT_EQ(f.current(), scene::shadow::shadow);
  EXPECT_FALSE(s.nextButton());
  EXPECT_TRUE(f.ctx->backbutton->isLocked());
  at(6910);
  ASSERT_TRUE(s.nextButton());
  EXPECT_FALSE(f.ctx->backbutton->isLocked());
  EXPECT_EQ(f.plays("bubble-pop"), 4) << "three figures and the next button";
  f.run(1200);
  const engine::Bounds next = s.nextButton()->contentBounds();
  const float W = f.rt().display().actualContentWidth, H = f.rt().display().actualContentHeight;
  EXPECT_NEAR(next.xMin, W - 70, 0.5);
  EXPECT_NEAR(next.yMin, (H - 30) / 2, 0.5);
  f.tap(activitytest::Activity::centre(*s.nextButton()->off));
  f.run(1500);
  ASSERT_EQ(f.current(), scene::shadow::shadow);
  EXPECT_EQ(f.shadow().slideNumber(), 1) << "after the last slide, the first";
}

// The back button answers while the mascot performs: the screen goes, and
// so do the mascot's per-frame work and the lock.
TEST(ShadowScene, LeavingWhileTheMascotPerformsEndsIt) {
  Play f(Play::inSimulator);
  f.openSlide(4);
  f.placeAll();
  f.run(3000);
  ASSERT_TRUE(f.shadow().celebration().theMascot());
  const auto mascot = std::static_pointer_cast<AnimalAnimation>(
      f.shadow().celebration().theMascot()->shared_from_this());
  ASSERT_TRUE(mascot->isAnimationActive());
  f.tap(activitytest::Activity::centre(*f.shadow().backButton()->off));
  f.run(600);
  EXPECT_EQ(f.current(), scene::shadow::main_menu);
  EXPECT_FALSE(f.ctx->backbutton->isLocked());
  EXPECT_FALSE(mascot->isAnimationActive()) << "its per-frame step has gone";
  f.run(12000);
  EXPECT_EQ(f.plays("/cheer/"), 0) << "no step of the celebration runs";
  EXPECT_EQ(f.waits(), 0u);
}

// A mascot that cannot be read ends its sequence as if it had performed: the
// finale goes on to its next button and the back key works again.
TEST(ShadowScene, AMascotThatCannotBeReadEndsItsSequenceAndUnlocksTheKey) {
  for (const auto& damage : apptest::kMascotDamages) {
    apptest::DamagedTheme theme;
    apptest::damageMascot(theme, damage);
    Play f;
    f.openSlide(2);
    f.placeAll();
    f.untilMascotHasGone();
    f.run(7000);
    EXPECT_TRUE(f.shadow().nextButton()) << damage.file << " " << damage.how;
    EXPECT_FALSE(f.ctx->backbutton->isLocked()) << damage.file << " " << damage.how;
    f.backKey();
    f.run(600);
    EXPECT_EQ(f.current(), scene::shadow::main_menu) << damage.file << " " << damage.how;
  }
}

// Once the mascot has gone, the back button still answers through the cheer
// until the screen lock stands, 1400 ms later; from then on it does not.
TEST(ShadowScene, TheBackButtonAnswersUntilTheScreenLockStands) {
  for (double ms : {200.0, 1000.0, 1350.0, 1450.0}) {
    Play f(Play::inSimulator);
    f.openSlide(3);
    f.placeAll();
    f.untilMascotHasGone();
    f.run(ms);
    f.tap(activitytest::Activity::centre(*f.shadow().backButton()->off));
    f.run(600);
    EXPECT_EQ(f.current(), ms < 1400 ? scene::shadow::main_menu : scene::shadow::shadow) << ms;
    if (ms < 1400) {
      EXPECT_FALSE(f.ctx->backbutton->isLocked()) << ms;
      EXPECT_EQ(f.waits(), 0u) << ms;
    }
  }
}

// The fault decided: leaving in the middle of the celebration (a resume or an
// advertisement can still change the screen) leaves no lock, no blocker and
// no balloon.
TEST(ShadowScene, LeavingMidCelebrationUnlocksTheKeysAndEndsTheWaits) {
  Play f;
  f.openSlide(6);
  f.placeAll();
  f.untilMascotHasGone();
  f.run(2000);
  EXPECT_TRUE(f.ctx->backbutton->isLocked());
  EXPECT_GT(f.waits(), 0u);
  ASSERT_TRUE(f.shadow().celebration().baloonGroup());
  f.ctx->director->jumpToScene(scene::landing);
  f.run(engine::Runtime::kFrameMs);
  EXPECT_FALSE(f.ctx->backbutton->isLocked());
  EXPECT_EQ(f.waits(), 0u) << "no blocker is left over the home screen";
  for (const auto& o : f.rt().stage().children()) EXPECT_NE(o->name, "baloons");
  f.run(10000);
  EXPECT_EQ(f.current(), scene::landing) << "nothing of the celebration acts later";
  f.backKey();
  EXPECT_EQ(f.tp.native.quits, 1) << "the home screen's back key quits again";
}

// The app may end at any moment, here with the mascot performing and the back
// key locked: the screen is taken down before the services it unlocks, and
// nothing of it runs on the clock afterwards.
TEST(ShadowScene, TheAppCanEndInTheMiddleOfTheCelebration) {
  for (int ms : {3000, 9000}) {
    Play f;
    f.openSlide(1);
    f.placeAll();
    f.run(ms);
    ASSERT_TRUE(f.ctx->backbutton->isLocked()) << ms;
    ASSERT_TRUE(f.shadow().celebration().theMascot());
    EXPECT_EQ(f.shadow().celebration().baloonGroup() != nullptr, ms == 9000) << ms;
    f.ctx.reset();
    f.run(12000);
    const auto& left = f.rt().stage().children();
    EXPECT_TRUE(
        std::none_of(left.begin(), left.end(), [](const auto& o) { return o->name == "baloons"; }));
  }
}

// The back key while a figure is carried: the finger goes on moving and
// lifts over the chooser, after the screen and its figure have gone.
TEST(ShadowScene, LeavingWhileAFigureIsCarried) {
  Play f;
  f.openSlide(2);
  f.untilFigureShows();
  const engine::Vec2 at = f.figureAt();
  f.touch(engine::TouchPhase::Began, at);
  f.touch(engine::TouchPhase::Moved, {at.x + 10, at.y - 10});
  f.backKey();
  for (int i = 0; i < 40; ++i) f.touch(engine::TouchPhase::Moved, {at.x + 10 + i, at.y - 10});
  f.touch(engine::TouchPhase::Ended, {at.x + 50, at.y - 10});
  f.run(1000);
  EXPECT_EQ(f.current(), scene::shadow::main_menu);
  EXPECT_EQ(f.plays("effects/wrong.mp3"), 0) << "no miss is judged for a figure that has gone";
  // The chooser answers the next tap as usual.
  const engine::Vec2 page =
      activitytest::Activity::centre(*f.scene<ShadowMainMenu>(scene::shadow::main_menu)->page(2));
  f.tap(page);
  f.run(600);
  EXPECT_EQ(f.current(), scene::shadow::shadow);
}
