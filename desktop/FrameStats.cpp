#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

void FrameStats::add(uint64_t framesRun, uint64_t drawn, double ms) {
  if (drawn == 0) {
    skipped_ += framesRun;
    return;
  }
  drawn_ += drawn;
  times_.push_back(static_cast<float>(ms));
}

double FrameStats::at(double share) const {
  if (times_.empty()) return 0;
  std::vector<float> sorted = times_;
  // The sample below which `share` of the times lie (nearest rank).
  const size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  const size_t i = std::clamp<size_t>(rank, 1, sorted.size()) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(i), sorted.end());
  return sorted[i];
}

double FrameStats::medianMs() const {
  return at(0.5);
}

double FrameStats::slowestTenthMs() const {
  return at(0.9);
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
