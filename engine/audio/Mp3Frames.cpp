#include "engine/audio/Mp3Frames.h"

#include <cstdint>

namespace engine {

namespace {

// Layer III bit rates in kbit/s, by index, for MPEG 1 and for MPEG 2 and 2.5.
constexpr int kRates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kRates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr int kSampleRates[3] = {44100, 48000, 32000};  // MPEG 1; halved for 2, quartered for 2.5

uint8_t at(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}

// The length of the Layer III frame whose header starts at `pos`; 0 for
// what is no such header.
size_t frameLength(std::string_view b, size_t pos) {
  if (pos + 4 > b.size() || at(b, pos) != 0xFF || (at(b, pos + 1) & 0xE0) != 0xE0) return 0;
  const int version = (at(b, pos + 1) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = (at(b, pos + 1) >> 1) & 3;    // 1: Layer III
  const int rateIndex = at(b, pos + 2) >> 4, srIndex = (at(b, pos + 2) >> 2) & 3;
  const int padding = (at(b, pos + 2) >> 1) & 1;
  if (version == 1 || layer != 1 || srIndex == 3) return 0;
  const int kbps = version == 3 ? kRates1[rateIndex] : kRates2[rateIndex];
  if (kbps == 0) return 0;  // free format or a bad index
  const int rate = kSampleRates[srIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  const int perFrame = version == 3 ? 144 : 72;
  return static_cast<size_t>(perFrame * kbps * 1000 / rate + padding);
}

}  // namespace

std::optional<std::string> mp3CutShort(std::string_view b) {
  size_t pos = 0;
  // An ID3v2 tag first: ten bytes of header, its size in seven bits a byte.
  if (b.size() >= 10 && b.substr(0, 3) == "ID3") {
    const size_t size = (size_t{at(b, 6)} & 0x7F) << 21 | (size_t{at(b, 7)} & 0x7F) << 14 |
                        (size_t{at(b, 8)} & 0x7F) << 7 | (size_t{at(b, 9)} & 0x7F);
    pos = 10 + size + ((at(b, 5) & 0x10) ? 10 : 0);
    if (pos > b.size())
      return "its tag ends at byte " + std::to_string(pos) + " of " + std::to_string(b.size());
  }
  size_t frames = 0;
  while (pos < b.size()) {
    const size_t length = frameLength(b, pos);
    if (length == 0) {
      // A header cut in two; otherwise a tag at the end, or what the walk
      // does not know: nothing to say.
      if (frames > 0 && pos + 4 > b.size() && at(b, pos) == 0xFF)
        return "its last frame is cut off after byte " + std::to_string(b.size());
      break;
    }
    if (pos + length > b.size())
      return "its last frame ends at byte " + std::to_string(pos + length) + " of " +
             std::to_string(b.size());
    pos += length;
    ++frames;
  }
  return std::nullopt;
}

}  // namespace engine
