// Change tracking on the display list, and the stage as the way to a runtime.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace engine;

namespace {

// stage > outer > inner > {leaf, other}; a sibling of outer; a tree on no stage.
struct Tree {
  // The runtime comes first because members are built in declaration order: outer needs its stage,
  // inner needs outer, and the leaves need inner. It is also destroyed last, after the pointers
  // declared below it.
  Runtime rt;
  GroupPtr outer = rt.stage().add<Group>();
  GroupPtr inner = outer->add<Group>();
  std::shared_ptr<Rect> leaf = inner->add<Rect>(0, 0, 10, 10);
  std::shared_ptr<Rect> other = inner->add<Rect>(20, 0, 10, 10);
  std::shared_ptr<Circle> sibling = rt.stage().add<Circle>(50, 50, 5);
  GroupPtr loose = std::make_shared<Group>();
  std::shared_ptr<Rect> looseChild = loose->add<Rect>(0, 0, 4, 4);
};

}  // namespace

// Each case compares a counter only as moved or not moved, so the size of the step is free to
// change. The table separates an object's own placement from what it shows: moving the leaf leaves
// its content revision alone, yet counts as new content for outer, whose picture now differs.
TEST(Changes, EachChangeCountsOnTheObjectAndEveryGroupAboveIt) {
  struct Case {
    std::string what;
    std::function<void(Tree&)> change;
    // Which counters move: the leaf's revision and content, outer's revision
    // and content, the stage's revision.
    bool leaf, leafContent, outer, outerContent, stage;
  };
  const std::vector<Case> cases = {
      {"leaf moved", [](Tree& t) { t.leaf->x = 3; }, true, false, true, true, true},
      {"leaf moved by a tween step", [](Tree& t) { t.leaf->setProperty(Prop::Y, 4); }, true, false,
       true, true, true},
      {"leaf turned by +=", [](Tree& t) { t.leaf->rotation += 15; }, true, false, true, true, true},
      {"leaf's fill colour",
       [](Tree& t) {
         t.leaf->setFillColor({1, 0, 0, 1});
       },
       true, true, true, true, true},
      {"leaf's stroke", [](Tree& t) { t.leaf->strokeWidth = 2; }, true, true, true, true, true},
      {"leaf's tile size", [](Tree& t) { t.leaf->fill.tileWidth = 4; }, true, true, true, true,
       true},
      {"leaf resized", [](Tree& t) { t.leaf->setWidth(30); }, true, true, true, true, true},
      {"leaf's anchor", [](Tree& t) { t.leaf->anchorX = 0; }, true, true, true, true, true},
      {"outer moved", [](Tree& t) { t.outer->x = 5; }, false, false, true, false, true},
      {"outer faded", [](Tree& t) { t.outer->alpha = 0.5f; }, false, false, true, false, true},
      {"outer hidden", [](Tree& t) { t.outer->isVisible = false; }, false, false, true, false,
       true},
      {"outer's mask moved", [](Tree& t) { t.outer->maskX = 2; }, false, false, true, true, true},
      {"a child added inside", [](Tree& t) { t.inner->add<Rect>(0, 0, 1, 1); }, false, false, true,
       true, true},
      {"leaf removed", [](Tree& t) { t.leaf->removeSelf(); }, false, false, true, true, true},
      {"leaf put behind", [](Tree& t) { t.other->toBack(); }, false, false, true, true, true},
      {"the sibling moved", [](Tree& t) { t.sibling->y = 9; }, false, false, false, false, true},
      {"the same values again",
       [](Tree& t) {
         // These are the values the tree starts with: x 0 and width 10 from the constructor, and
         // the defaults for fill and alpha. Setters have to compare before they count, or an idle
         // assignment would look like a change all the way up to the stage.
         t.leaf->x = 0;
         t.leaf->setFillColor({1, 1, 1, 1});
         t.leaf->setWidth(10);
         t.outer->alpha = 1;
       },
       false, false, false, false, false},
      {"a tree on no stage", [](Tree& t) { t.looseChild->x = 7; }, false, false, false, false,
       false},
  };
  for (const Case& c : cases) {
    // A fresh tree for every case keeps one change, such as the removed leaf, from affecting the
    // next.
    Tree t;
    const auto leaf = t.leaf->revision(), leafContent = t.leaf->contentRevision();
    const auto outer = t.outer->revision(), outerContent = t.outer->contentRevision();
    const auto stage = t.rt.stage().revision();
    c.change(t);
    EXPECT_EQ(t.leaf->revision() != leaf, c.leaf) << c.what;
    EXPECT_EQ(t.leaf->contentRevision() != leafContent, c.leafContent) << c.what;
    EXPECT_EQ(t.outer->revision() != outer, c.outer) << c.what;
    EXPECT_EQ(t.outer->contentRevision() != outerContent, c.outerContent) << c.what;
    EXPECT_EQ(t.rt.stage().revision() != stage, c.stage) << c.what;
  }
  // A tree that comes onto the stage is a change of the stage.
  Tree t;
  const auto stage = t.rt.stage().revision();
  t.rt.stage().insert(t.loose);
  EXPECT_NE(t.rt.stage().revision(), stage);
  // The transform, worked out once, follows each later move.
  EXPECT_EQ(t.leaf->localToContent({1, 0}), (Vec2{1, 0}));
  // The check above has already made the leaf work out its transform, so a cached one that missed
  // any of these three writes would show up below. They go through a plain assignment, the tween's
  // setter and a compound operator in turn.
  t.leaf->x = 10;
  t.leaf->setProperty(Prop::Rotation, 90);
  t.leaf->xScale *= 2;
  // Scale applies first, then rotation, then position: (1, 0) is stretched to (2, 0), turned
  // clockwise to (0, 2) and moved to (10, 2).
  const Vec2 p = t.leaf->localToContent({1, 0});
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
}

