// Painting and writing the washing game's assets.
#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "themegen/cleaning/manifest.h"
#include "themegen/common/checker.h"
#include "themegen/common/synth.h"
#include "themegen/common/util.h"

namespace themegen::cleaning {

// One frame of the sheet in its own pixels (a trimmed frame at its
// untrimmed size, shifted by its trim).
void paint_cleaning_frame(cairo_t* cr, const FrameSpec& frame);
void write_cleaning_sheet(const fs::path& root);
void paint_background(cairo_t* cr);
void paint_glow(cairo_t* cr);

// The sound of a key of cleaning_sounds(), one loop's length for the loops.
Samples synth_cleaning_sound(const std::string& key);

// The points where a picture is dirtied, in the character's units: the
// picture's centre at (0, 0), 0.55 of a plain picture pixel a unit.
struct Spot {
  int x = 0, y = 0;
};
struct PictureSpots {
  std::vector<Spot> stains, leafs;
};
// Taken from the alpha of the picture as the puzzles write it: points well
// inside the figure, spread over it.
PictureSpots derive_spots(const std::string& id);
// The picture's plain alpha (as "Solution.png" holds it) to derive from.
struct Alpha {
  int width = 0, height = 0;
  std::vector<unsigned char> a;  // row by row
  unsigned char at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : a[static_cast<size_t>(y * width + x)];
  }
};
Alpha picture_alpha(const std::string& id);
PictureSpots spots_from_alpha(const Alpha& alpha);
// The plain pixel under a point.
int spot_px(const Alpha& alpha, int x);
int spot_py(const Alpha& alpha, int y);

// "Spots.json": every picture's `stains` and `leafs`, each a list of {x, y}.
nlohmann::ordered_json spots_json();
// Reports every point of the tree's spot table that does not lie on an
// opaque pixel of its picture's "Solution.png", and every short record.
void check_spots(Checker& c);
// The same rule on one record and alpha; returns the problems.
std::vector<std::string> spot_problems(const std::string& id, const nlohmann::json& record,
                                       const Alpha& alpha);

// "cleaning.png": the sheet, and every picture dirtied as the game dirties it.
std::vector<std::string> draw_cleaning_contact_sheets(const fs::path& dir);

}  // namespace themegen::cleaning
