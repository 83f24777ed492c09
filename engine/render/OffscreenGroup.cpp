#include "engine/render/OffscreenGroup.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

Bounds intersect(const Bounds& a, const Bounds& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
          std::min(a.yMax, b.yMax)};
}

bool sameTurnAndScale(const Affine& p, const Affine& q) {
  return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d;
}

}  // namespace

Bounds OffscreenGroup::area(const DrawContext& ctx) const {
  return ctx.world.apply(Group::localBounds());
}

bool OffscreenGroup::reusable(const DrawContext& ctx, float scale, const Bounds& target) const {
  const Composed& c = composed_;
  if (!c.valid || c.revision != contentRevision() || c.scale != scale ||
      !sameTurnAndScale(c.world, ctx.world))
    return false;
  // An image cut to the target's edge holds only what was inside it then.
  return c.whole ||
         (c.target == target && c.world.tx == ctx.world.tx && c.world.ty == ctx.world.ty);
}

bool OffscreenGroup::compose(DrawContext& ctx, float scale, const Bounds& target) {
  composed_.valid = false;
  const Bounds want = area(ctx);
  Bounds a = target.empty() ? want : intersect(want, target);
  if (a.empty() || a.width() <= 0 || a.height() <= 0) return false;  // nothing of it shows
  // What fits on the target is composed whole, so that it can cross the
  // target's edge without being composed again; what is larger is cut to it.
  if (want.width() <= target.width() && want.height() <= target.height()) a = want;
  const bool whole = a == want;
  // Snap to whole pixels so the image lands on the pixel grid.
  a = {std::floor(a.xMin * scale) / scale, std::floor(a.yMin * scale) / scale,
       std::ceil(a.xMax * scale) / scale, std::ceil(a.yMax * scale) / scale};
  const uint64_t revision = contentRevision();
  const bool drawn = ctx.renderer.drawOffscreen(*texture_, a, scale, [&] {
    DrawContext inner{ctx.renderer, ctx.world, 1};
    drawChildren(inner);
  });
  if (!drawn) return false;
  // pixel -> content -> local
  const Affine pixelToContent{1 / scale, 0, 0, 1 / scale, a.xMin, a.yMin};
  process(texture_->edit(), ctx.world.inverse() * pixelToContent);
  const Bounds rect =
      Bounds::of(a.xMin, a.yMin, texture_->width() / scale, texture_->height() / scale);
  composed_ = {true, revision, ctx.world, scale, target, rect, whole};
  return true;
}

void OffscreenGroup::draw(DrawContext& ctx) {
  Renderer& r = ctx.renderer;
  if (!r.drawsOffscreen()) {
    drawChildren(ctx);
    return;
  }
  const float scale = r.pixelScale();
  const Bounds target = r.targetArea();
  if (!reusable(ctx, scale, target) && !compose(ctx, scale, target)) return;
  // Where the image lies now: moved as the group moved since it was composed.
  const float dx = ctx.world.tx - composed_.world.tx, dy = ctx.world.ty - composed_.world.ty;
  const Bounds& b = composed_.rect;
  const Vec2 corners[4] = {{b.xMin + dx, b.yMin + dy},
                           {b.xMin + dx, b.yMax + dy},
                           {b.xMax + dx, b.yMax + dy},
                           {b.xMax + dx, b.yMin + dy}};
  geometry::drawQuad(r, texture_.get(), corners, Color{1, 1, 1, ctx.alpha}, blendMode);
}

}  // namespace engine
