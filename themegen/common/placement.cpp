#include "themegen/common/placement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "themegen/common/puzzle_layout.h"

namespace themegen {

namespace {

struct Extents {
  double x0, y0, x1, y1;
};

// The painted area of a piece (or of the whole picture, piece 0), found on
// the pixels: clipped parts paint less than their paths cover.
Extents ink(const Subject& subject, int piece) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Part& p : subject.parts) {
    if (piece == 0 || p.piece == piece) p.draw(cr);
  }
  cairo_destroy(cr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  if (w <= 0 || h <= 0) {
    cairo_surface_destroy(rec);
    throw std::runtime_error("piece " + std::to_string(piece) + " draws nothing");
  }
  const int iw = static_cast<int>(std::ceil(w)) + 2, ih = static_cast<int>(std::ceil(h)) + 2;
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_A8, iw, ih);
  cairo_t* ic = cairo_create(img);
  cairo_set_source_surface(ic, rec, -std::floor(x) + 1, -std::floor(y) + 1);
  cairo_paint(ic);
  cairo_destroy(ic);
  cairo_surface_flush(img);
  const unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  int x0 = iw, y0 = ih, x1 = -1, y1 = -1;
  for (int j = 0; j < ih; ++j) {
    for (int i = 0; i < iw; ++i) {
      if (data[j * stride + i] > 8) {
        x0 = std::min(x0, i);
        x1 = std::max(x1, i);
        y0 = std::min(y0, j);
        y1 = std::max(y1, j);
      }
    }
  }
  cairo_surface_destroy(img);
  cairo_surface_destroy(rec);
  if (x1 < 0) throw std::runtime_error("piece " + std::to_string(piece) + " draws nothing");
  const double ox = std::floor(x) - 1, oy = std::floor(y) - 1;
  return {ox + x0 - 1, oy + y0 - 1, ox + x1 + 2, oy + y1 + 2};
}

// A very tall or very wide picture is scaled to the largest size allowed
// and its outer pieces get some empty room, so the box still has the size
// the boards expect.
double fit_scale(const Extents& all) {
  const double w = all.x1 - all.x0, h = all.y1 - all.y0;
  double k = std::min(1000.0 / w, 880.0 / h);
  if (w * k < kSolutionMinW + 2) k = std::min((kSolutionMinW + 2) / w, (kSolutionMaxH - 4) / h);
  if (h * k < kSolutionMinH + 2) k = std::min((kSolutionMinH + 2) / h, (kSolutionMaxW - 4) / w);
  return k;
}

// Widens (or heightens) the outermost boxes evenly until the union reaches `min`.
void pad_boxes(std::vector<Box>& boxes, int min, bool across) {
  auto lo = [&](const Box& b) { return across ? b.x : b.y; };
  auto hi = [&](const Box& b) { return across ? b.x + b.w : b.y + b.h; };
  int l = lo(boxes[0]), r = hi(boxes[0]);
  for (const Box& b : boxes) {
    l = std::min(l, lo(b));
    r = std::max(r, hi(b));
  }
  if (r - l >= min) return;
  const int grow = min - (r - l), before = grow / 2, after = grow - before;
  for (Box& b : boxes) {
    int& pos = across ? b.x : b.y;
    int& size = across ? b.w : b.h;
    if (lo(b) == l) {
      pos -= before;
      size += before;
    }
    if (hi(b) == r) size += after;
  }
}

// A piece's painted pixels in design units (before centring), one sample
// every kMaskStep units over its box.
constexpr int kMaskStep = 4;
struct Mask {
  Box box;
  int cols = 0, rows = 0;
  std::vector<unsigned char> on;
  bool at(double x, double y) const {
    const int i = static_cast<int>(std::floor((x - box.x) / kMaskStep));
    const int j = static_cast<int>(std::floor((y - box.y) / kMaskStep));
    return i >= 0 && j >= 0 && i < cols && j < rows && on[j * cols + i];
  }
};

