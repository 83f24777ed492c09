#include "engine/core/Geometry.h"

#include <cmath>

namespace engine::geometry {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const std::vector<Vec2>& p) {
  float s = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    s += (p[j].x * p[i].y - p[i].x * p[j].y);
  return s / 2;
}

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

Vertex vertex(const DrawContext& ctx, Vec2 local, Color color, Vec2 uv) {
  return {ctx.world.apply(local), color, uv};
}

int segmentsFor(float radius) {
  return std::clamp(static_cast<int>(std::ceil(radius * 0.6f)), 8, 64);
}

}  // namespace

std::vector<int> triangulate(const std::vector<Vec2>& poly) {
  std::vector<int> out;
  const int n = static_cast<int>(poly.size());
  if (n < 3) return out;
  std::vector<int> idx(n);
  // Work counter-clockwise in the maths sense so that ears have positive area.
  const bool ccw = signedArea(poly) > 0;
  for (int i = 0; i < n; ++i) idx[i] = ccw ? i : n - 1 - i;
  int guard = 0;
  while (idx.size() > 3 && guard++ < 4 * n) {
    bool clipped = false;
    const int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
      if (cross(poly[a], poly[b], poly[c]) <= 0) continue;  // reflex or flat
      bool empty = true;
      for (int k : idx) {
        if (k == a || k == b || k == c) continue;
        if (inTriangle(poly[k], poly[a], poly[b], poly[c])) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate input: fan the rest
  }
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
  return out;
}

void fillPolygon(DrawContext& ctx, const Paint& paint, const std::vector<Vec2>& poly,
                 const Bounds& box, BlendMode mode) {
  if (poly.size() < 3) return;
  Color color = paint.color;
  color.a *= ctx.alpha;
  if (color.a <= 0) return;
  const float bw = box.width() > 0 ? box.width() : 1, bh = box.height() > 0 ? box.height() : 1;
  std::vector<Vertex> verts;
  verts.reserve(poly.size());
  for (auto p : poly) {
    Vec2 uv{(p.x - box.xMin) / bw, (p.y - box.yMin) / bh};
    if (paint.tileWidth > 0 && paint.tileHeight > 0)
      uv = {(p.x - box.xMin) / paint.tileWidth, (p.y - box.yMin) / paint.tileHeight};
    verts.push_back(vertex(ctx, p, color, uv));
  }
  const auto idx = triangulate(poly);
  ctx.renderer.drawTriangles(paint.texture.get(), verts, idx, mode);
}

void strokePolyline(DrawContext& ctx, const Paint& paint, const std::vector<Vec2>& pts, float width,
                    bool closed, BlendMode mode) {
  if (pts.size() < 2 || width <= 0) return;
  Color color = paint.color;
  color.a *= ctx.alpha;
  if (color.a <= 0) return;
  const float h = width / 2;
  std::vector<Vertex> verts;
  std::vector<int> idx;
  const size_t segs = closed ? pts.size() : pts.size() - 1;
  float along = 0;
  for (size_t i = 0; i < segs; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) continue;
    const Vec2 n{-dy / len * h, dx / len * h};
    // An image stroke repeats along the line every `width` units.
    const float u0 = along / width, u1 = (along + len) / width;
    along += len;
    const int base = static_cast<int>(verts.size());
    verts.push_back(vertex(ctx, a + n, color, {u0, 0}));
    verts.push_back(vertex(ctx, b + n, color, {u1, 0}));
    verts.push_back(vertex(ctx, b - n, color, {u1, 1}));
    verts.push_back(vertex(ctx, a - n, color, {u0, 1}));
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (!idx.empty()) ctx.renderer.drawTriangles(paint.texture.get(), verts, idx, mode);
}

std::vector<Vec2> roundedRectPoints(const Bounds& box, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(box.width(), box.height()) / 2);
  if (radius <= 0) {
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
  }
  std::vector<Vec2> out;
  const int steps = std::max(2, segmentsFor(radius) / 4);
  const Vec2 centres[4] = {{box.xMax - radius, box.yMin + radius},
                           {box.xMax - radius, box.yMax - radius},
                           {box.xMin + radius, box.yMax - radius},
                           {box.xMin + radius, box.yMin + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + corner * kPi / 2;
    for (int s = 0; s <= steps; ++s) {
      const float t = start + (kPi / 2) * s / steps;
      out.push_back(
          {centres[corner].x + radius * std::cos(t), centres[corner].y + radius * std::sin(t)});
    }
  }
  return out;
}

std::vector<Vec2> circlePoints(Vec2 centre, float radius) {
  std::vector<Vec2> out;
  const int n = segmentsFor(radius);
  for (int i = 0; i < n; ++i) {
    const float t = 2 * kPi * i / n;
    out.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
  }
  return out;
}

}  // namespace engine::geometry
