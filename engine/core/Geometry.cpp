/*
 * Turns outlines into triangles and hands them to Renderer::draw. Fills are triangulated by ear
 * clipping, strokes are widened into strips or quads, and two helpers produce the outlines of
 * rounded rectangles and circles. Points stay in the object's own coordinates until vertex()
 * applies the context's world transform, so widths, radii and tile sizes are scaled along with the
 * object. Images that repeat are cut into one piece per repeat, in fills by clipping triangles to
 * a grid and in strokes by stepping along the line.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace engine::geometry {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Twice the signed area of the triangle o, a, b. It is positive when the turn goes from +x towards
// +y: (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const std::vector<Vec2>& p) {
  // j trails i and starts at the last point, which closes the outline. For an empty outline the
  // index wraps around, but the loop never runs.
  float s = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    s += (p[j].x * p[i].y - p[i].x * p[j].y);
  return s / 2;
}

// Works for either winding. A point on a side gives a zero, which is neither sign, so it counts as
// inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

Vertex vertex(const DrawContext& ctx, Vec2 local, Color color, Vec2 uv) {
  return {ctx.world.apply(local), color, uv};
}

// The count follows the radius in the object's own units: radius 2 gives 10, raised to 12; radius
// 20 gives 24; from about 110 on it stays at 96.
int segmentsFor(float radius) {
  return std::clamp(static_cast<int>(std::ceil(radius * 0.8f)) + 8, 12, 96);
}

}  // namespace

// Cuts off one ear at a time: a convex corner with no other remaining point in its triangle. The
// indices refer to poly in its given order, and n points give n - 2 triangles. Fewer than three
// points give none.
std::vector<int> triangulate(const std::vector<Vec2>& poly) {
  std::vector<int> out;
  const int n = static_cast<int>(poly.size());
  if (n < 3) return out;
  std::vector<int> idx(n);
  // Work counter-clockwise in the maths sense so that ears have positive area.
  const bool ccw = signedArea(poly) > 0;
  for (int i = 0; i < n; ++i) idx[i] = ccw ? i : n - 1 - i;
  int guard = 0;
  // Each pass removes a point or leaves the loop, so it ends before the guard is reached.
  while (idx.size() > 3 && guard++ < 4 * n) {
    bool clipped = false;
    const int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      // Adding m - 1 instead of subtracting 1 keeps the index from going negative at i = 0.
      const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
      if (cross(poly[a], poly[b], poly[c]) <= 0) continue;  // reflex or flat
      bool empty = true;
      for (int k : idx) {
        // Compared by index, so a different point at the same position as a corner still blocks
        // the ear.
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
  // In the normal case three points are left and this adds the last triangle.
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
  return out;
}

namespace {

// Clips a convex polygon to an axis-aligned cell (Sutherland-Hodgman).
std::vector<Vec2> clipToCell(std::vector<Vec2> poly, const Bounds& cell) {
  // Replaces poly with its part on one side of an edge. `inside` tells the sides apart and `cut`
  // gives the crossing; taking a before the crossing keeps the outline's order.
  auto clipEdge = [&](auto inside, auto cut) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      if (ia != ib) out.push_back(cut(a, b));
    }
    poly = std::move(out);
  };
  // x is set to the edge itself rather than computed, so pieces on both sides of it meet exactly.
  // The division is sound because cut is called only when a and b lie on different sides, so their
  // x differ.
  auto atX = [](Vec2 a, Vec2 b, float x) {
    return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
  };
  auto atY = [](Vec2 a, Vec2 b, float y) {
    return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
  };
  clipEdge([&](Vec2 p) { return p.x >= cell.xMin; },
           [&](Vec2 a, Vec2 b) { return atX(a, b, cell.xMin); });
  if (poly.empty()) return poly;
  clipEdge([&](Vec2 p) { return p.x <= cell.xMax; },
           [&](Vec2 a, Vec2 b) { return atX(a, b, cell.xMax); });
  if (poly.empty()) return poly;
  clipEdge([&](Vec2 p) { return p.y >= cell.yMin; },
           [&](Vec2 a, Vec2 b) { return atY(a, b, cell.yMin); });
  if (poly.empty()) return poly;
  clipEdge([&](Vec2 p) { return p.y <= cell.yMax; },
           [&](Vec2 a, Vec2 b) { return atY(a, b, cell.yMax); });
  return poly;
}

Bounds overlap(const Bounds& a, const Bounds& b) {
  Bounds r{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
           std::min(a.yMax, b.yMax)};
  return r.empty() ? Bounds{} : r;
}

// The part of `box` (the object's own coordinates) that can reach the
// renderer's target, a pixel around it included; all of it when the renderer
// does not say what it draws into.
Bounds shownArea(const DrawContext& ctx, const Bounds& box) {
  const Bounds target = ctx.renderer.targetArea();
  const float scale = ctx.renderer.pixelScale();
  const Affine& m = ctx.world;
  // A transform with determinant 0 has no inverse, so the target cannot be brought back into the
  // object's coordinates.
  if (target.empty() || !(scale > 0) || m.a * m.d - m.b * m.c == 0) return box;
  const float pixel = 1 / scale;
  const Bounds around{target.xMin - pixel, target.yMin - pixel, target.xMax + pixel,
                      target.yMax + pixel};
  return overlap(box, m.inverse().apply(around));
}

}  // namespace

// `box`, not the polygon's own extent, decides where the image lies: tiles are counted from its
// top left corner, and a single image is stretched over it.
void fillPolygon(DrawContext& ctx, const Paint& paint, const std::vector<Vec2>& poly,
                 const Bounds& box, BlendMode mode) {
  if (poly.size() < 3) return;
  Color color = paint.color;
  color.a *= ctx.alpha;
  if (color.a <= 0) return;
  const auto idx = triangulate(poly);
  std::vector<Vertex> verts;
  if (paint.texture && paint.tileWidth > 0 && paint.tileHeight > 0) {
    // Renderers clamp texture coordinates, so a repeated image is cut into
    // one piece per tile, each with coordinates inside 0..1.
    // Only the tiles the renderer can show are cut: a fill may reach far
    // beyond the screen.
    const Bounds shown = shownArea(ctx, box);
    if (shown.empty()) return;
    float tw = paint.tileWidth, th = paint.tileHeight;
    constexpr float kMaxTiles = 4096;
    const float count = std::ceil(shown.width() / tw) * std::ceil(shown.height() / th);
    // Too many tiles are made larger instead of being left out. With 200 by 200 tiles, grow is
    // sqrt(40000 / 4096) = 3.125, which leaves 64 by 64.
    if (count > kMaxTiles) {
      const float grow = std::sqrt(count / kMaxTiles);
      tw *= grow;
      th *= grow;
    }
    std::vector<int> tri;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      const std::vector<Vec2> triangle{poly[idx[t]], poly[idx[t + 1]], poly[idx[t + 2]]};
      Bounds tb;
      for (auto p : triangle) tb.add(p);
      tb = overlap(tb, shown);
      if (tb.empty()) continue;
      // Cells are numbered from the box's corner for every triangle, so the pattern runs on across
      // their shared sides. With tiles 10 wide, a triangle reaching from 12 to 35 takes columns 1
      // to 3, c1 = 4 being excluded.
      const int c0 = static_cast<int>(std::floor((tb.xMin - box.xMin) / tw));
      const int c1 = static_cast<int>(std::ceil((tb.xMax - box.xMin) / tw));
      const int r0 = static_cast<int>(std::floor((tb.yMin - box.yMin) / th));
      const int r1 = static_cast<int>(std::ceil((tb.yMax - box.yMin) / th));
      for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
          const Bounds cell = Bounds::of(box.xMin + c * tw, box.yMin + r * th, tw, th);
          // A triangle cut by a cell stays convex, which is what lets the fan below cover the
          // piece.
          const auto piece = clipToCell(triangle, cell);
          if (piece.size() < 3) continue;
          const int base = static_cast<int>(verts.size());
          for (auto p : piece)
            verts.push_back(
                vertex(ctx, p, color, {(p.x - cell.xMin) / tw, (p.y - cell.yMin) / th}));
          for (size_t k = 1; k + 1 < piece.size(); ++k)
            tri.insert(tri.end(),
                       {base, base + static_cast<int>(k), base + static_cast<int>(k) + 1});
        }
      }
    }
    if (!tri.empty()) ctx.renderer.draw(paint.texture.get(), verts, tri, mode);
    return;
  }
  // A box with no width or height divides by 1 instead of 0.
  const float bw = box.width() > 0 ? box.width() : 1, bh = box.height() > 0 ? box.height() : 1;
  verts.reserve(poly.size());
  for (auto p : poly)
    verts.push_back(vertex(ctx, p, color, {(p.x - box.xMin) / bw, (p.y - box.yMin) / bh}));
  ctx.renderer.draw(paint.texture.get(), verts, idx, mode);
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
  if (!paint.texture) {
    // A plain stroke is one strip with mitred joins, so corners have no
    // notches and no overlaps.
    std::vector<Vec2> p;
    for (auto q : pts)
      if (p.empty() || std::hypot(q.x - p.back().x, q.y - p.back().y) > 1e-4f) p.push_back(q);
    // A closed outline may repeat its first point at the end. Left in, it would make a closing
    // segment of almost no length, whose normal cannot be relied on.
    if (closed && p.size() > 2 &&
        std::hypot(p.front().x - p.back().x, p.front().y - p.back().y) <= 1e-4f)
      p.pop_back();
    const size_t n = p.size();
    if (n < 2) return;
    // Unit normal of the segment from a to b: along +x it is (0, 1). The points must differ or it
    // divides by zero, which is why close neighbours were dropped above.
    auto normal = [&](size_t a, size_t b) {
      const float dx = p[b].x - p[a].x, dy = p[b].y - p[a].y, len = std::hypot(dx, dy);
      return Vec2{-dy / len, dx / len};
    };
    for (size_t i = 0; i < n; ++i) {
      const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
      // The ends of an open line have one segment only, so its normal serves for both sides and
      // the end is cut square.
      const Vec2 nIn = hasPrev ? normal((i + n - 1) % n, i) : normal(i, i + 1);
      const Vec2 nOut = hasNext ? normal(i, (i + 1) % n) : nIn;
      Vec2 m{nIn.x + nOut.x, nIn.y + nOut.y};
      const float ml = std::hypot(m.x, m.y);
      // Where the line turns straight back, the two normals cancel out and nIn stands in for their
      // mean.
      m = ml > 1e-6f ? Vec2{m.x / ml, m.y / ml} : nIn;
      // Moving the join out by h / cosHalf keeps the stroke's width along both segments. At a
      // right angle cosHalf is about 0.707, so h = 5 gives 7.07. The floor of 0.35 limits the
      // offset to about 2.86 h.
      const float cosHalf = std::max(0.35f, m.x * nIn.x + m.y * nIn.y);  // limits long spikes
      const Vec2 off = m * (h / cosHalf);
      verts.push_back(vertex(ctx, p[i] + off, color, {0, 0}));
      verts.push_back(vertex(ctx, p[i] - off, color, {0, 1}));
    }
    const size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
      // Point i owns vertices 2i and 2i + 1, one on each side of the line. The remainder joins the
      // last pair to the first when closed: with four points, i = 3 gives a = 6 and b = 0.
      const int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
      idx.insert(idx.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
    ctx.renderer.draw(nullptr, verts, idx, mode);
    return;
  }
  const size_t segs = closed ? pts.size() : pts.size() - 1;
  // Length covered by earlier segments, so the image carries on around a corner instead of
  // starting again.
  float along = 0;
  for (size_t i = 0; i < segs; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) continue;
    const Vec2 n{-dy / len * h, dx / len * h};
    const Vec2 dir{dx / len, dy / len};
    // An image stroke repeats along the line every `width` units: one piece
    // per repeat, since renderers clamp texture coordinates.
    float done = 0;
    while (done < len) {
      const float u = (along + done) / width;
      // What is left of the current repeat. With width 10 and 25 units covered, u is 2.5 and rest
      // is 5, so the piece runs from ua = 0.5 to ub = 1 and the next starts a fresh repeat.
      const float rest = paint.texture ? (std::floor(u) + 1 - u) * width : len;
      // The lower limit keeps the loop from crawling when rounding puts u just below a whole
      // number.
      const float step = std::min(len - done, std::max(rest, 1e-4f));
      const float ua = u - std::floor(u), ub = paint.texture ? ua + step / width : 1;
      const Vec2 p = a + dir * done, q = a + dir * (done + step);
      const int base = static_cast<int>(verts.size());
      verts.push_back(vertex(ctx, p + n, color, {ua, 0}));
      verts.push_back(vertex(ctx, q + n, color, {ub, 0}));
      verts.push_back(vertex(ctx, q - n, color, {ub, 1}));
      verts.push_back(vertex(ctx, p - n, color, {ua, 1}));
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      done += step;
    }
    along += len;
  }
  if (!idx.empty()) ctx.renderer.draw(paint.texture.get(), verts, idx, mode);
}

// Corners go top left, bottom left, bottom right, top right, matching the texture coordinates
// below. Both triangles share the diagonal 0 to 2, so clipTriangles can recognise an upright quad
// and keep it a rectangle.
void drawQuad(Renderer& renderer, const Texture* texture, const Vec2 (&corners)[4], Color color,
              BlendMode mode, const Bounds& uv) {
  const Vertex v[4] = {{corners[0], color, {uv.xMin, uv.yMin}},
                       {corners[1], color, {uv.xMin, uv.yMax}},
                       {corners[2], color, {uv.xMax, uv.yMax}},
                       {corners[3], color, {uv.xMax, uv.yMin}}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  renderer.draw(texture, v, idx, mode);
}

// ctx.alpha is not applied here, so the caller has to have it in `color` already.
void drawQuad(const DrawContext& ctx, const Texture* texture, const Bounds& box, Color color,
              BlendMode mode) {
  const Vec2 corners[4] = {
      ctx.world.apply(Vec2{box.xMin, box.yMin}), ctx.world.apply(Vec2{box.xMin, box.yMax}),
      ctx.world.apply(Vec2{box.xMax, box.yMax}), ctx.world.apply(Vec2{box.xMax, box.yMin})};
  drawQuad(ctx.renderer, texture, corners, color, mode);
}

std::vector<Vec2> roundedRectPoints(const Bounds& box, float radius) {
  // Held to half the shorter side so that corners cannot overlap: a 100 by 40 box asked for 30
  // gets 20, which rounds its short ends completely.
  radius = std::clamp(radius, 0.0f, std::min(box.width(), box.height()) / 2);
  if (radius <= 0) {
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
  }
  std::vector<Vec2> out;
  const int steps = std::max(3, segmentsFor(radius) / 3);
  // The order has to match the angles below. With y pointing down, the first quarter starts
  // straight above the top right centre and turns to its right, and the others follow clockwise.
  const Vec2 centres[4] = {{box.xMax - radius, box.yMin + radius},
                           {box.xMax - radius, box.yMax - radius},
                           {box.xMin + radius, box.yMax - radius},
                           {box.xMin + radius, box.yMin + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + corner * kPi / 2;
    // Both ends of each quarter are included; the straight sides are the gaps between one
    // quarter's last point and the next one's first. Radius 20 gives 8 steps, so 9 points a
    // corner.
    for (int s = 0; s <= steps; ++s) {
      const float t = start + (kPi / 2) * s / steps;
      out.push_back(
          {centres[corner].x + radius * std::cos(t), centres[corner].y + radius * std::sin(t)});
    }
  }
  return out;
}

// The first point is not repeated at the end, so a stroke of the full circle has to be drawn
// closed. Radius 20 gives 24 points, 15 degrees apart.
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