Mask piece_mask(const Subject& subject, int piece, double k, const Box& box) {
  Mask m;
  m.box = box;
  m.cols = (box.w + kMaskStep - 1) / kMaskStep;
  m.rows = (box.h + kMaskStep - 1) / kMaskStep;
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_A8, m.cols, m.rows);
  cairo_t* cr = cairo_create(img);
  cairo_scale(cr, 1.0 / kMaskStep, 1.0 / kMaskStep);
  cairo_translate(cr, -box.x, -box.y);
  cairo_scale(cr, k, k);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Part& p : subject.parts) {
    if (p.piece == piece) p.draw(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(img);
  const unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  m.on.resize(static_cast<size_t>(m.cols) * m.rows);
  for (int j = 0; j < m.rows; ++j)
    for (int i = 0; i < m.cols; ++i) m.on[j * m.cols + i] = data[j * stride + i] > 128;
  cairo_surface_destroy(img);
  return m;
}

double stray_share(const Mask& m, double cx, double cy) {
  return half_copy_stray(
      m.cols, m.rows, [&](int i, int j) { return m.on[j * m.cols + i] != 0; },
      (cx - m.box.x) / kMaskStep - 0.5, (cy - m.box.y) / kMaskStep - 0.5);
}

// The hard board draws a piece's silhouette from its image at its own size
// and at double size, both centred: where the piece is not star-shaped about
// its box's centre (a curled tail, a bent neck) the small copy pokes out of
// it. Widening the box with empty room moves its centre; each piece gets the
// box, within the union of all boxes and at most twice its size each way,
// whose centre leaves the least of the copy outside, a little growth costing.
void centre_for_hard_board(const Subject& subject, double k, std::vector<Box>& boxes) {
  int ux0 = boxes[0].x, uy0 = boxes[0].y, ux1 = ux0 + boxes[0].w, uy1 = uy0 + boxes[0].h;
  for (const Box& b : boxes) {
    ux0 = std::min(ux0, b.x);
    uy0 = std::min(uy0, b.y);
    ux1 = std::max(ux1, b.x + b.w);
    uy1 = std::max(uy1, b.y + b.h);
  }
  constexpr double kGrowthCost = 0.04, kWorthIt = 0.01;
  constexpr int kGrid = 8;
  for (size_t i = 0; i < boxes.size(); ++i) {
    Box& b = boxes[i];
    const Mask m = piece_mask(subject, static_cast<int>(i) + 1, k, b);
    const double here = stray_share(m, b.x + b.w / 2.0, b.y + b.h / 2.0);
    if (here < kWorthIt) continue;
    // The box for a centre: widened on one side only, as little as it takes.
    auto span = [](int lo, int size, int c2, int ulo, int uhi, int* nlo, int* nsize) {
      const int hi = lo + size;
      int l = lo, h = hi;
      if (c2 < lo + hi) l = c2 - hi;  // twice the centre, so no rounding
      if (c2 > lo + hi) h = c2 - lo;
      *nlo = l;
      *nsize = h - l;
      return l >= ulo && h <= uhi && h - l <= 2 * size;
    };
    double best = here;
    Box chosen = b;
    for (int cy2 = 2 * b.y; cy2 <= 2 * (b.y + b.h); cy2 += 2 * kGrid) {
      Box c = b;
      if (!span(b.y, b.h, cy2, uy0, uy1, &c.y, &c.h)) continue;
      for (int cx2 = 2 * b.x; cx2 <= 2 * (b.x + b.w); cx2 += 2 * kGrid) {
        if (!span(b.x, b.w, cx2, ux0, ux1, &c.x, &c.w)) continue;
        const double growth = static_cast<double>(c.w) * c.h / (static_cast<double>(b.w) * b.h) - 1;
        const double cost = stray_share(m, cx2 / 2.0, cy2 / 2.0) + kGrowthCost * growth;
        if (cost < best - 1e-9) {
          best = cost;
          chosen = c;
        }
      }
    }
    if (here - best >= kWorthIt) b = chosen;
  }
}

}  // namespace

