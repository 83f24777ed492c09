#include "engine/render/OffscreenGroup.h"

#include <cmath>

#include "engine/core/Geometry.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

Bounds OffscreenGroup::area(const DrawContext& ctx) const {
  return ctx.world.apply(Group::localBounds());
}

void OffscreenGroup::draw(DrawContext& ctx) {
  auto* sdl = dynamic_cast<SdlRenderer*>(&ctx.renderer);
  if (!sdl) {
    drawChildren(ctx);
    return;
  }
  Bounds a = area(ctx);
  const Bounds screen = sdl->visibleContent();
  a = {std::max(a.xMin, screen.xMin), std::max(a.yMin, screen.yMin), std::min(a.xMax, screen.xMax),
       std::min(a.yMax, screen.yMax)};
  if (a.empty() || a.width() <= 0 || a.height() <= 0) return;
  const float scale = sdl->contentScale();
  // Snap to whole screen pixels so the image lands on the pixel grid.
  a = {std::floor(a.xMin * scale) / scale, std::floor(a.yMin * scale) / scale,
       std::ceil(a.xMax * scale) / scale, std::ceil(a.yMax * scale) / scale};
  Bitmap b = sdl->renderOffscreen(a, scale, [&] {
    DrawContext inner{ctx.renderer, ctx.world, 1};
    drawChildren(inner);
  });
  if (b.empty()) return;
  // pixel -> content -> local
  const Affine pixelToContent{1 / scale, 0, 0, 1 / scale, a.xMin, a.yMin};
  process(b, ctx.world.inverse() * pixelToContent);
  const float w = b.width() / scale, h = b.height() / scale;
  texture_->update(std::move(b));
  const Color c{1, 1, 1, ctx.alpha};
  const Vec2 corners[4] = {
      {a.xMin, a.yMin}, {a.xMin, a.yMin + h}, {a.xMin + w, a.yMin + h}, {a.xMin + w, a.yMin}};
  geometry::drawQuad(ctx.renderer, texture_.get(), corners, c, blendMode);
}

}  // namespace engine
