// The shape puzzles: layouts, the pictures of every piece and the thumbnails.
#pragma once

#include <string>
#include <vector>

#include "themegen/canvas.h"
#include "themegen/manifest.h"
#include "themegen/subjects.h"
#include "themegen/util.h"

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

// Writes the layout, Solution, Shadow and piece images of one puzzle.
void write_puzzle(const fs::path& root, const PuzzleSpec& spec);

// Draws a puzzle's whole picture fitted into the rectangle, keeping its shape.
void draw_puzzle_picture(cairo_t* cr, const PuzzleSpec& spec, double x, double y, double w,
                         double h);

// The thumbnail sheet and its descriptors.
void write_thumbnails(const fs::path& root);

}  // namespace themegen