double half_copy_stray(int cols, int rows, const std::function<bool(int, int)>& on, double cx,
                       double cy) {
  long area = 0, stray = 0;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      if (!on(i, j)) continue;
      ++area;
      const int mi = static_cast<int>(std::lround((i + cx) / 2)),
                mj = static_cast<int>(std::lround((j + cy) / 2));
      if (mi < 0 || mj < 0 || mi >= cols || mj >= rows || !on(mi, mj)) ++stray;
    }
  }
  return area ? static_cast<double>(stray) / area : 0;
}

SubjectPlacement place_subject(const PuzzleSpec& spec, const Subject& subject) {
  SubjectPlacement at;
  for (const Part& p : subject.parts) {
    if (p.piece < 1 || p.piece > spec.pieces) {
      throw std::runtime_error(spec.id + ": part of piece " + std::to_string(p.piece) +
                               " out of range");
    }
  }
  if (subject.exact_frame) {
    if (spec.fixed_layout.empty())
      throw std::runtime_error(spec.id + ": exact picture without a fixed layout");
    at.layout = spec.fixed_layout;
    at.scale = 1;
    at.dx = at.layout[0].x;
    at.dy = at.layout[0].y;
    // Every piece's ink must lie inside its fixed box.
    for (int i = 1; i <= spec.pieces; ++i) {
      const Extents e = ink(subject, i);
      const LayoutEntry& b = at.layout[i + 1];
      if (e.x0 + at.dx < b.x - 1 || e.y0 + at.dy < b.y - 1 || e.x1 + at.dx > b.x + b.w + 1 ||
          e.y1 + at.dy > b.y + b.h + 1) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "ink %.0f,%.0f-%.0f,%.0f outside box %d,%d-%d,%d",
                      e.x0 + at.dx, e.y0 + at.dy, e.x1 + at.dx, e.y1 + at.dy, b.x, b.y, b.x + b.w,
                      b.y + b.h);
        throw std::runtime_error(spec.id + ": piece " + std::to_string(i) +
                                 " overflows its fixed box: " + buf);
      }
    }
    return at;
  }
  const double k = fit_scale(ink(subject, 0));
  std::vector<Box> boxes;
  for (int i = 1; i <= spec.pieces; ++i) {
    const Extents e = ink(subject, i);
    const int x0 = static_cast<int>(std::floor(e.x0 * k)),
              y0 = static_cast<int>(std::floor(e.y0 * k));
    const int x1 = static_cast<int>(std::ceil(e.x1 * k)),
              y1 = static_cast<int>(std::ceil(e.y1 * k));
    boxes.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  pad_boxes(boxes, kSolutionMinW + 2, true);
  pad_boxes(boxes, kSolutionMinH + 2, false);
  centre_for_hard_board(subject, k, boxes);
  int dx = 0, dy = 0;
  at.layout = make_layout(boxes, &dx, &dy);
  at.scale = k;
  at.dx = dx;
  at.dy = dy;
  return at;
}

void draw_parts(cairo_t* cr, const Subject& subject, const SubjectPlacement& at, int piece) {
  cairo_save(cr);
  cairo_translate(cr, at.dx, at.dy);
  cairo_scale(cr, at.scale, at.scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Part& p : subject.parts) {
    if (piece == 0 || p.piece == piece) p.draw(cr);
  }
  cairo_restore(cr);
}

void draw_puzzle_picture(cairo_t* cr, const PuzzleSpec& spec, double x, double y, double w,
                         double h) {
  const Subject subject = make_subject(spec.subject);
  const SubjectPlacement at = place_subject(spec, subject);
  const LayoutEntry& sol = at.layout[0];
  const double k = std::min(w / sol.w, h / sol.h);
  cairo_save(cr);
  cairo_translate(cr, x + (w - sol.w * k) / 2, y + (h - sol.h * k) / 2);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -sol.x, -sol.y);
  draw_parts(cr, subject, at, 0);
  cairo_restore(cr);
}

}  // namespace themegen
