/*
 * Walks a generated theme folder and collects a line of text for each mismatch instead of stopping
 * at the first one. validate_theme creates one Checker for the root and runs its checks in a fixed
 * order: shell images, sheets, thumbnails, puzzles, configuration, sounds, speech, fonts and
 * racing. The Checker methods append to one shared problems list, which becomes the result.
 * Expected values come from the manifest functions or are written here as constants, so a
 * deliberate change to the theme's content has to be matched in those constants. Image sizes are
 * read straight from the PNG and JPEG headers, so no picture is decoded.
 */
#include "themegen/validate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "themegen/layout.h"
#include "themegen/manifest.h"
#include "themegen/racing/racing.h"
#include "themegen/sheet_packer.h"
#include "themegen/util.h"

namespace themegen {

namespace {

// Reads a big-endian 32-bit number, the byte order PNG uses. Each byte goes through unsigned char
// first, because a plain char may be signed and 0xC0 would otherwise widen to a negative value.
// The bytes 00 00 01 C0 give 448. The caller must make sure that at + 3 is inside the string.
uint32_t be32(const std::string& b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// Finds the picture size by hopping from segment to segment until a frame header turns up. The
// outputs are written only when it returns true.
bool jpeg_size(const std::string& b, int* w, int* h) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
      static_cast<unsigned char>(b[1]) != 0xD8)
    return false;
  size_t at = 2;
  // The furthest byte read below is at + 8, so this bound keeps a truncated file from being read
  // past its end.
  while (at + 9 < b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    const size_t len =
        (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    // Markers C0 to C2 are the baseline, extended and progressive frame headers. After the marker
    // come two length bytes and one precision byte, then the height, and only then the width.
    if (marker >= 0xC0 && marker <= 0xC2) {
      *h = (static_cast<unsigned char>(b[at + 5]) << 8) | static_cast<unsigned char>(b[at + 6]);
      *w = (static_cast<unsigned char>(b[at + 7]) << 8) | static_cast<unsigned char>(b[at + 8]);
      return true;
    }
    // The stored length counts its own two bytes but not the two marker bytes. A segment with
    // length 16 therefore takes 18 bytes in all.
    at += 2 + len;
  }
  return false;
}

// Holds the root folder and the growing list of problems. Methods take paths relative to the root,
// and the same relative path appears in the messages.
class Checker {
 public:
  explicit Checker(const std::string& root) : root_(root) {}
  std::vector<std::string> problems;

  void fail(const std::string& s) { problems.push_back(s); }

  // An empty file counts as missing. A failure is recorded here, so callers just skip their
  // further work and add no message of their own.
  bool exists(const std::string& rel) {
    std::error_code ec;
    if (!fs::is_regular_file(root_ / rel, ec) || fs::file_size(root_ / rel, ec) == 0) {
      fail("missing: " + rel);
      return false;
    }
    return true;
  }

  // The methods of this class test that the file is there before they call this.
  std::string bytes(const std::string& rel) { return read_file(root_ / rel); }

  // A false result has already been reported, either as missing or as unparsable, and `out` then
  // holds nothing to rely on.
  bool json(const std::string& rel, nlohmann::json* out) {
    if (!exists(rel)) return false;
    try {
      *out = nlohmann::json::parse(bytes(rel));
      return true;
    } catch (const std::exception& e) {
      fail(rel + ": not JSON (" + e.what() + ")");
      return false;
    }
  }

  // Checks the pixel size against w by h, choosing the header reader by the file's extension: .jpg
  // is read as JPEG and anything else as PNG.
  void image(const std::string& rel, int w, int h) {
    if (!exists(rel)) return;
    const std::string b = bytes(rel);
    int iw = 0, ih = 0;
    const bool is_jpeg = rel.size() > 4 && rel.substr(rel.size() - 4) == ".jpg";
    if (is_jpeg ? !jpeg_size(b, &iw, &ih) : !png_size(b, &iw, &ih)) {
      fail(rel + ": not a readable " + (is_jpeg ? "JPEG" : "PNG"));
      return;
    }
    if (iw != w || ih != h) {
      fail(rel + ": " + std::to_string(iw) + "x" + std::to_string(ih) + ", expected " +
           std::to_string(w) + "x" + std::to_string(h));
    }
    // These chunk types hold a modification time or free text. The chunk walk assumes a PNG
    // signature, which png_size has confirmed by this point.
    if (!is_jpeg) {
      for (const auto& c : png_chunks(b)) {
        if (c == "tIME" || c == "tEXt" || c == "zTXt" || c == "iTXt")
          fail(rel + ": carries a " + c + " chunk");
      }
    }
  }

