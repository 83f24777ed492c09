#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine::raster {
namespace {

struct Point {
  int64_t x, y;
};

// A vertex as the rasterizer takes it: whole pixels in half-pixel units.
Point fixed(const SDL_Vertex& v) {
  return {static_cast<int64_t>(static_cast<int>(v.position.x)) * 2,
          static_cast<int64_t>(static_cast<int>(v.position.y)) * 2};
}

int64_t cross(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool sameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
  return std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}

// Whether the software renderer takes the triangle `cur` after `prev` for the
// second half of a rectangle, and draws the two as one image copy: its own
// test, step for step, on the positions as given.
bool drawnAsRectangle(const SDL_Vertex* v, const int* prev, const int* cur) {
  int shared = 0;
  for (int j = 0; j < 3; ++j) shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2];
  if (shared != 2) return false;
  const int k0 = cur[0], k1 = cur[1], k2 = cur[2];
  auto x = [&](int k) { return v[k].position.x; };
  auto y = [&](int k) { return v[k].position.y; };
  int a, b;  // top left, bottom right
  if (x(k0) <= x(k1) && y(k0) <= y(k1))
    a = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
  else
    a = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
  if (x(k0) >= x(k1) && y(k0) >= y(k1))
    b = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
  else
    b = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
  auto other = [&](const int* t) {
    return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2];
  };
  const int c = other(cur), c2 = other(prev);
  auto corner = [&](int k) {
    return (x(a) == x(k) && y(b) == y(k)) || (y(a) == y(k) && x(b) == x(k));
  };
  return corner(c) && corner(c2) && sameColor(v[a], v[b]) && sameColor(v[a], v[c]) &&
         sameColor(v[a], v[c2]);
}

constexpr int kMaxCuts = 12;  // each cut divides the area by three

struct Builder {
  std::vector<SDL_Vertex>& vertices;
  std::vector<int>& indices;
  int texW, texH, targetW, targetH;

  void emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int cuts) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x}),
                x1 = std::max({a.position.x, b.position.x, c.position.x}),
                y0 = std::min({a.position.y, b.position.y, c.position.y}),
                y1 = std::max({a.position.y, b.position.y, c.position.y});
    if (x1 < -1 || y1 < -1 || x0 > static_cast<float>(targetW) + 1 ||
        y0 > static_cast<float>(targetH) + 1)
      return;  // no pixel to draw

    const SDL_Vertex* turns[3][3] = {{&a, &b, &c}, {&b, &c, &a}, {&c, &a, &b}};
    for (const auto& t : turns) {
      if (!fits(*t[0], *t[1], *t[2], texW, texH)) continue;
      const int base = static_cast<int>(vertices.size());
      for (const SDL_Vertex* p : t) vertices.push_back(*p);
      indices.insert(indices.end(), {base, base + 1, base + 2});
      return;
    }
    if (cuts == kMaxCuts) return;  // not reached for any target the renderer draws into
    // The centre, on a whole pixel: strictly inside any triangle too large
    // to fit, so the three parts cover exactly the pixels the whole did.
    const Point pa = fixed(a), pb = fixed(b), pc = fixed(c);
    SDL_Vertex m{};
    m.position = {std::round((a.position.x + b.position.x + c.position.x) / 3),
                  std::round((a.position.y + b.position.y + c.position.y) / 3)};
    const Point pm = fixed(m);
    const int64_t whole = cross(pa, pb, pc);
    const int64_t wa = cross(pb, pc, pm), wb = cross(pc, pa, pm), wc = cross(pa, pb, pm);
    auto sameSide = [&](int64_t w) { return whole > 0 ? w > 0 : w < 0; };
    if (!sameSide(wa) || !sameSide(wb) || !sameSide(wc)) return;
    const float fa = static_cast<float>(wa) / static_cast<float>(whole),
                fb = static_cast<float>(wb) / static_cast<float>(whole), fc = 1 - fa - fb;
    m.tex_coord = {fa * a.tex_coord.x + fb * b.tex_coord.x + fc * c.tex_coord.x,
                   fa * a.tex_coord.y + fb * b.tex_coord.y + fc * c.tex_coord.y};
    auto channel = [&](uint8_t ca, uint8_t cb, uint8_t cc) {
      return static_cast<uint8_t>(std::lround(std::clamp(fa * ca + fb * cb + fc * cc, 0.f, 255.f)));
    };
    m.color = {channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
               channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)};
    emit(a, b, m, cuts + 1);
    emit(b, c, m, cuts + 1);
    emit(c, a, m, cuts + 1);
  }
};

}  // namespace

