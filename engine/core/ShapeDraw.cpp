// How each vector shape turns into triangles: its fill, then its stroke on top.
#include "engine/core/Geometry.h"
#include "engine/core/Shapes.h"

namespace engine {
namespace {

// The outline is stroked as a closed loop, so callers need not repeat the first point. A stroke
// width of zero or less leaves the fill alone.
void fillAndStroke(DrawContext& ctx, const Shape& s, const std::vector<Vec2>& outline,
                   const Bounds& box) {
  geometry::fillPolygon(ctx, s.fill, outline, box, s.blendMode);
  if (s.strokeWidth > 0)
    geometry::strokePolyline(ctx, s.stroke, outline, s.strokeWidth, true, s.blendMode);
}

}  // namespace

void Rect::draw(DrawContext& ctx) {
  const Bounds b = localBounds();
  fillAndStroke(ctx, *this, geometry::roundedRectPoints(b, 0), b);
}

void RoundedRect::draw(DrawContext& ctx) {
  const Bounds b = localBounds();
  fillAndStroke(ctx, *this, geometry::roundedRectPoints(b, cornerRadius), b);
}

void Circle::draw(DrawContext& ctx) {
  const Bounds b = localBounds();
  // Taking the centre from the bounds makes the drawing follow the anchor: radius 10 with anchor 0
  // spans 0 to 20, centre 10.
  fillAndStroke(ctx, *this,
                geometry::circlePoints({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, radius), b);
}

void Polygon::draw(DrawContext& ctx) {
  const Bounds b = localBounds();
  // Must match the shift in Polygon::containsLocal, or touches miss what is drawn. Width 40 with
  // anchorX 0 shifts by 20, so the left edge goes from -20 to 0.
  const Vec2 shift{(0.5f - anchorX) * b.width(), (0.5f - anchorY) * b.height()};
  std::vector<Vec2> pts;
  pts.reserve(corners().size());
  for (auto c : corners()) pts.push_back(c + shift);
  fillAndStroke(ctx, *this, pts, b);
}

void Line::draw(DrawContext& ctx) {
  // Left open, with no fill.
  geometry::strokePolyline(ctx, stroke, points(), strokeWidth, false, blendMode);
}

}  // namespace engine
