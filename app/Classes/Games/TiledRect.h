#pragma once
// A rectangle filled with its image repeated in tiles of fill.tileWidth x
// fill.tileHeight from its top-left corner, drawn as one upright copy of the
// image per tile, and only the tiles that lie on the screen. The software
// renderer copies such tiles as rectangles, and a strip thousands of units
// long costs no more than the part of it the screen shows. Without an image
// or a tile size, the part on the screen is drawn in the fill colour. It has
// no outline.

#include "engine/core/Display.h"
#include "engine/core/Shapes.h"

namespace app {

class TiledRect : public engine::Rect {
 public:
  // `display` tells what the screen shows (nothing: every tile is drawn).
  TiledRect(float x, float y, float w, float h, const engine::Display* display)
      : engine::Rect(x, y, w, h), display_(display) {}
  void draw(engine::DrawContext& ctx) override;

 private:
  const engine::Display* display_;
};

}  // namespace app