// Two runtimes are alive at once, so an object that simply took the newest one would answer b
// where a is expected. The stage is looked up through the parents, which is why c gains one when
// its group is inserted and loses it when it is removed.
TEST(Changes, ObjectsReachTheirRuntimeThroughTheirStage) {
  Runtime a;
  Runtime b;  // made last
  auto g = a.stage().add<Group>();
  auto r = g->add<Rect>(0, 0, 4, 4);
  ASSERT_EQ(r->stage(), &a.stage());
  EXPECT_EQ(r->stage()->runtime(), &a);
  auto loose = std::make_shared<Group>();
  auto c = loose->add<Rect>(0, 0, 4, 4);
  EXPECT_EQ(c->stage(), nullptr);
  b.stage().insert(loose);
  EXPECT_EQ(c->stage(), &b.stage());
  c->removeSelf();
  EXPECT_EQ(c->stage(), nullptr);

  GroupPtr kept;
  {
    Runtime gone;
    // The shared pointer keeps the stage alive after the runtime is destroyed at the end of this
    // block, so the stage must drop its link back rather than leave it dangling.
    kept = gone.stagePtr();
  }
  ASSERT_NE(kept->asStage(), nullptr);
  EXPECT_EQ(kept->asStage()->runtime(), nullptr) << "a stage kept past its runtime says so";
}

TEST(Mesh, KeepsItsTrianglesToItsPoints) {
  Runtime rt;
  std::vector<std::string> lines;
  // The sink refers to a local vector, so it has to be reset at the end of the test, before that
  // vector goes away.
  setConsoleSink([&](const std::string& l) { lines.push_back(l); });
  using P = Mesh::Point;
  // A right triangle, one triangle naming a point it lacks, and a stray index.
  auto m = rt.stage().add<Mesh>(
      nullptr, std::vector<P>{{{0, 0}, {0, 0}}, {{10, 0}, {1, 0}}, {{0, 10}, {0, 1}}},
      std::vector<int>{0, 1, 2, 0, 1, 7, 2});
  // Of the seven indices, 0 1 2 is kept, 0 1 7 is dropped because the points are numbered 0 to 2,
  // and the last 2 has no partners. Both faults together give one console line.
  EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(m->localBounds(), Bounds::of(0, 0, 10, 10));
  EXPECT_TRUE(m->containsLocal({2, 2}));
  // The slanted edge is x + y = 10: (2, 2) sums to 4 and is inside, while (8, 8) sums to 16 and is
  // outside although the bounding box holds it. In the larger pose below the limit is 20, so the
  // same point is a hit.
  EXPECT_FALSE(m->containsLocal({8, 8})) << "beyond the slanted edge";

  // A new pose moves the points and counts as a change; the same pose does not.
  const std::vector<P> pose{{{0, 0}, {0, 0}}, {{20, 0}, {1, 0}}, {{0, 20}, {0, 1}}};
  auto rev = m->revision();
  m->setPoints(pose);
  EXPECT_NE(m->revision(), rev);
  EXPECT_TRUE(m->containsLocal({8, 8}));
  rev = m->revision();
  m->setPoints(pose);
  EXPECT_EQ(m->revision(), rev);
  // Two points cannot serve triangles that name three, so the pose is turned down whole and
  // logged, which brings the console to its second line.
  m->setPoints(std::vector<P>(2));
  EXPECT_EQ(m->points(), pose) << "a pose of another length is refused";
  EXPECT_EQ(lines.size(), 2u);
  setConsoleSink({});
}
