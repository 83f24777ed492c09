/*
 * Scans the text from the left, copying a character whole where printableAt gives a length and
 * otherwise escaping a single byte and trying again at the next.
 */
#include "engine/core/Printable.h"

#include <cstdio>

namespace engine {
namespace {
// The length of the valid UTF-8 sequence of a printable character at `s`, or 0.
size_t printableAt(std::string_view s) {
  const auto c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) return c >= 0x20 && c != 0x7f ? 1 : 0;
  size_t n = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
  if (n == 0 || s.size() < n) return 0;
  // Drops the lead byte's length bits: c3 a9 gives 3, then 3 << 6 | 0x29 = 0xe9.
  char32_t cp = c & (0x7f >> n);
  for (size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3f);
  }
  // Two bytes need no test, since a lead of c2 or more already means 0x80 or above.
  const bool shortest = (n == 2) || (n == 3 && cp >= 0x800) || (n == 4 && cp >= 0x10000);
  const bool control = cp >= 0x80 && cp < 0xa0;
  const bool surrogate = cp >= 0xd800 && cp < 0xe000;
  return shortest && !control && !surrogate && cp <= 0x10ffff ? n : 0;
}
}  // namespace

std::string printable(std::string_view text, size_t most) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = printableAt(text.substr(i));
    std::string piece;
    if (n > 0) {
      piece.assign(text.substr(i, n));
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i]));
      piece = buf;
    }
    // Tested before appending, so no character or escape is split; the dots come on top of `most`.
    if (out.size() + piece.size() > most) return out + "...";
    out += piece;
    i += n > 0 ? n : 1;
  }
  return out;
}

}  // namespace engine
