/*
 * Checks the geometry, random edges and image names of the jigsaw grids, without starting a
 * runtime or screen. The table of expected sizes is matched to the grids by label, while the edge
 * and theme tests loop over whatever possibleSizes() returns. Edges come from a seeded generator,
 * so a failure repeats with the seed named in its message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../test_resources.h"
#include "app/Classes/Jigsaw/JigsawGrid.h"
#include "app/main.h"

using namespace app;
using namespace app::jigsaw;

namespace {

// Expected numbers for one grid, its label being columns by rows. The cells add up to 520 by 390,
// and a piece is its cell plus one tab on each axis: for 4x4, 130 + 32.5 = 162.5 wide and 97.5 +
// 32.5 = 130 high.
struct Sizes {
  const char* label;
  float cell_w, cell_h, piece_w, piece_h, tab;
};
constexpr Sizes kSizes[] = {{"3x3", 520.0f / 3, 130, 520.0f / 3 + 39, 169, 39},
                            {"4x3", 130, 130, 169, 169, 39},
                            {"4x4", 130, 97.5f, 162.5f, 130, 32.5f},
                            {"5x4", 104, 97.5f, 136.5f, 130, 32.5f}};

}  // namespace

TEST(JigsawGrid, EveryGridsCellsPiecesAndTabs) {
  const auto sizes = possibleSizes();
  for (const Sizes& s : kSizes) {
    const Grid g = Grid::of(sizes.at(s.label));
    EXPECT_EQ(g.label(), s.label);
    EXPECT_FLOAT_EQ(g.cellWidth(), s.cell_w) << s.label;
    EXPECT_FLOAT_EQ(g.cellHeight(), s.cell_h) << s.label;
    EXPECT_FLOAT_EQ(g.pieceWidth(), s.piece_w) << s.label;
    EXPECT_FLOAT_EQ(g.pieceHeight(), s.piece_h) << s.label;
    EXPECT_FLOAT_EQ(g.tab(), s.tab) << s.label;
  }
}

// Neighbours hold opposite values on their shared edge, the picture's border
// is flat, every inner edge is a tab or a blank, and a seed gives the same
// edges again.
TEST(JigsawGrid, TossedEdgesMirrorTheirNeighboursAndLieFlatOnTheBorder) {
  for (const auto& [label, size] : possibleSizes()) {
    for (uint64_t seed : {1u, 2u, 3u, 77u}) {
      engine::Random random(seed);
      const auto edges = tossEdges(random, size.x, size.y);
      ASSERT_EQ(edges.size(), static_cast<size_t>(size.y));
      for (int r = 0; r < size.y; ++r) {
        ASSERT_EQ(edges[r].size(), static_cast<size_t>(size.x));
        for (int c = 0; c < size.x; ++c) {
          const Edges& e = edges[r][c];
          const std::string at = label + " seed " + std::to_string(seed) + " cell " +
                                 std::to_string(c) + "," + std::to_string(r);
          // The equality works both ways: a border edge must be 0 and an inner edge must not be.
          EXPECT_EQ(e.left == 0, c == 0) << at;
          EXPECT_EQ(e.top == 0, r == 0) << at;
          EXPECT_EQ(e.right == 0, c == size.x - 1) << at;
          EXPECT_EQ(e.bottom == 0, r == size.y - 1) << at;
          for (int v : {e.left, e.top, e.right, e.bottom}) EXPECT_TRUE(v == 0 || v == 1 || v == -1);
          // Looking only left and up still compares each shared edge once, since the neighbour
          // there has already been visited.
          if (c > 0) {
            EXPECT_EQ(e.left, -edges[r][c - 1].right) << at;
          }
          if (r > 0) {
            EXPECT_EQ(e.top, -edges[r - 1][c].bottom) << at;
          }
        }
      }
      // A fresh generator is needed because the first has already advanced.
      engine::Random again(seed);
      EXPECT_EQ(tossEdges(again, size.x, size.y), edges) << label << " seed " << seed;
    }
  }
}

TEST(JigsawGrid, FileNamesGoClockwiseFromTheTop) {
  Edges e;
  e.top = 1;
  e.left = -1;
  e.bottom = 0;
  e.right = -1;
  EXPECT_EQ(pieceFileName(e), "puzzle_1_-1_0_-1.png");
  const Grid g{4, 3, 30, 0.45f};
  EXPECT_EQ(pieceShapePath(g, e), "Assets/jigsaw/pieces/4x3/puzzle_1_-1_0_-1.png");
  EXPECT_EQ(pieceEffectPath(g, e), "Assets/jigsaw/effect/4x3/puzzle_1_-1_0_-1.png");
}

// Whatever the toss gives, the theme has both images of it.
TEST(JigsawGrid, TheThemeHoldsEveryNameTheTossCanGive) {
  const std::filesystem::path root = apptest::resourceDir();
  for (const auto& [label, size] : possibleSizes()) {
    const Grid g = Grid::of(size);
    // Kept per grid, as each has its own image folders. A border edge is fixed at 0 and the others
    // take two values: corners give 4 x 4 names, sides 4 x 8 and inner cells 16, together 64. A
    // 3x3 grid has a single inner cell to show all 16, hence the many seeds.
    std::set<std::string> names;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      engine::Random random(seed);
      for (const auto& row : tossEdges(random, size.x, size.y))
        for (const Edges& e : row) {
          // A name seen before has had its two files checked already.
          if (!names.insert(pieceFileName(e)).second) continue;
          EXPECT_TRUE(std::filesystem::exists(root / pieceShapePath(g, e))) << pieceShapePath(g, e);
          EXPECT_TRUE(std::filesystem::exists(root / pieceEffectPath(g, e)))
              << pieceEffectPath(g, e);
        }
    }
    // The corners, the sides and the inner cells together: 64 names in every grid.
    EXPECT_EQ(names.size(), 64u) << label;
  }
}
