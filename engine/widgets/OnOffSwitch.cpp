/*
 * The state is on_, and place() derives the knob position and track colour from it, so every
 * change of state must be followed by that call. Taps and setOn share this path; only a tap adds
 * the event.
 */
#include "engine/widgets/OnOffSwitch.h"

#include <algorithm>

namespace engine {

namespace {
OnOffSwitch::Style sized(float w, float h) {
  OnOffSwitch::Style s;
  s.width = w;
  s.height = h;
  return s;
}
}  // namespace

OnOffSwitch::OnOffSwitch(Runtime& rt, bool initiallyOn, float width, float height)
    : OnOffSwitch(rt, initiallyOn, sized(width, height)) {}

OnOffSwitch::OnOffSwitch(Runtime& rt, bool initiallyOn, Style style)
    : rt_(rt), style_(style), on_(initiallyOn) {
  anchorX = 0;
  anchorY = 0;
  // The width is fixed first because it is the upper limit for the height, and clamp needs a limit
  // no lower than 1.
  style_.width = std::max(style_.width, 1.0f);
  style_.height = std::clamp(style_.height, 1.0f, style_.width);
  const float w = style_.width, h = style_.height;
  track_ = add<RoundedRect>(w / 2, h / 2, w, h, h / 2);
  // The gap around the knob is 8% of the height but at least 2: height 36 gives radius 18 - 2.88 =
  // 15.12, height 20 gives 10 - 2 = 8.
  knob_ = add<Circle>(0, h / 2, std::max(1.0f, h / 2 - std::max(2.0f, h * 0.08f)));
  knob_->setFillColor(style_.knobColor);
  knob_->setStrokeColor({0, 0, 0, 0.15f});
  knob_->strokeWidth = 1;
  place();
  on<TouchEvent>([this](TouchEvent& e) { return onTouch(e); });
}

void OnOffSwitch::setOn(bool on) {
  on_ = on;
  place();
}

void OnOffSwitch::place() {
  const float r = style_.height / 2;
  // At 64 by 36 the knob's centre is at 18 when off and 46 when on.
  knob_->x = on_ ? style_.width - r : r;
  track_->setFillColor(on_ ? style_.onColor : style_.offColor);
}

bool OnOffSwitch::onTouch(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      pressed_ = true;
      rt_.input().setFocus(shared_from_this(), e.id);
      return true;
    case TouchPhase::Moved:
      return pressed_;
    case TouchPhase::Ended: {
      if (!pressed_) return false;
      pressed_ = false;
      // A release outside still counts as handled, as the press was taken here.
      if (!localBounds().contains(contentToLocal({e.x, e.y}))) return true;
      // Flipped before the event goes out, so a listener that asks isOn() gets the new state.
      setOn(!on_);
      SwitchEvent ev;
      ev.isOn = on_;
      dispatchEvent(ev);
      return true;
    }
    case TouchPhase::Cancelled:
      if (!pressed_) return false;
      pressed_ = false;
      return true;
  }
  return false;
}

}  // namespace engine
