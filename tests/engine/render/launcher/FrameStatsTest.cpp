#include <gtest/gtest.h>

#include "desktop/FrameStats.h"

namespace desktop {
namespace {

TEST(FrameStats, CountsTheFramesDrawnAndSkippedAndTimesTheDrawnOnes) {
  FrameStats none;
  EXPECT_EQ(none.report(),
            "frames: 0 drawn, 0 skipped as unchanged; frame time median 0.0 ms, slowest tenth "
            "from 0.0 ms");

  FrameStats s;
  s.add(0, 0, 0.3);  // woken early: no frame ran
  s.add(3, 0, 0.2);  // three frames that changed nothing
  // Twenty drawn frames taking 20, 19, ... 1 ms, each after a step of one or two frames.
  for (int ms = 20; ms >= 1; --ms) s.add(ms % 2 ? 1 : 2, 1, ms);
  EXPECT_EQ(s.drawn(), 20u);
  EXPECT_EQ(s.skipped(), 3u);
  EXPECT_DOUBLE_EQ(s.medianMs(), 10);
  EXPECT_DOUBLE_EQ(s.slowestTenthMs(), 19);  // 19 and 20 are the slowest tenth
  EXPECT_EQ(s.report(),
            "frames: 20 drawn, 3 skipped as unchanged; frame time median 10.0 ms, slowest tenth "
            "from 19.0 ms");
}

}  // namespace
}  // namespace desktop
