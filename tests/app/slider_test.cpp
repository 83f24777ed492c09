/*
 * Runs the Slider inside a whole app context on a test platform and checks how drags, arrows, dots
 * and direct jumps change the page. The fixture builds the slider from plain rectangles and
 * records its SlideJump events; a test then compares the current page, the strip's x, those events
 * and the number of swipe sounds in the platform's log. Page n is shown when the strip stands at
 * -W * (n - 1). Page changes take time on the runtime's clock, so a resting position is read after
 * settle().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Classes/Slider.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"
#include "main_test_platform.h"

using namespace app;
using namespace apptest;

namespace {

constexpr float kPageW = 300, kPageH = 200;

struct SliderFixture {
  // The order of the members matters: the context is made from tp and ctx refers to that context,
  // so tp has to be built first and, as the first member, is destroyed last.
  TestPlatform tp;
  std::unique_ptr<AppContext> owned = tp.makeContext();  // a 827 x 486.4 canvas
  AppContext& ctx = *owned;
  std::shared_ptr<Slider> slider;
  std::vector<int> jumps;
  std::vector<std::shared_ptr<engine::Rect>> items;
  float W = 0, H = 0;

  explicit SliderFixture(int pages, bool showNext = false) {
    W = tp.runtime.display().actualContentWidth;
    H = tp.runtime.display().actualContentHeight;
    ctx.sound_controls->construct();
    ctx.sound_controls->prepare_effect({{"swipe", "Assets/sounds/effects/swipe.mp3"}});
    SliderOptions o;
    for (int i = 0; i < pages; ++i) {
      auto page = std::make_shared<engine::Group>();
      items.push_back(page->add<engine::Rect>(kPageW / 2, kPageH / 2, kPageW, kPageH));
      o.images.push_back(page);
    }
    o.showNext = showNext;
    slider = Slider::construct(ctx, o);
    tp.runtime.stage().insert(slider);
    slider->on<SlideJump>([this](SlideJump& e) { jumps.push_back(e.index); });
  }
  // Counts the log lines that begin with "play" and name swipe.mp3, so another kind of entry for
  // the same file is not taken for a sound played.
  int swipes() const {
    return static_cast<int>(
        std::count_if(tp.sound->log.begin(), tp.sound->log.end(), [](const std::string& l) {
          return l.rfind("play", 0) == 0 && l.find("swipe.mp3") != std::string::npos;
        }));
  }
  float stripX() const { return slider->strip().x; }
  // The middle of an object on screen.
  static engine::Vec2 centre(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  // 600 ms outlasts the longest page change tested here, which takes 500 ms.
  void settle() { tp.runtime.step(600); }
};

}  // namespace

TEST(Slider, MissingOptionsGiveNoSlider) {
  TestPlatform tp;
  auto owned = tp.makeContext();
  AppContext& ctx = *owned;
  std::vector<std::string> lines;
  engine::setConsoleSink([&](const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(Slider::construct(ctx, std::nullopt), nullptr);
  // The sink holds a reference to the local lines, so it is taken out before that vector goes out
  // of scope.
  engine::setConsoleSink(nullptr);
  EXPECT_EQ(lines, std::vector<std::string>{"invalid slider config"});
}

TEST(Slider, DraggingTurnsThePageBeyondTheSensitivity) {
  struct Case {
    int startPage;
    float dx;
    int page;
    int swipes;
  };
  // Drags of 30 and 35 keep the page in silence, while 50 counts as a swipe. At either end a drag
  // of 50 still sounds although there is no page to turn to: see {1, 50, 1, 1} and {2, -50, 2, 1}.
  for (const Case& c : std::vector<Case>{{1, -50, 2, 1},
                                         {1, -30, 1, 0},
                                         {1, 30, 1, 0},
                                         {1, 50, 1, 1},
                                         {2, 50, 1, 1},
                                         {2, -50, 2, 1},
                                         {2, -35, 2, 0}}) {
    SliderFixture f(2);
    f.slider->jumpToSlide(c.startPage, 0);
    // The jump to the start page is reported too. From here exactly one report is expected per
    // drag, even when the page stays the same.
    f.jumps.clear();
    const float y = f.H / 2 + 100;  // below the items, on the strip
    drag(f.tp.runtime, 400, y, 400 + c.dx, y);
    f.settle();
    const std::string what = "page " + std::to_string(c.startPage) + " dx " + std::to_string(c.dx);
    EXPECT_EQ(f.slider->current(), c.page) << what;
    EXPECT_NEAR(f.stripX(), -f.W * (c.page - 1), 0.01) << what;
    EXPECT_EQ(f.swipes(), c.swipes) << what;
    EXPECT_EQ(f.jumps, std::vector<int>{c.page}) << what;
  }
}

TEST(Slider, ArrowsShowWhereThereIsAPageToGo) {
  SliderFixture f(2);
  EXPECT_FALSE(f.slider->leftArrow().isVisible);
  EXPECT_TRUE(f.slider->rightArrow().isVisible);
  EXPECT_TRUE(f.slider->dotOn(1).isVisible);
  EXPECT_FALSE(f.slider->dotOn(2).isVisible);

  const engine::Vec2 right = SliderFixture::centre(f.slider->rightArrow());
  tap(f.tp.runtime, right.x, right.y);
  f.tp.runtime.step(250);
  EXPECT_GT(f.stripX(), -f.W) << "a page change takes its slide time";
  f.settle();
  EXPECT_EQ(f.slider->current(), 2);
  EXPECT_FLOAT_EQ(f.stripX(), -f.W);
  EXPECT_EQ(f.swipes(), 1);
  EXPECT_TRUE(f.slider->leftArrow().isVisible);
  EXPECT_FALSE(f.slider->rightArrow().isVisible);
  EXPECT_FALSE(f.slider->dotOn(1).isVisible);
  EXPECT_TRUE(f.slider->dotOn(2).isVisible);
  EXPECT_TRUE(f.slider->dotOff(1).isVisible);

  const engine::Vec2 left = SliderFixture::centre(f.slider->leftArrow());
  tap(f.tp.runtime, left.x, left.y);
  f.settle();
  EXPECT_EQ(f.slider->current(), 1);
  EXPECT_EQ(f.swipes(), 2);

  f.slider->clean();
  const engine::Vec2 again = SliderFixture::centre(f.slider->rightArrow());
  tap(f.tp.runtime, again.x, again.y);
  f.settle();
  EXPECT_EQ(f.slider->current(), 1) << "clean detaches the arrows";
}

TEST(Slider, DotsJumpInHalfTheSlideTimeAPageAtMostTheWholeTime) {
  // One page away takes 250 ms and two pages 500; three would take 750 and are held to 500.
  for (auto [dot, ms] : std::vector<std::pair<int, double>>{{2, 250}, {3, 500}, {4, 500}}) {
    SliderFixture f(4);
    const engine::Vec2 at = SliderFixture::centre(f.slider->dot(dot));
    press(f.tp.runtime, at.x, at.y);
    EXPECT_FLOAT_EQ(f.stripX(), 0) << "a press on a dot starts no drag";
    release(f.tp.runtime, at.x, at.y);
    const float target = -f.W * (dot - 1);
    // Looking 40 ms before the end and again at the end fixes the duration from both sides. For
    // dot 4 the strip is still right of -2481 at 460 ms and stands on it at 500 ms.
    f.tp.runtime.step(ms - 40);
    EXPECT_GT(f.stripX(), target + 0.01f) << "dot " << dot;
    f.tp.runtime.step(40);
    EXPECT_FLOAT_EQ(f.stripX(), target) << "dot " << dot;
    EXPECT_EQ(f.slider->current(), dot);
    EXPECT_EQ(f.swipes(), 1);
  }
}

TEST(Slider, JumpWithoutTimeIsAtOnceAndReported) {
  SliderFixture f(4);
  f.slider->jumpToSlide(3, 0);
  EXPECT_FLOAT_EQ(f.stripX(), -2 * f.W);
  EXPECT_EQ(f.jumps, std::vector<int>{3});
  f.slider->jumpToSlide(3, 0);
  EXPECT_EQ(f.jumps, (std::vector<int>{3, 3})) << "also for the page already shown";
  EXPECT_EQ(f.swipes(), 0);
}

TEST(Slider, NeighboursPeekIn) {
  SliderFixture f(8, true);
  auto& strip = f.slider->strip();
  auto content = [&](int page) { return strip.child(page - 1)->asGroup()->child(1); };
  // Read from page 1 before any jump, and then used as the rest pose of pages 2 and 3 as well,
  // which works because the fixture gives all pages the same content.
  const float restX = content(1)->x, restY = content(1)->y;
  f.slider->jumpToSlide(2, 0);
  EXPECT_FLOAT_EQ(content(2)->xScale, 1);
  EXPECT_FLOAT_EQ(content(2)->x, restX);
  for (int page : {1, 3}) {
    EXPECT_FLOAT_EQ(content(page)->xScale, 0.8f) << page;
    EXPECT_FLOAT_EQ(content(page)->y, restY + 0.35f * kPageH) << page;
  }
  // The two sides shift by different amounts: page 1 moves right by 0.6 * 827 = 496.2, page 3
  // moves left by 0.35 * 827 = 289.45.
  EXPECT_FLOAT_EQ(content(1)->x, restX + 0.6f * f.W) << "towards page 2";
  EXPECT_FLOAT_EQ(content(3)->x, restX - 0.35f * f.W) << "towards page 2";
  EXPECT_FLOAT_EQ(content(5)->xScale, 1) << "pages further away keep their pose";
}

TEST(Slider, ATapOnAnItemReachesTheItemAndKeepsThePage) {
  SliderFixture f(2);
  int released = 0;
  f.items[0]->on<engine::TouchEvent>([&](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) ++released;
  });
  const engine::Vec2 at = SliderFixture::centre(*f.items[0]);
  tap(f.tp.runtime, at.x, at.y);
  f.settle();
  EXPECT_EQ(released, 1);
  EXPECT_EQ(f.slider->current(), 1);
  EXPECT_FLOAT_EQ(f.stripX(), 0);
  EXPECT_EQ(f.swipes(), 0);
}

TEST(Slider, ACancelledDragEndsLikeAReleaseAndShowsThePageAgain) {
  SliderFixture f(2);
  const float y = f.H / 2 + 100;
  press(f.tp.runtime, 400, y);
  moveTo(f.tp.runtime, 350, y);
  // The finger has gone 50 to the left, beyond the sensitivity, so the cancel turns to page 2 as
  // lifting would. Showing the page once more adds a second report but no second swipe sound.
  f.tp.runtime.input().touch(1, engine::TouchPhase::Cancelled, 350, y);
  f.tp.runtime.step(engine::Runtime::kFrameMs);
  f.settle();
  EXPECT_EQ(f.slider->current(), 2);
  EXPECT_FLOAT_EQ(f.stripX(), -f.W);
  EXPECT_EQ(f.jumps, (std::vector<int>{2, 2})) << "turned, then shown once more";
  EXPECT_EQ(f.swipes(), 1);
}
