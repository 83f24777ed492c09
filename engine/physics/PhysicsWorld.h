#pragma once
// The physics world: Box2D in canvas units, y downwards, at a fixed scale of
// points per metre, stepped once a frame (1/60 s) from a Physics hook while it
// runs. It starts paused: start() runs it, pause() holds it.
//
// Each running frame: objects moved by the app move their bodies; the world
// steps (contact events are dispatched as they happen); changes asked for from
// the contact callbacks are made; then every non-static object follows its body.
//
// Bodies and joints made or removed from a contact callback are made or
// removed right after the step; a body that is leaving gets no more events.
// A body leaves the world when its object is removed; its joints go with it.
// A contact that ends because a body leaves is not reported. Begin and end are
// reported once per pair of fixtures, however many edges of a chain touch.
//
// The world must not outlive the runtime. When it ends, every handle it gave
// out becomes inert.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Joint.h"

class b2World;
class b2Contact;
class b2Fixture;

namespace engine {

class PhysicsWorld {
 public:
  static constexpr float kDefaultScale = 30;  // canvas units per metre
  static constexpr float kStepSeconds = 1.0f / 60.0f;

  explicit PhysicsWorld(Runtime& rt, float unitsPerMetre = kDefaultScale);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void start() { running_ = true; }
  void pause() { running_ = false; }
  bool isRunning() const { return running_; }
  // True while Box2D steps (inside contact callbacks).
  bool isStepping() const { return stepping_; }
  uint64_t steps() const { return steps_; }

  float scale() const { return scale_; }
  // Metres per second squared, y downwards; (0, 9.8) at first.
  void setGravity(Vec2 g);
  Vec2 gravity() const;
  void setIterations(int velocity, int position);
  int velocityIterations() const { return velocityIterations_; }
  int positionIterations() const { return positionIterations_; }

  // Gives the object a body. Null (with a console line) for a missing or
  // removed object; an object that has a body keeps it (console line).
  BodyPtr addBody(const ObjectPtr& obj, BodyDef def = {});
  BodyPtr bodyOf(const DisplayObject* obj) const;
  size_t bodyCount() const { return bodies_.size(); }

  // Joints at an anchor in canvas units. Null (console line) when either
  // body is not in this world or both are one.
  JointPtr addPivotJoint(Body& a, Body& b, Vec2 anchor);
  JointPtr addWeldJoint(Body& a, Body& b, Vec2 anchor);
  size_t jointCount() const { return joints_.size(); }

  // World-wide contact events: CollisionEvent and PreCollisionEvent.
  EventDispatcher& events() { return events_; }
  template <NamedEvent E, class F>
  ListenerId on(F fn) {
    return events_.on<E>(std::move(fn));
  }
  ListenerId addEventListener(std::string name, Listener fn) {
    return events_.add(std::move(name), std::move(fn));
  }
  bool removeEventListener(ListenerId id) { return events_.remove(id); }

 private:
  friend class Body;
  friend class Joint;
  class Callbacks;

  void frame();
  double due() const;  // when frame() next has work (see Runtime::addHook)
  void pullFromDisplay();
  void pushToDisplay();
  void runDeferred();
  void defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
  void materialize(Body& b, const BodyDef& def);
  void destroyBody(Body& b);
  JointPtr addJoint(JointType type, Body& a, Body& b, Vec2 anchor);
  void materialize(Joint& j, Vec2 anchor);
  void destroyJoint(Joint& j);
  void forget(Joint& j);
  template <class E>
  void deliver(E& e, b2Contact* c);
  // Counts the touching contacts of a fixture pair (a chain makes one per
  // edge); true when the pair starts touching (+1) or stops (-1).
  bool countTouch(b2Contact* c, int delta);

  Runtime& rt_;
  float scale_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Callbacks> callbacks_;
  HookId hook_ = 0;
  bool running_ = false;
  bool stepping_ = false;
  bool destroyingBody_ = false;
  uint64_t steps_ = 0;
  int velocityIterations_ = 8, positionIterations_ = 3;
  std::vector<BodyPtr> bodies_;  // in the order they were made
  std::unordered_map<const DisplayObject*, Body*> byObject_;
  std::vector<JointPtr> joints_;
  std::vector<std::function<void()>> deferred_;
  std::map<std::pair<const b2Fixture*, const b2Fixture*>, int> touching_;
  EventDispatcher events_;
};

}  // namespace engine
