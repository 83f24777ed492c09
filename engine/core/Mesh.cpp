/*
 * Triangle indices are checked once, in setGeometry, so hit tests and drawing can look points up
 * without checking again. That holds because setPoints replaces values but never the number of
 * points. Both setters store first, then measure the bounds and report the change of look last.
 * Drawing carries the points through the world transform into a reused buffer and hands the index
 * list on unchanged.
 */
#include "engine/core/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Trace.h"

namespace engine {

Mesh::Mesh(std::shared_ptr<Texture> texture, std::vector<Point> points, std::vector<int> triangles)
    : texture_(std::move(texture)) {
  setGeometry(std::move(points), std::move(triangles));
}

void Mesh::setTexture(std::shared_ptr<Texture> texture) {
  setLook(texture_, texture);
}

void Mesh::setGeometry(std::vector<Point> points, std::vector<int> triangles) {
  const size_t n = points.size();
  std::vector<int> kept;
  kept.reserve(triangles.size());
  // A count that is no multiple of three also gets the console line: of 7 indices, two triangles
  // are read and the seventh is ignored.
  bool dropped = triangles.size() % 3 != 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    auto named = [n](int k) { return k >= 0 && static_cast<size_t>(k) < n; };
    if (!named(a) || !named(b) || !named(c)) {
      dropped = true;
      continue;
    }
    kept.insert(kept.end(), {a, b, c});
  }
  if (dropped) console("mesh: triangles naming no point (or an incomplete one) are left out");
  points_ = std::move(points);
  triangles_ = std::move(kept);
  measure();
  lookChanged();
}

void Mesh::setPoints(std::span<const Point> points) {
  if (points.size() != points_.size()) {
    console("mesh: " + std::to_string(points.size()) + " points given for a mesh of " +
            std::to_string(points_.size()) + "; nothing changes");
    return;
  }
  // Lengths match by now, so comparing and copying stay within both lists.
  if (std::equal(points.begin(), points.end(), points_.begin())) return;
  std::copy(points.begin(), points.end(), points_.begin());
  measure();
  lookChanged();
}

void Mesh::measure() {
  // Starts from empty bounds and takes in every point, even one no triangle uses.
  bounds_ = {};
  for (const Point& p : points_) bounds_.add(p.pos);
}

bool Mesh::containsLocal(Vec2 p) const {
  auto side = [](Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const Vec2 a = points_[static_cast<size_t>(triangles_[i])].pos;
    const Vec2 b = points_[static_cast<size_t>(triangles_[i + 1])].pos;
    const Vec2 c = points_[static_cast<size_t>(triangles_[i + 2])].pos;
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // Mixed signs mean p is outside, whichever way the corners run; a zero counts for neither, so
    // edges belong to the triangle. With corners (0,0), (4,0), (0,4), the point (1,1) gives 4, 8,
    // 4 and is inside.
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

void Mesh::draw(DrawContext& ctx) {
  if (triangles_.empty()) return;
  Color c = fill_;
  c.a *= ctx.alpha;
  if (c.a <= 0) return;
  drawn_.resize(points_.size());
  for (size_t i = 0; i < points_.size(); ++i)
    drawn_[i] = {ctx.world.apply(points_[i].pos), c, points_[i].uv};
  ctx.renderer.draw(texture_.get(), drawn_, triangles_, blendMode);
}

}  // namespace engine
