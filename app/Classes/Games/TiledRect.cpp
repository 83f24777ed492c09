/*
 * Draws the rectangle as a grid of separate quads, after cutting its horizontal extent to what the
 * display shows. Only columns are skipped this way; every row of a visible column is drawn.
 */
#include "app/Classes/Games/TiledRect.h"

#include <algorithm>
#include <cmath>

#include "app/Classes/Games/Racing/GroundShapes.h"
#include "engine/core/Geometry.h"

namespace app {

void TiledRect::draw(engine::DrawContext& ctx) {
  engine::Color color = fill.color;
  color.a *= ctx.alpha;
  const engine::Bounds box = localBounds();
  if (color.a <= 0 || box.width() <= 0 || box.height() <= 0) return;
  float x0 = box.xMin, x1 = box.xMax;
  if (visibleRange(ctx, display_, 0, &x0, &x1)) {
    x0 = std::max(x0, box.xMin);
    x1 = std::min(x1, box.xMax);
  }
  // Nothing is left when the rectangle lies wholly beside the visible range.
  if (x0 >= x1) return;
  const std::shared_ptr<engine::Texture>& image = fill.texture;
  const engine::Texture* texture = image.get();
  const float tw = fill.tileWidth, th = fill.tileHeight;
  auto quad = [&](float l, float t, float r, float b, const engine::Bounds& uv) {
    const engine::Vec2 corners[4] = {
        ctx.world.apply(engine::Vec2{l, t}), ctx.world.apply(engine::Vec2{l, b}),
        ctx.world.apply(engine::Vec2{r, b}), ctx.world.apply(engine::Vec2{r, t})};
    engine::geometry::drawQuad(ctx.renderer, texture, corners, color, blendMode, uv);
  };
  if (!texture || tw <= 0 || th <= 0) {
    quad(x0, box.yMin, x1, box.yMax, engine::Bounds::of(0, 0, 1, 1));
    return;
  }
  // Columns count from the box's left edge, not from the visible part, so the pattern stays put
  // while scrolling. With 512-wide tiles and 1300 to 2000 visible, columns 2 and 3 are drawn.
  const int c0 = static_cast<int>(std::floor((x0 - box.xMin) / tw));
  const int c1 = static_cast<int>(std::ceil((x1 - box.xMin) / tw));
  const int rows = static_cast<int>(std::ceil(box.height() / th));
  for (int r = 0; r < rows; ++r) {
    const float t = box.yMin + r * th, b = std::min(t + th, box.yMax);
    for (int c = c0; c < c1; ++c) {
      const float l = box.xMin + c * tw, rt = std::min(l + tw, box.xMax);
      // A tile cut off by the right or bottom edge shows only that share of the image instead of
      // being squeezed.
      quad(l, t, rt, b, engine::Bounds::of(0, 0, (rt - l) / tw, (b - t) / th));
    }
  }
}

}  // namespace app
