#include "engine/audio/Mp3Frames.h"

#include <algorithm>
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

uint32_t bigEndian32(std::string_view b, size_t i) {
  return uint32_t{at(b, i)} << 24 | uint32_t{at(b, i + 1)} << 16 | uint32_t{at(b, i + 2)} << 8 |
         uint32_t{at(b, i + 3)};
}

// A Layer III frame header.
struct Frame {
  size_t length = 0;    // bytes, header included
  int rate = 0;         // samples a second
  int samples = 0;      // per channel in the frame
  size_t sideInfo = 0;  // bytes of side information after the header
};

// The frame whose header starts at `pos`; nothing for what is no such header.
std::optional<Frame> frameAt(std::string_view b, size_t pos) {
  if (pos + 4 > b.size() || at(b, pos) != 0xFF || (at(b, pos + 1) & 0xE0) != 0xE0) return {};
  const int version = (at(b, pos + 1) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = (at(b, pos + 1) >> 1) & 3;    // 1: Layer III
  const int rateIndex = at(b, pos + 2) >> 4, srIndex = (at(b, pos + 2) >> 2) & 3;
  const int padding = (at(b, pos + 2) >> 1) & 1;
  const bool mono = (at(b, pos + 3) >> 6) == 3;
  if (version == 1 || layer != 1 || srIndex == 3) return {};
  const bool mpeg1 = version == 3;
  const int kbps = mpeg1 ? kRates1[rateIndex] : kRates2[rateIndex];
  if (kbps == 0) return {};  // free format or a bad index
  Frame f;
  f.rate = kSampleRates[srIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  f.samples = mpeg1 ? 1152 : 576;
  f.length = static_cast<size_t>((mpeg1 ? 144 : 72) * kbps * 1000 / f.rate + padding);
  f.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  return f;
}

// Where the frames start: after an ID3v2 tag (ten bytes of header, its size
// in seven bits a byte, and a footer when its flags say so).
size_t firstFrame(std::string_view b) {
  if (b.size() < 10 || b.substr(0, 3) != "ID3") return 0;
  const size_t size = (size_t{at(b, 6)} & 0x7F) << 21 | (size_t{at(b, 7)} & 0x7F) << 14 |
                      (size_t{at(b, 8)} & 0x7F) << 7 | (size_t{at(b, 9)} & 0x7F);
  return 10 + size + ((at(b, 5) & 0x10) ? 10 : 0);
}

// What an information frame tells of the sound: the count of its frames and
// the samples the encoder added before and after.
struct Info {
  std::optional<uint32_t> frames;
  int delay = 0, padding = 0;
};

std::optional<Info> infoFrame(std::string_view b, size_t pos, const Frame& f) {
  const std::string_view frame = b.substr(pos, f.length);
  size_t i = 4 + f.sideInfo;
  if (i + 8 > frame.size()) return {};
  const std::string_view tag = frame.substr(i, 4);
  if (tag != "Xing" && tag != "Info") return {};
  const uint32_t flags = bigEndian32(frame, i + 4);
  i += 8;
  Info info;
  if (flags & 1) {
    if (i + 4 > frame.size()) return info;
    info.frames = bigEndian32(frame, i);
    i += 4;
  }
  if (flags & 2) i += 4;    // bytes
  if (flags & 4) i += 100;  // seek table
  if (flags & 8) i += 4;    // quality
  // The encoder's tag: nine bytes of its name, then the delay and padding,
  // twelve bits each, 21 bytes in.
  if (i + 24 > frame.size()) return info;
  info.delay = at(frame, i + 21) << 4 | at(frame, i + 22) >> 4;
  info.padding = (at(frame, i + 22) & 0x0F) << 8 | at(frame, i + 23);
  return info;
}

}  // namespace

std::optional<std::string> mp3CutShort(std::string_view b) {
  size_t pos = firstFrame(b);
  if (pos > b.size())
    return "its tag ends at byte " + std::to_string(pos) + " of " + std::to_string(b.size());
  size_t frames = 0;
  while (pos < b.size()) {
    const auto f = frameAt(b, pos);
    if (!f) {
      // A header cut in two; otherwise a tag at the end, or what the walk
      // does not know: nothing to say.
      if (frames > 0 && pos + 4 > b.size() && at(b, pos) == 0xFF)
        return "its last frame is cut off after byte " + std::to_string(b.size());
      break;
    }
    if (pos + f->length > b.size())
      return "its last frame ends at byte " + std::to_string(pos + f->length) + " of " +
             std::to_string(b.size());
    pos += f->length;
    ++frames;
  }
  return std::nullopt;
}

std::optional<double> mp3LengthMs(std::string_view b) {
  size_t pos = firstFrame(b);
  std::optional<Info> info;
  int64_t samples = 0;
  int rate = 0, perFrame = 0;
  bool first = true;
  for (auto f = frameAt(b, pos); f && pos + f->length <= b.size(); f = frameAt(b, pos)) {
    if (first) {
      first = false;
      rate = f->rate;
      perFrame = f->samples;
      info = infoFrame(b, pos, *f);
      if (info) {
        pos += f->length;
        continue;
      }
    }
    samples += f->samples;
    pos += f->length;
  }
  if (rate == 0) return std::nullopt;
  if (info && info->frames) {
    // The decoder plays the counted frames less what the encoder added.
    const int64_t end =
        std::min<int64_t>(samples, int64_t{*info->frames} * perFrame - info->padding);
    samples = std::max<int64_t>(0, end - info->delay);
  }
  return static_cast<double>(samples) * 1000.0 / rate;
}

}  // namespace engine