  void mp3(const std::string& rel) {
    if (!exists(rel)) return;
    const std::string b = bytes(rel);
    // An MPEG audio frame starts with eleven set bits: a full FF byte and the top three bits of
    // the next. FF FB passes because FB & E0 is E0, while a leading ID3 tag fails on its first
    // letter.
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
        (static_cast<unsigned char>(b[1]) & 0xE0) != 0xE0) {
      fail(rel + ": does not start with an MP3 frame (a tag or other data first)");
    }
    // These markers are looked for in the first 1024 bytes only, whereas the encoder name below is
    // searched for in the whole file.
    const std::string head = b.substr(0, std::min<size_t>(b.size(), 1024));
    for (const char* tag : {"ID3", "Xing", "Info", "Lavf"}) {
      if (head.find(tag) != std::string::npos) fail(rel + ": carries a tag block (" + tag + ")");
    }
    if (b.find("LAME") != std::string::npos) fail(rel + ": names its encoder");
    // An ID3v1 tag is a block of exactly 128 bytes at the end of the file that begins with TAG, so
    // one fixed position is enough to test.
    if (b.size() >= 128 && b.compare(b.size() - 128, 3, "TAG") == 0)
      fail(rel + ": ends with a tag");
  }

  // Checks a sheet at both densities. The spec holds base units, so a 512 by 256 sheet must come
  // with an -hd twin of 1024 by 512.
  void sheet(const SheetSpec& spec) {
    for (int factor : {1, 2}) {
      const std::string base = spec.folder + "/" + spec.name + (factor == 2 ? "-hd" : "");
      image(base + ".png", spec.content_width * factor, spec.content_height * factor);
      nlohmann::json d;
      // Goes on to the next density rather than returning, so a broken base descriptor does not
      // hide problems in its twin.
      if (!json(base + ".json", &d)) continue;
      try {
        // A missing field or a wrong type throws inside this call. It becomes a single problem,
        // and the remaining tests of that descriptor are skipped.
        sheet_descriptor_check(spec, d, factor, base + ".json");
      } catch (const std::exception& e) {
        fail(base + ".json: malformed (" + e.what() + ")");
      }
    }
  }

