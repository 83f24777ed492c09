/*
 * Checks generated files below root_ and gathers one line per problem in `problems` instead of
 * stopping at the first. The file readers test `exists` before they call `bytes`, so a missing
 * file gives one line and no further checks of it. `sheet` sends both scales of a sheet through
 * `image` and `json`, then through `sheet_descriptor_check`. Exceptions from malformed documents
 * become problem lines too, in `json`, `wav`, `sheet` and `guard`. The parsed theme configuration
 * is the one document kept between calls.
 */
#include "themegen/common/checker.h"

#include <algorithm>
#include <cstdint>
#include <pugixml.hpp>

#include "themegen/common/images.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/common/sound_files.h"

namespace themegen {

namespace {

// Reads four bytes, most significant first. The caller must ensure that at + 3 lies inside b. The
// casts through unsigned char keep bytes above 0x7F from being sign-extended.
uint32_t be32(const std::string& b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

bool jpeg_size(const std::string& b, int* w, int* h) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
      static_cast<unsigned char>(b[1]) != 0xD8)
    return false;
  size_t at = 2;
  // The bound covers at + 8, the furthest byte read for a frame header.
  while (at + 9 < b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    const size_t len =
        (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    // These markers open a frame header: marker (2 bytes), length (2), precision (1), then height
    // before width, two bytes each.
    if (marker >= 0xC0 && marker <= 0xC2) {
      *h = (static_cast<unsigned char>(b[at + 5]) << 8) | static_cast<unsigned char>(b[at + 6]);
      *w = (static_cast<unsigned char>(b[at + 7]) << 8) | static_cast<unsigned char>(b[at + 8]);
      return true;
    }
    // The stored length counts its own two bytes but not the marker's. A segment at 2 with length
    // 16 therefore puts the next one at 20.
    at += 2 + len;
  }
  return false;
}

}  // namespace

bool png_size(const std::string& b, int* w, int* h) {
  static const char sig[] = "\x89PNG\r\n\x1a\n";
  // Signature (8 bytes), chunk length (4) and type (4) come before the width at 16 and the height
  // at 20, hence the minimum of 24.
  if (b.size() < 24 || b.compare(0, 8, std::string(sig, 8)) != 0 || b.compare(12, 4, "IHDR") != 0)
    return false;
  *w = static_cast<int>(be32(b, 16));
  *h = static_cast<int>(be32(b, 20));
  return true;
}

std::vector<std::string> png_chunks(const std::string& b) {
  std::vector<std::string> out;
  size_t at = 8;
  // A chunk's 12 fixed bytes are its length, type and CRC. IHDR, with 13 bytes of data, starts at
  // 8, so the next chunk starts at 33.
  while (at + 12 <= b.size()) {
    const uint32_t len = be32(b, at);
    out.push_back(b.substr(at + 4, 4));
    at += 12 + len;
  }
  return out;
}

bool Checker::exists(const std::string& rel) {
  std::error_code ec;
  // The error_code overloads do not throw, so an unreachable path is reported like an absent one.
  // An empty file also counts as missing.
  if (!fs::is_regular_file(root_ / rel, ec) || fs::file_size(root_ / rel, ec) == 0) {
    fail("missing: " + rel);
    return false;
  }
  return true;
}

std::string Checker::bytes(const std::string& rel) {
  return read_file(root_ / rel);
}

bool Checker::json(const std::string& rel, nlohmann::json* out) {
  if (!exists(rel)) return false;
  // Both the read and the parse sit inside the try, and `out` is assigned after parsing succeeds,
  // so on failure it keeps its former value.
  try {
    *out = nlohmann::json::parse(bytes(rel));
    return true;
  } catch (const std::exception& e) {
    fail(rel + ": not JSON (" + e.what() + ")");
    return false;
  }
}

void Checker::image(const std::string& rel, int w, int h) {
  if (!exists(rel)) return;
  const std::string b = bytes(rel);
  int iw = 0, ih = 0;
  const bool is_jpeg = is_jpeg_path(rel);
  if (is_jpeg ? !jpeg_size(b, &iw, &ih) : !png_size(b, &iw, &ih)) {
    fail(rel + ": not a readable " + (is_jpeg ? "JPEG" : "PNG"));
    return;
  }
  // A wrong size does not end the check; a PNG still has its chunks examined, so both kinds of
  // problem can show in one run.
  if (iw != w || ih != h) {
    fail(rel + ": " + std::to_string(iw) + "x" + std::to_string(ih) + ", expected " +
         std::to_string(w) + "x" + std::to_string(h));
  }
  if (!is_jpeg) {
    for (const auto& c : png_chunks(b)) {
      if (c == "tIME" || c == "tEXt" || c == "zTXt" || c == "iTXt")
        fail(rel + ": carries a " + c + " chunk");
    }
  }
}

void Checker::mp3(const std::string& rel) {
  mp3_stream(rel, false);
}

void Checker::mp3_loop(const std::string& rel) {
  mp3_stream(rel, true);
}

void Checker::mp3_stream(const std::string& rel, bool loop) {
  if (!exists(rel)) return;
  const std::string b = bytes(rel);
  // An MPEG frame opens with eleven set bits: 0xFF, then the top three bits of the next byte. 0xFB
  // passes, while the "I" of "ID3" fails.
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
      (static_cast<unsigned char>(b[1]) & 0xE0) != 0xE0) {
    fail(rel + ": does not start with an MP3 frame (a tag or other data first)");
  }
  const std::string head = b.substr(0, std::min<size_t>(b.size(), 1024));
  for (const char* tag : {"ID3", "Xing", "Info", "Lavf"}) {
    // A loop's length frame says "Info" (and is checked below).
    if (loop && std::string(tag) == "Info") continue;
    if (head.find(tag) != std::string::npos) fail(rel + ": carries a tag block (" + tag + ")");
  }
  if (loop) {
    const auto length = mp3_length(b);
    if (!length)
      fail(rel + ": a loop without a length frame (it would play with a gap)");
    else if (!length->crc_ok)
      fail(rel + ": its length frame fails its CRC");
  }
  if (b.find("LAME") != std::string::npos) fail(rel + ": names its encoder");
  // An ID3v1 tag is the last 128 bytes of a file and begins with "TAG".
  if (b.size() >= 128 && b.compare(b.size() - 128, 3, "TAG") == 0) fail(rel + ": ends with a tag");
}

