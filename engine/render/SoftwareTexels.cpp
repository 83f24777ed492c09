#include "engine/render/SoftwareTexels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <tuple>

namespace engine::software {
namespace {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// Whether SDL's software path maps a texture over this triangle (corners in
// the order it is queued) without wrapping: the third corner's texel times
// the doubled area in half pixels (after SDL's step back from the texture's
// far edge) must fit in 32 bits.
bool triangleFits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int tw, int th) {
  auto px = [](float v) { return static_cast<int64_t>(static_cast<int>(v)) * 2; };
  auto texel = [](float uv, int size) {
    return static_cast<int64_t>(static_cast<int>(uv * static_cast<float>(size)));
  };
  const int64_t area =
      std::abs((px(b.position.x) - px(a.position.x)) * (px(c.position.y) - px(a.position.y)) -
               (px(b.position.y) - px(a.position.y)) * (px(c.position.x) - px(a.position.x)));
  auto third = [&](float ua, float ub, float uc, int size) {
    const int64_t sa = texel(ua, size), sb = texel(ub, size), sc = texel(uc, size);
    const int64_t lo = std::min({sa, sb, sc}), hi = std::max({sa, sb, sc});
    return std::abs(sc == hi && hi > lo ? sc - 1 : sc);
  };
  const int64_t sx = third(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, tw);
  const int64_t sy = third(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, th);
  return area <= kIntMax && area * sx <= kIntMax && area * sy <= kIntMax;
}

bool sameCorner(const SDL_Vertex& p, const SDL_Vertex& q) {
  return p.position.x == q.position.x && p.position.y == q.position.y &&
         p.tex_coord.x == q.tex_coord.x && p.tex_coord.y == q.tex_coord.y &&
         std::memcmp(&p.color, &q.color, sizeof p.color) == 0;
}

// The triangles SDL's software path rasterizes as triangles, in its order.
// It reads two triangles in a row that share two corners as the halves of an
// upright, evenly coloured rectangle when its corner tests say so, and draws
// that rectangle as a copy or a fill instead (SDL_render.c,
// SDL_SW_RenderGeometryRaw); the rest are triangles. Without indices it
// first takes a corner equal to one of the last triangle's for that one.
std::vector<std::array<int, 3>> rasterizedTriangles(std::span<const SDL_Vertex> v,
                                                    std::span<const int> indices) {
  std::vector<std::array<int, 3>> out;
  const size_t n = indices.empty() ? v.size() : indices.size();
  std::array<int, 3> prev{-1, -1, -1};
  auto corner = [&](size_t i) {
    int k = indices.empty() ? static_cast<int>(i) : indices[i];
    if (indices.empty() && prev[0] != -1)
      for (int p : prev)
        if (sameCorner(v[p], v[k])) return p;
    return k;
  };
  for (size_t i = 0; i + 2 < n; i += 3) {
    const std::array<int, 3> k{corner(i), corner(i + 1), corner(i + 2)};
    if (std::any_of(k.begin(), k.end(), [&](int j) { return j < 0 || j >= std::ssize(v); }))
      return out;
    if (prev[0] == -1) {
      prev = k;
      continue;
    }
    const int shared = static_cast<int>(std::count_if(
        prev.begin(), prev.end(), [&](int p) { return p == k[0] || p == k[1] || p == k[2]; }));
    bool quad = shared == 2;
    if (quad) {
      auto x = [&](int j) { return v[j].position.x; };
      auto y = [&](int j) { return v[j].position.y; };
      const int a = (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1]))
                        ? (x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2])
                        : (x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2]);
      const int b = (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1]))
                        ? (x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2])
                        : (x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2]);
      const int c = k[0] != a && k[0] != b ? k[0] : k[1] != a && k[1] != b ? k[1] : k[2];
      const int c2 = prev[0] != a && prev[0] != b   ? prev[0]
                     : prev[1] != a && prev[1] != b ? prev[1]
                                                    : prev[2];
      auto rectangle = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
      };
      auto colour = [&](int j) {
        uint32_t c4;
        std::memcpy(&c4, &v[j].color, sizeof c4);
        return c4;
      };
      quad = rectangle(c) && rectangle(c2) && colour(a) == colour(b) && colour(a) == colour(c) &&
             colour(a) == colour(c2);
    }
    if (quad) {
      prev = {-1, -1, -1};
    } else {
      out.push_back(prev);
      prev = k;
    }
  }
  if (prev[0] != -1) out.push_back(prev);
  return out;
}

template <typename Fn>
void eachTriangle(std::span<const SDL_Vertex> v, std::span<const int> indices, Fn fn) {
  const size_t n = indices.empty() ? v.size() : indices.size();
  auto at = [&](size_t i) -> const SDL_Vertex* {
    const size_t k = indices.empty() ? i : static_cast<size_t>(indices[i]);
    return k < v.size() ? &v[k] : nullptr;
  };
  for (size_t i = 0; i + 2 < n; i += 3) {
    const SDL_Vertex *a = at(i), *b = at(i + 1), *c = at(i + 2);
    if (a && b && c) fn(*a, *b, *c);
  }
}

