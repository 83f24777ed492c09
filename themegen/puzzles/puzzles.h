// The shape puzzles: the layout, Solution, Shadow and piece images of every
// puzzle, the thumbnails, the difficulty panel, their rules and sheets.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/checker.h"
#include "themegen/common/placement.h"
#include "themegen/common/util.h"

namespace themegen {

// Writes the layout, Solution, Shadow and piece images of one puzzle.
void write_puzzle(const fs::path& root, const PuzzleSpec& spec);

// The thumbnail sheet and its descriptors.
void write_thumbnails(const fs::path& root);

// The difficulty panel's picture.
const ImageSpec& difficulty_picture();
void write_difficulty_picture(const fs::path& root);

// The puzzles' rules on a generated tree: layouts, pieces, thumbnails and
// their entries in the theme configuration.
void check_puzzles(Checker& c);
// "puzzles.png" (the thirty pictures) and "boards.png" (each board laid out);
// returns the file names.
std::vector<std::string> draw_puzzle_contact_sheets(const fs::path& dir);

}  // namespace themegen
