#pragma once
// What one fixture of a body is made of: its shape, its material, its
// collision filter and whether it is a sensor. Lengths are canvas units.
//
// Corners and points are relative to the body's origin (the object's centre),
// y downwards, unless `inObjectCoordinates` is set: then they are in the
// object's own coordinates (those its geometry uses, such as a Line's points),
// and the object's scale applies to them.

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

struct CollisionFilter {
  uint16_t categoryBits = 1;
  uint16_t maskBits = 0xFFFF;
  // Fixtures of one positive group always collide, of one negative group never.
  int16_t groupIndex = 0;
};

struct FixtureDef {
  enum class Shape {
    ObjectBox,  // the object's box at its current scale, centred on the body's origin
    Box,        // width x height, centred on `offset`, turned by `angle` degrees
    Circle,     // `radius` around `offset`
    Polygon,    // convex, 3 to 8 `points`, clockwise on screen
    Chain,      // a polyline through `points`; near-duplicate points are dropped
  };

  Shape shape = Shape::ObjectBox;
  float width = 0, height = 0;
  float radius = 0;
  Vec2 offset;
  float angle = 0;
  std::vector<Vec2> points;
  // A chain collides on one side only: the left of its direction of travel on
  // screen (from above for a chain drawn left to right; a chain drawn
  // clockwise keeps things outside). Two-sided chains are plain edges.
  bool twoSided = false;
  bool loop = false;  // closes the chain from its last point to its first
  bool inObjectCoordinates = false;

  float density = 1;
  float friction = 0.3f;
  float bounce = 0;
  CollisionFilter filter;
  bool isSensor = false;

  static FixtureDef objectBox() { return {}; }
  static FixtureDef box(float w, float h, Vec2 offset = {}, float angleDeg = 0);
  static FixtureDef circle(float radius, Vec2 offset = {});
  static FixtureDef polygon(std::vector<Vec2> corners);
  // From a flat list x1, y1, x2, y2, ... (an odd last number is ignored).
  static FixtureDef polygon(const std::vector<float>& flat);
  static FixtureDef chain(std::vector<Vec2> points);

  // Material and filter in one call, for data-driven shapes.
  FixtureDef& material(float densityV, float frictionV, float bounceV) {
    density = densityV;
    friction = frictionV;
    bounce = bounceV;
    return *this;
  }
};

}  // namespace engine
