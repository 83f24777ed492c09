// World transforms from keyed timelines, and what the skeleton group draws.
#include <cmath>

#include "SkeletonFixture.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGroup.h"
#include "engine/skeleton/Timelines.h"

namespace engine::testing {
namespace {

// The hand's box centre (5 units along the arm) in the skeleton's space.
Vec2 handAt(const Skeleton& s) {
  return s.worldTransform(1).apply(Vec2{5, 0});
}

TEST(SkeletonPose, TwoBonesFollowRotateTranslateAndScaleKeys) {
  const float r = static_cast<float>(std::sqrt(0.5));
  struct Case {
    const char* animation;
    float time;
    Vec2 hand;
    int attachment;  // the hand slot's, -1 none
  };
  const Case cases[] = {
      // Linear: root moves 5 right, the arm turns 45 degrees and doubles half way.
      {"turn", 0, {15, 0}, 0},
      {"turn", 0.5f, {15 + 7.5f * r, 7.5f * r}, 0},
      {"turn", 1, {10 + 10, 10}, 0},
      {"turn", 3, {10 + 10, 10}, 0},  // after the last key: held
      // Stepped: nothing moves until the next key is reached.
      {"step", 0.5f, {15, 0}, 1},
      {"step", 0.99f, {15, 0}, -1},
      {"step", 1, {10, 13}, -1},
  };
  auto data = fixtureData();
  for (const Case& c : cases) {
    Skeleton s(data);
    applyAnimation(*data->findAnimation(c.animation), c.time, s);
    s.updateWorldTransform();
    EXPECT_TRUE(near(handAt(s), c.hand)) << c.animation << " at " << c.time;
    EXPECT_EQ(s.slots[0].attachment, c.attachment) << c.animation << " at " << c.time;
  }
  // Colour keys: the spot's alpha half way.
  Skeleton s(data);
  applyAnimation(*data->findAnimation("step"), 0.5f, s);
  EXPECT_NEAR(s.slots[1].color.a, 0.5f, 1e-3);
}

TEST(SkeletonPose, RotationTakesTheShorterWayRound) {
  EXPECT_FLOAT_EQ(mixAngle(170, -170, 0.5f), 180);
  EXPECT_FLOAT_EQ(mixAngle(-170, 170, 0.5f), -180);
  EXPECT_FLOAT_EQ(mixAngle(0, 90, 0.5f), 45);
}

TEST(SkeletonPose, OnlyQuadsWhoseBoneOrAttachmentChangedAreRecomputed) {
  auto data = fixtureData();
  Skeleton s(data);
  s.slots[1].attachment = s.attachmentFor(1, "dot");
  s.updateWorldTransform();
  EXPECT_TRUE(s.slotChanged(0));
  EXPECT_TRUE(s.slotChanged(1));
  s.updateWorldTransform();
  EXPECT_FALSE(s.slotChanged(0));
  EXPECT_FALSE(s.slotChanged(1));
  s.bones[1].rotation = 20;  // the arm: the hand moves, the spot on the root does not
  s.updateWorldTransform();
  EXPECT_TRUE(s.slotChanged(0));
  EXPECT_FALSE(s.slotChanged(1));
  s.slots[1].attachment = -1;  // hiding is a change
  s.updateWorldTransform();
  EXPECT_FALSE(s.slotChanged(0));
  EXPECT_TRUE(s.slotChanged(1));
  EXPECT_EQ(s.slotQuad(1), nullptr);
}

TEST(SkeletonGroup, APoseThatDidNotChangeLeavesItsDrawingUnchanged) {
  auto group = std::make_shared<SkeletonGroup>(fixtureData(), fixtureAtlas());
  group->skeleton().slots[1].attachment = group->skeleton().attachmentFor(1, "dot");
  group->updateWorldTransform();
  const uint64_t whole = group->revision(), hand = group->slotMesh(0).revision(),
                 spot = group->slotMesh(1).revision();
  group->updateWorldTransform();  // the same pose again
  EXPECT_EQ(group->revision(), whole);
  group->skeleton().bones[1].rotation = 30;  // the arm turns: only the hand's quad moves
  group->updateWorldTransform();
  EXPECT_GT(group->slotMesh(0).revision(), hand);
  EXPECT_EQ(group->slotMesh(1).revision(), spot);
  EXPECT_GT(group->revision(), whole);
}

struct Quads : Renderer {
  std::vector<std::vector<Vertex>> drawn;
  void drawTriangles(const Texture*, std::span<const Vertex> v, std::span<const int>,
                     BlendMode) override {
    drawn.emplace_back(v.begin(), v.end());
  }
  void pushClip(const Bounds&) override {}
  void popClip() override {}
};

TEST(SkeletonGroup, MirroredItStandsUprightWithItsBoundsOnTheCanvas) {
  auto group = std::make_shared<SkeletonGroup>(fixtureData(), fixtureAtlas());
  Group stage;
  stage.insert(group);
  group->x = 100;
  group->y = 50;
  group->yScale = -1;
  Quads r;
  stage.render(r, {}, 1);
  ASSERT_EQ(r.drawn.size(), 1u);  // the spot slot shows nothing in the setup pose
  // The box spans x 13..17 and y -1..1 in the skeleton: the image's top edge
  // (v = 4/32) lies on the upper side on the screen.
  const auto& v = r.drawn[0];
  EXPECT_NEAR(v[0].uv.x, 8 / 64.0f, 1e-6);
  EXPECT_NEAR(v[0].uv.y, 4 / 32.0f, 1e-6);
  EXPECT_TRUE(near(v[0].pos, {113, 49}));
  EXPECT_NEAR(v[2].uv.y, 12 / 32.0f, 1e-6);
  EXPECT_TRUE(near(v[2].pos, {117, 51}));

  // A positive rotation turns counter-clockwise on the screen: the arm now points up.
  group->skeleton().bones[1].rotation = 90;
  group->updateWorldTransform();
  const Bounds b = group->contentBounds();
  EXPECT_NEAR(b.xMin, 109, 1e-3);
  EXPECT_NEAR(b.xMax, 111, 1e-3);
  EXPECT_NEAR(b.yMin, 43, 1e-3);
  EXPECT_NEAR(b.yMax, 47, 1e-3);
}

}  // namespace
}  // namespace engine::testing
