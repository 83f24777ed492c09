// Where a puzzle picture's parts land in the design space (the same place
// for the puzzle's board, its solution's animation, the washing game's spots
// and the older puzzles), and the whole picture fitted into a rectangle, as
// every folder that shows a puzzle picture draws it.
#pragma once

#include <functional>
#include <vector>

#include "themegen/common/canvas.h"
#include "themegen/common/puzzle_list.h"
#include "themegen/common/subjects.h"

namespace themegen {

// Where a subject's parts land in the design space.
struct SubjectPlacement {
  double scale = 1, dx = 0, dy = 0;  // design = local * scale + (dx, dy)
  std::vector<LayoutEntry> layout;
};

SubjectPlacement place_subject(const PuzzleSpec& spec, const Subject& subject);

// Draws the parts of one piece (0: every part) with the design-space
// transform already applied to `cr`.
void draw_parts(cairo_t* cr, const Subject& subject, const SubjectPlacement& at, int piece);

// Draws a puzzle's whole picture fitted into the rectangle, keeping its shape.
void draw_puzzle_picture(cairo_t* cr, const PuzzleSpec& spec, double x, double y, double w,
                         double h);

// The share of a piece that the hard board shows outside it: the hard board
// draws the piece's image at its own size centred under the double-size
// silhouette, so each point p of the piece also paints the midpoint of p and
// the box's centre c. `on(i, j)` says whether sample (i, j) of a cols x rows
// grid is painted; c is in the same units (the grid's centre: cols / 2 - 0.5).
double half_copy_stray(int cols, int rows, const std::function<bool(int, int)>& on, double cx,
                       double cy);
// A hard piece may show this much of its copy outside it: slivers along its
// edges and between close legs.
inline constexpr double kMaxStray = 0.12;

}  // namespace themegen
