/*
 * Reads a looping sound at a changed speed, carrying the fractional read position from call to
 * call so that successive buffers join.
 */
#include "engine/audio/PitchShift.h"

#include <cmath>

namespace engine {

void resampleLooping(const int16_t* samples, size_t length, int channels, double speed,
                     double& position, int16_t* out, size_t frames) {
  if (!samples || length == 0 || channels <= 0) {
    for (size_t i = 0; i < frames * static_cast<size_t>(channels > 0 ? channels : 0); ++i)
      out[i] = 0;
    return;
  }
  const double len = static_cast<double>(length);
  if (!(position >= 0 && position < len)) position = std::fmod(std::fabs(position), len);
  for (size_t f = 0; f < frames; ++f) {
    const size_t i0 = static_cast<size_t>(position);
    // The last frame blends into the first: with 10 frames and position 9.25, the output is 0.75
    // of frame 9 plus 0.25 of frame 0. A speed of 1.5 then gives 10.75, which wraps to 0.75.
    const size_t i1 = (i0 + 1) % length;
    const double frac = position - static_cast<double>(i0);
    for (int c = 0; c < channels; ++c) {
      const double a = samples[i0 * channels + c];
      const double b = samples[i1 * channels + c];
      out[f * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
    }
    position += speed;
    if (position >= len) position = std::fmod(position, len);
  }
}

}  // namespace engine
