/*
 * Gives the vector shapes their starting geometry, bounds and hit tests. Boxes are worked out on
 * demand from the size and the current anchor, so moving the anchor needs no stored points
 * rewritten. A line is the exception: its bounds come from its points alone.
 */
#include "engine/core/Shapes.h"

#include <cmath>

namespace engine {

ShapePaint& ShapePaint::operator=(const Paint& p) {
  color = p.color;
  texture = p.texture;
  tileWidth = p.tileWidth;
  tileHeight = p.tileHeight;
  return *this;
}

Rect::Rect(float px, float py, float w, float h) : w_(w), h_(h) {
  x = px;
  y = py;
  strokeWidth = 0;
}

Bounds Rect::localBounds() const {
  return Bounds::of(-anchorX * w_, -anchorY * h_, w_, h_);
}

RoundedRect::RoundedRect(float px, float py, float w, float h, float r)
    : Rect(px, py, w, h), cornerRadius(this, r) {}

Circle::Circle(float px, float py, float r) : radius(this, r) {
  x = px;
  y = py;
}

Bounds Circle::localBounds() const {
  const float d = 2 * radius;
  return Bounds::of(-anchorX * d, -anchorY * d, d, d);
}

bool Circle::containsLocal(Vec2 p) const {
  // The centre is the origin at anchor 0.5; at anchor 0 it is one radius right and down.
  const Vec2 c{(0.5f - anchorX) * 2 * radius, (0.5f - anchorY) * 2 * radius};
  const float dx = p.x - c.x, dy = p.y - c.y;
  return dx * dx + dy * dy <= radius * radius;
}

Polygon::Polygon(float px, float py, std::vector<Vec2> corners) {
  x = px;
  y = py;
  Bounds b;
  for (auto c : corners) b.add(c);
  const Vec2 centre{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  // Corners (10,10), (30,10), (10,50) have box centre (20,30) and become (-10,-20), (10,-20),
  // (-10,20).
  for (auto& c : corners) c = c - centre;
  corners_ = std::move(corners);
  w_ = b.width();
  h_ = b.height();
}

Bounds Polygon::localBounds() const {
  return Bounds::of(-anchorX * w_, -anchorY * h_, w_, h_);
}

bool Polygon::containsLocal(Vec2 p) const {
  // Corners are kept around the box centre; the anchor shifts them.
  const Vec2 shift{(0.5f - anchorX) * w_, (0.5f - anchorY) * h_};
  bool inside = false;
  const size_t n = corners_.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = corners_[i] + shift, b = corners_[j] + shift;
    // Even-odd rule: each edge crossed to the right of the point flips the answer. Comparing both
    // ends with > counts a shared corner once and skips level edges, so the division never meets
    // zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

Line::Line(float x1, float y1, float x2, float y2) : origin_{x1, y1} {
  x = x1;
  y = y1;
  anchorX = 0;
  anchorY = 0;
  strokeWidth = 1;
  points_ = {{0, 0}, {x2 - x1, y2 - y1}};
}

void Line::append(float px, float py) {
  // Measured from the first point as built, not the current x and y: a line begun at (100,50)
  // stores (130,70) as (30,20), even after it has moved.
  points_.push_back(Vec2{px, py} - origin_);
  lookChanged();
}

Bounds Line::localBounds() const {
  Bounds b;
  for (auto p : points_) b.add(p);
  return b;
}

}  // namespace engine
