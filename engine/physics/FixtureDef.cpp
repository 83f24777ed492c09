/*
 * Each factory fills in only the fields its shape reads and leaves material, filter and flags at
 * their defaults; nothing is checked here, since FixtureBuilder::add() does that.
 */
#include "engine/physics/FixtureDef.h"

namespace engine {

FixtureDef FixtureDef::box(float w, float h, Vec2 offset, float angleDeg) {
  FixtureDef f;
  f.shape = Shape::Box;
  f.width = w;
  f.height = h;
  f.offset = offset;
  f.angle = angleDeg;
  return f;
}

FixtureDef FixtureDef::circle(float radius, Vec2 offset) {
  FixtureDef f;
  f.shape = Shape::Circle;
  f.radius = radius;
  f.offset = offset;
  return f;
}

FixtureDef FixtureDef::polygon(std::vector<Vec2> corners) {
  FixtureDef f;
  f.shape = Shape::Polygon;
  f.points = std::move(corners);
  return f;
}

FixtureDef FixtureDef::polygon(const std::vector<float>& flat) {
  std::vector<Vec2> corners;
  // Testing i + 1 keeps the unsigned arithmetic from wrapping on an empty list; five numbers give
  // two corners.
  for (size_t i = 0; i + 1 < flat.size(); i += 2) corners.push_back({flat[i], flat[i + 1]});
  return polygon(std::move(corners));
}

FixtureDef FixtureDef::chain(std::vector<Vec2> points) {
  FixtureDef f;
  f.shape = Shape::Chain;
  f.points = std::move(points);
  return f;
}

}  // namespace engine
