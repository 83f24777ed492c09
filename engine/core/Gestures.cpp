#include "engine/core/Gestures.h"

#include <cmath>
#include <memory>

namespace engine {

bool TapMark::within(float dx, float dy) const {
  if (std::fabs(dx) >= rule_.slop) return false;
  return rule_.axes == SlopAxes::Sideways || std::fabs(dy) < rule_.slop;
}

bool TapMark::feed(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      press_ = Press{e.id, e.x, e.y};
      if (rule_.focus && e.target)
        if (ObjectPtr holder = e.target->weak_from_this().lock())
          rule_.focus->setFocus(holder, e.id);
      return false;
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
  return within(e.x - press.x, e.y - press.y);
}

ListenerId onTap(DisplayObject& obj, TapRule rule, Claim claim, std::function<void()> act) {
  auto mark = std::make_shared<TapMark>(rule);
  // The dispatcher calls a copy of the listener, so the action may remove
  // the object and this listener with it.
  return obj.on<TouchEvent>([mark, claim, act = std::move(act)](TouchEvent& e) {
    if (mark->feed(e) && act) act();
    return claim == Claim::Every;
  });
}

ListenerId swallowTaps(DisplayObject& obj) {
  return obj.on<TapEvent>([](Event&) { return true; });
}

Swallowed swallowTouches(DisplayObject& obj) {
  Swallowed s;
  s.touch = obj.on<TouchEvent>([](Event&) { return true; });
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
  if (on == blocking()) return;
  if (on)
    swallowed_ = swallowTouches(*this);
  else
    unswallow(*this, swallowed_);
}

}  // namespace engine