void Checker::wav(const std::string& rel) {
  if (!exists(rel)) return;
  try {
    int rate = 0;
    if (parse_wav(bytes(rel), &rate, rel).empty()) fail(rel + ": holds no samples");
  } catch (const std::exception& e) {
    fail(rel + ": " + e.what());
  }
}

// Factor 1 is the plain sheet and factor 2 the "-hd" twin: a content width of 512 must be 1024
// there. An unreadable descriptor skips to the next factor.
void Checker::sheet(const SheetSpec& spec) {
  for (int factor : {1, 2}) {
    const std::string base = spec.folder + "/" + spec.name + (factor == 2 ? "-hd" : "");
    image(base + ".png", spec.content_width * factor, spec.content_height * factor);
    nlohmann::json d;
    if (!json(base + ".json", &d)) continue;
    try {
      sheet_descriptor_check(spec, d, factor, base + ".json");
    } catch (const std::exception& e) {
      fail(base + ".json: malformed (" + e.what() + ")");
    }
  }
}

// Spec values are in plain pixels and are multiplied by k before comparing. `at` and `get` throw
// on missing or mistyped fields, which `sheet` reports as malformed.
void Checker::sheet_descriptor_check(const SheetSpec& spec, const nlohmann::json& d, int k,
                                     const std::string& rel) {
  const auto& sh = d.at("sheet");
  if (sh.at("sheetContentWidth").get<int>() != spec.content_width * k ||
      sh.at("sheetContentHeight").get<int>() != spec.content_height * k) {
    fail(rel + ": wrong content size");
  }
  if (d.contains("sequenceData") && k == 2) fail(rel + ": a twin carries no sequences");
  // Going through text turns the expected sequences into a plain nlohmann::json, the type of the
  // value read from d.
  if (k == 1 && !spec.sequences.empty() &&
      d.value("sequenceData", nlohmann::json()) !=
          nlohmann::json::parse(sequence_data(spec).dump()))
    fail(rel + ": wrong sequences");
  const auto expected = sorted_frames(spec.frames);
  const auto& frames = sh.at("frames");
  // Frames are paired with the spec by position, so unequal counts must stop here before
  // expected[i] is indexed.
  if (frames.size() != expected.size()) {
    fail(rel + ": " + std::to_string(frames.size()) + " frames, expected " +
         std::to_string(expected.size()));
    return;
  }
  struct R {
    int x, y, w, h;
    std::string n;
  };
  std::vector<R> rects;
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto& f = frames[i];
    const FrameSpec& e = expected[i];
    const std::string n = f.at("name").get<std::string>();
    // A misnamed frame is left out of rects, so it takes no part in the overlap test.
    if (n != e.name) {
      fail(rel + ": frame " + std::to_string(i + 1) + " is " + n + ", expected " + e.name);
      continue;
    }
    // frameIndex counts from 1. An absent name reads as 0 and so cannot match.
    if (d.at("frameIndex").value(n, 0) != static_cast<int>(i + 1))
      fail(rel + ": frameIndex of " + n + " is wrong");
    const int x = f.at("x"), y = f.at("y"), w = f.at("width"), h = f.at("height");
    if (w != e.width * k || h != e.height * k) fail(rel + ": frame " + n + " has the wrong size");
    if (e.fixed_at && (x != e.fixed_at->first * k || y != e.fixed_at->second * k))
      fail(rel + ": frame " + n + " is not at its fixed place");
    if (x < 0 || y < 0 || x + w > spec.content_width * k || y + h > spec.content_height * k)
      fail(rel + ": frame " + n + " leaves the sheet");
    // One source field is enough to count as having them; for a trimmed frame the next test then
    // compares all four, an absent one reading as -1.
    const bool has_source = f.contains("sourceX") || f.contains("sourceY") ||
                            f.contains("sourceWidth") || f.contains("sourceHeight");
    if (has_source != e.trimmed)
      fail(rel + ": frame " + n + (e.trimmed ? " lacks" : " has") + " the source fields");
    if (e.trimmed && has_source &&
        (f.value("sourceX", -1) != e.source_x * k || f.value("sourceY", -1) != e.source_y * k ||
         f.value("sourceWidth", -1) != e.source_width * k ||
         f.value("sourceHeight", -1) != e.source_height * k)) {
      fail(rel + ": frame " + n + " has the wrong source fields");
    }
    rects.push_back({x, y, w, h, n});
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      const R& a = rects[i];
      const R& b = rects[j];
      // The comparisons are strict, so frames may touch: one at x 0 with width 10 does not overlap
      // one at x 10.
      if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) {
        fail(rel + ": frames " + a.n + " and " + b.n + " overlap");
      }
    }
  }
  if (d.at("frameIndex").size() != expected.size()) fail(rel + ": frameIndex has extra names");
}

