/*
 * Keeps oversized geometry away from the backend by cutting triangle lists to a rectangle.
 * Renderer::draw builds two rectangles around the target: a tight one that decides what can be
 * seen, and a wider one that geometry is cut to. clipTriangles then drops each triangle, keeps it
 * by index, shrinks it with its partner as a rectangle, or cuts it as a polygon. New vertices go
 * behind a copy of the input's, so kept indices still point at the same vertices.
 */
#include "engine/core/Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine {
namespace geometry {
namespace {

// Needed beside the box tests because every ordered comparison with NaN is false, and infinite
// coordinates would turn interpolation into NaN.
bool finite(Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Touching edges count as overlapping, so a flat box lying on the border is kept.
bool overlaps(const Bounds& a, const Bounds& b) {
  return a.xMax >= b.xMin && a.xMin <= b.xMax && a.yMax >= b.yMin && a.yMin <= b.yMax;
}

bool inside(const Bounds& inner, const Bounds& outer) {
  return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
         inner.yMax <= outer.yMax;
}

Vertex lerp(const Vertex& a, const Vertex& b, double t) {
  auto mix = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
  return {{mix(a.pos.x, b.pos.x), mix(a.pos.y, b.pos.y)},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
           mix(a.color.a, b.color.a)},
          {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// A convex polygon cut to an axis-aligned rectangle, one edge of it at a time.
void cutTo(std::vector<Vertex>& poly, std::vector<Vertex>& scratch, const Bounds& area) {
  // Walks the sides a to b, keeping a when it is on the kept side and adding the crossing when the
  // two ends differ. A triangle with one corner outside comes out with four points. Points exactly
  // on the edge count as kept.
  auto cut = [&](auto coord, float edge, bool keepAbove) {
    scratch.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vertex &a = poly[i], &b = poly[(i + 1) % poly.size()];
      const float da = coord(a) - edge, db = coord(b) - edge;
      const bool ia = keepAbove ? da >= 0 : da <= 0, ib = keepAbove ? db >= 0 : db <= 0;
      if (ia) scratch.push_back(a);
      // da and db lie on different sides here, so they are never equal. With da = -2 and db = 6, t
      // is -2 / -8 = 0.25.
      if (ia != ib) scratch.push_back(lerp(a, b, static_cast<double>(da) / (da - db)));
    }
    poly.swap(scratch);
  };
  auto x = [](const Vertex& v) { return v.pos.x; };
  auto y = [](const Vertex& v) { return v.pos.y; };
  cut(x, area.xMin, true);
  if (!poly.empty()) cut(x, area.xMax, false);
  if (!poly.empty()) cut(y, area.yMin, true);
  if (!poly.empty()) cut(y, area.yMax, false);
}

// Whether triangles t and u (three indices each) are the two halves of an
// upright rectangle, one colour, with an upright image on it: the four
// corners, left to right and top to bottom, in `corners`.
bool rectangle(std::span<const Vertex> v, const int* t, const int* u, std::array<int, 4>& corners) {
  int shared = 0, extra = -1;
  // Only u is checked, as the caller has already checked t's indices.
  for (int j = 0; j < 3; ++j)
    if (u[j] < 0 || static_cast<size_t>(u[j]) >= v.size()) return false;
  for (int j = 0; j < 3; ++j) {
    if (u[j] == t[0] || u[j] == t[1] || u[j] == t[2])
      ++shared;
    else
      extra = u[j];
  }
  if (shared != 2) return false;
  const int k[4] = {t[0], t[1], t[2], extra};
  float x0 = v[k[0]].pos.x, x1 = x0, y0 = v[k[0]].pos.y, y1 = y0;
  for (int i : k) {
    x0 = std::min(x0, v[i].pos.x), x1 = std::max(x1, v[i].pos.x);
    y0 = std::min(y0, v[i].pos.y), y1 = std::max(y1, v[i].pos.y);
  }
  // The caller divides by this width and height, so a flat box is refused.
  if (!(x0 < x1) || !(y0 < y1)) return false;
  corners.fill(-1);
  for (int i : k) {
    const Vec2 p = v[i].pos;
    if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    // Right adds 1 and bottom adds 2, so the bottom right corner is slot 3. As no slot may be
    // taken twice, four points fill all four.
    int& slot = corners[(p.x == x0 ? 0 : 1) + (p.y == y0 ? 0 : 2)];
    if (slot >= 0) return false;
    slot = i;
  }
  const Vertex &tl = v[corners[0]], &tr = v[corners[1]], &bl = v[corners[2]], &br = v[corners[3]];
  auto sameColor = [&](const Vertex& o) {
    return o.color.r == tl.color.r && o.color.g == tl.color.g && o.color.b == tl.color.b &&
           o.color.a == tl.color.a;
  };
  // Corners are later moved without blending colours, and u is worked out from x alone and v from
  // y alone. That is only right under these equalities.
  return sameColor(tr) && sameColor(bl) && sameColor(br) && tl.uv.x == bl.uv.x &&
         tr.uv.x == br.uv.x && tl.uv.y == tr.uv.y && bl.uv.y == br.uv.y;
}

}  // namespace

bool clipTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                   const Bounds& visible, const Bounds& area, ClippedTriangles& out) {
  if (vertices.empty()) return false;
  Bounds all;
  bool numbers = true;
  for (const Vertex& v : vertices) {
    // One bad coordinate makes the common box unreliable, so both shortcuts that use it depend on
    // this flag.
    numbers = numbers && finite(v.pos);
    all.add(v.pos);
  }
  if (numbers && inside(all, area)) return false;  // the usual case: nothing to cut

  // Owns the indices that the span is pointed at below, so it has to live as long as the loop.
  std::vector<int> sequence;
  if (indices.empty()) {
    sequence.resize(vertices.size());
    std::iota(sequence.begin(), sequence.end(), 0);
    indices = sequence;
  }
  out.vertices.assign(vertices.begin(), vertices.end());
  out.indices.clear();
  // True with no indices tells Renderer::draw that there is nothing to draw.
  if (numbers && !overlaps(all, visible)) return true;
  std::vector<Vertex> poly, scratch;
  const size_t n = indices.size() / 3;
  for (size_t t = 0; t < n; ++t) {
    const int* tri = indices.data() + 3 * t;
    Bounds box;
    bool ok = true;
    for (int j = 0; j < 3; ++j) {
      if (tri[j] < 0 || static_cast<size_t>(tri[j]) >= vertices.size()) ok = false;
      if (!ok) break;
      ok = finite(vertices[tri[j]].pos);
      box.add(vertices[tri[j]].pos);
    }
    if (!ok || !overlaps(box, visible)) continue;
    if (inside(box, area)) {
      out.indices.insert(out.indices.end(), tri, tri + 3);
      continue;
    }
    std::array<int, 4> c;
    if (t + 1 < n && rectangle(vertices, tri, tri + 3, c)) {
      // The rectangle's corners held to the area, the image's part with them.
      const Vertex &tl = vertices[c[0]], &br = vertices[c[3]];
      const float w = br.pos.x - tl.pos.x, h = br.pos.y - tl.pos.y;
      const int base = static_cast<int>(out.vertices.size());
      for (int i : c) {
        Vertex v = vertices[i];
        v.pos = {std::clamp(v.pos.x, area.xMin, area.xMax),
                 std::clamp(v.pos.y, area.yMin, area.yMax)};
        // Texture coordinates follow the clamped position: a left edge moved from 0 to 50 on a 200
        // wide image with u from 0 to 1 gets u = 0.25.
        v.uv = {tl.uv.x + (br.uv.x - tl.uv.x) * ((v.pos.x - tl.pos.x) / w),
                tl.uv.y + (br.uv.y - tl.uv.y) * ((v.pos.y - tl.pos.y) / h)};
        out.vertices.push_back(v);
      }
      // Covers both triangles, keeping their index order. Every index is found, since rectangle()
      // put all four corners into c.
      for (int j = 0; j < 6; ++j) {
        const int k = tri[j];
        out.indices.push_back(base +
                              static_cast<int>(std::find(c.begin(), c.end(), k) - c.begin()));
      }
      ++t;
      continue;
    }
    poly.assign({vertices[tri[0]], vertices[tri[1]], vertices[tri[2]]});
    cutTo(poly, scratch, area);
    if (poly.size() < 3) continue;
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), poly.begin(), poly.end());
    // The cut polygon is convex, so a fan from its first point covers it: five points give
    // (0,1,2), (0,2,3), (0,3,4), counted from base.
    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
      out.indices.insert(out.indices.end(), {base, base + k, base + k + 1});
  }
  return true;
}

}  // namespace geometry

