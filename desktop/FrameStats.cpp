/*
 * Gathers the loop's step times and ranks them on request.
 */
#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

void FrameStats::add(uint64_t framesRun, uint64_t drawn, double ms) {
  // A step that drew nothing leaves no time behind, so idle steps do not pull the median down.
  if (drawn == 0) {
    skipped_ += framesRun;
    return;
  }
  drawn_ += drawn;
  times_.push_back(static_cast<float>(ms));
}

// With 20 times, fromTop 2 reads index 18, the second slowest. fromTop has to be at least 1. The
// partial sort works on a copy.
double FrameStats::at(size_t fromTop) const {
  if (times_.empty()) return 0;
  std::vector<float> sorted = times_;
  const size_t i = sorted.size() - std::min(fromTop, sorted.size());
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(i), sorted.end());
  return sorted[i];
}

double FrameStats::medianMs() const {
  // Four times give 4 - 3 / 2 = 3 from the top, index 1. With none, the unsigned wrap is harmless
  // because at() returns 0 first.
  return at(times_.size() - (times_.size() - 1) / 2);  // the lower middle
}

double FrameStats::slowestTenthMs() const {
  // The fastest of the slowest tenth (one frame at least).
  return at(std::max<size_t>(1, (times_.size() + 9) / 10));
}

std::string FrameStats::report() const {
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "frames: %llu drawn, %llu skipped as unchanged; frame time median %.1f ms, "
                "slowest tenth from %.1f ms",
                static_cast<unsigned long long>(drawn_), static_cast<unsigned long long>(skipped_),
                medianMs(), slowestTenthMs());
  return buf;
}

}  // namespace desktop
