// The jigsaw: its pictures (names and places in the theme configuration, the
// scenes they show), the piece grids with their tab sizes, and every single
// image of the board, the tray, the chooser and the settings dialog.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen {

struct JigsawEntry {
  std::string name;
  int x, y;                // the figure's top-left in the 1024 x 768 picture
  std::string subject;     // the word-table subject it shows
  int figure_w, figure_h;  // the box the figure is fitted into (its own shape kept)
};
const std::vector<JigsawEntry>& jigsaw_entries();

// `jigsaw` of the theme configuration: the pictures in order, places as decimal text.
nlohmann::ordered_json jigsaw_config();

inline constexpr int kPictureWidth = 1024, kPictureHeight = 768;
// The thumbnail's plain size: the chooser draws it at 1024 x 100 / 363 by 768 x 100 / 363.
inline constexpr int kThumbWidth = 283, kThumbHeight = 212;

std::string picture_background(const std::string& name);  // ".../<name>_bg.jpg"
std::string picture_figure(const std::string& name);      // ".../<name>.png"
std::string picture_thumb(const std::string& name);       // ".../Thumbs/<name>.jpeg"

// One grid of the settings: its columns, rows and tab size on the board (the
// `node` of the grid times the board's scale of 1.3).
struct JigsawGrid {
  int columns, rows;
  double tab;
  double cell_w() const { return 520.0 / columns; }
  double cell_h() const { return 390.0 / rows; }
  double piece_w() const { return cell_w() + tab; }  // a piece image: its cell plus a tab
  double piece_h() const { return cell_h() + tab; }
  std::string label() const { return std::to_string(columns) + "x" + std::to_string(rows); }
};
const std::vector<JigsawGrid>& jigsaw_grids();

// The edges of a piece, each 0 (the picture's border), 1 (a tab) or -1 (a blank).
struct PieceEdges {
  int top, right, bottom, left;
};
// Every edge combination the app's toss can give a piece of the grid: border
// edges flat where the cell lies on the border, inner edges a tab or a blank.
std::vector<PieceEdges> piece_edge_sets(const JigsawGrid& grid);
// "puzzle_<top>_<right>_<bottom>_<left>.png"
std::string piece_file(const PieceEdges& e);
std::string piece_shape_path(const JigsawGrid& g, const PieceEdges& e);
std::string piece_effect_path(const JigsawGrid& g, const PieceEdges& e);

// The board, tray, chooser and settings images (painters keyed as in paint_interface.cpp).
const std::vector<ImageSpec>& jigsaw_images();

}  // namespace themegen
