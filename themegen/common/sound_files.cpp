/*
 * Turns WAV bytes into mono float samples and samples into WAV or MP3 bytes. Both MP3 encoders go
 * through encode, which writes raw samples to a scratch file, runs lame on it, reads the result
 * back and overwrites the encoder's name in it. For loops it also keeps the leading length frame,
 * which find_length_frame locates both for that rewriting and for mp3_length.
 */
#include "themegen/common/sound_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace themegen {

Samples read_wav(const fs::path& path, int* rate) {
  return parse_wav(read_file(path), rate, path.string());
}

// Walks the chunks after the 12-byte header until it meets the sample data, so the format chunk
// has to come before it to have effect. Until then mono, 16 bits and a rate of 22050 hold.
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
      // The channel count divides the data size below, so zero must not get through.
      if (channels < 1) throw std::runtime_error("WAV without channels: " + what);
    } else if (id == "data") {
      if (bits != 16) throw std::runtime_error("WAV is not 16-bit");
      // espeak-ng streams leave the size open; take what is there.
      if (size == 0 || size == 0xffffffffu || at + 8 + size > d.size())
        size = static_cast<uint32_t>(d.size() - at - 8);
      Samples out;
      // One frame holds a sample per channel, and a partial frame at the end is dropped: 10 bytes
      // of stereo make 2 frames of 4 bytes. The loop keeps the first sample of each.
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
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
  // header, then the data. For 100 samples that is 236, in a file of 244 bytes.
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
    // Clamping comes before the cast because a louder sample would not fit 16 bits. Scaling by
    // 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767.
    const int16_t s =
        static_cast<int16_t>(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f));
    u16(static_cast<uint16_t>(s));
  }
  return out;
}

