// The puzzles' rules on a generated tree.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "themegen/common/puzzle_layout.h"
#include "themegen/puzzles/puzzles.h"

namespace themegen {

namespace {

void check_thumbnails(Checker& c) {
  // The thumbnail frames' own rules: numbered by their names, their sizes
  // within the range the chooser lays out, the wide ones only where known.
  const SheetSpec& s = thumbnails_sheet();
  // The starting values lie outside the expected range, so the first frame replaces them. An empty
  // frame list leaves them as they are and fails the span check below.
  int min_w = 1000, max_w = 0, min_h = 1000, max_h = 0, trimmed = 0;
  for (const auto& f : s.frames) {
    min_w = std::min(min_w, f.width);
    max_w = std::max(max_w, f.width);
    min_h = std::min(min_h, f.height);
    max_h = std::max(max_h, f.height);
    if (f.trimmed) {
      ++trimmed;
      // A frame may carry source fields only if they describe no trimming at all: offset zero and
      // source size equal to its own.
      if (f.source_x || f.source_y || f.source_width != f.width || f.source_height != f.height) {
        c.fail("mainmenu: frame " + f.name + " carries a trimming offset");
      }
    }
    if (f.width > 118 && f.name != "16" && f.name != "28")
      c.fail("mainmenu: frame " + f.name + " is wider than 118");
  }
  // The extremes must be met exactly, so shrinking the largest frame fails just as enlarging it
  // does.
  if (min_w != 71 || max_w != 124 || min_h != 61 || max_h != 111)
    c.fail("mainmenu: frame sizes do not span 71-124 x 61-111");
  if (trimmed != 23)
    c.fail("mainmenu: " + std::to_string(trimmed) + " frames carry source fields, expected 23");
  if (s.frames.size() != 30) c.fail("mainmenu: not 30 frames");
  nlohmann::json d;
  if (c.json(s.folder + "/mainmenu.json", &d)) {
    for (int i = 1; i <= 30; ++i) {
      char id[8];
      std::snprintf(id, sizeof id, "%02d", i);
      // Names are padded to two digits, "01" to "30". A name missing from the index reads as 0,
      // which matches no number and so fails.
      if (d["frameIndex"].value(id, 0) != i)
        c.fail(std::string("mainmenu: frame ") + id + " is not number " + std::to_string(i));
    }
    const auto& f1 = d["sheet"]["frames"][0];
    if (f1.value("x", 0) != 450 || f1.value("y", 0) != 91 || f1.value("width", 0) != 112 ||
        f1.value("height", 0) != 82) {
      c.fail("mainmenu: frame 01 is not the rectangle at (450, 91), 112 by 82");
    }
  }
}

// On the hard board a piece's silhouette is its image at double its own size
// over the same image at its own size, both centred: the small copy must stay
// (nearly) inside the piece.
void check_hard_piece(Checker& c, const std::string& base) {
  const std::string rel = base + "-hd.png";
  std::error_code ec;
  // A missing file is passed over here; the caller has already asked c.image for the same name.
  if (!fs::exists(c.root() / rel, ec)) return;
  cairo_surface_t* img = cairo_image_surface_create_from_png((c.root() / rel).c_str());
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* d = cairo_image_surface_get_data(img);
    // Every second pixel: premultiplied ARGB, alpha in the high byte.
    const int cols = w / 2, rows = h / 2;
    // Maps a cell of the half-size grid to pixel (2i, 2j) and counts it as filled when it is more
    // than half opaque. Rows are stepped by the stride, which may be longer than the pixels need.
    auto on = [&](int i, int j) {
      uint32_t px;
      std::memcpy(&px, d + (2 * j) * stride + (2 * i) * 4, 4);
      return (px >> 24) > 128;
    };
    // The centre is given in cell indices: 100 columns run from 0 to 99, so their middle is 49.5.
    const double stray = half_copy_stray(cols, rows, on, cols / 2.0 - 0.5, rows / 2.0 - 0.5);
    if (stray > kMaxStray) {
      char share[32];
      std::snprintf(share, sizeof share, "%.0f %%", stray * 100);
      c.fail(rel + ": on the hard board its half-size copy shows " + share + " outside it");
    }
  }
  // Stands outside the status test because cairo returns a surface object even when loading fails.
  cairo_surface_destroy(img);
}

void check_layouts_and_pieces(Checker& c) {
  int total = 0;
  for (const auto& p : puzzles()) {
    const std::string folder = puzzle_folder(p.id);
    nlohmann::json doc;
    // A puzzle skipped here adds nothing to the total, so the piece count at the end is short as
    // well.
    if (!c.json(folder + "/" + p.id + ".json", &doc)) continue;
    std::vector<LayoutEntry> layout;
    try {
      layout = parse_layout(doc);
    } catch (const std::exception& e) {
      c.fail(folder + ": layout unreadable (" + e.what() + ")");
      continue;
    }
    for (const auto& e : check_layout(layout, p.pieces)) c.fail("puzzle " + p.id + ": " + e);
    // Leaves out the two whole-picture records that come before the pieces.
    total += static_cast<int>(layout.size()) - 2;
    if (!p.fixed_layout.empty()) {
      // Comparing the sizes first keeps the index within both lists, and the loop stops at the
      // first difference.
      bool same = p.fixed_layout.size() == layout.size();
      for (size_t i = 0; same && i < layout.size(); ++i) {
        const auto& a = layout[i];
        const auto& b = p.fixed_layout[i];
        same = a.name == b.name && a.sx == b.sx && a.sy == b.sy && a.x == b.x && a.y == b.y &&
               a.w == b.w && a.h == b.h;
      }
      if (!same) c.fail("puzzle " + p.id + ": layout differs from its fixed layout");
    }
    for (const auto& e : layout) {
      // The plain image is half the "-hd" one, rounded up: a width of 125 gives 63.
      c.image(folder + "/" + e.name + ".png", (e.w + 1) / 2, (e.h + 1) / 2);
      c.image(folder + "/" + e.name + "-hd.png", e.w, e.h);
    }
    for (size_t i = 2; i < layout.size(); ++i) check_hard_piece(c, folder + "/" + layout[i].name);
  }
  if (total != 170) c.fail("puzzles hold " + std::to_string(total) + " pieces, expected 170");
}

// The layout files keep their records' fields in order, as decimal text.
void check_field_order(Checker& c) {
  for (const auto& p : puzzles()) {
    const std::string rel = puzzle_folder(p.id) + "/" + p.id + ".json";
    std::error_code ec;
    if (!fs::exists(c.root() / rel, ec)) continue;
    c.guard(rel, [&] {
      // Needs the ordered type: the default nlohmann::json sorts its keys by name, which would
      // hide the file's own order.
      const auto doc = nlohmann::ordered_json::parse(c.bytes(rel));
      for (const auto& r : doc) {
        std::vector<std::string> keys;
        for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
        const std::vector<std::string> piece = {"name", "sx", "sy", "x", "y", "w", "h"};
        const std::vector<std::string> whole = {"name", "x", "y", "w", "h"};
        // Two shapes are accepted: the full one for pieces, and one without sx and sy for the
        // whole-picture records.
        if (keys != piece && keys != whole)
          c.fail(rel + ": record fields are not in the order name, sx, sy, x, y, w, h");
        for (const auto& k : keys) {
          if (k != "name" && !r[k].is_string()) c.fail(rel + ": " + k + " is not decimal text");
        }
      }
    });
  }
}

// The puzzle list and the animations table of the theme configuration.
void check_config(Checker& c) {
  c.theme_config([&](const nlohmann::json& conf) {
    const auto& t = conf.at("themeConf");
    const auto& ids = t.at("puzzles");
    if (ids.size() != 30) c.fail("ThemeConfig: not 30 puzzles");
    for (size_t i = 0; i < ids.size(); ++i) {
      // Turns the index into a one-based, two-digit name: 0 gives "01", 8 gives "09" and 9 gives
      // "10".
      const std::string id = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
      if (ids[i] != id)
        c.fail(std::string("ThemeConfig: puzzle ") + std::to_string(i + 1) + " is not " + id);
    }
    const std::map<std::string, std::array<double, 3>> anim = {{"05", {1, 0, -10}},
                                                               {"10", {1, -6, -6}},
                                                               {"15", {1, -4, 0}},
                                                               {"23", {1, -4, 0}},
                                                               {"25", {0.99, -25, -20}}};
    const auto& a = t.at("animations");
    // Equal sizes, together with the search for each expected id below, mean the table holds
    // exactly these entries.
    if (a.size() != anim.size()) c.fail("ThemeConfig: animations table has extra entries");
    for (const auto& [id, v] : anim) {
      // The contains test must come first, since operator[] on a const JSON object requires the
      // key to exist. Values are compared exactly, so even a small rounding of 0.99 counts as
      // wrong.
      if (!a.contains(id) || a[id].at("s").get<double>() != v[0] ||
          a[id].at("x").get<double>() != v[1] || a[id].at("y").get<double>() != v[2]) {
        c.fail("ThemeConfig: animation entry " + id + " is wrong");
      }
    }
  });
}

}  // namespace

void check_puzzles(Checker& c) {
  check_thumbnails(c);
  check_layouts_and_pieces(c);
  check_field_order(c);
  check_config(c);
}

}  // namespace themegen
