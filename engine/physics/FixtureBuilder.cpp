/*
 * Takes a definition in canvas units through one path: corners and offsets become body-local
 * metres, bad input is refused, and a Box2D shape goes to the body. All cases share one
 * b2FixtureDef holding material, filter and element index, and add only their shape to it. The
 * shapes live on the stack, which works because CreateFixture() clones the shape it is given.
 * Polygons also pass through the hull and area helpers before Box2D sees them.
 */
#include "engine/physics/FixtureBuilder.h"

#include "engine/physics/Box2dUnits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace engine {
namespace {

using box2d::kPi;
// Points closer than this (metres) are one point to Box2D.
constexpr float kWeld = 1.5f * b2_linearSlop;

// Twice the signed area of triangle o, a, b: positive when the turn at a is counter-clockwise with
// y upwards, zero when the three lie on a line.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull, counter-clockwise in Box2D's sense (clockwise on screen),
// without collinear points.
std::vector<b2Vec2> hull(std::vector<b2Vec2> p) {
  // Sorting by x, then y, lets one sweep forwards build the lower side and one sweep back the
  // upper side.
  std::sort(p.begin(), p.end(),
            [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  std::vector<b2Vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The second sweep may not pop below t, or it would eat into the finished lower side.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The second sweep ends on the starting point again, so the last entry is dropped: a square
  // writes five entries and keeps four.
  h.resize(k - 1);
  return h;
}

// Shoelace sum, positive for the order that hull() returns.
float area(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const b2Vec2& u = p[i];
    const b2Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

std::string label(const DisplayObject& o) {
  return o.name.empty() ? std::string("an object") : "\"" + o.name + "\"";
}

}  // namespace

bool FixtureBuilder::add(const FixtureDef& def, int element) const {
  // Gives body-local metres; rotation is left out because the body's own angle carries it. With
  // centre.x 50, xScale 2 and scale 30, an object x of 65 becomes (65 - 50) * 2 / 30 = 1 m.
  auto toWorld = [&](Vec2 p) {
    if (def.inObjectCoordinates)
      p = {(p.x - centre.x) * object.xScale, (p.y - centre.y) * object.yScale};
    return b2Vec2(p.x / scale, p.y / scale);
  };
  auto refuse = [&](const std::string& why) {
    console("physics: a fixture of " + label(object) + " is left out: " + why);
    return false;
  };

  b2FixtureDef fd;
  fd.density = def.density;
  fd.friction = def.friction;
  fd.restitution = def.bounce;
  fd.isSensor = def.isSensor;
  fd.filter.categoryBits = def.filter.categoryBits;
  fd.filter.maskBits = def.filter.maskBits;
  fd.filter.groupIndex = def.filter.groupIndex;
  // The index is stored as a plain integer in the pointer field; elementOf() in PhysicsWorld.cpp
  // reads it back for contact events.
  fd.userData.pointer = static_cast<uintptr_t>(element);

  switch (def.shape) {
    case FixtureDef::Shape::ObjectBox: {
      const Bounds lb = object.localBounds();
      float w = lb.width() * std::abs(object.xScale), h = lb.height() * std::abs(object.yScale);
      // Written as a negated test so that a NaN size also takes the fallback.
      if (!(w > 0 && h > 0)) {
        console("physics: " + label(object) + " has no size; its body is a 1 x 1 box");
        w = h = 1;
      }
      b2PolygonShape s;
      // SetAsBox() takes half extents: 60 units wide at scale 30 gives 1 m each way.
      s.SetAsBox(w / 2 / scale, h / 2 / scale);
      fd.shape = &s;
      body.CreateFixture(&fd);
      return true;
    }
    case FixtureDef::Shape::Box: {
      if (!(def.width > 0 && def.height > 0)) return refuse("a box needs a positive size");
      b2PolygonShape s;
      const b2Vec2 c = toWorld(def.offset);
      s.SetAsBox(def.width / 2 / scale, def.height / 2 / scale, c, def.angle * kPi / 180);
      fd.shape = &s;
      body.CreateFixture(&fd);
      return true;
    }
    case FixtureDef::Shape::Circle: {
      if (!(def.radius > 0)) return refuse("a circle needs a positive radius");
      b2CircleShape s;
      s.m_radius = def.radius / scale;
      s.m_p = toWorld(def.offset);
      fd.shape = &s;
      body.CreateFixture(&fd);
      return true;
    }
    case FixtureDef::Shape::Polygon: {
      const size_t n = def.points.size();
      // The count is taken before near-duplicates are merged, so nine corners with one repeated
      // are still refused.
      if (n < 3 || n > b2_maxPolygonVertices)
        return refuse("a polygon needs 3 to 8 corners, not " + std::to_string(n));
      std::vector<b2Vec2> pts;
      for (Vec2 p : def.points) {
        const b2Vec2 v = toWorld(p);
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return refuse("a corner is not a number");
        const bool dup =
            std::any_of(pts.begin(), pts.end(), [&](b2Vec2 q) { return b2Distance(q, v) < kWeld; });
        if (!dup) pts.push_back(v);
      }
      std::vector<b2Vec2> h = hull(pts);
      // Merged or collinear corners leave fewer than three hull points; the area test, in square
      // metres, catches slivers that still have three.
      if (h.size() < 3 || area(h) < 1e-6f) return refuse("the polygon has no area");
      if (h.size() != pts.size())
        console("physics: a polygon of " + label(object) + " is not convex; its hull is used");
      b2PolygonShape s;
      s.Set(h.data(), static_cast<int32>(h.size()));
      fd.shape = &s;
      body.CreateFixture(&fd);
      return true;
    }
    case FixtureDef::Shape::Chain: {
      std::vector<b2Vec2> pts;
      for (Vec2 p : def.points) {
        const b2Vec2 v = toWorld(p);
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        // Only neighbours are compared, so a chain may come back to an earlier point.
        if (!pts.empty() && b2Distance(pts.back(), v) < kWeld) continue;
        pts.push_back(v);
      }
      // The closing edge runs from the last point to the first and would have almost no length if
      // the two coincided.
      if (def.loop)
        while (pts.size() > 1 && b2Distance(pts.back(), pts.front()) < kWeld) pts.pop_back();
      const size_t need = def.loop ? 3 : 2;
      if (pts.size() < need)
        return refuse("a chain needs " + std::to_string(need) + " distinct points");
      if (def.twoSided) {
        // Four points give three edges when open and four when looped, the last one wrapping from
        // point 3 to point 0. Each edge is a fixture of its own with the same element index.
        for (size_t i = 0; i + 1 < pts.size() + (def.loop ? 1 : 0); ++i) {
          b2EdgeShape e;
          e.SetTwoSided(pts[i], pts[(i + 1) % pts.size()]);
          fd.shape = &e;
          body.CreateFixture(&fd);
        }
        return true;
      }
      b2ChainShape s;
      const int32 count = static_cast<int32>(pts.size());
      if (def.loop) {
        s.CreateLoop(pts.data(), count);
      } else {
        // An open chain needs a neighbour beyond each end. Mirroring the second point through the
        // first extends the line straight on: points (0, 0) and (1, 0) give a previous point of
        // (-1, 0).
        const b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
        const b2Vec2 next = pts[count - 1] + (pts[count - 1] - pts[count - 2]);
        s.CreateChain(pts.data(), count, prev, next);
      }
      fd.shape = &s;
      body.CreateFixture(&fd);
      return true;
    }
  }
  return false;
}

}  // namespace engine
