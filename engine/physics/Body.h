#pragma once
// A rigid body on a display object. The body's origin is the centre of the
// object's box whatever its anchor; its angle is the object's rotation. After
// each step the object follows the body; setting the object's x, y or rotation
// between steps moves the body there (the world notices that they differ from
// what its last step wrote).
//
// Units: positions in canvas units in the coordinates of the object's parent
// (keep bodies that meet in groups that move together), velocities in canvas
// units per second and degrees per second, impulses, forces, masses and damping
// in the physics engine's own units (kilograms, metres, seconds).
//
// A Body is a handle: the world owns the simulation, the object only a weak
// reference. Once the body has left the world (remove(), the object's removal,
// the world's end) every call does nothing and every query answers a default.
// Changes asked for while the world steps (from a contact callback) are made
// right after the step, in the order they were asked.

#include <functional>
#include <memory>

#include "engine/core/DisplayObject.h"
#include "engine/physics/FixtureDef.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Static, Dynamic, Kinematic };

struct BodyDef {
  BodyDef() = default;
  BodyDef(BodyType t, std::vector<FixtureDef> f = {}) : type(t), fixtures(std::move(f)) {}

  BodyType type = BodyType::Dynamic;
  // No fixture: one box of the object's size with the default material.
  std::vector<FixtureDef> fixtures;
  bool isFixedRotation = false;
  bool isSleepingAllowed = true;
  bool isBullet = false;
  float linearDamping = 0, angularDamping = 0;
  float gravityScale = 1;
};

class Body : public std::enable_shared_from_this<Body> {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  // True while the body is in its world (or is about to be: made during a step).
  bool isValid() const { return world_ && !leaving_ && (b2_ || pending_); }
  // The object, while it lives and is not removed.
  DisplayObject* object() const;
  const WeakObject& objectRef() const { return obj_; }

  BodyType type() const;
  void setType(BodyType t);

  Vec2 position() const;  // the body's origin
  float angle() const;    // degrees, clockwise
  Vec2 linearVelocity() const;
  void setLinearVelocity(Vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // At a point in canvas units, or at the centre of mass.
  void applyLinearImpulse(Vec2 impulse, Vec2 point);
  void applyLinearImpulse(Vec2 impulse);
  void applyAngularImpulse(float impulse);
  void applyForce(Vec2 force, Vec2 point);
  void applyTorque(float torque);

  float linearDamping() const;
  void setLinearDamping(float d);
  float angularDamping() const;
  void setAngularDamping(float d);
  bool isFixedRotation() const;
  void setFixedRotation(bool on);
  bool isSleepingAllowed() const;
  void setSleepingAllowed(bool on);
  bool isAwake() const;
  void setAwake(bool on);
  bool isBullet() const;
  void setBullet(bool on);
  float mass() const;

  // Every fixture of the body at once.
  bool isSensor() const;
  void setSensor(bool on);
  void setFilter(CollisionFilter f);
  // Every circle of the body takes this radius (canvas units) about its own
  // centre; the mass stays what it was (a figure that shrinks as it flies
  // into the distance keeps its weight).
  void setCircleRadius(float radius);
  // The radius of the body's first circle; 0 when it has none.
  float circleRadius() const;

  // Leaves the world with the body's joints. The object stays.
  void remove();

 private:
  friend class PhysicsWorld;
  Body(PhysicsWorld* world, WeakObject obj, Vec2 centre, BodyType type)
      : world_(world), obj_(std::move(obj)), centre_(centre), type_(type) {}
  // Runs fn on the simulated body now, or after the step when the world is stepping.
  void act(std::function<void(b2Body&)> fn);
  bool live() const { return b2_ && !leaving_; }

  PhysicsWorld* world_;
  b2Body* b2_ = nullptr;
  WeakObject obj_;
  const DisplayObject* key_ = nullptr;  // the object, as the world indexes it
  Vec2 centre_;                         // the object's box centre, own coordinates
  BodyType type_;
  bool pending_ = false;  // made during a step, not in the world yet
  bool leaving_ = false;
  // What the last step wrote into the object (or what the body was made from).
  float lastX_ = 0, lastY_ = 0, lastRotation_ = 0;
};

using BodyPtr = std::shared_ptr<Body>;

}  // namespace engine
