#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

// A 200 x 300 view at (50, 40) over 1000 units of content, with one row at
// the content's top that claims every phase of its touches and logs them.
struct Fixture {
  Runtime rt;
  std::shared_ptr<ScrollView> view;
  std::shared_ptr<Rect> row;
  std::vector<std::string> log;

  explicit Fixture(ScrollView::Options o = {200, 300, 1000}) {
    view = rt.stage().add<ScrollView>(rt, o);
    view->x = 50;
    view->y = 40;
    row = view->content().add<Rect>(0, 0, 200, 60);
    row->anchorX = row->anchorY = 0;
    row->on<TouchEvent>([this](TouchEvent& e) {
      log.push_back(phaseName(e.phase));
      return true;
    });
    row->on<TapEvent>([this](TapEvent&) {
      log.push_back("tap");
      return true;
    });
  }
  void touch(TouchPhase p, float x, float y) {
    rt.input().touch(1, p, x, y);
    rt.step(Runtime::kFrameMs);
  }
  // A drag from (x, y) by (dx, dy) in one move, then a release there.
  void drag(float x, float y, float dx, float dy) {
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Moved, x + dx, y + dy);
    touch(TouchPhase::Ended, x + dx, y + dy);
  }
};

}  // namespace

TEST(ScrollView, TakesTheTouchOverOnlyBeyondTheThreshold) {
  struct Case {
    float dx, dy;
    bool sideways;
    bool takes;
  } cases[] = {
      {0, 10, true, false},   {0, -10, true, false}, {10, 10, true, false},
      {0, 10.5f, true, true}, {0, -11, true, true},  {-11, 0, true, true},
      {11, 0, false, false},  {11, 3, false, false}, {3, -11, false, true},
  };
  for (const auto& c : cases) {
    ScrollView::Options o{200, 300, 1000};
    o.sidewaysTakesOver = c.sideways;
    Fixture f(o);
    f.view->scrollTo(100);
    f.row->y = 100;  // under the finger at the view's top
    f.drag(100, 60, c.dx, c.dy);
    const auto expected = c.takes ? std::vector<std::string>{"began", "cancelled"}
                                  : std::vector<std::string>{"began", "moved", "ended"};
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " sideways " << c.sideways);
    EXPECT_EQ(f.log, expected);
    EXPECT_FALSE(f.view->isDragging());
  }
}

TEST(ScrollView, ContentFollowsTheFingerFromTheTakeoverAndStaysWithinItsEdges) {
  Fixture f;
  std::vector<std::string> scrolls;
  f.view->on<ScrollEvent>([&](ScrollEvent& e) {
    scrolls.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(int(e.scrollY)));
  });
  f.touch(TouchPhase::Began, 100, 300);
  f.touch(TouchPhase::Moved, 100, 285);  // takes over here: nothing moves yet
  EXPECT_TRUE(f.view->isDragging());
  EXPECT_EQ(f.view->scrollY(), 0);
  f.touch(TouchPhase::Moved, 100, 185);
  EXPECT_EQ(f.view->scrollY(), 100);
  EXPECT_EQ(f.view->content().y, -100);
  f.touch(TouchPhase::Moved, 100, -2000);  // past the bottom edge
  EXPECT_EQ(f.view->scrollY(), 700);       // 1000 of content in a 300 high view
  f.touch(TouchPhase::Moved, 100, 4000);   // past the top edge
  EXPECT_EQ(f.view->scrollY(), 0);
  f.touch(TouchPhase::Ended, 100, 4000);
  EXPECT_EQ(scrolls,
            (std::vector<std::string>{"began 0", "moved 100", "moved 700", "moved 0", "ended 0"}));

  // Setting the scroll and its height keeps the same edges.
  struct Case {
    float height, to, expected;
  } cases[] = {{0, 50, 0}, {1000, -5, 0}, {1000, 650, 650}, {500, 650, 200}, {250, 30, 0}};
  for (const auto& c : cases) {
    f.view->setScrollHeight(1000);
    f.view->scrollTo(c.to);
    f.view->setScrollHeight(c.height);  // 0: the content's own height, here the 60-unit row
    EXPECT_EQ(f.view->scrollY(), c.expected) << c.height << " " << c.to;
  }
}

