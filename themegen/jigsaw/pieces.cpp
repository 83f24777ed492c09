#include "themegen/jigsaw/pieces.h"

#include <cmath>

#include "themegen/common/canvas.h"

namespace themegen {

namespace {

// One edge from (x0, y0) to (x1, y1), with the outward normal (nx, ny) and
// the edge's value. The knob's profile, in units of the tab size, is
// symmetric about the edge's middle, so walking the edge either way draws
// the same curve.
void edge(cairo_t* cr, double x0, double y0, double x1, double y1, double nx, double ny, int value,
          double tab) {
  if (value == 0) {
    cairo_line_to(cr, x1, y1);
    return;
  }
  const double len = std::hypot(x1 - x0, y1 - y0);
  const double tx = (x1 - x0) / len, ty = (y1 - y0) / len;
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  const double out = value > 0 ? 1 : -1;
  // (u, v): u along the edge from its middle, v outwards; both in tab sizes.
  auto P = [&](double u, double v) {
    return std::pair<double, double>{mx + tx * u * tab + nx * v * tab * out,
                                     my + ty * u * tab + ny * v * tab * out};
  };
  auto line = [&](double u, double v) {
    auto [x, y] = P(u, v);
    cairo_line_to(cr, x, y);
  };
  auto curve = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
    auto [ax, ay] = P(u1, v1);
    auto [bx, by] = P(u2, v2);
    auto [cx, cy] = P(u3, v3);
    cairo_curve_to(cr, ax, ay, bx, by, cx, cy);
  };
  // A round head on a narrow neck: the head's radius 0.235, its top 0.48 out.
  // The neck meets the head where the head's circle is b from the middle,
  // and arrives along the circle's tangent there, so the outline is smooth.
  constexpr double a = 0.5, b = 0.14, r = 0.235, top = 0.48, hc = top - r, reach = 0.09;
  const double rise = std::sqrt(r * r - b * b);
  const double neck = hc - rise;
  const double tu = rise / r, tv = b / r;  // the tangent's size along u and v at the neck
  line(-a, 0);
  curve(-0.26, 0, -b + reach * tu, neck - reach * tv, -b, neck);
  // The head: from the left neck point round the top to the right one, more
  // than half a circle, in four Bezier pieces (angles in (u, v), v up).
  const double start = std::atan2(-rise, -b), end = std::atan2(-rise, b);
  const double span = (end - start) - 2 * M_PI;
  const int pieces = 4;
  const double step = span / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double t0 = start + i * step, t1 = t0 + step;
    const double u0 = r * std::cos(t0), v0 = hc + r * std::sin(t0);
    const double u3 = r * std::cos(t1), v3 = hc + r * std::sin(t1);
    const double u1 = u0 - k * r * std::sin(t0), v1 = v0 + k * r * std::cos(t0);
    const double u2 = u3 + k * r * std::sin(t1), v2 = v3 - k * r * std::cos(t1);
    curve(u1, v1, u2, v2, u3, v3);
  }
  curve(b - reach * tu, neck - reach * tv, 0.26, 0, a, 0);
  cairo_line_to(cr, x1, y1);
}

// Pixels of the piece image for a twin factor, and the scale from units.
struct Pixels {
  int w, h;
  double sx, sy;
};
Pixels pixels_of(const JigsawGrid& g, int factor) {
  const int w = static_cast<int>(std::ceil(g.piece_w() - 1e-9)) * factor;
  const int h = static_cast<int>(std::ceil(g.piece_h() - 1e-9)) * factor;
  return {w, h, w / g.piece_w(), h / g.piece_h()};
}

void paint_shape(cairo_t* cr, const JigsawGrid& g, const PieceEdges& e) {
  cairo_new_path(cr);
  piece_path(cr, g, e);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

// The relief: light along the upper and left inner edges, shade along the
// lower and right ones, and a thin light seam on the outline, which also
// shows as the place's outline when the board adds it over the field.
void paint_effect(cairo_t* cr, const JigsawGrid& g, const PieceEdges& e) {
  const double line = g.tab / 13;  // 3 units on the large tabs
  cairo_save(cr);
  cairo_new_path(cr);
  piece_path(cr, g, e);
  cairo_clip(cr);
  struct Pass {
    double dx, dy, width, r, gr, b, a;
  };
  for (const Pass& p : {Pass{-line, -line, line * 2.6, 0.22, 0.12, 0.05, 0.34},
                        Pass{line * 0.8, line * 0.8, line * 2.0, 1, 1, 0.96, 0.3},
                        Pass{0, 0, line * 0.6, 1, 1, 1, 0.45}}) {
    cairo_save(cr);
    cairo_translate(cr, p.dx, p.dy);
    cairo_new_path(cr);
    piece_path(cr, g, e);
    cairo_set_source_rgba(cr, p.r, p.gr, p.b, p.a);
    cairo_set_line_width(cr, p.width);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void piece_path(cairo_t* cr, const JigsawGrid& g, const PieceEdges& e) {
  const double h = g.tab / 2;
  const double x0 = h, y0 = h, x1 = h + g.cell_w(), y1 = h + g.cell_h();
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, y0);
  edge(cr, x0, y0, x1, y0, 0, -1, e.top, g.tab);
  edge(cr, x1, y0, x1, y1, 1, 0, e.right, g.tab);
  edge(cr, x1, y1, x0, y1, 0, 1, e.bottom, g.tab);
  edge(cr, x0, y1, x0, y0, -1, 0, e.left, g.tab);
  cairo_close_path(cr);
}

void write_piece(const fs::path& root, const JigsawGrid& g, const PieceEdges& e) {
  // Plain files only: a piece is drawn at about its plain size (at most half
  // again as large), and twenty of them are read for every board.
  const Pixels px = pixels_of(g, 1);
  for (bool effect : {false, true}) {
    Canvas c(px.w, px.h);
    cairo_t* cr = c.cr();
    cairo_scale(cr, px.sx, px.sy);
    if (effect)
      paint_effect(cr, g, e);
    else
      paint_shape(cr, g, e);
    write_file(root, effect ? piece_effect_path(g, e) : piece_shape_path(g, e), c.png());
  }
}

}  // namespace themegen
