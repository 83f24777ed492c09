#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "../emitter_fixture.h"
#include "app/Classes/Jigsaw/lib_emitter.h"
#include "engine/render/Image.h"

using namespace app::jigsaw;
using emitter_test::App;

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;
constexpr const char* kStar = "Assets/jigsaw/Common/star.png";

bool whole(float v) {
  return std::fabs(v - std::round(v)) < 1e-3f;
}

}  // namespace

// A burst from a piece of 169 x 169 with tabs of 39: the stars start on the
// outline of the rectangle shrunk once to 0.9 (76.05 each way from the
// middle), a quarter of them on each side, along it at whole numbers, and fly
// 33 to 60 units (the whole numbers inside 0.7 and 1.3 times 46.8), fading
// to 0.3 and gone when the flight ends.
TEST(JigsawLibEmitter, StarsStartOnTheOutlineAndFlyTheWholeDistancesInside) {
  App a;
  auto e = LibEmitter::createEmitter(a.ctx, 1.2f * 39, 1, 800, 1, 0.3f, kStar, 12.48f, 12.48f);
  auto layer = a.rt.stage().add<engine::Group>();
  constexpr float cx = 300, cy = 200, half = 169 / 2.0f, edge = 0.9f * half;
  std::array<int, 4> sides{};  // right, left, bottom, top
  std::vector<engine::Vec2> starts;
  for (int i = 0; i < 800; ++i) {
    e->emit(*layer, cx, cy, half, half);
    const auto& star = layer->children().back();
    starts.push_back({star->x, star->y});
    const float dx = star->x - cx, dy = star->y - cy;
    if (std::fabs(std::fabs(dx) - edge) < 1e-3f) {
      ++sides[dx > 0 ? 0 : 1];
      EXPECT_TRUE(whole(star->y) && std::fabs(dy) <= edge) << star->y;
    } else {
      ASSERT_NEAR(std::fabs(dy), edge, 1e-3) << "on the outline";
      ++sides[dy > 0 ? 2 : 3];
      EXPECT_TRUE(whole(star->x) && std::fabs(dx) <= edge) << star->x;
    }
    EXPECT_EQ(star->blendMode, engine::BlendMode::Add);
  }
  for (int s : sides) {
    EXPECT_GT(s, 150);
    EXPECT_LT(s, 250);
  }
  auto stars = std::vector<engine::ObjectPtr>(layer->children().begin(), layer->children().end());
  a.rt.step(800 + kFrame);
  EXPECT_EQ(layer->numChildren(), 0u);
  std::set<int> distances;
  for (size_t i = 0; i < stars.size(); ++i) {
    const double d = std::hypot(stars[i]->x - starts[i].x, stars[i]->y - starts[i].y);
    ASSERT_NEAR(d, std::round(d), 1e-2);
    distances.insert(static_cast<int>(std::round(d)));
    EXPECT_FLOAT_EQ(stars[i]->alpha, 0.3f);
  }
  EXPECT_EQ(*distances.begin(), 33);
  EXPECT_EQ(*distances.rbegin(), 60);
}

TEST(JigsawLibEmitter, DrawsBetweenBoundsAndEmitsNothingWithoutAPointOrWhileOff) {
  engine::Random random(5);
  struct Case {
    float lo, hi, min, max;
  };
  for (const Case& c : {Case{32.76f, 60.84f, 33, 60}, Case{5, 5, 5, 5},
                        Case{12.5f, 12.5f, 12.5f, 12.5f}, Case{-3.5f, 2.2f, -3, 2}}) {
    float seenMin = 1e9f, seenMax = -1e9f;
    for (int i = 0; i < 400; ++i) {
      const float v = LibEmitter::between(random, c.lo, c.hi);
      seenMin = std::min(seenMin, v);
      seenMax = std::max(seenMax, v);
    }
    EXPECT_FLOAT_EQ(seenMin, c.min) << c.lo << ".." << c.hi;
    EXPECT_FLOAT_EQ(seenMax, c.max) << c.lo << ".." << c.hi;
  }
  App a;
  auto e = LibEmitter::createEmitter(a.ctx, 40, 1, 800, 1, 0.3f, kStar, 10, 10);
  auto layer = a.rt.stage().add<engine::Group>();
  e->emit(*layer, std::nullopt, 10, 5, 5);
  e->Deactivate();
  e->emit(*layer, 10, 10, 5, 5);
  EXPECT_EQ(layer->numChildren(), 0u);
  e->Activate();
  e->emit(*layer, 10, 10);
  EXPECT_EQ(layer->numChildren(), 1u) << "a point is a rectangle of no size";
}

// The burst of a placed piece: five stars every 10 ms, ten times; stars of
// 16 / 50 of the tab; nothing left 900 ms after it began.
TEST(JigsawLibEmitter, APlacedPieceThrowsFiftyStarsInATenthOfASecond) {
  App a;
  auto layer = a.rt.stage().add<engine::Group>();
  emitStars(a.ctx, *layer, 32.5f, 200, 150, 68, 65);
  a.rt.step(10 * 10 + kFrame);
  ASSERT_EQ(layer->numChildren(), 50u);
  EXPECT_FLOAT_EQ(layer->child(0)->width(), 10.4f);
  a.rt.step(800);
  EXPECT_EQ(layer->numChildren(), 0u);
}
