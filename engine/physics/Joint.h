#pragma once
// A joint between two bodies, made at an anchor point in canvas units: a pivot
// lets them turn about the point, a weld holds them together. Bodies joined by
// a joint do not collide. A joint goes when it is removed or when either body
// leaves the world; after that every call does nothing.

#include <memory>

class b2Joint;

namespace engine {

class PhysicsWorld;
class Body;

enum class JointType { Pivot, Weld };

class Joint : public std::enable_shared_from_this<Joint> {
 public:
  Joint(const Joint&) = delete;
  Joint& operator=(const Joint&) = delete;

  bool isValid() const { return world_ && !leaving_ && (j_ || pending_); }
  JointType type() const { return type_; }
  std::shared_ptr<Body> bodyA() const { return a_.lock(); }
  std::shared_ptr<Body> bodyB() const { return b_.lock(); }

  // A pivot's motor: it turns body B against body A at the speed (degrees per
  // second, clockwise), with at most maxTorque. Nothing on a weld.
  void setMotor(bool enabled, float speedDegreesPerSecond = 0, float maxTorque = 0);
  // A pivot's angle of B against A, degrees.
  float angle() const;

  void remove();

 private:
  friend class PhysicsWorld;
  Joint(PhysicsWorld* world, JointType type, std::weak_ptr<Body> a, std::weak_ptr<Body> b)
      : world_(world), type_(type), a_(std::move(a)), b_(std::move(b)) {}

  PhysicsWorld* world_;
  b2Joint* j_ = nullptr;
  JointType type_;
  std::weak_ptr<Body> a_, b_;
  bool pending_ = false;
  bool leaving_ = false;
};

using JointPtr = std::shared_ptr<Joint>;

}  // namespace engine