// Pairs the dictionary's children by position without looking at element names, and drops a last
// key that has no value. Missing or unparsable files give an empty list.
std::vector<std::pair<std::string, std::string>> Checker::plist(const std::string& rel) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!exists(rel)) return out;
  pugi::xml_document doc;
  const std::string b = bytes(rel);
  if (!doc.load_buffer(b.data(), b.size())) {
    fail(rel + ": not XML");
    return out;
  }
  auto dict = doc.document_element().first_child();
  std::string key;
  bool have_key = false;
  for (auto n = dict.first_child(); n; n = n.next_sibling()) {
    if (!have_key) {
      key = n.text().get();
      have_key = true;
    } else {
      out.emplace_back(key, n.text().get());
      have_key = false;
    }
  }
  return out;
}

bool Checker::image_pair(const std::string& rel, int w, int h, bool hd) {
  // Comparing counts catches problems from either image, as `image` itself returns nothing.
  const size_t before = problems.size();
  image(rel, w, h);
  if (hd) image(hd_path(rel), w * 2, h * 2);
  return problems.size() == before;
}

void Checker::theme_config(const std::function<void(const nlohmann::json&)>& checks) {
  if (!config_read_) {
    // Set before reading, so a configuration that failed is neither read nor reported again.
    config_read_ = true;
    config_ok_ = json(kThemeConfigPath, &config_);
  }
  if (config_ok_) guard("ThemeConfig", [&] { checks(config_); });
}

void Checker::guard(const std::string& what, const std::function<void()>& checks) {
  try {
    checks();
  } catch (const std::exception& e) {
    fail(what + ": malformed (" + e.what() + ")");
  }
}

}  // namespace themegen
