#pragma once
// An on/off switch: a rounded track with a knob at its left (off) or right
// (on) end. A tap on it flips it and dispatches "change" (SwitchEvent) on it;
// a touch that slides off it before the release, or is cancelled, flips nothing.
//
// Placed by its top-left corner at (x, y).

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

namespace engine {

struct SwitchEvent : Event {
  static constexpr const char* kName = "change";
  SwitchEvent() : Event(kName) {}
  bool isOn = false;
};

struct SwitchStyle {
  float width = 64, height = 36;
  Color onColor{0.26f, 0.74f, 0.36f, 1};
  Color offColor{0.72f, 0.72f, 0.74f, 1};
  Color knobColor{1, 1, 1, 1};
};

class OnOffSwitch : public Group {
 public:
  using Style = SwitchStyle;

  // The runtime must outlive the switch.
  OnOffSwitch(Runtime& rt, bool initiallyOn = false, Style style = Style{});
  OnOffSwitch(Runtime& rt, bool initiallyOn, float width, float height);

  bool isOn() const { return on_; }
  // Sets the state without a "change" event.
  void setOn(bool on);

  Bounds localBounds() const override { return Bounds::of(0, 0, style_.width, style_.height); }

 private:
  bool onTouch(const TouchEvent& e);
  void place();

  Runtime& rt_;
  Style style_;
  bool on_ = false;
  bool pressed_ = false;
  std::shared_ptr<RoundedRect> track_;
  std::shared_ptr<Circle> knob_;
};

}  // namespace engine
