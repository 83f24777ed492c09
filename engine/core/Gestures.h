#pragma once
// The two touch rules every screen needs, written once.
//
// A tap with a press mark. A handler that must know where its touch began
// marks its object at the press and acts on a release only while the mark is
// set, and only when the finger ended less than the slop away from the press
// (measured sideways, or on both axes). A cancelled touch ends like a release:
// it clears the mark and gives up the focus; it acts only under a rule that
// says so. Only the release of the touch that set the mark can act; a press
// always takes the mark, so with several fingers on one object the last one
// down is the one whose release counts.
//
//   onTap(*card, {.slop = 30}, Claim::None, [this] { open(); });   // the simple case
//
//   TapMark mark{{.slop = 15, .focus = &rt.input(), .cancelActs = true}};
//   ... in the object's own touch handler, which also draws its pressed look:
//   if (mark.feed(e)) act();
//
// A swallowing layer. An object that claims every touch and every tap that
// reaches it, so nothing under it hears them: the backdrop of a modal panel,
// a screen cover, a wait that nothing may disturb.

#include <functional>
#include <limits>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Shapes.h"

namespace engine {

enum class SlopAxes {
  Sideways,  // only the sideways distance counts (a page slider shares the touch)
  Both,      // under the slop on each axis
};

struct TapRule {
  static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
  float slop = kAnyDistance;  // the release acts only when it ended less than this from the press
  SlopAxes axes = SlopAxes::Sideways;
  // With an input, the object takes the touch's focus at the press (so it
  // hears the release wherever the finger goes) and gives it up at the end.
  Input* focus = nullptr;
  bool cancelActs = false;  // a cancel acts as a release there would have
};

class TapMark {
 public:
  explicit TapMark(TapRule rule = {}) : rule_(rule) {}

  // Feeds one phase of a touch delivered to an object (the event's target).
  // True on the one phase that acts: the end of the marked touch within the
  // slop (a release, or a cancel when the rule says so).
  bool feed(const TouchEvent& e);

  bool marked() const { return press_.has_value(); }
  // Forgets the mark without acting.
  void clear() { press_.reset(); }

  const TapRule& rule() const { return rule_; }

 private:
  struct Press {
    int id;
    float x, y;
  };
  bool within(float dx, float dy) const;

  TapRule rule_;
  std::optional<Press> press_;
};

// Whether the listener of onTap claims the touch's phases: claimed, they stop
// there; unclaimed, they go on to what lies under the object.
enum class Claim { None, Every };

// Adds a touch listener to obj that acts by the rule. The listener goes with
// the object, or by its handle through removeEventListener.
ListenerId onTap(DisplayObject& obj, TapRule rule, Claim claim, std::function<void()> act);

// What swallowTouches added.
struct Swallowed {
  ListenerId touch = 0, tap = 0;
};
// obj claims every touch phase and every tap that reaches it.
Swallowed swallowTouches(DisplayObject& obj);
// obj claims the taps only; its own touch handler decides on the phases.
ListenerId swallowTaps(DisplayObject& obj);
// Stops what swallowTouches started; safe to call twice.
void unswallow(DisplayObject& obj, Swallowed& s);

// A rectangle that swallows every touch and tap over it, hit-testable even
// when invisible or fully transparent. Placed like a Rect (by its centre
// until its anchors say otherwise); it swallows from the start.
class TouchBlocker : public Rect {
 public:
  TouchBlocker(float x, float y, float width, float height);
  // Starts or stops the swallowing; the rectangle stays.
  void setBlocking(bool on);
  bool blocking() const { return swallowed_.touch != 0; }

 private:
  Swallowed swallowed_;
};

}  // namespace engine
