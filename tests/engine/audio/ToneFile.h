/*
 * Both sizes are worked out from the frame count first, so the 44 header bytes and the samples go
 * out in one pass.
 */
#pragma once
// A 16-bit PCM WAV file of a sine tone, for the audio tests.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace engine::testing {

inline void writeWav(const std::filesystem::path& file, double seconds, int rate = 22050,
                     double hz = 440, int channels = 1) {
  // Rounded to the nearest frame: 1.337 s at 22050 is 29480.85, so 29481.
  const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
  const uint32_t block = 2 * static_cast<uint32_t>(channels), dataBytes = frames * block;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // What follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * block);
  u16(static_cast<uint16_t>(block));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  // The phase depends on the frame alone, so all channels carry the same sample, interleaved.
  for (uint32_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate))));
}

}  // namespace engine::testing
