// The thirty puzzle pictures, each built from its own parts; every part
// belongs to one piece, so a piece is the picture's part that a child knows
// (a head, a wheel, a wing).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "themegen/common/canvas.h"

namespace themegen {

struct Part {
  int piece;  // 1 .. n
  std::function<void(cairo_t*)> draw;
};

struct Subject {
  std::vector<Part> parts;  // back to front
  // The parts are drawn in the Solution box's own units (a fixed layout)
  // instead of being scaled to fit.
  bool exact_frame = false;
  void add(int piece, std::function<void(cairo_t*)> draw) {
    parts.push_back({piece, std::move(draw)});
  }
};

// Builds the picture of a subject key of the manifest ("lion", "car", ...).
Subject make_subject(const std::string& key);

// The painters of each family, registered by key.
void add_animal_subjects(std::function<void(const std::string&, std::function<Subject()>)> add);
void add_more_animal_subjects(
    std::function<void(const std::string&, std::function<Subject()>)> add);
void add_thing_subjects(std::function<void(const std::string&, std::function<Subject()>)> add);

// Shared shapes of the subject painters.
namespace kit {
inline constexpr double kLine = 10.0;  // outline width in picture units
PathFn E(double cx, double cy, double rx, double ry, double rot_deg = 0);
PathFn R(double x, double y, double w, double h, double r);
PathFn S(std::vector<double> pts);    // smooth closed curve through points
PathFn L(std::vector<double> pts);    // polygon
PathFn U(std::vector<PathFn> paths);  // several sub-paths as one
void fill(cairo_t* cr, const PathFn& p, Color c, bool shine = true);
// A limb or tail: a thick stroked curve through points, outlined.
void tube(cairo_t* cr, std::vector<double> pts, double width, Color c);
// The part of `shape` inside `region`, outlined along both its own edge and the cut.
void clipped(cairo_t* cr, const PathFn& shape, const PathFn& region, Color c);
// Spots or stripes drawn only inside `shape`.
void inside(cairo_t* cr, const PathFn& shape, const std::function<void()>& draw);
void smile(cairo_t* cr, double x0, double y0, double x1, double y1, double depth, double width = 9);
void cheek(cairo_t* cr, double cx, double cy, double r);
// A straight leg with a darker hoof or paw at its foot.
void leg(cairo_t* cr, double x, double y, double w, double h, Color c, Color foot);
void wheel(cairo_t* cr, double cx, double cy, double r, Color tyre, Color hub);
}  // namespace kit

}  // namespace themegen
