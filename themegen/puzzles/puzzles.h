// The shape puzzles: layouts, the pictures of every piece and the thumbnails.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/canvas.h"
#include "themegen/common/checker.h"
#include "themegen/common/util.h"
#include "themegen/puzzles/manifest.h"
#include "themegen/puzzles/subjects.h"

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

// The puzzles' rules on a generated tree: layouts, pieces, thumbnails and
// their entries in the theme configuration.
void check_puzzles(Checker& c);
// "puzzles.png" (the thirty pictures) and "boards.png" (each board laid out);
// returns the file names.
std::vector<std::string> draw_puzzle_contact_sheets(const fs::path& dir);

}  // namespace themegen
