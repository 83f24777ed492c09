#pragma once
// Turns fixture definitions into Box2D fixtures on a body, checking them
// first: a shape that cannot be built is reported on the console and left out
// (an object box with no size becomes a 1 x 1 box).

#include "engine/core/DisplayObject.h"
#include "engine/physics/FixtureDef.h"

class b2Body;

namespace engine {

struct FixtureBuilder {
  b2Body& body;
  const DisplayObject& object;
  Vec2 centre;  // the body's origin in the object's own coordinates
  float scale;  // canvas units per metre

  // Adds the fixtures of one definition, tagged with its element index. False
  // when it was left out.
  bool add(const FixtureDef& def, int element) const;
};

}  // namespace engine
