/*
 * Centres the boxes of a puzzle's pieces as one group, finds each piece a waiting place around the
 * picture, checks finished layouts and converts them to and from JSON. The record order ties these
 * steps together: Solution at index 0, Shadow at 1, then piece n at index n + 1. The waiting
 * places are chosen greedily, so each piece placed affects the choice for those after it. The
 * functions share only constants, and a layout read back from JSON has not been checked until
 * check_layout sees it.
 */
#include "themegen/common/puzzle_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace themegen {

namespace {

// The area two rectangles share, 0 when they only touch. Both sides are tested because two
// negative ones would multiply to a positive area. Example: 10 x 10 boxes at (0, 0) and (6, 8)
// share 4 x 2 = 8.
long overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
  const long w = std::min(ax + aw, bx + bw) - std::max(ax, bx);
  const long h = std::min(ay + ah, by + bh) - std::max(ay, by);
  return (w > 0 && h > 0) ? w * h : 0;
}

// Where the waiting places may go: inside the visible part of the design
// space on every screen shape and on both boards (the sides are cut a little
// on 4:3 screens, the bottom on wide ones, and the hard board, 30 canvas
// units higher, cuts up to 97 design units at the top), well away from the
// piece's own place and out of the back button's corner.
constexpr int kLeft = 24, kRight = 2024, kTop = 100, kBottom = 1390;
// Must stay at least kScatterMinDistance (322), or make_layout could pick places that check_layout
// rejects.
constexpr int kKeepAway = 340;
constexpr int kStep = 8;

}  // namespace

std::vector<LayoutEntry> make_layout(const std::vector<Box>& boxes, int* dx_out, int* dy_out) {
  if (boxes.empty()) throw std::invalid_argument("a puzzle needs pieces");
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const Box& b : boxes) {
    x0 = std::min(x0, b.x);
    y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.w);
    y1 = std::max(y1, b.y + b.h);
  }
  const int w = x1 - x0, h = y1 - y0;
  const int sol_x = (kDesignWidth - w) / 2, sol_y = (kDesignHeight - h) / 2;
  // The same shift goes back to the caller, which must draw the pieces with it so that the paint
  // lands in these boxes.
  const int dx = sol_x - x0, dy = sol_y - y0;
  if (dx_out) *dx_out = dx;
  if (dy_out) *dy_out = dy;

  std::vector<LayoutEntry> layout;
  layout.push_back({"Solution", {}, {}, sol_x, sol_y, w, h});
  layout.push_back({"Shadow", {}, {}, sol_x, sol_y, w, h});
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    // The shadow margin widens a box to the right and below only, so its top-left corner still
    // matches the artwork. The waiting place stays empty until the search below.
    layout.push_back(
        {std::to_string(i + 1), {}, {}, b.x + dx, b.y + dy, b.w + kShadowDx, b.h + kShadowDy});
  }

  // Scatter the pieces, biggest first, where they cover the picture and each
  // other least.
  std::vector<size_t> order;
  for (size_t i = 2; i < layout.size(); ++i) order.push_back(i);
  // Indices are sorted, not records, so the layout keeps its piece order. The stable sort leaves
  // pieces of equal area in number order, which makes the result repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return layout[a].w * layout[a].h > layout[b].w * layout[b].h;
  });
  std::vector<size_t> done;
  for (size_t i : order) {
    LayoutEntry& e = layout[i];
    long best = LONG_MAX;
    int bx = 0, by = 0;
    // The piece's right edge and its left edge each have a limit. Example: a width of 400 gives
    // min(1624, 1822) = 1624, a width of 100 gives min(1924, 1822) = 1822.
    const int max_x = std::min(kRight - e.w, kScatterMaxX);
    const int max_y = std::min(kBottom - e.h, kScatterMaxY);
    // The inner max keeps at least one row to try, even for a piece too tall for the range.
    for (int y = kTop; y <= std::max(kTop, max_y); y += kStep) {
      for (int x = kLeft; x <= std::max(kLeft, max_x); x += kStep) {
        // Being far enough away along one axis is enough.
        if (std::abs(x - e.x) < kKeepAway && std::abs(y - e.y) < kKeepAway) continue;
        // A piece extends right and down from (x, y), so it reaches into the corner only when its
        // top-left point lies there.
        if (x < kBackCornerRight && y < kBackCornerBottom) continue;
        long score = overlap(x, y, e.w, e.h, sol_x, sol_y, w, h);
        for (size_t j : done) {
          // Covering another waiting piece costs six times as much as covering the picture. Pieces
          // in `done` have their sx and sy set, so the dereference holds.
          score +=
              6 * overlap(x, y, e.w, e.h, *layout[j].sx, *layout[j].sy, layout[j].w, layout[j].h);
        }
        // A little pull towards the nearer side, so pieces sit at the edges.
        const int cx = x + e.w / 2;
        // Example: a centre at 424 is 400 from the left side and adds 100, as much as 100 square
        // units of covered picture, so overlap usually outweighs this pull.
        score += std::min(std::abs(cx - kLeft), std::abs(kRight - cx)) / 4;
        // On a tie the first place found stays: the topmost, then the leftmost.
        if (score < best) {
          best = score;
          bx = x;
          by = y;
        }
      }
    }
    if (best == LONG_MAX) throw std::runtime_error("no waiting place for piece " + e.name);
    e.sx = bx;
    e.sy = by;
    done.push_back(i);
  }
  return layout;
}