bool fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH) {
  const int64_t area = std::llabs(cross(fixed(a), fixed(b), fixed(c)));
  if (area == 0) return true;  // not drawn at all
  if (area > INT_MAX) return false;
  // Texel coordinates as the rasterizer takes them, the largest column and
  // row of the three one less (it reads up to them, included).
  auto texel = [&](const SDL_Vertex& v) {
    return Point{static_cast<int>(v.tex_coord.x * static_cast<float>(texW)),
                 static_cast<int>(v.tex_coord.y * static_cast<float>(texH))};
  };
  const Point s[3] = {texel(a), texel(b), texel(c)};
  Point third = s[2];
  const int64_t x0 = std::min({s[0].x, s[1].x, s[2].x}), x1 = std::max({s[0].x, s[1].x, s[2].x});
  const int64_t y0 = std::min({s[0].y, s[1].y, s[2].y}), y1 = std::max({s[0].y, s[1].y, s[2].y});
  if (x1 > x0 && third.x == x1) --third.x;
  if (y1 > y0 && third.y == y1) --third.y;
  return std::llabs(third.x) * area <= INT_MAX && std::llabs(third.y) * area <= INT_MAX;
}

bool keepWithinLimits(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int texW,
                      int texH, int targetW, int targetH) {
  const size_t n = indices.size() / 3 * 3;
  if (n == 0) return false;
  // No triangle inside the call's box can reach the limit: the usual case.
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  const double most = 4.0 * (static_cast<double>(x1 - x0) + 1) * (static_cast<double>(y1 - y0) + 1);
  if (most * std::max(texW, texH) <= INT_MAX) return false;

  // Which triangles the rasterizer draws (the others go as rectangles), in
  // the renderer's own pairing of each triangle with the one before.
  const int* idx = indices.data();
  std::vector<char> rasterized(n / 3, 0);
  int prev = -1;
  for (size_t t = 0; t < n / 3; ++t) {
    if (prev < 0) {
      prev = static_cast<int>(t);
      continue;
    }
    if (drawnAsRectangle(vertices.data(), idx + 3 * prev, idx + 3 * t)) {
      prev = -1;
    } else {
      rasterized[static_cast<size_t>(prev)] = 1;
      prev = static_cast<int>(t);
    }
  }
  if (prev >= 0) rasterized[static_cast<size_t>(prev)] = 1;

  std::vector<size_t> misfits;
  for (size_t t = 0; t < n / 3; ++t)
    if (rasterized[t] && !fits(vertices[static_cast<size_t>(idx[3 * t])],
                               vertices[static_cast<size_t>(idx[3 * t + 1])],
                               vertices[static_cast<size_t>(idx[3 * t + 2])], texW, texH))
      misfits.push_back(t);
  if (misfits.empty()) return false;

  // Each misfit in its place, as new triangles of their own points: the
  // pairing of the triangles around it stays as it was.
  std::vector<int> out;
  out.reserve(n + misfits.size() * 9);
  Builder build{vertices, out, texW, texH, targetW, targetH};
  size_t next = 0;
  for (size_t t = 0; t < n / 3; ++t) {
    if (next < misfits.size() && misfits[next] == t) {
      ++next;
      const SDL_Vertex a = vertices[static_cast<size_t>(idx[3 * t])],
                       b = vertices[static_cast<size_t>(idx[3 * t + 1])],
                       c = vertices[static_cast<size_t>(idx[3 * t + 2])];
      build.emit(a, b, c, 0);
      continue;
    }
    out.insert(out.end(), idx + 3 * t, idx + 3 * t + 3);
  }
  indices = std::move(out);
  return true;
}

}  // namespace engine::raster
