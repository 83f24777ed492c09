#pragma once
// Resampling of a looping 16-bit sound: fills `out` with `frames` frames read
// from `samples` (interleaved, `channels` per frame, `length` frames) starting
// at `position` and stepping `speed` source frames per output frame, with
// linear interpolation and wrap-around. `position` is advanced for the next call.

#include <cstddef>
#include <cstdint>

namespace engine {

void resampleLooping(const int16_t* samples, size_t length, int channels, double speed,
                     double& position, int16_t* out, size_t frames);

}  // namespace engine
