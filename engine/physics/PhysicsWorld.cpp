/*
 * Runs a Box2D world in step with display objects and turns its contacts into engine events.
 * Handles (Body, Joint) are registered at once, while their Box2D counterparts are made by
 * materialize(), either immediately or from the deferred_ queue when a step is under way, because
 * Box2D forbids such changes while it steps. Box2D's user data points back at the handles, so a
 * counterpart must be destroyed or detached before its handle is let go. frame() ties it together:
 * pull, step, run the queue, push.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Box2dUnits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Group.h"
#include "engine/core/Trace.h"
#include "engine/physics/FixtureBuilder.h"

namespace engine {
namespace {

using box2d::toB2;
constexpr float kRad = box2d::kRadPerDeg;
// Moves below this (content units, degrees) never show on any screen.
constexpr float kUnseen = 1e-4f;

// The pointer is raw and was set in materialize(); it stays good because destroyBody() destroys
// the Box2D body before it drops the handle from bodies_.
Body* bodyOfFixture(b2Fixture* f) {
  return reinterpret_cast<Body*>(f->GetBody()->GetUserData().pointer);
}

int elementOf(b2Fixture* f) {
  return static_cast<int>(f->GetUserData().pointer);
}

}  // namespace

const char* contactPhaseName(ContactPhase p) {
  return p == ContactPhase::Began ? "began" : "ended";
}

// Box2D's callbacks, handed on to the world.
class PhysicsWorld::Callbacks : public b2ContactListener, public b2DestructionListener {
 public:
  explicit Callbacks(PhysicsWorld& w) : w_(w) {}

  void BeginContact(b2Contact* c) override {
    // The count comes first, so a second edge of the same chain touching the same fixture raises
    // no further event.
    if (!w_.countTouch(c, +1)) return;
    CollisionEvent e;
    e.phase = ContactPhase::Began;
    w_.deliver(e, c);
  }
  void EndContact(b2Contact* c) override {
    // DestroyBody() ends the contacts of the dying body from within; destroyBody() has already
    // dropped their counts, and the flag keeps them silent.
    if (w_.destroyingBody_ || !w_.countTouch(c, -1)) return;
    CollisionEvent e;
    e.phase = ContactPhase::Ended;
    w_.deliver(e, c);
  }
  void PreSolve(b2Contact* c, const b2Manifold*) override {
    PreCollisionEvent e;
    w_.deliver(e, c);
    // Box2D enables the contact again at its next update, so a listener has to disable it anew in
    // each step.
    if (e.disabled) c->SetEnabled(false);
  }
  // Joints that go because one of their bodies goes.
  void SayGoodbye(b2Joint* j) override {
    // Box2D frees this joint itself right after the call, so the handle is only detached here;
    // destroying the joint as well would free it twice.
    if (auto* joint = reinterpret_cast<Joint*>(j->GetUserData().pointer)) {
      joint->j_ = nullptr;
      joint->leaving_ = true;
      w_.forget(*joint);
    }
  }
  void SayGoodbye(b2Fixture*) override {}

 private:
  PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld(Runtime& rt, float unitsPerMetre)
    : rt_(rt),
      scale_(unitsPerMetre > 0 ? unitsPerMetre : kDefaultScale),
      world_(std::make_unique<b2World>(b2Vec2(0, 9.8f))),
      callbacks_(std::make_unique<Callbacks>(*this)) {
  // The negated test also catches NaN, for which the initializer of scale_ picks the default in
  // the same way.
  if (!(unitsPerMetre > 0))
    console("physics: the scale must be positive; " + std::to_string(kDefaultScale) +
            " units per metre are used");
  world_->SetContactListener(callbacks_.get());
  world_->SetDestructionListener(callbacks_.get());
  hook_ = rt_.addHook(
      Phase::Physics, [this] { frame(); }, [this] { return due(); });
}

// The hook and the queued operations capture this, so they go first. Handles the app still holds
// are then detached before the Box2D world is freed, which makes their isValid() false instead of
// leaving them with dangling pointers.
PhysicsWorld::~PhysicsWorld() {
  rt_.removeHook(hook_);
  deferred_.clear();
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
  for (auto& b : bodies_) {
    b->b2_ = nullptr;
    b->world_ = nullptr;
    b->pending_ = false;
  }
  for (auto& j : joints_) {
    j->j_ = nullptr;
    j->world_ = nullptr;
    j->pending_ = false;
  }
  world_.reset();
}

// Gravity is in metres, so scale_ plays no part. Box2D does not wake sleeping bodies for a new
// gravity.
void PhysicsWorld::setGravity(Vec2 g) {
  world_->SetGravity({g.x, g.y});
}

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setIterations(int velocity, int position) {
  velocityIterations_ = std::max(1, velocity);
  positionIterations_ = std::max(1, position);
}

BodyPtr PhysicsWorld::addBody(const ObjectPtr& obj, BodyDef def) {
  if (!obj || obj->isRemoved()) {
    console("physics: a body for a missing or removed object is not made");
    return nullptr;
  }
  if (BodyPtr existing = bodyOf(obj.get())) {
    console("physics: " + (obj->name.empty() ? std::string("an object") : obj->name) +
            " already has a body; it keeps it");
    return existing;
  }
  const Bounds lb = obj->localBounds();
  // The centre is in the object's own coordinates: a box from (0, 0) to (100, 40) gives (50, 20).
  // An object with empty bounds uses its own origin.
  const Vec2 centre = lb.empty() ? Vec2{} : Vec2{(lb.xMin + lb.xMax) / 2, (lb.yMin + lb.yMax) / 2};
  BodyPtr b(new Body(this, obj, centre, def.type));
  b->key_ = obj.get();
  bodies_.push_back(b);
  // Registered before the Box2D body exists, so bodyOf() finds it and a joint can be asked for
  // within the same callback.
  byObject_[obj.get()] = b.get();
  // A weak pointer, so the object's hook does not keep the body alive after it has left the world.
  obj->addRemovalHook([weak = std::weak_ptr<Body>(b)] {
    if (auto body = weak.lock()) body->remove();
  });
  if (stepping_) {
    b->pending_ = true;
    defer([this, weak = std::weak_ptr<Body>(b), def = std::move(def)] {
      auto body = weak.lock();
      // Checked again because the body may have been removed between the request and the end of
      // the step; then nothing is built.
      if (body && body->pending_ && !body->leaving_) materialize(*body, def);
    });
  } else {
    materialize(*b, def);
  }
  return b;
}

void PhysicsWorld::materialize(Body& b, const BodyDef& def) {
  b.pending_ = false;
  auto obj = b.obj_.lock();
  if (!obj || obj->isRemoved()) {
    b.leaving_ = true;
    destroyBody(b);
    return;
  }
  b2BodyDef bd;
  bd.type = toB2(b.type_);
  // localTransform() takes the centre into the parent's coordinates, and the division turns canvas
  // units into metres: 300 at a scale of 30 is 10.
  const Vec2 origin = obj->localTransform().apply(b.centre_);
  bd.position = {origin.x / scale_, origin.y / scale_};
  bd.angle = obj->rotation * kRad;
  if (!bd.position.IsValid() || !std::isfinite(bd.angle)) {
    // A place read from a damaged file: the world takes no such body.
    console("physics: a body whose place or turn is not a number is put at the origin, upright");
    bd.position.SetZero();
    bd.angle = 0;
  }
  bd.fixedRotation = def.isFixedRotation;
  bd.allowSleep = def.isSleepingAllowed;
  bd.bullet = def.isBullet;
  bd.linearDamping = def.linearDamping;
  bd.angularDamping = def.angularDamping;
  bd.gravityScale = def.gravityScale;
  bd.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.b2_ = world_->CreateBody(&bd);

  const FixtureBuilder builder{*b.b2_, *obj, b.centre_, scale_};
  if (def.fixtures.empty()) {
    builder.add(FixtureDef::objectBox(), 0);
  } else {
    // The element index is the place in the list, so a definition that is left out leaves a gap:
    // if the second of three fails, the others remain 0 and 2.
    for (size_t i = 0; i < def.fixtures.size(); ++i)
      builder.add(def.fixtures[i], static_cast<int>(i));
  }
  b.lastX_ = obj->x;
  b.lastY_ = obj->y;
  b.lastRotation_ = obj->rotation;
}

BodyPtr PhysicsWorld::bodyOf(const DisplayObject* obj) const {
  auto it = byObject_.find(obj);
  if (it == byObject_.end()) return nullptr;
  Body* b = it->second;
  auto o = b->obj_.lock();
  if (o.get() != obj) return nullptr;  // an old entry for a freed object at the same address
  return b->shared_from_this();
}

// Keeps a count per fixture pair, keyed with the lower address first so that the order Box2D names
// them in does not matter. With two chain edges touching one circle, the count goes 1, 2 and then
// 1, 0; only the first and the last of these four calls return true.
bool PhysicsWorld::countTouch(b2Contact* c, int delta) {
  const b2Fixture* a = c->GetFixtureA();
  const b2Fixture* b = c->GetFixtureB();
  const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
  auto it = touching_.find(key);
  if (delta > 0) {
    if (it != touching_.end()) return ++it->second == 1;
    touching_.emplace(key, 1);
    return true;
  }
  // A pair without an entry has been forgotten by destroyBody(), so its end is not reported.
  if (it == touching_.end()) return false;
  if (--it->second > 0) return false;
  touching_.erase(it);
  return true;
}

// Must not run during a step, nor inside a loop over bodies_, from which it erases. The touch
// counts go before DestroyBody(), since finding their bodies reads fixtures that this call frees.
void PhysicsWorld::destroyBody(Body& b) {
  if (b.b2_) {
    // Its contacts end unreported; forget their counts.
    std::erase_if(touching_, [&](const auto& entry) {
      return entry.first.first->GetBody() == b.b2_ || entry.first.second->GetBody() == b.b2_;
    });
    destroyingBody_ = true;
    world_->DestroyBody(b.b2_);  // its joints say goodbye on the way
    destroyingBody_ = false;
    b.b2_ = nullptr;
  }
  b.pending_ = false;
  b.leaving_ = true;
  auto it = byObject_.find(b.key_);
  // A newer body may have taken over this key if the object's address was reused; its entry is
  // left alone.
  if (it != byObject_.end() && it->second == &b) byObject_.erase(it);
  BodyPtr keep = b.shared_from_this();  // until we are done with it
  std::erase_if(bodies_, [&](const BodyPtr& p) { return p.get() == &b; });
}

JointPtr PhysicsWorld::addPivotJoint(Body& a, Body& b, Vec2 anchor) {
  return addJoint(JointType::Pivot, a, b, anchor);
}

JointPtr PhysicsWorld::addWeldJoint(Body& a, Body& b, Vec2 anchor) {
  return addJoint(JointType::Weld, a, b, anchor);
}

JointPtr PhysicsWorld::addJoint(JointType type, Body& a, Body& b, Vec2 anchor) {
  // isValid() also accepts pending bodies, so a contact callback can make a body and join it
  // straight away.
  if (a.world_ != this || b.world_ != this || !a.isValid() || !b.isValid() || &a == &b) {
    console("physics: a joint needs two different bodies of this world; none is made");
    return nullptr;
  }
  JointPtr j(new Joint(this, type, a.weak_from_this(), b.weak_from_this()));
  joints_.push_back(j);
  // The queue runs in the order of asking, so a pending body is built before the joint that needs
  // it.
  if (stepping_ || a.pending_ || b.pending_) {
    j->pending_ = true;
    defer([this, weak = std::weak_ptr<Joint>(j), anchor] {
      auto joint = weak.lock();
      if (joint && joint->pending_ && !joint->leaving_) materialize(*joint, anchor);
    });
  } else {
    materialize(*j, anchor);
  }
  return j;
}

void PhysicsWorld::materialize(Joint& j, Vec2 anchor) {
  j.pending_ = false;
  auto a = j.a_.lock();
  auto b = j.b_.lock();
  // Either body may have left, or failed to be built, since the joint was asked for; the handle
  // then becomes invalid.
  if (!a || !b || !a->live() || !b->live()) {
    j.leaving_ = true;
    forget(j);
    return;
  }
  const b2Vec2 p(anchor.x / scale_, anchor.y / scale_);
  if (j.type_ == JointType::Pivot) {
    b2RevoluteJointDef d;
    // Initialize() takes the anchor and the reference angle from where the bodies stand now, so
    // for a deferred joint that is their place after the step.
    d.Initialize(a->b2_, b->b2_, p);
    d.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.j_ = world_->CreateJoint(&d);
  } else {
    b2WeldJointDef d;
    d.Initialize(a->b2_, b->b2_, p);
    d.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.j_ = world_->CreateJoint(&d);
  }
}

// Box2D calls SayGoodbye() only for joints that go with a body, not for an explicit
// DestroyJoint(), so the handle is cleared and forgotten here.
void PhysicsWorld::destroyJoint(Joint& j) {
  if (j.j_) {
    world_->DestroyJoint(j.j_);
    j.j_ = nullptr;
  }
  j.pending_ = false;
  j.leaving_ = true;
  forget(j);
}

void PhysicsWorld::forget(Joint& j) {
  // joints_ may hold the last reference; keep stops j from being freed in the middle of the erase.
  JointPtr keep = j.shared_from_this();
  std::erase_if(joints_, [&](const JointPtr& p) { return p.get() == &j; });
}

// The order matters: pulling first lets the app's moves take part in the step, and stepping_ must
// be false again before the queue runs, or its operations would be seen as asked for during a
// step. Each call advances a fixed 1/60 s, whatever time has really passed.
void PhysicsWorld::frame() {
  if (!running_) return;
  pullFromDisplay();
  stepping_ = true;
  world_->Step(kStepSeconds, velocityIterations_, positionIterations_);
  stepping_ = false;
  runDeferred();
  pushToDisplay();
  ++steps_;
}

double PhysicsWorld::due() const {
  // Bodies at rest stay put until something moves them (a display object set
  // from outside is pulled in by the frame that changed it).
  if (!running_) return kNever;
  if (!deferred_.empty()) return rt_.now();
  // Static bodies are left out because they can be flagged awake though they never move; scenery
  // alone would otherwise ask for a frame forever.
  for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->IsAwake() && b->GetType() != b2_staticBody) return rt_.now();
  return kNever;
}

void PhysicsWorld::runDeferred() {
  // Nothing steps now, so what these ask for happens at once.
  auto ops = std::move(deferred_);
  // The loop works on the moved-out list, so an operation that queues another does not alter the
  // vector being walked; the new one waits for the next call.
  deferred_.clear();
  for (auto& op : ops) op();
}

void PhysicsWorld::pullFromDisplay() {
  std::vector<BodyPtr> gone;
  for (const BodyPtr& b : bodies_) {
    if (!b->live()) continue;
    auto obj = b->obj_.lock();
    if (!obj || obj->isRemoved()) {
      gone.push_back(b);
      continue;
    }
    // Exact comparison is meant: these fields hold the very values last written, so any difference
    // was set from outside.
    if (obj->x == b->lastX_ && obj->y == b->lastY_ && obj->rotation == b->lastRotation_) continue;
    const Vec2 origin = obj->localTransform().apply(b->centre_);
    b->b2_->SetTransform({origin.x / scale_, origin.y / scale_}, obj->rotation * kRad);
    // SetTransform() does not wake a sleeping body, which would otherwise hang in its new place.
    if (b->type_ != BodyType::Static) b->b2_->SetAwake(true);
    b->lastX_ = obj->x;
    b->lastY_ = obj->y;
    b->lastRotation_ = obj->rotation;
  }
  // Removed after the loop, because leaving the world erases from bodies_.
  for (auto& b : gone) b->remove();
}

void PhysicsWorld::pushToDisplay() {
  for (const BodyPtr& b : bodies_) {
    if (!b->live() || b->type_ == BodyType::Static) continue;
    auto obj = b->obj_.lock();
    if (!obj || obj->isRemoved()) continue;
    const b2Vec2 p = b->b2_->GetPosition();
    const float rotation = b->b2_->GetAngle() / kRad;
    // Where the object's centre sits relative to its (x, y) at this rotation and scale.
    const Vec2 off = Affine::make(0, 0, rotation, obj->xScale, obj->yScale).apply(b->centre_);
    // With the centre at (50, 20), no rotation, scale 1 and 30 units per metre, a body at (10, 5)
    // puts the object at (300 - 50, 150 - 20) = (250, 130).
    const float x = p.x * scale_ - off.x, y = p.y * scale_ - off.y;
    // A body that is awake but at rest drifts by rounding errors; what moved
    // less than could ever show is not written, so it marks no change.
    if (std::fabs(x - obj->x) < kUnseen && std::fabs(y - obj->y) < kUnseen &&
        std::fabs(rotation - obj->rotation) < kUnseen)
      continue;
    obj->x = x;
    obj->y = y;
    obj->rotation = rotation;
    // Recorded so that the next pullFromDisplay() does not take this write for a move by the app.
    b->lastX_ = obj->x;
    b->lastY_ = obj->y;
    b->lastRotation_ = obj->rotation;
  }
}

// Sends one event object to the first object, the second and then the world, rewriting the self
// and other fields between them. What a listener sets on it, such as disabled, therefore carries
// on to the next.
template <class E>
void PhysicsWorld::deliver(E& e, b2Contact* c) {
  b2Fixture* fa = c->GetFixtureA();
  b2Fixture* fb = c->GetFixtureB();
  Body* ba = bodyOfFixture(fa);
  Body* bb = bodyOfFixture(fb);
  if (!ba || !bb || !ba->live() || !bb->live()) return;
  // Strong references keep both objects alive while listeners run, even if one of them lets an
  // object go.
  ObjectPtr a = ba->obj_.lock(), b = bb->obj_.lock();
  if (!a || !b || a->isRemoved() || b->isRemoved()) return;
  auto still = [&] { return ba->live() && bb->live() && !a->isRemoved() && !b->isRemoved(); };

  e.object1 = a.get();
  e.object2 = b.get();
  e.element1 = elementOf(fa);
  e.element2 = elementOf(fb);
  e.sensor = fa->IsSensor() || fb->IsSensor();
  if (c->GetManifold()->pointCount > 0) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // The points are in the coordinates of the first object's parent once scaled; without a parent
    // they are passed on as they are.
    const Group* frame = a->parent();
    for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
      Vec2 p{wm.points[i].x * scale_, wm.points[i].y * scale_};
      if (frame) p = frame->localToContent(p);
      e.points.push_back(p);
    }
  }

  e.other = b.get();
  e.selfElement = e.element1;
  e.otherElement = e.element2;
  if (a->hasEventListener(e.name)) a->dispatchEvent(e);
  if (!still()) return;
  e.other = a.get();
  e.selfElement = e.element2;
  e.otherElement = e.element1;
  if (b->hasEventListener(e.name)) b->dispatchEvent(e);
  if (!still()) return;
  e.other = nullptr;
  // The world's dispatcher has no target object, so whatever the earlier dispatches left here is
  // cleared.
  e.target = nullptr;
  e.selfElement = e.otherElement = 0;
  events_.dispatch(e);
}

}  // namespace engine
