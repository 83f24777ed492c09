#pragma once
// Plain value types shared by every part of the engine.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Colour channels in 0..1, as the display list uses them.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

// An axis-aligned box; empty when xMin > xMax.
struct Bounds {
  float xMin = std::numeric_limits<float>::infinity();
  float yMin = std::numeric_limits<float>::infinity();
  float xMax = -std::numeric_limits<float>::infinity();
  float yMax = -std::numeric_limits<float>::infinity();

  static Bounds of(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
  bool empty() const { return xMin > xMax || yMin > yMax; }
  float width() const { return empty() ? 0 : xMax - xMin; }
  float height() const { return empty() ? 0 : yMax - yMin; }
  void add(Vec2 p) {
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
  }
  void add(const Bounds& b) {
    if (b.empty()) return;
    add(Vec2{b.xMin, b.yMin});
    add(Vec2{b.xMax, b.yMax});
  }
  bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translation, then rotation (degrees, clockwise on screen since y points down), then scale.
  static Affine make(float x, float y, float rotationDeg, float sx, float sy) {
    const double r = rotationDeg * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this * o: apply o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Bounds apply(const Bounds& r) const {
    Bounds out;
    if (r.empty()) return out;
    out.add(apply(Vec2{r.xMin, r.yMin}));
    out.add(apply(Vec2{r.xMax, r.yMin}));
    out.add(apply(Vec2{r.xMin, r.yMax}));
    out.add(apply(Vec2{r.xMax, r.yMax}));
    return out;
  }
};

enum class BlendMode { Normal, Add, Multiply, Screen };

}  // namespace engine
