#include "engine/audio/PitchShift.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(PitchShift, StepsThroughTheLoopAtItsSpeedAndWraps) {
  // Stereo frames whose left sample is 100 × the frame index, right the negative.
  std::vector<int16_t> src;
  for (int i = 0; i < 4; ++i) {
    src.push_back(static_cast<int16_t>(100 * i));
    src.push_back(static_cast<int16_t>(-100 * i));
  }
  struct Case {
    double speed, start;
    std::vector<int16_t> left;  // expected left samples of 6 output frames
    double end;
  } cases[] = {
      {1, 0, {0, 100, 200, 300, 0, 100}, 2},       {2, 0, {0, 200, 0, 200, 0, 200}, 0},
      {0.5, 0, {0, 50, 100, 150, 200, 250}, 3},    {1.5, 2.5, {250, 0, 150, 300, 50, 200}, 3.5},
      {1, 3.5, {150, 50, 150, 250, 150, 50}, 1.5},  // between the last frame and the first
  };
  for (const auto& c : cases) {
    double position = c.start;
    std::vector<int16_t> out(12, 7);
    resampleLooping(src.data(), 4, 2, c.speed, position, out.data(), 6);
    for (size_t f = 0; f < 6; ++f) {
      EXPECT_EQ(out[2 * f], c.left[f]) << "speed " << c.speed << " frame " << f;
      EXPECT_EQ(out[2 * f + 1], -c.left[f]) << "speed " << c.speed << " frame " << f;
    }
    EXPECT_DOUBLE_EQ(position, c.end) << c.speed;
  }
  // Nothing to read gives silence.
  double position = 0;
  std::vector<int16_t> out(4, 7);
  resampleLooping(nullptr, 0, 2, 1, position, out.data(), 2);
  EXPECT_EQ(out, std::vector<int16_t>(4, 0));
}

}  // namespace
}  // namespace engine
