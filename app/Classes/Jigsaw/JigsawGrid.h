#pragma once
// The geometry of a jigsaw grid and the tossing of its piece edges. The board
// field is a design of 400 x 300 scaled by 1.3 (520 x 390); a piece image is
// its cell plus one tab size (the grid's `node` times 1.3) each way, so a tab
// reaches half a tab size beyond the cell.

#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/core/Random.h"

namespace app::jigsaw {

// A piece's edges: 0 on the picture's border, else one of the coin toss's
// two values (1, -1), the neighbour holding the negation on the shared edge.
struct Edges {
  int top = 0, left = 0, bottom = 0, right = 0;
  friend bool operator==(const Edges&, const Edges&) = default;
};

struct Grid {
  static constexpr float kBoardScale = 1.3f;
  static constexpr float kFieldWidth = 400 * kBoardScale, kFieldHeight = 300 * kBoardScale;

  int columns = 3, rows = 3;
  float node = 30;
  float lscalex = 0.35f;

  static Grid of(const GridSize& size) {
    return {size.x, size.y, static_cast<float>(size.node), size.lscalex};
  }
  std::string label() const { return std::to_string(columns) + "x" + std::to_string(rows); }
  float tab() const { return node * kBoardScale; }
  float cellWidth() const { return kFieldWidth / static_cast<float>(columns); }
  float cellHeight() const { return kFieldHeight / static_cast<float>(rows); }
  float pieceWidth() const { return cellWidth() + tab(); }
  float pieceHeight() const { return cellHeight() + tab(); }
  int count() const { return columns * rows; }
};

// Edges for every cell, row by row from the top and left to right: four
// tosses a cell, its left and top then taken from its neighbours, then the
// border edges made flat.
std::vector<std::vector<Edges>> tossEdges(engine::Random& random, int columns, int rows);

// "puzzle_<top>_<right>_<bottom>_<left>.png": clockwise from the top.
std::string pieceFileName(const Edges& edges);
std::string pieceShapePath(const Grid& grid,
                           const Edges& edges);  // "Assets/jigsaw/pieces/<c>x<r>/..."
std::string pieceEffectPath(const Grid& grid,
                            const Edges& edges);  // "Assets/jigsaw/effect/<c>x<r>/..."

}  // namespace app::jigsaw