void Renderer::draw(const Texture* texture, std::span<const Vertex> vertices,
                    std::span<const int> indices, BlendMode mode) {
  const Bounds target = targetArea();
  const float scale = pixelScale();
  if (target.empty() || !(scale > 0)) {
    drawTriangles(texture, vertices, indices, mode);
    return;
  }
  const float side = std::max(target.width(), target.height()) * scale;
  // A side of 1920 pixels leaves (12288 - 1920) / 2 = 5184, held to 4096; a side of 8192 leaves
  // 2048. Dividing by scale turns pixels into content units.
  const float pixel = 1 / scale,
              margin = std::clamp((kMaxSpan - side) / 2, 1.0f, kClipMargin) / scale;
  const Bounds visible{target.xMin - pixel, target.yMin - pixel, target.xMax + pixel,
                       target.yMax + pixel};
  const Bounds area{target.xMin - margin, target.yMin - margin, target.xMax + margin,
                    target.yMax + margin};
  // Reused to save allocations, one per thread. Its contents last only until the next draw on that
  // thread that cuts something.
  thread_local geometry::ClippedTriangles clipped;
  if (!geometry::clipTriangles(vertices, indices, visible, area, clipped)) {
    drawTriangles(texture, vertices, indices, mode);
    return;
  }
  if (!clipped.indices.empty()) drawTriangles(texture, clipped.vertices, clipped.indices, mode);
}

}  // namespace engine
