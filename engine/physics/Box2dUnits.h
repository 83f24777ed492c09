#pragma once
// Conversions between the engine's terms and Box2D's, shared by the physics
// sources (not part of the public headers: the app never sees Box2D).

#include <box2d/box2d.h>

#include "engine/physics/Body.h"

namespace engine::box2d {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadPerDeg = kPi / 180.0f;
inline constexpr float kDegPerRad = 180.0f / kPi;

inline b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace engine::box2d
