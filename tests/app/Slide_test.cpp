/*
 * Builds slides from their config and follows the black silhouettes lying on the background. A
 * shown silhouette fades in, waits, and then blinks in cycles until addTarget settles it or
 * hideTarget removes it; the tests step the runtime to exact moments to look at each stage.
 * fixSize fits the whole slide to the screen in one of three layouts, chosen by the screen's
 * shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/Classes/Shadow/Slide.h"
#include "components_fixture.h"

using namespace app;

namespace {

// build also puts the slide on the stage, where the tests can measure it in screen coordinates.
struct Slides : comptest::Components {
  using Components::Components;
  std::shared_ptr<Slide> build(const std::string& key, bool visible = false) {
    auto s = Slide::construct(*ctx, key, visible);
    p.runtime.stage().insert(s);
    return s;
  }
  void run(double ms) { p.runtime.step(ms); }
  // Where the silhouette's box lies on the screen.
  static engine::Bounds onScreen(const SlideTarget& t) { return t.contentBounds(); }
  // Only the three colour channels count; how strongly a silhouette shows is set by the object's
  // own alpha.
  static bool black(const SlideTarget& t) {
    const engine::Color c = t.fillColor();
    return c.r == 0 && c.g == 0 && c.b == 0;
  }
};

}  // namespace

TEST(Slide, BuildsTheBackgroundAndOneBlackSilhouettePerFigure) {
  Slides f;
  for (bool visible : {false, true}) {
    auto s = f.build("slide3", visible);
    std::vector<std::string> items = s->getItems();
    // Sorted first, so the test does not depend on the order getItems returns.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"d1", "d2", "d3", "d4"}));
    // The four figures and the background.
    EXPECT_EQ(s->getConfig().size(), 5u);
    ASSERT_TRUE(s->background());
    EXPECT_EQ(s->child(0).get(), s->background()) << "the background lies at the bottom";
    EXPECT_FLOAT_EQ(s->background()->width(), 1104);
    EXPECT_FLOAT_EQ(s->background()->height(), 768);
    for (const std::string& key : items) {
      const SlideTarget* t = s->target(key);
      ASSERT_TRUE(t);
      const SlideItem& item = s->getConfig().at(key);
      EXPECT_EQ(t->target, key);
      EXPECT_FLOAT_EQ(t->alpha, visible ? 0.6f : 0);
      EXPECT_TRUE(Slides::black(*t));
      EXPECT_EQ(t->blendMode, engine::BlendMode::Multiply);
      // The config holds its numbers as text, so they go through decimal before the comparison.
      EXPECT_FLOAT_EQ(t->x, decimal(item.x));
      EXPECT_FLOAT_EQ(t->width(), decimal(item.w));
      EXPECT_FALSE(t->centred());
    }
  }
  // An unknown slide is empty, not a crash.
  auto none = f.build("slide9");
  EXPECT_TRUE(none->getItems().empty());
  EXPECT_FALSE(none->background());
}

TEST(Slide, AShownSilhouetteFadesInThenBlinksWithoutMoving) {
  Slides f;
  auto s = f.build("slide1");
  s->fixSize();
  SlideTarget& t = *s->target("d1");
  // Taken before the blink changes the anchor, to be compared with the box afterwards.
  const engine::Bounds placed = Slides::onScreen(t);
  // d2 is shown first, so d1 has to be raised above it to end up on top.
  s->showTarget("d2");
  s->showTarget("d1");
  const double t0 = f.p.runtime.now();
  // Runs on to a moment counted from the showing of d1. It steps by the difference from now, so
  // the moments have to be given in rising order.
  auto at = [&](double ms) { f.run(t0 + ms - f.p.runtime.now()); };
  EXPECT_EQ(s->children().back().get(), &t) << "raised to the top";
  at(770);
  EXPECT_NEAR(t.alpha, 0.6f, 1e-4);
  at(5720);  // just before the blink
  EXPECT_FALSE(t.centred());
  EXPECT_FLOAT_EQ(t.xScale, 1);
  EXPECT_TRUE(Slides::black(t));
  at(5770);  // the first cycle has begun: placed by its centre, the same place on the screen
  ASSERT_TRUE(t.centred());
  // The swelling changes the box as well, so the scale is set to 1 while measuring and then put
  // back for the running blink.
  const float swell = t.xScale;
  t.xScale = t.yScale = 1;
  const engine::Bounds now = Slides::onScreen(t);
  t.xScale = t.yScale = swell;
  EXPECT_NEAR(now.xMin, placed.xMin, 0.01);
  EXPECT_NEAR(now.yMax, placed.yMax, 0.01);
  // It keeps blinking, cycle after cycle: swelling, reddish and brighter in
  // each first half, back to 0.6 and black at each cycle's end.
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Cycles last 2000 ms from 5750 on, so the second begins at 7750 and is looked at 8250 and
    // 9740 ms after the showing.
    const double start = 5750 + 2000.0 * cycle;
    at(start + 500);
    EXPECT_GT(t.xScale, 1.1f) << "cycle " << cycle;
    EXPECT_GT(t.alpha, 0.65f);
    EXPECT_GT(t.fillColor().r, 0.4f);
    EXPECT_NEAR(t.fillColor().g * 2, t.fillColor().r, 0.01);
    at(start + 1990);
    EXPECT_NEAR(t.xScale, 1, 0.01) << "cycle " << cycle;
    EXPECT_NEAR(t.alpha, 0.6f, 0.01);
    EXPECT_NEAR(t.fillColor().r, 0, 0.01);
  }
  EXPECT_EQ(s->target("d2")->centred(), true) << "the other shown silhouette blinks too";
}

TEST(Slide, AddTargetStopsTheWaitOrTheBlinkAndSettlesTheSilhouette) {
  // The blink starts at 5750 ms, so 2000 falls in the wait and 6050 lies 300 ms into the first
  // cycle.
  for (double at : {2000.0, 5750.0 + 300}) {  // during the wait; in the middle of a cycle
    Slides f;
    auto s = f.build("slide2");
    SlideTarget& t = *s->target("d3");
    s->showTarget("d3");
    f.run(at);
    s->addTarget("d3");
    EXPECT_FLOAT_EQ(t.alpha, 0.6f);
    EXPECT_FLOAT_EQ(t.xScale, 1);
    EXPECT_TRUE(Slides::black(t));
    // Runs well past 5750 ms in both cases, so a wait that was not cancelled would have started
    // its blink by now.
    f.run(8000);
    EXPECT_FLOAT_EQ(t.xScale, 1) << "no blink after addTarget at " << at;
    EXPECT_TRUE(Slides::black(t));
    // Only the blink switches to placing by the centre, so a silhouette stopped during the wait
    // still has its first placement.
    EXPECT_EQ(t.centred(), at > 5750) << "it keeps the placement it had";
    s->hideTarget("d3");
    EXPECT_FALSE(t.isVisible);
    EXPECT_TRUE(s->target("d1")->isVisible);
  }
}

TEST(Slide, FitsTheScreenByItsShape) {
  struct Case {
    int pw, ph;  // pixels
    bool sq;     // the squarer layout
    bool wide;   // 85 % of the width, centred, the background enlarged
  };
  // The ratios of width to height are about 1.33, 1.78, 1.9 and 2.22, so the wide layout has to
  // begin somewhere between 1.78 and 1.9.
  for (const Case& c : {Case{1024, 768, true, false}, Case{1280, 720, false, false},
                        Case{1900, 1000, false, true}, Case{2400, 1080, false, true}}) {
    Slides f(c.pw, c.ph);
    const float W = f.display().actualContentWidth, H = f.display().actualContentHeight;
    auto s = f.build("slide1");
    s->fixSize();
    const engine::Image& bg = *s->background();
    EXPECT_FLOAT_EQ(s->xScale, s->yScale);
    if (c.sq) {
      // The slide is 1104 by 768 units. The squarer layout fits its height to the screen; the
      // other two scale by width.
      EXPECT_FLOAT_EQ(s->xScale, H / 768) << c.pw;
      EXPECT_FLOAT_EQ(s->x, -30);
      EXPECT_FLOAT_EQ(s->y, 0);
    } else if (!c.wide) {
      EXPECT_FLOAT_EQ(s->xScale, W / 1104) << c.pw;
      EXPECT_FLOAT_EQ(s->x, 0);
      EXPECT_NEAR(s->y + 768 * s->yScale, H + 50, 1e-3) << "the bottom edge 50 below the screen's";
    } else {
      EXPECT_FLOAT_EQ(s->xScale, 0.85f * W / 1104) << c.pw;
      EXPECT_NEAR(s->x, (W - 1104 * s->xScale) / 2, 1e-3);
      EXPECT_NEAR(s->y + 768 * s->yScale, H + 50, 1e-3);
      EXPECT_FLOAT_EQ(bg.xScale, 1.2f);
      // The background is a child of the slide, so its position is in the slide's units and is
      // scaled along with it.
      EXPECT_FLOAT_EQ(bg.x, -1.2f * s->x);
      // At 1.2 times its size the background is 153.6 units taller, and half of that goes above
      // the slide's top edge.
      EXPECT_FLOAT_EQ(bg.y, -76.8f);
      const engine::Bounds b = bg.contentBounds();
      EXPECT_LT(b.xMin, s->x - 50) << "the background reaches into the side margins";
      EXPECT_GT(b.xMax, s->x + 1104 * s->xScale + 50);
    }
    if (!c.wide) {
      EXPECT_FLOAT_EQ(bg.xScale, 1);
    }
    // Only the background is enlarged; a silhouette scaled with it would no longer lie where its
    // figure belongs.
    EXPECT_FLOAT_EQ(s->target("d1")->xScale, 1) << "the silhouettes keep their places";
  }
  // A 4:3 screen is 547 units high.
  Slides square(1024, 768);
  EXPECT_FLOAT_EQ(square.display().actualContentHeight, 547);
}
