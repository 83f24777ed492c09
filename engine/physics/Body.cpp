/*
 * Wraps one Box2D body, converting canvas units and degrees to metres and radians and back.
 * Changes to the simulated body go through act, which makes them at once or queues them with the
 * world. Queries of the simulation read b2_ directly, so they answer defaults before the body is
 * made and once it is leaving, and don't show a queued change until it has run. remove follows the
 * same split between now and after the step.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Box2dUnits.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using box2d::toB2;
constexpr float kDeg = box2d::kDegPerRad;

}  // namespace

// An object marked as removed counts as gone even while something still owns it. The pointer
// returned keeps nothing alive, so it should not be stored.
DisplayObject* Body::object() const {
  auto o = obj_.lock();
  return o && !o->isRemoved() ? o.get() : nullptr;
}

// Box2D's world is locked during a step and must not be altered then. A body made during a step is
// valid through pending_ but has no b2_ yet, so its changes wait as well. Callers capture their
// arguments by value because fn may run after they have returned.
void Body::act(std::function<void(b2Body&)> fn) {
  if (!isValid()) return;
  if (b2_ && !world_->isStepping()) {
    fn(*b2_);
    return;
  }
  // The weak reference lets the handle die while the change waits, and live() is asked again
  // because the body may have left in the meantime.
  world_->defer([self = weak_from_this(), fn = std::move(fn)] {
    auto b = self.lock();
    if (b && b->live()) fn(*b->b2_);
  });
}

BodyType Body::type() const {
  return type_;
}

void Body::setType(BodyType t) {
  // Stored at once, so type() gives the new type even while the change to the simulated body is
  // still queued.
  type_ = t;
  act([t](b2Body& b) { b.SetType(toB2(t)); });
}

Vec2 Body::position() const {
  if (!live()) return {};
  const b2Vec2 p = b2_->GetPosition();
  return {p.x * world_->scale(), p.y * world_->scale()};
}

float Body::angle() const {
  return live() ? b2_->GetAngle() * kDeg : 0;
}

Vec2 Body::linearVelocity() const {
  if (!live()) return {};
  const b2Vec2 v = b2_->GetLinearVelocity();
  return {v.x * world_->scale(), v.y * world_->scale()};
}

void Body::setLinearVelocity(Vec2 v) {
  // At a scale of 30 units a metre, 60 units per second becomes 2 metres per second. Without a
  // world the 1 only keeps the division defined, since act then does nothing.
  const float s = world_ ? world_->scale() : 1;
  act([v, s](b2Body& b) { b.SetLinearVelocity({v.x / s, v.y / s}); });
}

float Body::angularVelocity() const {
  return live() ? b2_->GetAngularVelocity() * kDeg : 0;
}

void Body::setAngularVelocity(float degreesPerSecond) {
  // Box2D counts in radians: 180 degrees per second is passed on as about 3.14.
  act([w = degreesPerSecond / kDeg](b2Body& b) { b.SetAngularVelocity(w); });
}

void Body::applyLinearImpulse(Vec2 impulse, Vec2 point) {
  const float s = world_ ? world_->scale() : 1;
  act([impulse, point, s](b2Body& b) {
    // Only the point is scaled; the impulse is already in Box2D's units. The true wakes a sleeping
    // body, which would otherwise ignore the push.
    b.ApplyLinearImpulse({impulse.x, impulse.y}, {point.x / s, point.y / s}, true);
  });
}

void Body::applyLinearImpulse(Vec2 impulse) {
  act([impulse](b2Body& b) { b.ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true); });
}

void Body::applyAngularImpulse(float impulse) {
  act([impulse](b2Body& b) { b.ApplyAngularImpulse(impulse, true); });
}

void Body::applyForce(Vec2 force, Vec2 point) {
  const float s = world_ ? world_->scale() : 1;
  act([force, point, s](b2Body& b) {
    b.ApplyForce({force.x, force.y}, {point.x / s, point.y / s}, true);
  });
}

void Body::applyTorque(float torque) {
  act([torque](b2Body& b) { b.ApplyTorque(torque, true); });
}

float Body::linearDamping() const {
  return live() ? b2_->GetLinearDamping() : 0;
}

void Body::setLinearDamping(float d) {
  act([d](b2Body& b) { b.SetLinearDamping(d); });
}

float Body::angularDamping() const {
  return live() ? b2_->GetAngularDamping() : 0;
}

void Body::setAngularDamping(float d) {
  act([d](b2Body& b) { b.SetAngularDamping(d); });
}

bool Body::isFixedRotation() const {
  return live() && b2_->IsFixedRotation();
}

void Body::setFixedRotation(bool on) {
  act([on](b2Body& b) { b.SetFixedRotation(on); });
}

bool Body::isSleepingAllowed() const {
  return live() && b2_->IsSleepingAllowed();
}

void Body::setSleepingAllowed(bool on) {
  act([on](b2Body& b) { b.SetSleepingAllowed(on); });
}

bool Body::isAwake() const {
  return live() && b2_->IsAwake();
}

void Body::setAwake(bool on) {
  act([on](b2Body& b) { b.SetAwake(on); });
}

bool Body::isBullet() const {
  return live() && b2_->IsBullet();
}

void Body::setBullet(bool on) {
  act([on](b2Body& b) { b.SetBullet(on); });
}

float Body::mass() const {
  return live() ? b2_->GetMass() : 0;
}

bool Body::isSensor() const {
  if (!live()) return false;
  const b2Fixture* f = b2_->GetFixtureList();
  return f && f->IsSensor();
}

void Body::setSensor(bool on) {
  act([on](b2Body& b) {
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
    b.SetAwake(true);
  });
}

void Body::setCircleRadius(float radius) {
  const float s = world_ ? world_->scale() : 1;
  // The radius is written straight into the shape. Box2D doesn't work out the mass again by itself
  // after that, which is why the mass stays as it was.
  act([r = radius / s](b2Body& b) {
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
      if (f->GetType() == b2Shape::e_circle) f->GetShape()->m_radius = r;
    b.SetAwake(true);
  });
}

float Body::circleRadius() const {
  if (!live()) return 0;
  // Box2D lists fixtures newest first: the first circle made is the last one listed.
  float r = 0;
  for (const b2Fixture* f = b2_->GetFixtureList(); f; f = f->GetNext())
    if (f->GetType() == b2Shape::e_circle) r = f->GetShape()->m_radius * world_->scale();
  return r;
}

void Body::setFilter(CollisionFilter c) {
  act([c](b2Body& b) {
    b2Filter f;
    f.categoryBits = c.categoryBits;
    f.maskBits = c.maskBits;
    f.groupIndex = c.groupIndex;
    // SetFilterData also has Box2D filter the fixture's existing contacts again, so the new bits
    // count for bodies already touching.
    for (b2Fixture* fx = b.GetFixtureList(); fx; fx = fx->GetNext()) fx->SetFilterData(f);
  });
}

void Body::remove() {
  if (!world_ || leaving_) return;
  // Set before anything is destroyed: from here on changes are dropped, queries answer defaults
  // and a second remove returns at once.
  leaving_ = true;
  if (world_->isStepping()) {
    // The queued call holds a shared pointer, so the handle survives until the world destroys the
    // body, even if the app drops its own.
    world_->defer([w = world_, self = shared_from_this()] { w->destroyBody(*self); });
  } else {
    world_->destroyBody(*this);
  }
}

}  // namespace engine