  // Compares a descriptor with its spec, where k is the density factor applied to each expected
  // coordinate and size. Frames are matched by position, so their order in the file is part of
  // what is tested.
  void sheet_descriptor_check(const SheetSpec& spec, const nlohmann::json& d, int k,
                              const std::string& rel) {
    const auto& sh = d.at("sheet");
    if (sh.at("sheetContentWidth").get<int>() != spec.content_width * k ||
        sh.at("sheetContentHeight").get<int>() != spec.content_height * k) {
      fail(rel + ": wrong content size");
    }
    if (d.contains("sequenceData") && k == 2) fail(rel + ": a twin carries no sequences");
    const auto expected = sorted_frames(spec.frames);
    const auto& frames = sh.at("frames");
    // The counts must agree before the loop, because it uses one index for both lists.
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
      if (n != e.name) {
        fail(rel + ": frame " + std::to_string(i + 1) + " is " + n + ", expected " + e.name);
        // With the wrong name in this position the other expectations belong to a different frame,
        // so they are skipped. The frame also stays out of the overlap test.
        continue;
      }
      // frameIndex counts from 1. The default 0 can therefore not match, and a name absent from
      // the index is reported as wrong.
      if (d.at("frameIndex").value(n, 0) != static_cast<int>(i + 1))
        fail(rel + ": frameIndex of " + n + " is wrong");
      const int x = f.at("x"), y = f.at("y"), w = f.at("width"), h = f.at("height");
      if (w != e.width * k || h != e.height * k) fail(rel + ": frame " + n + " has the wrong size");
      if (e.fixed_at && (x != e.fixed_at->first * k || y != e.fixed_at->second * k))
        fail(rel + ": frame " + n + " is not at its fixed place");
      // A frame may touch the right or bottom edge: in a sheet 512 wide, x 400 with width 112
      // passes and width 113 does not.
      if (x < 0 || y < 0 || x + w > spec.content_width * k || y + h > spec.content_height * k)
        fail(rel + ": frame " + n + " leaves the sheet");
      // One of the four source fields is enough to count as having them. An incomplete set is then
      // caught by the value comparison below, where an absent field reads as -1.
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
        // The strict comparisons let frames share an edge. One at x 0 with width 10 and one at x
        // 10 do not overlap, since 10 < 10 is false.
        if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) {
          fail(rel + ": frames " + a.n + " and " + b.n + " overlap");
        }
      }
    }
    // The loop has already looked up the expected names, so an equal count here leaves no room for
    // additional ones.
    if (d.at("frameIndex").size() != expected.size()) fail(rel + ": frameIndex has extra names");
  }

  // The first half judges the spec itself and needs no generated file. The second half reads the
  // written base descriptor.
  void thumbnails_rules() {
    // The thumbnail frames' own rules: numbered by their names, their sizes
    // within the range the chooser lays out, the wide ones only where known.
    const SheetSpec& s = thumbnails_sheet();
    int min_w = 1000, max_w = 0, min_h = 1000, max_h = 0, trimmed = 0;
    for (const auto& f : s.frames) {
      min_w = std::min(min_w, f.width);
      max_w = std::max(max_w, f.width);
      min_h = std::min(min_h, f.height);
      max_h = std::max(max_h, f.height);
      if (f.trimmed) {
        ++trimmed;
        // Frames marked as trimmed here must still have a zero offset and a source size equal to
        // their own, so the source fields are present but describe nothing cut away.
        if (f.source_x || f.source_y || f.source_width != f.width || f.source_height != f.height) {
          fail("mainmenu: frame " + f.name + " carries a trimming offset");
        }
      }
      if (f.width > 118 && f.name != "16" && f.name != "28")
        fail("mainmenu: frame " + f.name + " is wider than 118");
    }
    // These are exact extremes and not just limits. Because 124 exceeds the 118 allowed to other
    // frames, the widest one has to be 16 or 28.
    if (min_w != 71 || max_w != 124 || min_h != 61 || max_h != 111)
      fail("mainmenu: frame sizes do not span 71-124 x 61-111");
    if (trimmed != 23)
      fail("mainmenu: " + std::to_string(trimmed) + " frames carry source fields, expected 23");
    if (s.frames.size() != 30) fail("mainmenu: not 30 frames");
    nlohmann::json d;
    if (json(s.folder + "/mainmenu.json", &d)) {
      for (int i = 1; i <= 30; ++i) {
        char id[8];
        // Names are padded to two digits, so 7 looks up "07" and must find the number 7.
        std::snprintf(id, sizeof id, "%02d", i);
        if (d["frameIndex"].value(id, 0) != i)
          fail(std::string("mainmenu: frame ") + id + " is not number " + std::to_string(i));
      }
      const auto& f1 = d["sheet"]["frames"][0];
      if (f1.value("x", 0) != 450 || f1.value("y", 0) != 91 || f1.value("width", 0) != 112 ||
          f1.value("height", 0) != 82) {
        fail("mainmenu: frame 01 is not the rectangle at (450, 91), 112 by 82");
      }
    }
  }

  // Checks each puzzle's layout file, then the pictures that the layout names. Pieces are summed
  // across puzzles for the total at the end.
  void puzzles_check() {
    int total = 0;
    for (const auto& p : puzzles()) {
      const std::string folder = puzzle_folder(p.id);
      nlohmann::json doc;
      if (!json(folder + "/" + p.id + ".json", &doc)) continue;
      std::vector<LayoutEntry> layout;
      try {
        layout = parse_layout(doc);
      } catch (const std::exception& e) {
        fail(folder + ": layout unreadable (" + e.what() + ")");
        continue;
      }
      for (const auto& e : check_layout(layout, p.pieces)) fail("puzzle " + p.id + ": " + e);
      // Two records of each layout are not counted as pieces, so a layout of 8 records adds 6.
      total += static_cast<int>(layout.size()) - 2;
      if (!p.fixed_layout.empty()) {
        // Comparing the lengths first keeps the index valid in both lists. The loop then stops at
        // the first difference.
        bool same = p.fixed_layout.size() == layout.size();
        for (size_t i = 0; same && i < layout.size(); ++i) {
          const auto& a = layout[i];
          const auto& b = p.fixed_layout[i];
          same = a.name == b.name && a.sx == b.sx && a.sy == b.sy && a.x == b.x && a.y == b.y &&
                 a.w == b.w && a.h == b.h;
        }
        if (!same) fail("puzzle " + p.id + ": layout differs from its fixed layout");
      }
      for (const auto& e : layout) {
        // Layout sizes are in -hd pixels, and the base picture has half of that, rounded up: a
        // width of 331 needs a base picture 166 wide.
        image(folder + "/" + e.name + ".png", (e.w + 1) / 2, (e.h + 1) / 2);
        image(folder + "/" + e.name + "-hd.png", e.w, e.h);
      }
    }
    // A puzzle skipped above adds nothing to the sum, so a missing or unreadable layout also shows
    // up as a wrong total.
    if (total != 170) fail("puzzles hold " + std::to_string(total) + " pieces, expected 170");
  }

  // Reads the layouts a second time with ordered_json, which keeps fields as they stand in the
  // file. The plain json type used by puzzles_check sorts its keys and cannot reveal their order.
  void layout_field_order() {
    for (const auto& p : puzzles()) {
      const std::string rel = puzzle_folder(p.id) + "/" + p.id + ".json";
      std::error_code ec;
      // puzzles_check has already reported a missing file, so it is passed over here.
      if (!fs::exists(root_ / rel, ec)) continue;
      const auto doc = nlohmann::ordered_json::parse(bytes(rel));
      for (const auto& r : doc) {
        std::vector<std::string> keys;
        for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
        const std::vector<std::string> piece = {"name", "sx", "sy", "x", "y", "w", "h"};
        const std::vector<std::string> whole = {"name", "x", "y", "w", "h"};
        if (keys != piece && keys != whole)
          fail(rel + ": record fields are not in the order name, sx, sy, x, y, w, h");
        for (const auto& k : keys) {
          if (k != "name" && !r[k].is_string()) fail(rel + ": " + k + " is not decimal text");
        }
      }
    }
  }

  // Checks the configuration section by section under a single try block. A missing or mistyped
  // field ends the whole check with one "malformed" line, so later sections may hold problems that
  // appear only once it is corrected.
  void theme_config_check() {
    nlohmann::json c;
    if (!json(kThemeConfigPath, &c)) return;
    try {
      static const char* locale_names[] = {
          "English",    "Afrikaans", "Arabic",     "Chinese",    "Danish",      "Dutch",
          "Filipino",   "Finnish",   "French",     "German",     "Greek",       "Hindi",
          "Indonesian", "Italian",   "Japanese",   "Korean",     "Macedonian",  "Malay",
          "Norwegian",  "Polish",    "Portuguese", "Russian",    "Serbian",     "Spanish",
          "Thai",       "Turkish",   "Ukrainian",  "Vietnamese", "English(UK)", "Bengali",
          "Swedish"};
      const auto& titles = c.at("titles");
      if (titles.size() != 31)
        fail("ThemeConfig: " + std::to_string(titles.size()) + " titles, expected 31");
      // Together with the count of 31 above, finding each of these 31 names shows that there are
      // no others.
      for (const char* n : locale_names) {
        if (!titles.contains(n) || titles[n].get<std::string>().empty())
          fail(std::string("ThemeConfig: no title for ") + n);
      }
      const auto& banners = c.at("app_banners");
      if (banners.size() != 8)
        fail("ThemeConfig: app_banners holds " + std::to_string(banners.size()) +
             " entries, expected 8");
      for (const auto& b : banners) {
        const std::string img = b.at("image");
        // The prefix is tested first for a reason: once it matches, the path is certainly longer
        // than four characters, so the substr for the extension cannot start out of range.
        if (img.rfind("common/Images/scene-info/appdata/", 0) != 0 ||
            img.substr(img.size() - 4) != ".jpg") {
          fail("ThemeConfig: banner image " + img +
               " is not a .jpg under common/Images/scene-info/appdata/");
        }
        exists(img);
        if (b.at("apk").get<std::string>().empty())
          fail("ThemeConfig: banner without a package id");
      }
      for (const char* k : {"apkID", "appID", "app_more_apps_url", "admob_id", "flurry_id"}) {
        if (!c.contains(k)) fail(std::string("ThemeConfig: no ") + k);
      }
      // An absent key reads as empty text here. It is therefore reported twice, once as missing
      // and once for its format.
      const std::string admob = c.value("admob_id", ""), flurry = c.value("flurry_id", "");
      if (admob.size() != 15 || !std::all_of(admob.begin(), admob.end(), [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'a' && ch <= 'f');
          })) {
        fail("ThemeConfig: admob_id is not 15 lower-case hexadecimal characters");
      }
      if (flurry.size() != 20 || !std::all_of(flurry.begin(), flurry.end(), [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'A' && ch <= 'Z');
          })) {
        fail("ThemeConfig: flurry_id is not 20 upper-case letters and digits");
      }
      if (c.value("app_more_apps_url", "").rfind("market://search?q=pub:", 0) != 0)
        fail("ThemeConfig: app_more_apps_url is not a store search link");
      const auto& t = c.at("themeConf");
      const auto& ids = t.at("puzzles");
      if (ids.size() != 30) fail("ThemeConfig: not 30 puzzles");
      for (size_t i = 0; i < ids.size(); ++i) {
        // Builds the two-digit id from the position: i = 8 gives "09" and i = 9 gives "10".
        const std::string id = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        if (ids[i] != id)
          fail(std::string("ThemeConfig: puzzle ") + std::to_string(i + 1) + " is not " + id);
      }
      // Each entry lists s, x and y in that order. The values are compared exactly, which works
      // because the same decimal text gives the same double in the source and in the file.
      const std::map<std::string, std::array<double, 3>> anim = {{"05", {1, 0, -10}},
                                                                 {"10", {1, -6, -6}},
                                                                 {"15", {1, -4, 0}},
                                                                 {"23", {1, -4, 0}},
                                                                 {"25", {0.99, -25, -20}}};
      const auto& a = t.at("animations");
      if (a.size() != anim.size()) fail("ThemeConfig: animations table has extra entries");
      for (const auto& [id, v] : anim) {
        if (!a.contains(id) || a[id].at("s").get<double>() != v[0] ||
            a[id].at("x").get<double>() != v[1] || a[id].at("y").get<double>() != v[2]) {
          fail("ThemeConfig: animation entry " + id + " is wrong");
        }
      }
      const auto& slides = t.at("shadow_slides");
      if (slides.size() != 8) fail("ThemeConfig: not 8 shadow slides");
      for (int s = 1; s <= 8; ++s) {
        const std::string key = "slide" + std::to_string(s);
        if (!slides.contains(key)) {
          fail("ThemeConfig: no " + key);
          continue;
        }
        const auto& sl = slides[key];
        // Slide 3 has four figures and the others three. The Background entry adds one, so the
        // object must hold 5 or 4 members.
        const size_t figures = s == 3 ? 4 : 3;
        if (sl.size() != figures + 1)
          fail("ThemeConfig: " + key + " has " + std::to_string(sl.size() - 1) + " figures");
        const auto& bg = sl.at("Background");
        // Coordinates and sizes are stored as text while the layer is a number, so a numeric 0 for
        // x would fail this test.
        if (bg.at("name") != "Background.jpg" || bg.at("x") != "0" || bg.at("y") != "0" ||
            bg.at("w") != "1104" || bg.at("h") != "768" || bg.at("layer") != 0) {
          fail("ThemeConfig: " + key + " Background is wrong");
        }
        for (size_t f = 1; f <= figures; ++f) {
          const std::string fk = "d" + std::to_string(f);
          if (!sl.contains(fk) || sl[fk].at("name") != fk + ".png" || sl[fk].at("layer") != 1)
            fail("ThemeConfig: " + key + " figure " + fk + " is wrong");
        }
      }
      const auto& d1 = slides.at("slide1").at("d1");
      if (d1.at("x") != "657" || d1.at("y") != "358" || d1.at("w") != "331" || d1.at("h") != "306")
        fail("ThemeConfig: slide1 d1 is not at 657, 358, 331 x 306");
      // Rows stand in the order the configuration lists them, which is not the order of the
      // numbers in their names. Each row is compared by position.
      const char* jig[8][3] = {{"j1", "111", "116"}, {"j2", "40", "194"}, {"j6", "577", "150"},
                               {"j5", "65", "178"},  {"j3", "88", "96"},  {"j4", "420", "120"},
                               {"j7", "609", "155"}, {"j8", "38", "151"}};
      const auto& jl = t.at("jigsaw");
      if (jl.size() != 8) fail("ThemeConfig: not 8 jigsaw pictures");
      for (size_t i = 0; i < std::min<size_t>(8, jl.size()); ++i) {
        if (jl[i].at("name") != jig[i][0] || jl[i].at("x") != jig[i][1] ||
            jl[i].at("y") != jig[i][2]) {
          fail("ThemeConfig: jigsaw picture " + std::to_string(i + 1) + " is wrong");
        }
      }
      const auto& balloons = t.at("baloons");
      if (balloons.size() != 6) fail("ThemeConfig: not 6 balloons");
      for (const auto& b : balloons) exists(b.get<std::string>());
      if (t.at("baloon_width").get<double>() != 85 || t.at("baloon_height").get<double>() != 112.5)
        fail("ThemeConfig: balloon size is not 85 x 112.5");
    } catch (const std::exception& e) {
      fail(std::string("ThemeConfig: malformed (") + e.what() + ")");
    }
  }

  // Returns the key and value pairs of a property list in file order. A missing or unparsable file
  // is reported here and gives an empty list.
  std::vector<std::pair<std::string, std::string>> plist(const std::string& rel) {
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
    // Children of the dictionary alternate between key and value, so "01" followed by "Lion" makes
    // one pair. Element names are not examined. The parser's default options drop comments and
    // blank text, which would otherwise upset the alternation.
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

  // Takes the language names from languages.plist and uses each as a folder name. If that list
  // cannot be read, the count is reported as 0 and no language folder is visited.
  void speech_check() {
    const auto list = plist(std::string(kSpeechRoot) + "/languages.plist");
    if (list.size() != 31)
      fail("languages.plist: " + std::to_string(list.size()) + " languages, expected 31");
    const auto keys = word_keys();
    for (const auto& [name, native] : list) {
      if (native.empty()) fail("languages.plist: " + name + " has no native name");
      const std::string folder = std::string(kSpeechRoot) + "/" + name;
      const auto words = plist(folder + "/data.plist");
      std::vector<std::string> got;
      for (const auto& [k, v] : words) {
        got.push_back(k);
        if (v.empty()) fail(folder + "/data.plist: no word for " + k);
        mp3(folder + "/" + k + ".mp3");
      }
      // The vectors are compared whole, so a missing, repeated, additional or misplaced key is
      // noticed.
      if (got != keys) fail(folder + "/data.plist: keys are not 01..30 and j1..j8 in order");
      const auto cheer = plist(folder + "/cheer/data.plist");
      if (cheer.empty()) fail(folder + ": no cheers");
      for (const auto& [k, v] : cheer) mp3(folder + "/cheer/" + k + ".mp3");
    }
  }

 private:
  fs::path root_;
};

}  // namespace

