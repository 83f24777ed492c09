// Sound files: reading WAV, and encoding samples as WAV (for loops that must
// play without a gap) or as MP3 through the lame encoder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "themegen/common/synth.h"
#include "themegen/common/util.h"

namespace themegen {

// Reads a 16-bit PCM WAV file (mono, or the first channel).
Samples read_wav(const fs::path& path, int* rate);
// The same from the file's bytes; throws on anything but 16-bit PCM WAV.
Samples parse_wav(std::string_view bytes, int* rate, const std::string& what = "WAV data");

// A 16-bit PCM mono WAV file: every sample as it stands, nothing before or
// after, so a loop of it plays without a gap.
std::string encode_wav(const Samples& samples, int rate);

// Encodes to MP3 (constant bit rate, no tags of any kind, so the bytes do not
// depend on the encoder's version or the time).
std::string encode_mp3(const Samples& samples, int rate, int kbps, ScratchDir& scratch);

// An MP3 loop: as encode_mp3, but its first frame is a length frame that
// tells decoders how many samples of silence the encoder put before and after
// the sound, so they play exactly the samples given and the loop has no gap.
// The frame's extension names no encoder (its name and version are blanked).
std::string encode_mp3_loop(const Samples& samples, int rate, int kbps, ScratchDir& scratch);

// What a length frame says: the frames after it, the silence before and
// after the sound, and whether its CRC holds. The sound is
// frames x samples_per_frame - delay - padding samples long.
struct Mp3Length {
  uint32_t frames = 0;
  int samples_per_frame = 0;
  int delay = 0, padding = 0;
  bool crc_ok = false;
  long samples() const { return static_cast<long>(frames) * samples_per_frame - delay - padding; }
};
// Nothing when the stream does not open with a length frame.
std::optional<Mp3Length> mp3_length(std::string_view bytes);

}  // namespace themegen
