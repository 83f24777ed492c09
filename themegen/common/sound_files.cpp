#include "themegen/common/sound_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace themegen {

Samples read_wav(const fs::path& path, int* rate) {
  return parse_wav(read_file(path), rate, path.string());
}

Samples parse_wav(std::string_view d, int* rate, const std::string& what) {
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
    throw std::runtime_error("not a WAV file: " + what);
  }
  int channels = 1, bits = 16;
  *rate = 22050;
  size_t at = 12;
  while (at + 8 <= d.size()) {
    const std::string_view id = d.substr(at, 4);
    uint32_t size = u32(at + 4);
    if (id == "fmt ") {
      if (size < 16 || at + 24 > d.size())
        throw std::runtime_error("WAV format cut short: " + what);
      channels = u16(at + 10);
      *rate = static_cast<int>(u32(at + 12));
      bits = u16(at + 22);
      if (channels < 1) throw std::runtime_error("WAV without channels: " + what);
    } else if (id == "data") {
      if (bits != 16) throw std::runtime_error("WAV is not 16-bit");
      // espeak-ng streams leave the size open; take what is there.
      if (size == 0 || size == 0xffffffffu || at + 8 + size > d.size())
        size = static_cast<uint32_t>(d.size() - at - 8);
      Samples out;
      const size_t frames = size / (2 * static_cast<size_t>(channels));
      out.reserve(frames);
      for (size_t i = 0; i < frames; ++i) {
        int16_t v;
        std::memcpy(&v, d.data() + at + 8 + i * 2 * channels, 2);
        out.push_back(v / 32768.0f);
      }
      return out;
    }
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("WAV without data: " + what);
}

std::string encode_wav(const Samples& samples, int rate) {
  std::string out;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  out += "RIFF";
  u32(36 + data);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(data);
  for (float v : samples) {
    const int16_t s =
        static_cast<int16_t>(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f));
    u16(static_cast<uint16_t>(s));
  }
  return out;
}

std::string encode_mp3(const Samples& samples, int rate, int kbps, ScratchDir& scratch) {
  const fs::path raw = scratch.file("in.raw"), mp3 = scratch.file("out.mp3");
  {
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
