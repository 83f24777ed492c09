/*
 * Turns raw touch phases into taps, drags and swallowed events. TapMark and Drag are fed one
 * TouchEvent at a time; each remembers the press it follows, and a later phase counts only against
 * that press, so the press must be fed first. onTap and onDrag put one of them in a listener, run
 * the caller's action when a phase acts, then answer the claim. With an Input in the rule, the
 * press takes the touch's focus.
 */
#include "engine/core/Gestures.h"

#include <cmath>
#include <memory>

namespace engine {

// Both comparisons are strict: with a slop of 30, an offset of 29 passes and 30 fails, and a slop
// of 0 rejects everything.
bool TapRule::within(float dx, float dy) const {
  if (std::fabs(dx) >= slop) return false;
  return axes == SlopAxes::Sideways || std::fabs(dy) < slop;
}

bool TapMark::feed(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      press_ = Press{e.id, e.x, e.y};
      if (rule_.focus && e.target)
        if (ObjectPtr holder = e.target->weak_from_this().lock())
          rule_.focus->setFocus(holder, e.id);
      return false;
    // Distance is judged only at the end, so a finger that wanders off and comes back can still
    // act.
    case TouchPhase::Moved:
      return false;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      break;
  }
  // Every touch that ends here gives up the focus it gave this object.
  if (rule_.focus && e.target && rule_.focus->focus(e.id) == e.target)
    rule_.focus->setFocus(nullptr, e.id);
  // Only the end of the touch that set the mark counts: same finger, same start.
  if (!press_ || press_->id != e.id || press_->x != e.xStart || press_->y != e.yStart) return false;
  const Press press = *press_;
  press_.reset();
  if (e.phase == TouchPhase::Cancelled && !rule_.cancelActs) return false;
  return rule_.within(e.x - press.x, e.y - press.y);
}

ListenerId onTap(DisplayObject& obj, TapRule rule, Claim claim, std::function<void()> act) {
  // Shared, so that every copy of the listener works on the same mark.
  auto mark = std::make_shared<TapMark>(rule);
  // The dispatcher calls a copy of the listener, so the action may remove
  // the object and this listener with it.
  return obj.on<TouchEvent>([mark, claim, act = std::move(act)](TouchEvent& e) {
    if (mark->feed(e) && act) act();
    return claim == Claim::Every;
  });
}

void Drag::giveUpFocus(int id) const {
  if (rule_.focus) rule_.focus->setFocus(nullptr, id);
}

void Drag::stop() {
  // The id comes from held_, so the focus must go before the reset.
  if (held_) giveUpFocus(held_->id);
  held_.reset();
}

DragStep Drag::feed(const TouchEvent& e) {
  DragStep s;
  s.touch = e.id;
  s.at = {e.x, e.y};
  s.time = e.time;
  if (e.phase == TouchPhase::Began) {
    if (held_ && rule_.owner == DragOwner::First) return s;
    held_ = Held{e.id, s.at, s.at, e.time, rule_.threshold <= 0};
    if (rule_.focus && e.target)
      if (ObjectPtr holder = e.target->weak_from_this().lock()) rule_.focus->setFocus(holder, e.id);
  } else if (!held_ || (rule_.owner != DragOwner::Any && e.id != held_->id)) {
    return s;
  }
  Held& h = *held_;
  s.taken = true;
  s.press = h.press;
  s.pressTime = h.time;
  switch (e.phase) {
    case TouchPhase::Began:
      if (h.begun) s.phase = DragPhase::Began;
      return s;
    case TouchPhase::Moved:
      if (!h.begun) {
        const Vec2 d = s.at - h.press;
        if (std::hypot(d.x, d.y) < rule_.threshold) return s;
        // With a threshold of 10 and a press at (0, 0), a move to (6, 8) is 10 away and begins the
        // drag. Its step stays zero, and a next move to (9, 8) steps by (3, 0), while press
        // remains (0, 0).
        h.begun = true;
        h.last = s.at;
        s.phase = DragPhase::Began;
        return s;
      }
      s.phase = DragPhase::Moved;
      s.step = {e.x - h.last.x, e.y - h.last.y};
      h.last = s.at;
      return s;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      break;
  }
  // Copied out, like the last step, because h refers into held_ and dies with the reset.
  const bool begun = h.begun;
  s.step = {e.x - h.last.x, e.y - h.last.y};
  held_.reset();
  giveUpFocus(e.id);
  if (!begun) return s;
  s.phase = DragPhase::Ended;
  s.cancelled = e.phase == TouchPhase::Cancelled;
  return s;
}

ListenerId onDrag(DisplayObject& obj, DragRule rule, Claim claim, DragHandlers handlers) {
  auto drag = std::make_shared<Drag>(rule);
  // The dispatcher calls a copy of the listener, so a handler may remove the
  // object and this listener with it.
  return obj.on<TouchEvent>([drag, claim, h = std::move(handlers)](TouchEvent& e) {
    const DragStep s = drag->feed(e);
    const std::function<void(const DragStep&)>* act = nullptr;
    switch (s.phase) {
      case DragPhase::Began:
        act = &h.began;
        break;
      case DragPhase::Moved:
        act = &h.moved;
        break;
      case DragPhase::Ended:
        act = &h.ended;
        break;
      case DragPhase::None:
        break;
    }
    if (act && *act) (*act)(s);
    return claim == Claim::Every || (claim == Claim::Taken && s.taken);
  });
}

ListenerId swallowTaps(DisplayObject& obj) {
  return obj.on<TapEvent>([](Event&) { return true; });
}

Swallowed swallowTouches(DisplayObject& obj) {
  Swallowed s;
  s.touch = obj.on<TouchEvent>([](Event&) { return true; });
  // Input sends a tap even when its release was claimed, so the tap needs a listener of its own.
  s.tap = swallowTaps(obj);
  return s;
}

void unswallow(DisplayObject& obj, Swallowed& s) {
  if (s.touch) obj.removeEventListener(s.touch);
  if (s.tap) obj.removeEventListener(s.tap);
  s = {};
}

TouchBlocker::TouchBlocker(float x, float y, float width, float height)
    : Rect(x, y, width, height) {
  isHitTestable = true;
  setBlocking(true);
}

void TouchBlocker::setBlocking(bool on) {
  // Without this check a second start would overwrite the handles, and the first pair of listeners
  // could no longer be removed.
  if (on == blocking()) return;
  if (on)
    swallowed_ = swallowTouches(*this);
  else
    unswallow(*this, swallowed_);
}

}  // namespace engine
