/*
 * Queues touches, keys and system events, and delivers them in arrival order when process runs.
 * Keys and system events go straight to the global dispatcher. A touch passes the watchers first,
 * then its focused object or, without one, the objects found by the hit test and finally the
 * global listeners. touches_ keeps each finger's start and travel from press to end, which decides
 * whether the release also makes a tap.
 */
#include "engine/core/Input.h"

#include <cmath>

namespace engine {

const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Cancelled:
      return "cancelled";
  }
  return "?";
}

void Input::touch(int id, TouchPhase phase, float x, float y) {
  Queued q;
  q.kind = Queued::Touch;
  q.id = id;
  q.phase = phase;
  q.x = x;
  q.y = y;
  queue_.push_back(std::move(q));
}

void Input::key(std::string name, bool down, std::function<void(bool)> answer) {
  Queued q;
  q.kind = Queued::Key;
  q.name = std::move(name);
  q.down = down;
  q.answer = std::move(answer);
  queue_.push_back(std::move(q));
}

void Input::system(std::string type) {
  Queued q;
  q.kind = Queued::System;
  q.name = std::move(type);
  queue_.push_back(std::move(q));
}

void Input::setFocus(const ObjectPtr& obj, int touchId) {
  if (!obj) {
    focus_.erase(touchId);
    return;
  }
  // Held weakly: focus does not keep the object alive.
  focus_[touchId] = obj;
}

ListenerId Input::watchTouches(std::function<bool(const TouchEvent&)> fn) {
  return watchers_.on<TouchEvent>([fn = std::move(fn)](TouchEvent& e) -> bool { return fn(e); });
}

DisplayObject* Input::focus(int touchId) const {
  auto it = focus_.find(touchId);
  if (it == focus_.end()) return nullptr;
  auto p = it->second.lock();
  return p && !p->isRemoved() ? p.get() : nullptr;
}

void Input::process() {
  // Events queued by listeners wait for the next frame.
  std::deque<Queued> batch;
  batch.swap(queue_);
  for (auto& q : batch) {
    switch (q.kind) {
      case Queued::Touch:
        deliverTouch(q);
        break;
      case Queued::Key: {
        KeyEvent e;
        e.keyName = q.name;
        e.down = q.down;
        const bool handled = global_.dispatch(e);
        if (q.answer) q.answer(handled);
        break;
      }
      case Queued::System: {
        SystemEvent e;
        e.type = q.name;
        global_.dispatch(e);
        break;
      }
    }
  }
}

namespace {

bool hittable(const DisplayObject& o) {
  return !o.isRemoved() && (o.isHitTestable || (o.isVisible && o.alpha > 0));
}

// Appends what lies under p, topmost first, carrying the transform down so that each object tests
// the point in its own coordinates. A group counts only through its children, so its empty area is
// never hit.
bool collect(const ObjectPtr& obj, const Affine& parentWorld, Vec2 p, std::vector<ObjectPtr>& out) {
  if (!hittable(*obj)) return false;
  const Affine world = parentWorld * obj->localTransform();
  const Vec2 local = world.inverse().apply(p);
  if (Group* g = obj->asGroup()) {
    bool any = false;
    if (g->childrenHitAt(local)) {
      const auto& kids = g->children();
      // The call stands left of the || on purpose: the other way round, the first hit would
      // short-circuit the rest and leave out the siblings below it.
      for (size_t i = kids.size(); i-- > 0;) any = collect(kids[i], world, p, out) || any;
    }
    if (any) out.push_back(obj);
    return any;
  }
  if (!obj->containsLocal(local)) return false;
  out.push_back(obj);
  return true;
}

}  // namespace

std::vector<ObjectPtr> Input::hitTest(Vec2 point) const {
  std::vector<ObjectPtr> out;
  const auto& kids = stage_.children();
  // The stage only lends its transform; it is never in the result itself.
  const Affine stageWorld = stage_.localTransform();
  for (size_t i = kids.size(); i-- > 0;) collect(kids[i], stageWorld, point, out);
  return out;
}

bool Input::deliverTo(Event& e, const std::vector<ObjectPtr>& objects) {
  for (const auto& o : objects) {
    // Checked at each turn, since a listener called earlier in this loop may have removed a later
    // object.
    if (o->isRemoved() || !o->hasEventListener(e.name)) continue;
    if (o->dispatchEvent(e)) return true;
  }
  e.target = nullptr;
  return global_.dispatch(e);
}

void Input::deliverTouch(const Queued& q) {
  if (q.phase == TouchPhase::Began) {
    if (!multitouch_ && !touches_.empty() && !touches_.count(q.id)) return;
    touches_[q.id] = {q.x, q.y, 0};
  }
  auto st = touches_.find(q.id);
  if (st == touches_.end()) return;  // moves and releases of a touch we never saw begin
  TouchState& s = st->second;
  // The farthest distance counts, not the last: a finger that goes 50 away and returns to its
  // start makes no tap.
  s.travelled = std::max(s.travelled, std::hypot(q.x - s.xStart, q.y - s.yStart));

  TouchEvent e;
  e.id = q.id;
  e.phase = q.phase;
  e.x = q.x;
  e.y = q.y;
  e.xStart = s.xStart;
  e.yStart = s.yStart;
  e.time = clock_.now();
  const bool ending = q.phase == TouchPhase::Ended || q.phase == TouchPhase::Cancelled;
  const bool tap = q.phase == TouchPhase::Ended && s.travelled < kTapTolerance;
  // This leaves s dangling, so everything needed from it has been read into e and tap above.
  if (ending) touches_.erase(st);

  if (watchers_.dispatch(e)) {
    if (ending) focus_.erase(q.id);
    return;
  }

  auto f = focus_.find(q.id);
  if (f != focus_.end()) {
    ObjectPtr target = f->second.lock();
    // Dropped before the dispatch, so focus() already answers null while the target hears the end
    // of its touch.
    if (ending) focus_.erase(f);
    if (target && !target->isRemoved()) {
      target->dispatchEvent(e);
      // The tap is hit-tested afresh and may reach other objects than the focused one.
      if (tap) deliverTap(q.x, q.y);
      return;
    }
    // The focused object is gone, so the touch falls back to the hit test from here on.
    if (!ending) focus_.erase(q.id);
  }
  deliverTo(e, hitTest({q.x, q.y}));
  if (tap) deliverTap(q.x, q.y);
}

void Input::deliverTap(float x, float y) {
  const double now = clock_.now();
  // Measured from the previous tap, not the first: taps on one spot at 0, 250 and 500 ms count 1,
  // 2, 3, and one at 801 ms starts again at 1.
  const bool again = now - lastTapTime_ <= kMultiTapMs &&
                     std::hypot(x - lastTap_.x, y - lastTap_.y) < 2 * kTapTolerance;
  taps_ = again ? taps_ + 1 : 1;
  lastTapTime_ = now;
  lastTap_ = {x, y};
  TapEvent e;
  e.x = x;
  e.y = y;
  e.numTaps = taps_;
  deliverTo(e, hitTest({x, y}));
}

}  // namespace engine
