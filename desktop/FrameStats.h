#pragma once
// What the window's loop did, for `--frame-stats`: the frames drawn, the
// frames of the runtime that left the screen as it was and so were not drawn,
// and how long the steps that drew took (update, drawing and presenting).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

class FrameStats {
 public:
  // One step of the loop: the runtime's frames it ran, the frames it drew
  // (0 or 1) and its time in milliseconds.
  void add(uint64_t framesRun, uint64_t drawn, double ms);

  uint64_t drawn() const { return drawn_; }
  uint64_t skipped() const { return skipped_; }
  // The median of the drawing steps' times, and the time from which the
  // slowest tenth of them lie: the fastest of that tenth (0 without any).
  double medianMs() const;
  double slowestTenthMs() const;

  // "frames: 120 drawn, 3480 skipped as unchanged; frame time median 4.2 ms,
  // slowest tenth from 6.1 ms"
  std::string report() const;

 private:
  double at(size_t fromTop) const;  // the time ranked fromTop among the slowest

  uint64_t drawn_ = 0, skipped_ = 0;
  std::vector<float> times_;
};

}  // namespace desktop