std::vector<std::string> check_layout(const std::vector<LayoutEntry>& layout, int pieces) {
  std::vector<std::string> errors;
  auto fail = [&](const std::string& s) { errors.push_back(s); };
  if (pieces < 4 || pieces > 7) fail("piece count " + std::to_string(pieces) + " is not 4 to 7");
  if (static_cast<int>(layout.size()) != pieces + 2) {
    fail("has " + std::to_string(layout.size()) + " records, expected " +
         std::to_string(pieces + 2));
    // The checks below index pieces + 2 records, so a wrong count has to end here.
    return errors;
  }
  if (layout[0].name != "Solution") fail("first record is not Solution");
  if (layout[1].name != "Shadow") fail("second record is not Shadow");
  for (int i = 0; i < pieces; ++i) {
    if (layout[i + 2].name != std::to_string(i + 1))
      fail("record " + std::to_string(i + 3) + " is not piece " + std::to_string(i + 1));
  }
  const LayoutEntry& s = layout[0];
  const LayoutEntry& sh = layout[1];
  if (s.sx || s.sy || sh.sx || sh.sy) fail("Solution and Shadow carry no waiting place");
  if (sh.x != s.x || sh.y != s.y || sh.w != s.w || sh.h != s.h)
    fail("Shadow does not lie exactly under Solution");
  const double cx = s.x + s.w / 2.0, cy = s.y + s.h / 2.0;
  // The tolerance allows for halving odd sizes in whole numbers: 499 + 1049 / 2 = 1023.5 passes.
  if (std::abs(cx - 1024) > 1.5 || std::abs(cy - 768) > 1.5) fail("Solution is not centred");
  if (s.w < kSolutionMinW || s.w > kSolutionMaxW)
    fail("Solution width " + std::to_string(s.w) + " out of range");
  if (s.h < kSolutionMinH || s.h > kSolutionMaxH)
    fail("Solution height " + std::to_string(s.h) + " out of range");
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (int i = 2; i < pieces + 2; ++i) {
    const LayoutEntry& p = layout[i];
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.w);
    y1 = std::max(y1, p.y + p.h);
    if (p.w <= 0 || p.h <= 0) fail("piece " + p.name + " has no size");
    if (!p.sx || !p.sy) {
      fail("piece " + p.name + " has no waiting place");
      // Skips the checks that dereference sx and sy; the piece's solved box has already been
      // counted in the union.
      continue;
    }
    if (*p.sx < kScatterMinX || *p.sx > kScatterMaxX || *p.sy < kScatterMinY ||
        *p.sy > kScatterMaxY) {
      fail("piece " + p.name + " waits outside the design space");
    }
    if (*p.sx + p.w > kScatterMaxRight || *p.sy + p.h > kScatterMaxBottom) {
      fail("piece " + p.name + " reaches beyond the design space while waiting");
    }
    if (std::abs(*p.sx - p.x) < kScatterMinDistance &&
        std::abs(*p.sy - p.y) < kScatterMinDistance) {
      fail("piece " + p.name + " waits too near its place");
    }
    if (*p.sx < kBackCornerRight && *p.sy < kBackCornerBottom)
      fail("piece " + p.name + " waits under the back button");
  }
  if (x0 != s.x || y0 != s.y) fail("the pieces do not start at the Solution's top-left corner");
  // Example from puzzle "10": the pieces reach 1196 + 357 = 1553 across, which is 499 + 1049 + 5,
  // and 620 + 519 = 1139 down, which is 403 + 730 + 6.
  if (x1 != s.x + s.w + kShadowDx || y1 != s.y + s.h + kShadowDy) {
    fail("the pieces do not end 5 right and 6 below the Solution's corner");
  }
  return errors;
}

// Numbers are written as strings, the form number() insists on. The ordered type keeps the keys as
// inserted, and records without a waiting place get no sx or sy key.
nlohmann::ordered_json layout_json(const std::vector<LayoutEntry>& layout) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  for (const LayoutEntry& e : layout) {
    nlohmann::ordered_json r;
    r["name"] = e.name;
    if (e.sx) r["sx"] = std::to_string(*e.sx);
    if (e.sy) r["sy"] = std::to_string(*e.sy);
    r["x"] = std::to_string(e.x);
    r["y"] = std::to_string(e.y);
    r["w"] = std::to_string(e.w);
    r["h"] = std::to_string(e.h);
    doc.push_back(r);
  }
  return doc;
}

namespace {
int number(const nlohmann::json& r, const char* key) {
  // Throws when the key is missing or its value is not a JSON string.
  const std::string& text = r.at(key).get_ref<const std::string&>();
  size_t used = 0;
  const double v = std::stod(text, &used);
  // Rejects trailing text such as "12px" and fractions such as "3.5"; "12.0" passes as 12.
  if (used != text.size() || v != std::floor(v))
    throw std::invalid_argument(std::string("bad number in ") + key);
  return static_cast<int>(v);
}
}  // namespace

// Only sx and sy may be absent; a missing name, position or size throws. Other keys are ignored.
std::vector<LayoutEntry> parse_layout(const nlohmann::json& doc) {
  std::vector<LayoutEntry> out;
  for (const auto& r : doc) {
    LayoutEntry e;
    e.name = r.at("name").get<std::string>();
    if (r.contains("sx")) e.sx = number(r, "sx");
    if (r.contains("sy")) e.sy = number(r, "sy");
    e.x = number(r, "x");
    e.y = number(r, "y");
    e.w = number(r, "w");
    e.h = number(r, "h");
    out.push_back(e);
  }
  return out;
}

}  // namespace themegen
