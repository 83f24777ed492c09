// Sound: synthesis of the effects, clips and music, WAV reading and MP3
// encoding through the lame encoder.
#pragma once

#include <string>
#include <vector>

#include "themegen/util.h"

namespace themegen {

using Samples = std::vector<float>;  // mono, -1 .. 1

inline constexpr int kEffectRate = 22050;
inline constexpr int kMusicRate = 44100;

// A synthesized effect or picture clip by recipe name (see manifest.cpp).
Samples synth_effect(const std::string& recipe);
// The theme music: a cheerful tune that loops without a seam.
Samples synth_music();

// Scales to the given peak and fades the ends over `fade_ms`.
void finish(Samples& s, int rate, float peak = 0.85f, double fade_ms = 4.0);

// Reads a 16-bit PCM WAV file (mono, or the first channel).
Samples read_wav(const fs::path& path, int* rate);

// Encodes to MP3 (constant bit rate, no tags of any kind, so the bytes do not
// depend on the encoder's version or the time).
std::string encode_mp3(const Samples& samples, int rate, int kbps, ScratchDir& scratch);

}  // namespace themegen