TEST(ScrollView, AChildThatTookTheFocusLosesItWithACancel) {
  Fixture f;
  f.row->on<TouchEvent>([&](TouchEvent& e) {
    if (e.phase == TouchPhase::Began) f.rt.input().setFocus(f.row, e.id);
    return true;
  });
  f.touch(TouchPhase::Began, 100, 60);
  EXPECT_EQ(f.rt.input().focus(1), f.row.get());
  f.touch(TouchPhase::Moved, 100, 50);
  f.touch(TouchPhase::Moved, 100, 20);
  f.touch(TouchPhase::Ended, 100, 20);
  EXPECT_EQ(f.rt.input().focus(1), nullptr);
  // A move within the threshold still reaches it; then one cancel, no release.
  EXPECT_EQ(f.log, (std::vector<std::string>{"began", "moved", "cancelled"}));
}

TEST(ScrollView, TapsReachTheContentAndDragsOverOtherThingsDoNot) {
  Fixture f;
  f.drag(100, 60, 4, 4);
  EXPECT_EQ(f.log, (std::vector<std::string>{"began", "moved", "ended", "tap"}));

  // Content scrolled out of the viewport takes no touches; the view itself
  // swallows what no child takes.
  f.log.clear();
  int underneath = 0;
  f.rt.events().on<TouchEvent>([&](TouchEvent&) { return ++underneath > 0; });
  f.view->scrollTo(50);  // the row now covers content y 40..50 only (view top 40 .. 50)
  f.touch(TouchPhase::Began, 100, 55);
  f.touch(TouchPhase::Ended, 100, 55);
  EXPECT_TRUE(f.log.empty());
  f.row->y = -100;  // above the viewport, under a point outside it
  f.touch(TouchPhase::Began, 100, 30);
  f.touch(TouchPhase::Ended, 100, 30);
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(underneath, 2);  // the press and release at y 30, outside the view

  // A layer over the view that listens for touches keeps the drag for itself.
  auto cover = f.rt.stage().add<Rect>(0, 0, 400, 400);
  cover->anchorX = cover->anchorY = 0;
  cover->alpha = 0.5f;
  int covered = 0;
  cover->on<TouchEvent>([&](TouchEvent&) { return ++covered > 0; });
  f.drag(100, 200, 0, -80);
  EXPECT_EQ(f.view->scrollY(), 50);
  EXPECT_EQ(covered, 3);
}

TEST(ScrollView, ClipsItsDrawingToTheViewport) {
  struct Clips : Renderer {
    std::vector<Bounds> pushed;
    int depth = 0, maxDepth = 0;
    void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>,
                       BlendMode) override {
      maxDepth = std::max(maxDepth, depth);
    }
    void pushClip(const Bounds& b) override {
      pushed.push_back(b);
      ++depth;
    }
    void popClip() override { --depth; }
  } clips;
  Fixture f;
  f.view->xScale = 2;
  f.row->setFillColor({1, 0, 0, 1});
  f.rt.setRenderer(&clips);
  f.rt.render();
  ASSERT_EQ(clips.pushed.size(), 1u);
  EXPECT_EQ(clips.pushed[0], (Bounds{50, 40, 450, 340}));
  EXPECT_EQ(clips.depth, 0);
  EXPECT_EQ(clips.maxDepth, 1);  // the row is drawn inside the clip
}

TEST(ScrollView, ARemovedViewLetsTouchesBe) {
  Fixture f;
  f.touch(TouchPhase::Began, 100, 60);
  f.view->removeSelf();
  f.touch(TouchPhase::Moved, 100, 0);
  f.touch(TouchPhase::Ended, 100, 0);
  auto other = f.rt.stage().add<Rect>(0, 0, 400, 400);
  int seen = 0;
  other->on<TouchEvent>([&](TouchEvent&) { return ++seen > 0; });
  f.drag(100, 100, 0, -50);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(f.log, (std::vector<std::string>{"began"}));
}
