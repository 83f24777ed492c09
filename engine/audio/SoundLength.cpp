/*
 * Measures playing time by the container's signature: RIFF/WAVE bytes go to a chunk walk, all
 * others to the MP3 frame walk. A broken WAV is therefore reported as such and not tried as an
 * MP3.
 */
#include "engine/audio/SoundLength.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/Mp3Frames.h"

namespace engine {

namespace {

uint32_t little32(std::string_view b, size_t i) {
  return uint32_t{static_cast<uint8_t>(b[i])} | uint32_t{static_cast<uint8_t>(b[i + 1])} << 8 |
         uint32_t{static_cast<uint8_t>(b[i + 2])} << 16 |
         uint32_t{static_cast<uint8_t>(b[i + 3])} << 24;
}

uint16_t little16(std::string_view b, size_t i) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
}

bool isWav(std::string_view b) {
  return b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WAVE";
}

}  // namespace

std::optional<double> wavLengthMs(std::string_view b) {
  if (!isWav(b)) return std::nullopt;
  constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
  uint16_t format = 0, blockAlign = 0;
  uint32_t rate = 0;
  std::optional<uint32_t> factSamples;
  // Chunks: four bytes of name, four of size, the body padded to an even size.
  for (size_t pos = 12; pos + 8 <= b.size();) {
    const std::string_view name = b.substr(pos, 4);
    const size_t size = little32(b, pos + 4), body = pos + 8;
    if (name == "fmt " && size >= 16 && body + 16 <= b.size()) {
      format = little16(b, body);
      rate = little32(b, body + 4);
      blockAlign = little16(b, body + 12);
    } else if (name == "fact" && size >= 4 && body + 4 <= b.size()) {
      factSamples = little32(b, body);
    } else if (name == "data") {
      // The format has to come before the data; zeros here would also be divided by below.
      if (rate == 0 || blockAlign == 0) return std::nullopt;
      const bool plain = format == kPcm || format == kFloat || format == kExtensible;
      // A header may claim more than the file holds. At 44100 Hz with 4-byte blocks, 176400 bytes
      // give 44100 samples, or 1000 ms.
      const size_t bytes = std::min(size, b.size() - body);
      // A compressed block holds many samples, so the fact count is preferred there. The integer
      // division drops a partial block at the end.
      const double samples = !plain && factSamples ? *factSamples : bytes / blockAlign;
      return samples * 1000.0 / rate;
    }
    // An odd size skips its padding byte too: a body of 5 advances 6.
    pos = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<double> soundLengthMs(std::string_view bytes, std::string& error) {
  if (isWav(bytes)) {
    if (auto ms = wavLengthMs(bytes)) return ms;
    error = "a WAV without its format or its data";
    return std::nullopt;
  }
  if (auto ms = mp3LengthMs(bytes)) return ms;
  error = "neither a WAV nor an MP3 with a frame of sound";
  return std::nullopt;
}

}  // namespace engine
