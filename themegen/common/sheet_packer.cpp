/*
 * Packs the frames of a sprite sheet into its content area and writes the image and JSON
 * descriptor at single and double size. pack_sheet returns the frames in descriptor order;
 * write_sheet paints that list and hands it to sheet_descriptor, which numbers frames by their
 * place in it. sequence_data finds its numbers by sorting the sheet's own frames, so both routes
 * must keep using frame_name_less or sequences would point at the wrong frames.
 */
#include "themegen/common/sheet_packer.h"

#include <algorithm>
#include <stdexcept>

#include "themegen/common/canvas.h"

namespace themegen {

// The suffix takes part in the comparison, so a name does not simply precede a longer one that
// starts with it: for "leaf" and "leaf-001" the '.' (0x2E) meets the '-' (0x2D), and "leaf-001"
// comes first. Bytes compare as unsigned, since char may be signed.
bool frame_name_less(const std::string& a, const std::string& b) {
  const std::string fa = a + ".png", fb = b + ".png";
  return std::lexicographical_compare(
      fa.begin(), fa.end(), fb.begin(), fb.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

std::vector<FrameSpec> sorted_frames(std::vector<FrameSpec> frames) {
  std::stable_sort(frames.begin(), frames.end(), [](const FrameSpec& a, const FrameSpec& b) {
    return frame_name_less(a.name, b.name);
  });
  return frames;
}

namespace {

struct Rect {
  int x, y, w, h;
};

bool contains(const Rect& a, const Rect& b) {
  return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// Strict comparisons let rectangles share an edge: one at x 0 with width 10 does not overlap one
// at x 10.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The maximal-rectangles method: keep every maximal free rectangle, put each
// frame where it leaves the shortest side over, split what it covers.
class MaxRects {
 public:
  MaxRects(int w, int h) { free_.push_back({0, 0, w, h}); }

  // Replaces a free rectangle that `used` overlaps by up to four strips (left, right, above,
  // below), which keep its full height or width and so may overlap each other. With 100x100 free
  // and 30x20 used at its corner, 70x100 at (30,0) and 100x80 at (0,20) remain.
  void occupy(const Rect& used) {
    std::vector<Rect> next;
    for (const Rect& f : free_) {
      if (!overlaps(f, used)) {
        next.push_back(f);
        continue;
      }
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w)
        next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h)
        next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    free_.clear();
    for (size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      for (size_t j = 0; j < next.size() && !inside; ++j) {
        // Drops a strip that lies within another. Equal strips contain each other, so the last
        // condition spares the earlier one; without it both would go and free space would be lost.
        if (i != j && contains(next[j], next[i]) && !(contains(next[i], next[j]) && j > i)) {
          inside = true;
        }
      }
      if (!inside) free_.push_back(next[i]);
    }
  }

  // Occupies the chosen spot at once, so a later call cannot hand it out again. When nothing fits,
  // `out` and the free list stay as they were.
  bool place(int w, int h, Rect* out) {
    long best_short = -1, best_long = -1;
    for (const Rect& f : free_) {
      if (f.w < w || f.h < h) continue;
      const long s = std::min(f.w - w, f.h - h), l = std::max(f.w - w, f.h - h);
      // Leftovers are never negative, so the tie tests cannot match the starting -1, and `out` is
      // not read before a first candidate has filled it. Full ties go to the topmost, then
      // leftmost spot.
      const bool better =
          best_short < 0 || s < best_short || (s == best_short && l < best_long) ||
          (s == best_short && l == best_long && (f.y < out->y || (f.y == out->y && f.x < out->x)));
      if (better) {
        best_short = s;
        best_long = l;
        *out = {f.x, f.y, w, h};
      }
    }
    if (best_short < 0) return false;
    occupy(*out);
    return true;
  }

 private:
  std::vector<Rect> free_;
};

}  // namespace

// With padding 2 and a content width of 100 the bin is 102 wide: two frames 49 wide take 51 each,
// and the second, at x 51, ends exactly at 100.
std::vector<PlacedFrame> pack_sheet(const SheetSpec& sheet, int padding) {
  // Every frame takes its size plus the padding; the sheet grows by the same
  // amount so that frames may touch its right and bottom edges.
  MaxRects bins(sheet.content_width + padding, sheet.content_height + padding);
  std::vector<PlacedFrame> placed;
  const Rect whole{0, 0, sheet.content_width, sheet.content_height};
  // Fixed frames claim their places before the others are packed around them. They are checked at
  // their bare size, so two of them may touch.
  for (const FrameSpec& f : sheet.frames) {
    if (!f.fixed_at) continue;
    const Rect at{f.fixed_at->first, f.fixed_at->second, f.width, f.height};
    if (!contains(whole, at))
      throw std::runtime_error("sheet " + sheet.name + ": fixed frame " + f.name +
                               " leaves the sheet");
    for (const PlacedFrame& p : placed) {
      if (overlaps(at, {p.x, p.y, p.spec.width, p.spec.height}))
        throw std::runtime_error("sheet " + sheet.name + ": fixed frames " + p.spec.name + " and " +
                                 f.name + " overlap");
    }
    bins.occupy({at.x, at.y, f.width + padding, f.height + padding});
    placed.push_back({f, at.x, at.y});
  }
  std::vector<FrameSpec> rest;
  for (const FrameSpec& f : sheet.frames) {
    if (!f.fixed_at) rest.push_back(f);
  }
  // Large frames go first, while there is still unbroken space. The long side counts before the
  // area, so 40x10 precedes 30x30; the name settles ties, so that distinct names give one layout
  // whatever their order in the sheet.
  std::stable_sort(rest.begin(), rest.end(), [](const FrameSpec& a, const FrameSpec& b) {
    const int ma = std::max(a.width, a.height), mb = std::max(b.width, b.height);
    if (ma != mb) return ma > mb;
    if (a.width * a.height != b.width * b.height) return a.width * a.height > b.width * b.height;
    return frame_name_less(a.name, b.name);
  });
  for (const FrameSpec& f : rest) {
    Rect r{0, 0, 0, 0};
    if (!bins.place(f.width + padding, f.height + padding, &r)) {
      throw std::runtime_error("sheet " + sheet.name + ": no room for frame " + f.name);
    }
    placed.push_back({f, r.x, r.y});
  }
  std::stable_sort(placed.begin(), placed.end(), [](const PlacedFrame& a, const PlacedFrame& b) {
    return frame_name_less(a.spec.name, b.spec.name);
  });
  return placed;
}

// `frames` has to be in pack_sheet's order, or frameIndex would disagree with the numbers in
// sequenceData.
nlohmann::ordered_json sheet_descriptor(const SheetSpec& sheet,
                                        const std::vector<PlacedFrame>& frames, int factor) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  nlohmann::ordered_json index = nlohmann::ordered_json::object();
  int n = 0;
  for (const PlacedFrame& p : frames) {
    nlohmann::ordered_json f;
    f["name"] = p.spec.name;
    f["x"] = p.x * factor;
    f["y"] = p.y * factor;
    f["width"] = p.spec.width * factor;
    f["height"] = p.spec.height * factor;
    if (p.spec.trimmed) {
      f["sourceX"] = p.spec.source_x * factor;
      f["sourceY"] = p.spec.source_y * factor;
      f["sourceWidth"] = p.spec.source_width * factor;
      f["sourceHeight"] = p.spec.source_height * factor;
    }
    list.push_back(f);
    index[p.spec.name] = ++n;
  }
  nlohmann::ordered_json d;
  d["sheet"]["frames"] = list;
  d["sheet"]["sheetContentWidth"] = sheet.content_width * factor;
  d["sheet"]["sheetContentHeight"] = sheet.content_height * factor;
  d["frameIndex"] = index;
  if (factor == 1 && !sheet.sequences.empty()) d["sequenceData"] = sequence_data(sheet);
  return d;
}

nlohmann::ordered_json sequence_data(const SheetSpec& sheet) {
  // Sorting first makes the position plus one the frame's number: with frames "leaf" and
  // "leaf-001", "leaf" becomes 2.
  const auto order = sorted_frames(sheet.frames);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SequenceSpec& s : sheet.sequences) {
    nlohmann::ordered_json numbers = nlohmann::ordered_json::array();
    for (const std::string& name : s.frames) {
      const auto it = std::find_if(order.begin(), order.end(),
                                   [&](const FrameSpec& f) { return f.name == name; });
      if (it == order.end())
        throw std::runtime_error("sheet " + sheet.name + ": sequence " + s.name +
                                 " names no frame " + name);
      numbers.push_back(it - order.begin() + 1);
    }
    nlohmann::ordered_json seq;
    seq["name"] = s.name;
    seq["frames"] = numbers;
    if (s.time) seq["time"] = *s.time;
    if (s.loop_count) seq["loopCount"] = *s.loop_count;
    list.push_back(seq);
  }
  return list;
}

// `paint` draws with (0,0) as the frame's corner. A cairo clip can only shrink, so the restore is
// needed before another frame can be painted elsewhere.
void within_frame(cairo_t* cr, const PlacedFrame& f, const std::function<void()>& paint) {
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  cairo_rectangle(cr, 0, 0, f.spec.width, f.spec.height);
  cairo_clip(cr);
  paint();
  cairo_restore(cr);
}

void write_sheet(const fs::path& root, const SheetSpec& sheet,
                 const std::vector<PlacedFrame>& frames, const FramePainter& paint) {
  for (int factor : {1, 2}) {
    Canvas c(sheet.content_width * factor, sheet.content_height * factor, factor);
    for (const PlacedFrame& f : frames) paint(c.cr(), f);
    const std::string base = sheet.folder + "/" + sheet.name + (factor == 2 ? "-hd" : "");
    write_file(root, base + ".png", c.png());
    write_file(root, base + ".json", sheet_descriptor(sheet, frames, factor).dump(1) + "\n");
  }
}

}  // namespace themegen
