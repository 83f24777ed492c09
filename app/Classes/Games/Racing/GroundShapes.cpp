#include "app/Classes/Games/Racing/GroundShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Geometry.h"

namespace app {

namespace {

using engine::Vec2;

// Finer than a pixel at any zoom the race uses.
constexpr float kThinning = 0.2f;

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // Both ends coincide, so there is no direction to project on and the division below would be by
  // zero.
  if (len2 <= 0) return std::hypot(p.x - a.x, p.y - a.y);
  // Clamping measures points beyond an end to that end: for (0,0)-(10,0) and the point (13,4), t
  // is 1.3, becomes 1, and the distance is 5.
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Douglas-Peucker: the points whose leaving out would move the line by more
// than the tolerance. The first and last always stay.
std::vector<Vec2> thin(const std::vector<Vec2>& p, float tolerance) {
  if (p.size() < 3) return p;
  std::vector<char> keep(p.size(), 0);
  keep.front() = keep.back() = 1;
  std::vector<std::pair<size_t, size_t>> stack{{0, p.size() - 1}};
  while (!stack.empty()) {
    const auto [a, b] = stack.back();
    stack.pop_back();
    float worst = 0;
    size_t at = a;
    for (size_t i = a + 1; i < b; ++i) {
      const float d = distanceToSegment(p[i], p[a], p[b]);
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
    // The farthest point splits the span in two shorter ones; otherwise everything between the
    // ends is dropped. For (0,0), (5,0.1), (10,0) the middle is 0.1 away, within 0.2, and goes.
    if (worst > tolerance) {
      keep[at] = 1;
      stack.push_back({a, at});
      stack.push_back({at, b});
    }
  }
  std::vector<Vec2> out;
  for (size_t i = 0; i < p.size(); ++i)
    if (keep[i]) out.push_back(p[i]);
  return out;
}

// The part of a convex polygon between two horizontal lines.
std::vector<Vec2> clipRows(const std::vector<Vec2>& poly, float top, float bottom) {
  auto cut = [](const std::vector<Vec2>& in, auto inside, float y) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < in.size(); ++i) {
      const Vec2 a = in[i], b = in[(i + 1) % in.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      // The ends lie on different sides, so their y values differ and the division is defined.
      // From (0,0) to (10,20), a cut at y = 5 adds (2.5, 5).
      if (ia != ib) out.push_back({a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y});
    }
    return out;
  };
  auto out = cut(
      poly, [&](Vec2 p) { return p.y >= top; }, top);
  if (out.size() < 3) return {};
  return cut(
      out, [&](Vec2 p) { return p.y <= bottom; }, bottom);
}

// A piece that is a whole rectangle, its corners clockwise from the top-left.
bool isRect(const std::vector<Vec2>& p) {
  return p.size() == 4 && p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x &&
         p[1].x == p[2].x && p[0].x < p[1].x && p[0].y < p[3].y;
}

// A cut piece that is a whole rectangle (corners repeated or in another
// order) as one, so that it is drawn and cut to the screen as one.
std::vector<Vec2> asRect(const std::vector<Vec2>& p) {
  if (p.size() < 4) return p;
  engine::Bounds b;
  for (Vec2 c : p) b.add(c);
  int corners = 0;  // which of the four corners it has
  for (Vec2 c : p) {
    if ((c.x != b.xMin && c.x != b.xMax) || (c.y != b.yMin && c.y != b.yMax)) return p;
    corners |= 1 << ((c.x == b.xMax ? 1 : 0) + (c.y == b.yMax ? 2 : 0));
  }
  if (corners != 15 || !(b.xMin < b.xMax && b.yMin < b.yMax)) return p;
  return {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
}

}  // namespace

bool visibleBox(const engine::DrawContext& ctx, const engine::Display* display, float margin,
                engine::Bounds* box) {
  if (!display || display->actualContentWidth <= 0 || display->actualContentHeight <= 0)
    return false;
  const engine::Affine inv = ctx.world.inverse();
  const float l = display->screenOriginX - margin, t = display->screenOriginY - margin;
  const float r = l + display->actualContentWidth + 2 * margin,
              b = t + display->actualContentHeight + 2 * margin;
  *box = {};
  for (Vec2 c : {Vec2{l, t}, Vec2{r, t}, Vec2{r, b}, Vec2{l, b}}) box->add(inv.apply(c));
  return true;
}

bool visibleRange(const engine::DrawContext& ctx, const engine::Display* display, float margin,
                  float* x0, float* x1) {
  engine::Bounds box;
  if (!visibleBox(ctx, display, margin, &box)) return false;
  *x0 = box.xMin;
  *x1 = box.xMax;
  return true;
}

GroundLine::GroundLine(const std::vector<Vec2>& outline, const engine::Display* display)
    : engine::Line(outline.at(0).x, outline.at(0).y, outline.at(1).x, outline.at(1).y),
      display_(display) {
  for (size_t i = 2; i < outline.size(); ++i) append(outline[i].x, outline[i].y);
  drawn_ = thin(points(), kThinning);
  // The straight drops to the bottom line where a piece meets the next are
  // not the ground's edge: they go undrawn, so no seam shows between pieces.
  while (drawn_.size() > 2 && drawn_[0].x == drawn_[1].x) drawn_.erase(drawn_.begin());
  while (drawn_.size() > 2 && drawn_[drawn_.size() - 1].x == drawn_[drawn_.size() - 2].x)
    drawn_.pop_back();
  // The points run left to right, but for where the ground folds back over
  // a hollow; how far right each point's run has reached, and how far left
  // the rest still goes, find the visible run all the same.
  reached_.resize(drawn_.size());
  rest_.resize(drawn_.size());
  float most = -INFINITY, least = INFINITY;
  for (size_t i = 0; i < drawn_.size(); ++i) reached_[i] = most = std::max(most, drawn_[i].x);
  for (size_t i = drawn_.size(); i-- > 0;) rest_[i] = least = std::min(least, drawn_[i].x);
}

void GroundLine::draw(engine::DrawContext& ctx) {
  float x0 = 0, x1 = 0;
  if (!visibleRange(ctx, display_, strokeWidth, &x0, &x1)) {
    engine::geometry::strokePolyline(ctx, stroke, drawn_, strokeWidth, false, blendMode);
    return;
  }
  // The visible points are one run of them, with one more at each side:
  // from the first that reaches x0 to the last before all the rest lie
  // right of x1.
  auto first = static_cast<size_t>(std::lower_bound(reached_.begin(), reached_.end(), x0) -
                                   reached_.begin());
  auto last = static_cast<size_t>(std::upper_bound(rest_.begin(), rest_.end(), x1) - rest_.begin());
  if (first > 0) --first;
  if (last < drawn_.size()) ++last;
  if (last < first + 2) return;
  part_.assign(drawn_.begin() + static_cast<long>(first), drawn_.begin() + static_cast<long>(last));
  engine::geometry::strokePolyline(ctx, stroke, part_, strokeWidth, false, blendMode);
}

TiledFill::TiledFill(const std::vector<Vec2>& outline, const engine::Display* display)
    : engine::Polygon(0, 0, outline), display_(display) {}

size_t TiledFill::triangleCount() {
  build();
  return indices_.size() / 3;
}

void TiledFill::sliceFolded(
    float x0, float x1, float cellX, float top, float th,
    const std::function<void(const std::vector<Vec2>&, float, float)>& emit) {
  // Cut at every corner's x, so that no edge begins or ends inside a slab;
  // in a slab the edges keep their order from top to bottom, and the ground
  // lies between an edge running right (ground under it) and the next edge
  // below, which runs left (a roof, or the bottom line closing the outline).
  // Slabs are drawn a little wider than they are, so that the thin ones by a
  // rounded corner show no seam.
  constexpr float kOverlap = 1;
  const size_t n = outline_.size();
  std::vector<float> xs{x0, x1};
  for (Vec2 p : outline_)
    if (p.x > x0 && p.x < x1) xs.push_back(p.x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  struct Crossing {
    float ya, yb;
    bool right;
  };
  std::vector<Crossing> crossings;
  for (size_t s = 0; s + 1 < xs.size(); ++s) {
    const float sa = xs[s], sb = xs[s + 1];
    crossings.clear();
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = outline_[i], b = outline_[(i + 1) % n];
      if (a.x == b.x || std::min(a.x, b.x) > sa || std::max(a.x, b.x) < sb) continue;
      auto y = [&](float x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
      crossings.push_back({y(sa), y(sb), b.x > a.x});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& p, const Crossing& q) { return p.ya + p.yb < q.ya + q.yb; });
    const Crossing* up = nullptr;
    for (const Crossing& c : crossings) {
      if (c.right) {
        if (!up) up = &c;
        continue;
      }
      if (!up) continue;
      const Crossing& down = c;
      const float l = std::max(x0, sa - kOverlap), r = std::min(x1, sb + kOverlap);
      const std::vector<Vec2> slab{{l, up->ya}, {r, up->yb}, {r, down.yb}, {l, down.ya}};
      const float y0 = std::min(up->ya, up->yb), y1 = std::max(down.ya, down.yb);
      up = nullptr;
      for (int r = std::max(0, static_cast<int>(std::floor((y0 - top) / th))); top + r * th < y1;
           ++r) {
        const float rowTop = top + r * th;
        const auto piece = clipRows(slab, rowTop, rowTop + th);
        if (piece.size() >= 3) emit(piece, cellX, rowTop);
      }
    }
  }
}

void TiledFill::build() {
  const float tw = fill.tileWidth > 0 ? fill.tileWidth : width();
  const float th = fill.tileHeight > 0 ? fill.tileHeight : height();
  if (tw == builtTileW_ && th == builtTileH_ && anchorX == builtAnchorX_ &&
      anchorY == builtAnchorY_)
    return;
  builtTileW_ = tw;
  builtTileH_ = th;
  builtAnchorX_ = anchorX;
  builtAnchorY_ = anchorY;
  verts_.clear();
  indices_.clear();
  pieces_.clear();
  columns_.clear();
  if (corners().size() < 3 || tw <= 0 || th <= 0) return;

  const engine::Bounds box = localBounds();
  const Vec2 shift{(0.5f - anchorX) * width(), (0.5f - anchorY) * height()};
  std::vector<Vec2> pts;
  pts.reserve(corners().size());
  for (Vec2 c : corners()) pts.push_back(c + shift);
  outline_ = thin(pts, kThinning);
  const float bottom = outline_.front().y;
  const float left = box.xMin, top = box.yMin, right = box.xMax;

  auto emit = [&](const std::vector<Vec2>& cut, float cellX, float cellY) {
    const std::vector<Vec2> poly = asRect(cut);
    const int base = static_cast<int>(verts_.size());
    pieces_.push_back({verts_.size(), poly.size(), isRect(poly)});
    for (Vec2 p : poly)
      verts_.push_back({p, {1, 1, 1, 1}, {(p.x - cellX) / tw, (p.y - cellY) / th}});
    for (size_t k = 1; k + 1 < poly.size(); ++k)
      indices_.insert(indices_.end(),
                      {base, base + static_cast<int>(k), base + static_cast<int>(k) + 1});
  };

  // Edges running left: a roof over a hollow where the ground folds back
  // under itself (the bottom line's closing edge is not one of them).
  std::vector<std::pair<float, float>> roofs;  // their x ranges
  for (size_t i = 0; i + 1 < outline_.size(); ++i)
    if (outline_[i + 1].x < outline_[i].x) roofs.push_back({outline_[i + 1].x, outline_[i].x});
  auto folded = [&](float x0, float x1) {
    for (const auto& [a, b] : roofs)
      if (a < x1 && b > x0) return true;
    return false;
  };

  size_t seg = 0;  // the first edge that may reach into the column
  const int columns = static_cast<int>(std::ceil((right - left) / tw));
  for (int c = 0; c < columns; ++c) {
    Column col;
    const float cellX = left + c * tw;
    col.x0 = cellX;
    col.x1 = std::min(cellX + tw, right);
    col.v0 = verts_.size();
    col.i0 = indices_.size();
    col.p0 = pieces_.size();
    if (folded(col.x0, col.x1)) {
      sliceFolded(col.x0, col.x1, cellX, top, th, emit);
      col.v1 = verts_.size();
      col.i1 = indices_.size();
      col.p1 = pieces_.size();
      columns_.push_back(col);
      continue;
    }
    // The surface's edges within the column.
    std::vector<std::pair<Vec2, Vec2>> parts;
    float lowest = top;
    while (seg + 1 < outline_.size() && outline_[seg + 1].x <= col.x0) ++seg;
    for (size_t i = seg; i + 1 < outline_.size() && outline_[i].x < col.x1; ++i) {
      Vec2 a = outline_[i], b = outline_[i + 1];
      if (b.x <= a.x) continue;  // the straight closing ends
      auto at = [&](float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
      if (a.x < col.x0) a = at(col.x0);
      if (b.x > col.x1) b = at(col.x1);
      if (b.x <= a.x) continue;
      parts.push_back({a, b});
      lowest = std::max({lowest, a.y, b.y});
    }
    // Rows wholly under the surface are plain tiles; the rows the surface
    // crosses are cut edge by edge.
    const int fullRow = static_cast<int>(std::ceil((lowest - top) / th));
    const float fullTop = std::min(top + fullRow * th, bottom);
    for (int r = fullRow; top + r * th < bottom; ++r) {
      const float y0 = top + r * th, y1 = std::min(y0 + th, bottom);
      emit({{col.x0, y0}, {col.x1, y0}, {col.x1, y1}, {col.x0, y1}}, cellX, y0);
    }
    for (const auto& [a, b] : parts) {
      const std::vector<Vec2> band{a, b, {b.x, fullTop}, {a.x, fullTop}};
      const int r0 = static_cast<int>(std::floor((std::min(a.y, b.y) - top) / th));
      for (int r = std::max(r0, 0); r < fullRow; ++r) {
        const float y0 = top + r * th;
        const auto piece = clipRows(band, y0, std::min(y0 + th, fullTop));
        if (piece.size() >= 3) emit(piece, cellX, y0);
      }
    }
    col.v1 = verts_.size();
    col.i1 = indices_.size();
    col.p1 = pieces_.size();
    columns_.push_back(col);
  }
}

void TiledFill::draw(engine::DrawContext& ctx) {
  // Without its image (a theme that lacks it) the same pieces are drawn in
  // the plain fill colour.
  const std::shared_ptr<engine::Texture>& texture = fill.texture;
  build();
  engine::Color color = fill.color;
  color.a *= ctx.alpha;
  if (color.a <= 0 || columns_.empty()) return;
  size_t c0 = 0, c1 = columns_.size();
  engine::Bounds box;
  const bool known = visibleBox(ctx, display_, 0, &box);
  if (known) {
    const float w = builtTileW_, left = columns_.front().x0;
    c0 = static_cast<size_t>(
        std::clamp(std::floor((box.xMin - left) / w), 0.0f, static_cast<float>(columns_.size())));
    c1 = static_cast<size_t>(std::clamp(std::floor((box.xMax - left) / w) + 1, 0.0f,
                                        static_cast<float>(columns_.size())));
  }
  if (c0 >= c1) return;
  // Whole tiles are cut to the screen: a scaled image that reaches past the
  // edge of what it is drawn into costs the software renderer a picture of
  // its own whole size, every frame. Each goes on its own, so that the
  // renderer can draw it from a copy of the tile at its size on the screen,
  // kept while the zoom stays; the cut pieces along the surface go together.
  // The buffers are kept from frame to frame.
  drawVerts_.clear();
  drawIndices_.clear();
  static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
  for (size_t p = columns_[c0].p0; p < columns_[c1 - 1].p1; ++p) {
    const Piece& piece = pieces_[p];
    const engine::Vertex* v = &verts_[piece.v0];
    const int base = static_cast<int>(drawVerts_.size());
    if (piece.rect && known) {
      const Vec2 a = v[0].pos, b = v[2].pos;
      const float x0 = std::max(a.x, box.xMin), x1 = std::min(b.x, box.xMax);
      const float y0 = std::max(a.y, box.yMin), y1 = std::min(b.y, box.yMax);
      if (x0 >= x1 || y0 >= y1) continue;
      std::array<engine::Vertex, 4> quad;
      auto at = [&](int k, float x, float y) {
        const float u = v[0].uv.x + (v[2].uv.x - v[0].uv.x) * (x - a.x) / (b.x - a.x);
        const float w = v[0].uv.y + (v[2].uv.y - v[0].uv.y) * (y - a.y) / (b.y - a.y);
        quad[k] = {ctx.world.apply(Vec2{x, y}), color, Vec2{u, w}};
      };
      at(0, x0, y0), at(1, x1, y0), at(2, x1, y1), at(3, x0, y1);
      ctx.renderer.draw(texture.get(), quad, kQuad, blendMode);
      continue;
    } else {
      for (size_t k = 0; k < piece.n; ++k)
        drawVerts_.push_back({ctx.world.apply(v[k].pos), color, v[k].uv});
    }
    const int n = static_cast<int>(drawVerts_.size()) - base;
    for (int k = 1; k + 1 < n; ++k)
      drawIndices_.insert(drawIndices_.end(), {base, base + k, base + k + 1});
  }
  if (!drawIndices_.empty()) ctx.renderer.draw(texture.get(), drawVerts_, drawIndices_, blendMode);
}

}  // namespace app