// A corner while it is cut: every attribute as a float, so that a cut point
// is worked out the same way whichever triangle it belongs to.
struct Corner {
  float x, y, u, v, r, g, b, a;
  auto key() const { return std::tie(x, y, u, v, r, g, b, a); }
};

Corner cornerOf(const SDL_Vertex& s) {
  return {s.position.x,
          s.position.y,
          s.tex_coord.x,
          s.tex_coord.y,
          static_cast<float>(s.color.r),
          static_cast<float>(s.color.g),
          static_cast<float>(s.color.b),
          static_cast<float>(s.color.a)};
}

uint8_t channel(float c) {
  return static_cast<uint8_t>(std::clamp(std::lround(c), 0L, 255L));
}

SDL_Vertex vertexOf(const Corner& c) {
  return {{c.x, c.y}, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, {c.u, c.v}};
}

// Where the edge p-q crosses the line at `at` on one axis, worked out from
// the edge's lesser end so that both triangles sharing it get the same point.
Corner cross(Corner p, Corner q, bool onX, float at) {
  if (q.key() < p.key()) std::swap(p, q);
  const float from = onX ? p.x : p.y, to = onX ? q.x : q.y;
  const float t = (at - from) / (to - from);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  Corner c{mix(p.x, q.x), mix(p.y, q.y), mix(p.u, q.u), mix(p.v, q.v),
           mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
  (onX ? c.x : c.y) = at;
  return c;
}

// Keeps the part of a convex polygon on one side of an axis line.
std::vector<Corner> keepSide(const std::vector<Corner>& poly, bool onX, float at, bool above) {
  std::vector<Corner> out;
  auto inside = [&](const Corner& c) {
    const float v = onX ? c.x : c.y;
    return above ? v >= at : v <= at;
  };
  for (size_t i = 0; i < poly.size(); ++i) {
    const Corner& p = poly[i];
    const Corner& q = poly[(i + 1) % poly.size()];
    const bool pin = inside(p), qin = inside(q);
    if (pin) out.push_back(p);
    if (pin != qin) out.push_back(cross(p, q, onX, at));
  }
  return out;
}

}  // namespace

bool texelsFit(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int textureWidth,
               int textureHeight) {
  for (const auto& t : rasterizedTriangles(vertices, indices))
    if (!triangleFits(vertices[t[0]], vertices[t[1]], vertices[t[2]], textureWidth, textureHeight))
      return false;
  return true;
}

std::vector<SDL_Vertex> cutToFit(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                 int textureWidth, int textureHeight, const SDL_Rect& area) {
  // A triangle inside a cell of side g has a doubled area of at most g * g
  // pixels, 4 g^2 in half pixels; two pixels spare for SDL's truncation.
  const int64_t texels = std::max({textureWidth, textureHeight, 1});
  const int cell =
      std::max(8, static_cast<int>(std::sqrt(static_cast<double>(kIntMax) / (4.0 * texels))) - 2);
  const float left = static_cast<float>(area.x - 1), top = static_cast<float>(area.y - 1),
              right = static_cast<float>(area.x + area.w + 1),
              bottom = static_cast<float>(area.y + area.h + 1);
  std::vector<SDL_Vertex> out;
  eachTriangle(vertices, indices,
               [&](const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
                 const std::vector<Corner> tri{cornerOf(a), cornerOf(b), cornerOf(c)};
                 float x0 = tri[0].x, x1 = x0, y0 = tri[0].y, y1 = y0;
                 for (const Corner& k : tri) {
                   x0 = std::min(x0, k.x), x1 = std::max(x1, k.x);
                   y0 = std::min(y0, k.y), y1 = std::max(y1, k.y);
                 }
                 x0 = std::max(x0, left), y0 = std::max(y0, top);
                 x1 = std::min(x1, right), y1 = std::min(y1, bottom);
                 if (x0 > x1 || y0 > y1) return;
                 const auto g = static_cast<float>(cell);
                 for (float cy = std::floor(y0 / g) * g; cy < y1; cy += g) {
                   for (float cx = std::floor(x0 / g) * g; cx < x1; cx += g) {
                     std::vector<Corner> piece = keepSide(tri, true, cx, true);
                     piece = keepSide(piece, true, cx + g, false);
                     piece = keepSide(piece, false, cy, true);
                     piece = keepSide(piece, false, cy + g, false);
                     for (size_t i = 2; i < piece.size(); ++i)
                       for (const Corner* k : {&piece[0], &piece[i - 1], &piece[i]})
                         out.push_back(vertexOf(*k));
                   }
                 }
               });
  return out;
}

}  // namespace engine::software
