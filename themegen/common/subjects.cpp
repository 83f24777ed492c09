/*
 * Builds puzzle pictures from small path makers and finds them by key. E, R, S, L and U return
 * closures that only add a path to the context; fill, tube, clipped and inside turn such paths
 * into paint, and leg, smile, cheek and wheel combine them into ready parts. make_subject looks a
 * key up in a table filled once by the three painter families and runs the builder found there.
 * The parts it returns hold closures that draw later, when they are given a context.
 */
#include "themegen/common/subjects.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace themegen {

namespace kit {

// The ellipse is a unit circle under a changed matrix. The matrix is restored before anything is
// stroked, so the outline keeps an even width; the path survives the restore. rot is in degrees,
// and neither radius may be 0, which cairo rejects as a scale.
PathFn E(double cx, double cy, double rx, double ry, double rot) {
  return [=](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rot * M_PI / 180);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
}

PathFn R(double x, double y, double w, double h, double r) {
  return [=](cairo_t* cr) { rounded_rect(cr, x, y, w, h, r); };
}

PathFn S(std::vector<double> pts) {
  // The points are captured by value, since the closure outlives the argument.
  return [pts](cairo_t* cr) { smooth_closed(cr, pts.data(), static_cast<int>(pts.size() / 2)); };
}

PathFn L(std::vector<double> pts) {
  return [pts](cairo_t* cr) {
    cairo_new_sub_path(cr);
    // A lone last number without its partner is ignored.
    for (size_t i = 0; i + 1 < pts.size(); i += 2) {
      if (i == 0)
        cairo_move_to(cr, pts[i], pts[i + 1]);
      else
        cairo_line_to(cr, pts[i], pts[i + 1]);
    }
    cairo_close_path(cr);
  };
}

PathFn U(std::vector<PathFn> paths) {
  return [paths](cairo_t* cr) {
    for (const auto& p : paths) p(cr);
  };
}

void fill(cairo_t* cr, const PathFn& p, Color c, bool shine) {
  blob(cr, p, c, kLine, shine);
}

static void curve_through(cairo_t* cr, const std::vector<double>& pts) {
  const int n = static_cast<int>(pts.size() / 2);
  // Needs at least one point. Each span is a cubic whose handles are a sixth of the distance
  // between the neighbours, and the end points stand in for missing ones. For (0,0), (60,0),
  // (60,60) the first span has handles (10,0) and (50,-10).
  cairo_move_to(cr, pts[0], pts[1]);
  for (int i = 0; i + 1 < n; ++i) {
    auto P = [&](int k) {
      k = std::max(0, std::min(n - 1, k));
      return std::pair<double, double>{pts[2 * k], pts[2 * k + 1]};
    };
    auto [ax, ay] = P(i - 1);
    auto [bx, by] = P(i);
    auto [cx, cy] = P(i + 1);
    auto [dx, dy] = P(i + 2);
    cairo_curve_to(cr, bx + (cx - ax) / 6, by + (cy - ay) / 6, cx - (dx - bx) / 6,
                   cy - (dy - by) / 6, cx, cy);
  }
}

void tube(cairo_t* cr, std::vector<double> pts, double width, Color c) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  curve_through(cr, pts);
  set(cr, darker(c, 0.45));
  // The dark stroke is 2 x kLine wider, so 10 units show on each side of the colour: a width of 34
  // is stroked at 54 first.
  cairo_set_line_width(cr, width + 2 * kLine);
  cairo_stroke_preserve(cr);
  set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_set_line_width(cr, width * 0.3);
  cairo_save(cr);
  cairo_translate(cr, -width * 0.15, -width * 0.15);
  // Points already in a path do not move with the matrix, so the curve is built again for the
  // shifted highlight.
  cairo_new_path(cr);
  curve_through(cr, pts);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void clipped(cairo_t* cr, const PathFn& shape, const PathFn& region, Color c) {
  cairo_save(cr);
  cairo_new_path(cr);
  region(cr);
  cairo_clip(cr);
  fill(cr, shape, c);
  // The second clip narrows the first to the overlap of both shapes. Stroking the region's edge
  // then shows the cut, and as the region's clip hides the outer half of the line, 2 x kLine
  // leaves kLine.
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  region(cr);
  set(cr, darker(c, 0.45));
  cairo_set_line_width(cr, kLine * 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void inside(cairo_t* cr, const PathFn& shape, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  draw();
  cairo_restore(cr);
}

void leg(cairo_t* cr, double x, double y, double w, double h, Color c, Color foot) {
  fill(cr, R(x, y, w, h, w * 0.45), c);
  fill(cr, R(x - 4, y + h - w * 0.55, w + 8, w * 0.55, w * 0.27), foot, false);
}

void smile(cairo_t* cr, double x0, double y0, double x1, double y1, double depth, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + depth;
  // With level ends the curve dips by three quarters of depth: 20 gives 15.
  cairo_curve_to(cr, (x0 + mx) / 2, my, (x1 + mx) / 2, my, x1, y1);
  set(cr, pal::ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void cheek(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  ellipse(cr, cx, cy, r, r * 0.65);
  cairo_set_source_rgba(cr, 1.0, 0.35, 0.45, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

void wheel(cairo_t* cr, double cx, double cy, double r, Color tyre, Color hub) {
  fill(cr, E(cx, cy, r, r), tyre);
  fill(cr, E(cx, cy, r * 0.55, r * 0.55), hub);
  fill(cr, E(cx, cy, r * 0.18, r * 0.18), darker(hub, 0.3), false);
}

}  // namespace kit

Subject make_subject(const std::string& key) {
  // Filled on the first call and kept. A key added twice keeps the later builder, and an unknown
  // key throws below.
  static const std::map<std::string, std::function<Subject()>> registry = [] {
    std::map<std::string, std::function<Subject()>> m;
    auto add = [&m](const std::string& k, std::function<Subject()> f) { m[k] = std::move(f); };
    add_animal_subjects(add);
    add_more_animal_subjects(add);
    add_thing_subjects(add);
    return m;
  }();
  const auto it = registry.find(key);
  if (it == registry.end()) throw std::out_of_range("no picture for subject " + key);
  return it->second();
}

}  // namespace themegen