bool png_size(const std::string& b, int* w, int* h) {
  static const char sig[] = "\x89PNG\r\n\x1a\n";
  // The size fields end at byte 24: 8 bytes of signature, 4 of length, 4 for the IHDR type, then
  // width at 16 and height at 20.
  if (b.size() < 24 || b.compare(0, 8, std::string(sig, 8)) != 0 || b.compare(12, 4, "IHDR") != 0)
    return false;
  *w = static_cast<int>(be32(b, 16));
  *h = static_cast<int>(be32(b, 20));
  return true;
}

// Starts after the 8-byte signature without testing it. Each chunk adds 12 bytes around its data
// for length, type and checksum, so an IHDR with 13 data bytes runs from 8 to 33.
std::vector<std::string> png_chunks(const std::string& b) {
  std::vector<std::string> out;
  size_t at = 8;
  while (at + 12 <= b.size()) {
    const uint32_t len = be32(b, at);
    out.push_back(b.substr(at + 4, 4));
    at += 12 + len;
  }
  return out;
}

std::vector<std::string> validate_theme(const std::string& root) {
  Checker c(root);
  std::error_code ec;
  // Returns early so that a wrong root gives one clear line and not a "missing" line for each
  // file.
  if (!fs::is_directory(root, ec)) return {"no resource folder at " + root};
  for (const auto& im : shell_images()) {
    c.image(im.path, im.width, im.height);
    if (im.hd) c.image(hd_path(im.path), im.width * 2, im.height * 2);
  }
  for (const SheetSpec* s : all_sheets()) c.sheet(*s);
  c.thumbnails_rules();
  c.puzzles_check();
  c.layout_field_order();
  c.theme_config_check();
  std::set<std::string> paths;
  for (const auto& s : startup_sounds()) {
    c.mp3(s.path);
    // The insert reports false when the path is already in the set, which reveals two keys
    // pointing at the same sound file.
    if (!paths.insert(s.path).second) c.fail("two effect keys share " + s.path);
  }
  if (startup_sounds().size() != 17) c.fail("not 17 start-up effects");
  for (const auto& s : picture_clips()) c.mp3(s.path);
  c.mp3(kMusicPath);
  c.speech_check();
  for (const auto& f : fonts()) c.exists(f.path);
  c.exists(kPrivacyPath);
  // The racing folder has its own checker, whose messages are added to the same list after the
  // others.
  for (auto& p : validate_racing(root)) c.fail(p);
  return c.problems;
}

}  // namespace themegen
