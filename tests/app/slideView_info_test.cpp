/*
 * Drives a SlideViewInfo on a bare engine runtime, feeding it raw touches and stepping the clock
 * by hand. The fixture builds the view from transparent full-screen pages and records the sound
 * keys and slide events it emits, so a test can compare page positions, the current page, dots and
 * arrows with both records. make() has to run first in a test, since the other helpers use the
 * view or the screen size it sets up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/common/comp_slideView_info.h"
#include "engine/core/Shapes.h"

using namespace app;
using engine::TouchPhase;

namespace {

struct SlideView : ::testing::Test {
  static constexpr float W = 827, H = 486.4f;
  engine::Runtime rt{1};
  engine::Resources res{shelltest::resourceDir()};
  std::vector<std::string> sounds;
  std::vector<int> slides;
  std::shared_ptr<SlideViewInfo> view;

  // Puts a fresh view on the fixture's one stage; a test that calls this in a loop must remove the
  // old view first, or both would be there for the next touch.
  void make(int pages, SlideViewInfo::Options options = {true, true}) {
    rt.display().actualContentWidth = W;
    rt.display().actualContentHeight = H;
    std::vector<engine::ObjectPtr> list;
    for (int i = 0; i < pages; ++i) {
      auto page = std::make_shared<engine::Group>();
      auto r = page->add<engine::Rect>(0, 0, W, H);
      r->anchorX = r->anchorY = 0;
      r->setFillColor({0, 0, 0, 0});
      list.push_back(page);
    }
    view = SlideViewInfo::make(rt, res, list, options, {}, 0, 70,
                               [this](const std::string& k) { sounds.push_back(k); });
    view->on<SlideEvent>([this](SlideEvent& e) { slides.push_back(e.index); });
    rt.stage().insert(view);
  }
  float pageX(int n) const { return view->pages()[static_cast<size_t>(n - 1)]->x; }

  // Drags touch 1 in four equal moves with a frame after each event. The last move already lands
  // on x2 before the release: by -41 from 400 the finger passes 389.75, 379.5 and 369.25 and lifts
  // at 359.
  void drag(float x1, float x2, float y = 200) {
    rt.input().touch(1, TouchPhase::Began, x1, y);
    rt.step(engine::Runtime::kFrameMs);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
      rt.input().touch(1, TouchPhase::Moved, x1 + (x2 - x1) * i / steps, y);
      rt.step(engine::Runtime::kFrameMs);
    }
    rt.input().touch(1, TouchPhase::Ended, x2, y);
    rt.step(engine::Runtime::kFrameMs);
  }
  engine::Vec2 centre(const engine::ObjectPtr& o) const {
    auto b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  void press(const engine::ObjectPtr& o, float slideBy = 0) {
    auto c = centre(o);
    rt.input().touch(2, TouchPhase::Began, c.x, c.y);
    rt.step(engine::Runtime::kFrameMs);
    if (slideBy != 0) {
      rt.input().touch(2, TouchPhase::Moved, c.x + slideBy, c.y);
      rt.step(engine::Runtime::kFrameMs);
    }
    rt.input().touch(2, TouchPhase::Ended, c.x + slideBy, c.y);
    rt.step(engine::Runtime::kFrameMs);
  }
};

TEST_F(SlideView, PagesStartShownAndParked) {
  make(3);
  EXPECT_FLOAT_EQ(pageX(1), 0);
  // Page positions are written as a centre less half the width. A page parked on the right has its
  // centre at 1.5 W + 20, which gives x = 847 for W = 827.
  EXPECT_FLOAT_EQ(pageX(2), 1.5f * W + 20 - W / 2);
  EXPECT_EQ(view->current(), 1);
  EXPECT_TRUE(view->activeDots()[0]->isVisible);
  EXPECT_FALSE(view->activeDots()[1]->isVisible);
  EXPECT_FALSE(view->prevArrow()->isVisible);
  EXPECT_TRUE(view->nextArrow()->isVisible);
  // The bar stands 220 below the middle of the touch area (H - 70 high).
  EXPECT_FLOAT_EQ(view->pageBar()->y, (H - 70) / 2 + 220);
}

TEST_F(SlideView, ADragTurnsOnlyBeyondFortyPoints) {
  // 40 and -40 lie exactly on the limit and turn nothing. 120 and -200 are beyond it but have no
  // page to go to, and then neither a sound nor an event may come.
  struct Case {
    int startPage;
    float dx;
    int page;
    bool swipe;
  } cases[] = {
      {1, -41, 2, true}, {1, -40, 1, false}, {1, 120, 1, false},   // nothing before page 1
      {2, 41, 1, true},  {2, 40, 2, false},  {3, -200, 3, false},  // nothing after the last
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("from page " + std::to_string(c.startPage) + " by " + std::to_string(c.dx));
    make(3);
    if (c.startPage > 1) {
      view->jumpToImage(c.startPage);
      rt.step(500);
    }
    // jumpToImage reports a slide event of its own, which must not be counted as the drag's.
    sounds.clear();
    slides.clear();
    drag(400, 400 + c.dx);
    EXPECT_EQ(view->current(), c.page);
    EXPECT_EQ(sounds, c.swipe ? std::vector<std::string>{"swipe"} : std::vector<std::string>{});
    EXPECT_EQ(slides, c.swipe ? std::vector<int>{c.page} : std::vector<int>{});
    rt.step(500);
    EXPECT_NEAR(pageX(c.page), 0, 0.01f) << "the page shown settles in its place";
    view->removeSelf();
  }
}

TEST_F(SlideView, ArrowsTurnPagesAndFollowTheEnds) {
  make(3);
  press(view->nextArrow());
  EXPECT_EQ(view->current(), 2);
  EXPECT_EQ(sounds, std::vector<std::string>{"swipe"});
  EXPECT_TRUE(view->prevArrow()->isVisible);
  EXPECT_TRUE(view->activeDots()[1]->isVisible);
  EXPECT_FALSE(view->activeDots()[0]->isVisible);
  rt.step(500);
  press(view->nextArrow());
  rt.step(500);
  EXPECT_EQ(view->current(), 3);
  EXPECT_FALSE(view->nextArrow()->isVisible) << "no next arrow on the last page";
  EXPECT_TRUE(view->prevArrow()->isVisible);
  EXPECT_EQ(slides, (std::vector<int>{2, 3}));

  // A finger that slides 15 points or more turns nothing; 14 still turns.
  press(view->prevArrow(), 15);
  EXPECT_EQ(view->current(), 3);
  EXPECT_EQ(view->prevArrow()->fillColor(), (engine::Color{1, 1, 1, 1})) << "plain again";
  press(view->prevArrow(), -14);
  EXPECT_EQ(view->current(), 2);
}

TEST_F(SlideView, QuickJumpsSettleAndRefuseWhileSettling) {
  make(4);
  EXPECT_TRUE(view->quickJumpTo(3));
  EXPECT_FLOAT_EQ(pageX(3), W / 2 - 20 - W / 2) << "20 points left of its place";
  EXPECT_FLOAT_EQ(pageX(1), -W / 2 - W / 2);
  // 200 ms in, the page is still moving from -20 to 0. The further 300 ms make 500, by which time
  // it rests and the next quick jump is accepted.
  rt.step(200);
  EXPECT_FALSE(view->quickJumpTo(1)) << "the first one is still settling";
  EXPECT_EQ(view->current(), 3);
  rt.step(300);
  EXPECT_NEAR(pageX(3), 0, 0.01f);
  EXPECT_NEAR(pageX(2), -(W / 2 + 20 + W / 2), 0.01f);
  EXPECT_TRUE(view->activeDots()[0]->isVisible) << "a quick jump leaves the dots alone";
  EXPECT_EQ(slides, std::vector<int>{3});
  EXPECT_TRUE(view->quickJumpTo(1));

  // A drag that stops the settling ends the quick jump with it.
  drag(400, 390);
  // Ten points are too few to turn a page, so the settling ends because the touch interrupted it,
  // not because another page change took its place.
  EXPECT_FALSE(view->quickJumpSettling());
  rt.step(500);
  EXPECT_TRUE(view->quickJumpTo(2));
}

TEST_F(SlideView, JumpToImagePlacesAtOnceAndRefreshes) {
  make(3);
  view->jumpToImage(2);
  EXPECT_FLOAT_EQ(pageX(2), -20);
  EXPECT_FLOAT_EQ(pageX(1), -(W / 2 + 20 + W / 2));
  EXPECT_FLOAT_EQ(pageX(3), 1.5f * W + 20 - W / 2);
  EXPECT_TRUE(view->activeDots()[1]->isVisible);
  EXPECT_TRUE(view->prevArrow()->isVisible);
  EXPECT_EQ(slides, std::vector<int>{2});
  view->jumpToImage(9);  // not a page: a console line, nothing else
  EXPECT_EQ(view->current(), 2);
}

TEST_F(SlideView, CleanUpStopsTheTouchHandling) {
  make(3);
  // On a live view either gesture would lead to page 2: 100 points to the left is beyond the limit
  // of 40, and page 1 has a next arrow.
  view->cleanUp();
  drag(400, 300);
  press(view->nextArrow());
  EXPECT_EQ(view->current(), 1);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(SlideView, NoPagesIsAnEmptyView) {
  // With no pages even index 1 is out of range, so the jump is refused, and a drag beyond the
  // limit must stay silent.
  make(0);
  drag(400, 300);
  EXPECT_FALSE(view->quickJumpTo(1));
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
