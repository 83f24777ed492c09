/*
 * Forwards motor, angle and removal calls to the Box2D joint, or queues changes on the world while
 * it steps or before the joint exists.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Box2dUnits.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float kDeg = box2d::kDegPerRad;
}

void Joint::setMotor(bool enabled, float speed, float maxTorque) {
  if (type_ != JointType::Pivot || !isValid()) return;
  // Holds the joint weakly and checks it again when run, since it may be gone by then. A speed of
  // 180 degrees per second becomes pi radians per second.
  auto apply = [self = weak_from_this(), enabled, speed, maxTorque] {
    auto j = self.lock();
    if (!j || !j->j_ || j->leaving_) return;
    auto* r = static_cast<b2RevoluteJoint*>(j->j_);
    r->EnableMotor(enabled);
    r->SetMotorSpeed(speed / kDeg);
    r->SetMaxMotorTorque(maxTorque);
    r->GetBodyA()->SetAwake(true);
    r->GetBodyB()->SetAwake(true);
  };
  if (j_ && !world_->isStepping())
    apply();
  else
    world_->defer(apply);
}

float Joint::angle() const {
  if (type_ != JointType::Pivot || !j_ || leaving_) return 0;
  return static_cast<b2RevoluteJoint*>(j_)->GetJointAngle() * kDeg;
}

void Joint::remove() {
  if (!world_ || leaving_) return;
  // Set before anything is queued, so a second call returns early.
  leaving_ = true;
  if (world_->isStepping())
    world_->defer([w = world_, self = shared_from_this()] { w->destroyJoint(*self); });
  else
    world_->destroyJoint(*this);
}

}  // namespace engine
