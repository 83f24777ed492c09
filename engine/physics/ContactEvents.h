#pragma once
// Contact events of the physics world. Each is dispatched on both objects
// (with `other` naming the other one and `selfElement`/`otherElement` the
// fixtures' indices, counted from 0 in the order the body was made with) and
// then on the world's own dispatcher (with `other` null). A delivery is
// skipped once either object, or its body, has gone.
//
// Points are in content coordinates (through the parent of object1); a contact
// with no manifold point (sensors, contacts that end) has none.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Types.h"

namespace engine {

enum class ContactPhase { Began, Ended };
const char* contactPhaseName(ContactPhase p);  // "began", "ended"

struct ContactInfo {
  DisplayObject* object1 = nullptr;
  DisplayObject* object2 = nullptr;
  int element1 = 0, element2 = 0;
  DisplayObject* other = nullptr;  // on an object: the other one
  int selfElement = 0, otherElement = 0;
  std::vector<Vec2> points;
  bool sensor = false;  // either fixture is a sensor
};

struct CollisionEvent : Event, ContactInfo {
  static constexpr const char* kName = "collision";
  CollisionEvent() : Event(kName) {}
  ContactPhase phase = ContactPhase::Began;
};

// Before the solver acts on a touching, non-sensor contact, every step. A
// listener that calls disable() lets the two bodies pass through each other
// for this step.
struct PreCollisionEvent : Event, ContactInfo {
  static constexpr const char* kName = "preCollision";
  PreCollisionEvent() : Event(kName) {}
  void disable() { disabled = true; }
  bool disabled = false;
};

}  // namespace engine
