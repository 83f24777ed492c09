#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "activity_fixture.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Button.h"
#include "app/Classes/Shadow/Slide.h"
#include "app/Classes/Slider.h"
#include "app/Scenes/Shadow/main-menu.h"
#include "app/Scenes/Shadow/shadow.h"
#include "app/common/comp_backbutton.h"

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
    EXPECT_FALSE(f.figure().pressed);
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
    EXPECT_FALSE(fig.pressed);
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
  EXPECT_FALSE(fig.pressed);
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
