#pragma once
// The two drawn parts of a piece of racing ground: its stroked edge line and
// its tiled fill. A piece holds up to ten thousand points, far more than the
// screen shows, so both draw only what lies on the screen, from geometry made
// once: the line from its points thinned to what a pixel can show, the fill
// cut into tile-sized pieces column by column (the fill is the region between
// the surface and the bottom line; where the ground folds back over a hollow,
// the region between each stretch of surface and the roof below it).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Display.h"
#include "engine/core/Shapes.h"

namespace app {

// A polyline through the piece's outline (its first point at (x, y)),
// stroked with an image.
class GroundLine : public engine::Line {
 public:
  // `display` tells what the screen shows (nothing: draw everything).
  GroundLine(const std::vector<engine::Vec2>& outline, const engine::Display* display);
  void draw(engine::DrawContext& ctx) override;

 private:
  const engine::Display* display_;
  std::vector<engine::Vec2> drawn_;  // the points, thinned for drawing
  std::vector<float> reached_;       // the largest x up to each point
  std::vector<float> rest_;          // the smallest x from each point on
  std::vector<engine::Vec2> part_;   // the visible run, kept between frames
};

// A region tiled with an image: under the outline down to the bottom line
// (the outline's first point lies on it; every other point above it), with
// fill.texture in tiles of fill.tileWidth x tileHeight from the box's
// top-left corner (one tile the size of the box when no tile size is set). Placed like any polygon,
// by its box. The ground's fill and the far hills' band are made of it: only the tiles on the
// screen are drawn, so neither costs more for being thousands of units long.
class TiledFill : public engine::Polygon {
 public:
  TiledFill(const std::vector<engine::Vec2>& outline, const engine::Display* display);
  void draw(engine::DrawContext& ctx) override;

  // Triangles made for the current tile size (for tests).
  size_t triangleCount();

 private:
  struct Column {
    float x0 = 0, x1 = 0;
    size_t v0 = 0, v1 = 0, i0 = 0, i1 = 0, p0 = 0, p1 = 0;
  };
  struct Piece {
    size_t v0 = 0, n = 0;  // its corners in verts_
    bool rect = false;     // a whole rectangle, corners clockwise from the top-left
  };
  void build();
  // One column that a hollow under an overhang reaches into, cut slab by slab.
  void sliceFolded(float x0, float x1, float cellX, float top, float th,
                   const std::function<void(const std::vector<engine::Vec2>&, float, float)>& emit);

  const engine::Display* display_;
  std::vector<engine::Vec2> outline_;  // in the box's own coordinates, thinned
  std::vector<engine::Vertex> verts_;  // local positions, white, texture coordinates
  std::vector<int> indices_;
  std::vector<Piece> pieces_;
  std::vector<Column> columns_;
  std::vector<engine::Vertex> drawVerts_;  // the frame's pieces, on the screen
  std::vector<int> drawIndices_;
  float builtTileW_ = -1, builtTileH_ = -1, builtAnchorX_ = -1, builtAnchorY_ = -1;
};

// The local box a draw context shows of a display (false when nothing is known).
bool visibleBox(const engine::DrawContext& ctx, const engine::Display* display, float margin,
                engine::Bounds* box);
// The local x range a draw context shows of a display (all when nothing is known).
bool visibleRange(const engine::DrawContext& ctx, const engine::Display* display, float margin,
                  float* x0, float* x1);

}  // namespace app