namespace {

// The CRC the encoder's extension ends with: CRC-16 (polynomial 0x8005,
// reflected) over the frame up to it.
uint16_t length_frame_crc(std::string_view bytes, size_t end) {
  // The caller must make sure that `bytes` holds at least `end` bytes; find_length_frame does so
  // before it calls this.
  uint16_t crc = 0;
  for (size_t i = 0; i < end; ++i) {
    crc ^= static_cast<unsigned char>(bytes[i]);
    for (int k = 0; k < 8; ++k)
      crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

// Keeps the offset beside the public result because encode has to rewrite bytes of the extension
// in place.
struct LengthFrameAt {
  Mp3Length length;
  size_t extension = 0;  // where the encoder's extension starts
};

// Looks at the very start of the stream and nowhere else, so anything put before the first frame
// makes it return nothing.
std::optional<LengthFrameAt> find_length_frame(std::string_view b) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
  if (b.size() < 4 || byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0) return std::nullopt;
  const int version = (byte(1) >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  if (version == 1 || ((byte(1) >> 1) & 3) != 1) return std::nullopt;  // not layer III
  const bool mono = ((byte(3) >> 6) & 3) == 3;
  const bool crc = (byte(1) & 1) == 0;
  const size_t side = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  // The tag sits behind the 4-byte header, an optional 2-byte CRC and the side information: at 21
  // for MPEG-1 mono without CRC, at 13 for MPEG-2 mono.
  size_t at = 4 + (crc ? 2 : 0) + side;
  if (b.size() < at + 8 || (b.compare(at, 4, "Info") != 0 && b.compare(at, 4, "Xing") != 0))
    return std::nullopt;
  auto u32 = [&](size_t i) {
    return static_cast<uint32_t>(byte(i)) << 24 | static_cast<uint32_t>(byte(i + 1)) << 16 |
           static_cast<uint32_t>(byte(i + 2)) << 8 | byte(i + 3);
  };
  const uint32_t flags = u32(at + 4);
  if (!(flags & 1)) return std::nullopt;  // no frame count
  LengthFrameAt out;
  out.length.frames = u32(at + 8);
  // Skips the tag name, flags and frame count, then the optional fields the flags announce. With
  // every one present the extension starts 120 bytes after the tag.
  at += 12;
  if (flags & 2) at += 4;
  if (flags & 4) at += 100;
  if (flags & 8) at += 4;
  if (b.size() < at + 36 || byte(at) == 0) return std::nullopt;  // no extension
  out.extension = at;
  out.length.samples_per_frame = version == 3 ? 1152 : 576;
  // Two 12-bit numbers share three bytes: 0x24 0x03 0x9C gives a delay of 0x240 = 576 and a
  // padding of 0x39C = 924.
  out.length.delay = byte(at + 21) << 4 | byte(at + 22) >> 4;
  out.length.padding = (byte(at + 22) & 0x0F) << 8 | byte(at + 23);
  out.length.crc_ok =
      length_frame_crc(b, at + 34) == (static_cast<uint16_t>(byte(at + 34)) << 8 | byte(at + 35));
  return out;
}

std::string encode(const Samples& samples, int rate, int kbps, ScratchDir& scratch,
                   bool length_frame) {
  const fs::path raw = scratch.file("in.raw"), mp3 = scratch.file("out.mp3");
  {
    // The inner block closes the stream, so the samples are flushed to disk before lame opens the
    // file.
    std::ofstream out(raw, std::ios::binary);
    for (float v : samples) {
      const int16_t s =
          static_cast<int16_t>(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f));
      out.write(reinterpret_cast<const char*>(&s), 2);
    }
  }
  char khz[16];
  // lame takes the rate in kHz: 22050 becomes "22.05".
  std::snprintf(khz, sizeof khz, "%g", rate / 1000.0);
  std::vector<std::string> argv = {
      "lame",          "--quiet",         "-r", "-s", khz,  "--bitwidth",         "16",
      "--signed",      "--little-endian", "-m", "m",  "-b", std::to_string(kbps), "--cbr",
      "--noreplaygain"};
  // This switch keeps lame from writing the length frame.
  if (!length_frame) argv.push_back("-t");
  argv.push_back(raw.string());
  argv.push_back(mp3.string());
  const int rc = run_process(argv);
  if (rc != 0) throw std::runtime_error("lame failed with code " + std::to_string(rc));
  std::string bytes = read_file(mp3);
  if (length_frame) {
    // The length frame's extension opens with the encoder's name and
    // version: blank them and seal the frame again with its CRC.
    const auto at = find_length_frame(bytes);
    if (!at) throw std::runtime_error("lame wrote no length frame");
    // Spaces rather than zeros: find_length_frame takes a zero first byte as a missing extension,
    // and mp3_length would then find nothing.
    std::fill(bytes.begin() + static_cast<long>(at->extension),
              bytes.begin() + static_cast<long>(at->extension) + 9, ' ');
    // The CRC covers the bytes just blanked, so it has to be computed after them. It is stored
    // high byte first.
    const uint16_t crc = length_frame_crc(bytes, at->extension + 34);
    bytes[at->extension + 34] = static_cast<char>(crc >> 8);
    bytes[at->extension + 35] = static_cast<char>(crc & 0xFF);
  }
  // The encoder fills unused ancillary bits with its name and version; decoders
  // skip ancillary data, so the filler becomes plain padding ('U', as the
  // encoder pads the rest) and the stream no longer names the encoder.
  static const std::string mark = "LAME";
  for (size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at)) {
    size_t end = at + mark.size();
    // Takes in the version digits behind the name, up to 12 bytes in total: "LAME3.100" becomes
    // nine 'U's. The length stays the same, so frame positions do not move.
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

}  // namespace

std::string encode_mp3(const Samples& samples, int rate, int kbps, ScratchDir& scratch) {
  return encode(samples, rate, kbps, scratch, false);
}

std::string encode_mp3_loop(const Samples& samples, int rate, int kbps, ScratchDir& scratch) {
  return encode(samples, rate, kbps, scratch, true);
}

// A failed CRC still returns a length, so callers that care must look at crc_ok. For example, 20
// frames of 576 with delay 576 and padding 924 mean 10020 samples.
std::optional<Mp3Length> mp3_length(std::string_view bytes) {
  const auto at = find_length_frame(bytes);
  if (!at) return std::nullopt;
  return at->length;
}

}  // namespace themegen
