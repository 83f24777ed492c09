/*
 * Draws random edges for a grid of pieces and turns a piece's four edges into image paths.
 */
#include "app/Classes/Jigsaw/JigsawGrid.h"

#include "app/Classes/Util/CoinToss.h"

namespace app::jigsaw {

std::vector<std::vector<Edges>> tossEdges(engine::Random& random, int columns, int rows) {
  // A negative count gives an empty grid.
  std::vector<std::vector<Edges>> grid(
      static_cast<size_t>(std::max(0, rows)),
      std::vector<Edges>(static_cast<size_t>(std::max(0, columns))));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      Edges& e = grid[r][c];
      e.top = coinToss(random);
      e.left = coinToss(random);
      e.bottom = coinToss(random);
      e.right = coinToss(random);
      // Cells run left to right and top to bottom, so both neighbours are already settled: a right
      // of 1 gives the next cell a left of -1.
      if (c > 0) e.left = -grid[r][c - 1].right;
      if (r > 0) e.top = -grid[r - 1][c].bottom;
      if (c == 0) e.left = 0;
      if (r == 0) e.top = 0;
      if (c == columns - 1) e.right = 0;
      if (r == rows - 1) e.bottom = 0;
    }
  }
  return grid;
}

std::string pieceFileName(const Edges& e) {
  // The order differs from the struct's: top 0, left 1, bottom 1, right -1 gives
  // "puzzle_0_-1_1_1.png".
  return "puzzle_" + std::to_string(e.top) + "_" + std::to_string(e.right) + "_" +
         std::to_string(e.bottom) + "_" + std::to_string(e.left) + ".png";
}

std::string pieceShapePath(const Grid& grid, const Edges& edges) {
  return "Assets/jigsaw/pieces/" + grid.label() + "/" + pieceFileName(edges);
}

std::string pieceEffectPath(const Grid& grid, const Edges& edges) {
  return "Assets/jigsaw/effect/" + grid.label() + "/" + pieceFileName(edges);
}

}  // namespace app::jigsaw
