// Sound files: reading WAV, and encoding samples as WAV (for loops that must
// play without a gap) or as MP3 through the lame encoder.
#pragma once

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

}  // namespace themegen
