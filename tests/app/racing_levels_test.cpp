// Every car drives every level of the theme with the forward pedal alone:
// it reaches the end flag within a bounded time, on its wheels, taking the
// coins along the way, while the ground never holds more than three pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "racing_fixture.h"

namespace {

struct Pair {
  const char* car;
  int level;
};

void PrintTo(const Pair& p, std::ostream* os) {
  *os << p.car << " on level " << p.level;
}

class RacingLevels : public ::testing::TestWithParam<Pair> {};

std::vector<Pair> pairs() {
  std::vector<Pair> v;
  for (int level = 1; level <= 9; ++level)
    for (const char* car : {"Car2", "Car6", "Car8", "Car10"}) v.push_back({car, level});
  return v;
}

}  // namespace

TEST_P(RacingLevels, TheForwardPedalAloneReachesTheEndFlag) {
  const Pair p = GetParam();
  racingtest::Race r;
  r.level(p.level);
  app::Car& car = r.drive(p.car);
  // At a fifth of a car's top speed, and ten seconds more.
  const float distance = r.stage->endSensor->x - r.stage->getStartPoint().x;
  const double bound = (distance / 200 + 10) * 1000;
  size_t mostPieces = 0;
  const double took = r.until([&] { return r.heard("onEndReached"); }, bound,
                              [&](app::Car& c) {
                                c.accelerate();
                                mostPieces =
                                    std::max(mostPieces, r.stage->poly_layer->pieces().size());
                              });
  ASSERT_TRUE(r.heard("onEndReached")) << p.car << " on level " << p.level << " stopped at x "
                                       << car.body->x << " of " << r.stage->endSensor->x;
  EXPECT_LT(took, bound);
  EXPECT_LT(std::fabs(std::remainder(car.body->rotation, 360.0f)), 45) << "on its wheels";
  EXPECT_GE(r.count("onCoinColected"), 0.85 * r.stage->getCoinsCount());
  EXPECT_LE(mostPieces, 3u);
  if (p.level == 9) {
    EXPECT_EQ(mostPieces, 3u) << "the longest level streams its ground";
  }
}

TEST_P(RacingLevels, TheBackPedalHeldFromTheStartLeavesTheCarOnTheTrackOnItsWheels) {
  const Pair p = GetParam();
  racingtest::Race r;
  r.level(p.level);
  app::Car& car = r.drive(p.car);
  // The road's height under x, from the first piece (the start lies in it):
  // the lowest ground there, which is the floor of the hollow behind the start.
  const auto& outline = r.stage->poly_layer->outlines().front();
  auto road = [&](float x) {
    float y = -1e9f;
    for (size_t i = 1; i + 1 < outline.size(); ++i)
      if (std::fabs(outline[i].x - x) <= 3) y = std::max(y, outline[i].y);
    return y;
  };
  float worst = 0;
  r.until([] { return false; }, 10000,
          [&](app::Car& c) {
            c.deaccelerate();
            worst = std::max(worst, std::fabs(std::remainder(c.body->rotation, 360.0f)));
          });
  EXPECT_LT(worst, 60) << "tipped over; it stands at x " << car.body->x;
  EXPECT_GT(car.body->x, r.stage->getBounds().first) << "on the track";
  for (const auto& w : {car.rearWheel, car.frontWheel})
    EXPECT_LT(w->y, road(w->x) + 2) << "a wheel under the road at x " << w->x;
}

INSTANTIATE_TEST_SUITE_P(AllCarsOnAllLevels, RacingLevels, ::testing::ValuesIn(pairs()),
                         [](const auto& info) {
                           return std::string(info.param.car) + "_level" +
                                  std::to_string(info.param.level);
                         });
