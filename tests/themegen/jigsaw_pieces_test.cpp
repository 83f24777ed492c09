#include <gtest/gtest.h>

#include <cairo.h>

#include <set>

#include "themegen/jigsaw/manifest.h"
#include "themegen/jigsaw/pieces.h"

namespace themegen {
namespace {

constexpr double kScale = 4;  // pixels a unit

// The coverage (0..255) of a piece drawn with its image's top-left at (x, y)
// of a canvas of w x h units.
std::vector<unsigned char> coverage(const JigsawGrid& g, const PieceEdges& e, double x, double y,
                                    int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(w * kScale),
                                                  static_cast<int>(h * kScale));
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, kScale, kScale);
  cairo_translate(cr, x, y);
  piece_path(cr, g, e);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
  std::vector<unsigned char> out(static_cast<size_t>(pw) * ph);
  for (int j = 0; j < ph; ++j)
    for (int i = 0; i < pw; ++i) out[j * pw + i] = cairo_image_surface_get_data(s)[j * stride + i];
  cairo_surface_destroy(s);
  return out;
}

// Two neighbours side by side (or one above the other), a tab meeting a
// blank: around their shared edge every pixel is covered exactly once, and
// the tab does reach into the neighbour's cell.
TEST(JigsawPieces, ATabIsTheExactMirrorOfItsNeighboursBlank) {
  for (const JigsawGrid& g : jigsaw_grids()) {
    for (const bool across : {true, false}) {
      for (const int tab : {1, -1}) {
        SCOPED_TRACE(g.label() + (across ? " across" : " down") + (tab > 0 ? " tab" : " blank"));
        const PieceEdges first = across ? PieceEdges{0, tab, 0, 0} : PieceEdges{0, 0, tab, 0};
        const PieceEdges second = across ? PieceEdges{0, 0, 0, -tab} : PieceEdges{-tab, 0, 0, 0};
        const double dx = across ? g.cell_w() : 0, dy = across ? 0 : g.cell_h();
        const int w = static_cast<int>(g.piece_w() + dx) + 1,
                  h = static_cast<int>(g.piece_h() + dy) + 1;
        const auto a = coverage(g, first, 0, 0, w, h), b = coverage(g, second, dx, dy, w, h);
        const int pw = static_cast<int>(w * kScale);
        // The band around the shared edge, away from the cells' corners.
        const double edge = g.tab / 2 + (across ? g.cell_w() : g.cell_h());
        const double along0 = g.tab / 2 + 0.2 * (across ? g.cell_h() : g.cell_w());
        const double along1 = g.tab / 2 + 0.8 * (across ? g.cell_h() : g.cell_w());
        int beyond = 0, checked = 0;
        for (size_t i = 0; i < a.size(); ++i) {
          const double px = (static_cast<int>(i % pw) + 0.5) / kScale;
          const double py = (static_cast<int>(i / pw) + 0.5) / kScale;
          const double across_edge = across ? px : py, along = across ? py : px;
          if (std::abs(across_edge - edge) > g.tab / 2 || along < along0 || along > along1)
            continue;
          ++checked;
          const int sum = a[i] + b[i];
          ASSERT_NEAR(sum, 255, 3) << "at " << px << ", " << py;
          if (across_edge > edge && a[i] == 255) ++beyond;
        }
        EXPECT_GT(checked, 1000);
        EXPECT_EQ(beyond > 0, tab > 0) << "the first piece's tab reaches into its neighbour";
      }
    }
  }
}

// Every grid names each combination of edges its cells can have once:
// 4 corners of 4, the sides' cells of 8, the inner cells of 16.
TEST(JigsawPieces, EveryGridHasTheSixtyFourNamesItsCellsCanHave) {
  for (const JigsawGrid& g : jigsaw_grids()) {
    std::set<std::string> names;
    for (const PieceEdges& e : piece_edge_sets(g)) names.insert(piece_file(e));
    EXPECT_EQ(names.size(), 64u) << g.label();
    EXPECT_TRUE(names.count("puzzle_0_1_-1_0.png")) << "a top-left corner";
    EXPECT_FALSE(names.count("puzzle_0_0_0_0.png"));
  }
}

}  // namespace
}  // namespace themegen
