/*
 * Checks the geometry and the ordering of display objects by placing shapes on a fresh runtime's
 * stage and comparing bounds, converted points and child order with values worked out by hand.
 * Coordinates grow to the right and downwards, and a shape's anchor starts at its centre. No frame
 * is stepped, so the results have to be right as soon as a property is set.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace engine;

namespace {
void expectBounds(const Bounds& b, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(b.xMin, x0, 1e-3);
  EXPECT_NEAR(b.yMin, y0, 1e-3);
  EXPECT_NEAR(b.xMax, x1, 1e-3);
  EXPECT_NEAR(b.yMax, y1, 1e-3);
}
}  // namespace

TEST(Display, AnchorsPlaceTheBoxAroundThePosition) {
  Runtime rt;
  // With the centre anchor, x runs from 100 - 20 to 100 + 20. Anchor x 0 then puts the left edge
  // at 100, and anchor y 1 puts the bottom edge at 50.
  auto r = rt.stage().add<Rect>(100, 50, 40, 20);
  expectBounds(r->contentBounds(), 80, 40, 120, 60);
  r->anchorX = 0;
  r->anchorY = 1;
  expectBounds(r->contentBounds(), 100, 30, 140, 50);
}

TEST(Display, RotationIsClockwiseAndBoundsFollowIt) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 40, 20);
  r->rotation = 90;
  expectBounds(r->contentBounds(), -10, -20, 10, 20);
  // A point to the right of the centre turns to below it.
  const Vec2 p = r->localToContent({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, 10, 1e-4);
}

TEST(Display, NestedConversionRoundTrips) {
  Runtime rt;
  auto g = rt.stage().add<Group>();
  g->x = 30;
  g->y = -10;
  g->xScale = 2;
  g->rotation = 30;
  auto c = g->add<Circle>(5, 7, 3);
  c->rotation = -45;
  c->yScale = 0.5f;
  const Vec2 local{1.5f, -2};
  // The group's scale and rotation combine with the circle's own uneven scale, so the inverse must
  // undo the steps in reverse order to get back to the start.
  const Vec2 back = c->contentToLocal(c->localToContent(local));
  EXPECT_NEAR(back.x, local.x, 1e-4);
  EXPECT_NEAR(back.y, local.y, 1e-4);
}

TEST(Display, GroupAnchorDoesNotMoveItsChildren) {
  Runtime rt;
  auto g = rt.stage().add<Group>();
  auto r = g->add<Rect>(10, 10, 20, 20);
  const Bounds before = r->contentBounds();
  g->anchorX = 1;
  g->anchorY = 0;
  EXPECT_EQ(r->contentBounds(), before);
  expectBounds(g->contentBounds(), 0, 0, 20, 20);
}

TEST(Display, StackingAndReparenting) {
  Runtime rt;
  auto a = rt.stage().add<Rect>(0, 0, 1, 1);
  auto b = rt.stage().add<Rect>(0, 0, 1, 1);
  auto c = rt.stage().add<Rect>(0, 0, 1, 1);
  // The order goes from a b c to b c a, then to c b a; index 0 is the back.
  a->toFront();
  EXPECT_EQ(rt.stage().child(2), a);
  c->toBack();
  EXPECT_EQ(rt.stage().child(0), c);
  auto g = rt.stage().add<Group>();
  g->insert(b);
  EXPECT_EQ(b->parent(), g.get());
  EXPECT_EQ(rt.stage().numChildren(), 3u);  // c, a, g
  b->removeSelf();
  EXPECT_TRUE(b->isRemoved());
  g->insert(b);
  EXPECT_EQ(g->numChildren(), 0u) << "a removed object stays out";
}

TEST(Display, ShapesAnswerHitsByTheirOwnOutline) {
  Runtime rt;
  auto circle = rt.stage().add<Circle>(0, 0, 10);
  auto tri = rt.stage().add<Polygon>(100, 0, std::vector<Vec2>{{0, 0}, {20, 0}, {0, 20}});
  EXPECT_TRUE(circle->containsLocal({7, 7}));
  // 7² + 7² is 98, under the squared radius of 100, while 8² + 8² is 128.
  EXPECT_FALSE(circle->containsLocal({8, 8})) << "inside the box, outside the circle";
  // This point is left of and above the polygon's position, so it is a hit only if the outline is
  // centred around that position instead of starting there with its first point.
  EXPECT_TRUE(tri->containsLocal(tri->contentToLocal({95, -5})));
  EXPECT_FALSE(tri->containsLocal(tri->contentToLocal({108, 8})));
}
