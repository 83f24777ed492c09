/*
 * Levels and fades samples, reads 16-bit WAV data into floats between -1 and 1, and turns such
 * floats into MP3 bytes by running lame. The reader keeps one channel and the encoder asks for
 * mono. Raw input and encoded output pass through scratch files, which are removed after a
 * successful encode.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "themegen/audio.h"

namespace themegen {

// The loudest absolute sample is brought to peak; silence is left alone, since scaling it would
// divide by zero.
void finish(Samples& s, int rate, float peak, double fade_ms) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0) {
    for (float& v : s) v *= peak / m;
  }
  // Half the length is the limit, so the two fades cannot overlap. At 22050 Hz, 10 ms gives 220
  // samples.
  const size_t n = std::min(s.size() / 2, static_cast<size_t>(rate * fade_ms / 1000.0));
  for (size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

Samples read_wav(const fs::path& path, int* rate) {
  const std::string d = read_file(path);
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, d.data() + at, 4);
    return v;
  };
  auto u16 = [&](size_t at) {
    uint16_t v;
    std::memcpy(&v, d.data() + at, 2);
    return v;
  };
  if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error("not a WAV file: " + path.string());
  }
  int channels = 1, bits = 16;
  *rate = 22050;
  size_t at = 12;
  // Chunks are walked in file order, so the format must come before the data to take effect.
  while (at + 8 <= d.size()) {
    const std::string id = d.substr(at, 4);
    uint32_t size = u32(at + 4);
    if (id == "fmt ") {
      channels = u16(at + 10);
      *rate = static_cast<int>(u32(at + 12));
      bits = u16(at + 22);
    } else if (id == "data") {
      if (bits != 16) throw std::runtime_error("WAV is not 16-bit");
      // espeak-ng streams leave the size open; take what is there.
      if (size == 0 || size == 0xffffffffu || at + 8 + size > d.size())
        size = static_cast<uint32_t>(d.size() - at - 8);
      Samples out;
      // A trailing partial frame is dropped, and the stride below picks the first channel of each
      // frame.
      const size_t frames = size / (2 * static_cast<size_t>(channels));
      out.reserve(frames);
      for (size_t i = 0; i < frames; ++i) {
        int16_t v;
        std::memcpy(&v, d.data() + at + 8 + i * 2 * channels, 2);
        out.push_back(v / 32768.0f);
      }
      return out;
    }
    // Chunks are padded to an even length, so a size of 5 moves on by 8 + 6 bytes.
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("WAV without data: " + path.string());
}

std::string encode_mp3(const Samples& samples, int rate, int kbps, ScratchDir& scratch) {
  const fs::path raw = scratch.file("in.raw"), mp3 = scratch.file("out.mp3");
  {
    // The inner block closes the stream, so the samples are flushed before lame opens the file.
    std::ofstream out(raw, std::ios::binary);
    for (float v : samples) {
      const int16_t s =
          static_cast<int16_t>(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f));
      out.write(reinterpret_cast<const char*>(&s), 2);
    }
  }
  char khz[16];
  std::snprintf(khz, sizeof khz, "%g", rate / 1000.0);
  const int rc = run_process({"lame", "--quiet", "-r", "-s", khz, "--bitwidth", "16", "--signed",
                              "--little-endian", "-m", "m", "-b", std::to_string(kbps), "--cbr",
                              "-t", "--noreplaygain", raw.string(), mp3.string()});
  if (rc != 0) throw std::runtime_error("lame failed with code " + std::to_string(rc));
  std::string bytes = read_file(mp3);
  // The encoder fills unused ancillary bits with its name and version; decoders
  // skip ancillary data, so the filler becomes plain padding ('U', as the
  // encoder pads the rest) and the stream no longer names the encoder.
  static const std::string mark = "LAME";
  for (size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at)) {
    size_t end = at + mark.size();
    // At most 12 bytes are taken, mark included, so LAME3.100 becomes nine U's. The length stays
    // the same, which keeps the frames where they are.
    while (end < bytes.size() && end - at < 12 &&
           (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == '.')) {
      ++end;
    }
    std::fill(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(end), 'U');
    at = end;
  }
  std::error_code ec;
  fs::remove(raw, ec);
  fs::remove(mp3, ec);
  return bytes;
}

}  // namespace themegen
