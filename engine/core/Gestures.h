#pragma once
// The touch rules every screen needs, written once.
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
// A drag. A finger that carries something: the press takes the drag (and,
// by the rule, the touch's focus), the moves follow it, and the end of its
// touch ends it; a cancelled touch ends it like a release, and the step says
// it was cancelled. Which touches count is the rule's owner; a threshold lets
// the finger travel that far from the press before the drag begins.
//
//   onDrag(*piece, {.focus = &rt.input()}, Claim::Every,
//          {.moved = [this](const DragStep& s) { follow(s.at); },
//           .ended = [this](const DragStep&) { drop(); }});
//
//   Drag drag{{.focus = &rt.input(), .owner = DragOwner::Any}};
//   ... in the object's own touch handler:
//   const DragStep s = drag.feed(e);
//   if (s.phase == DragPhase::Moved) follow(s.at);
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

  // Whether a finger that moved dx, dy from its press ended within the slop.
  bool within(float dx, float dy) const;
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

  TapRule rule_;
  std::optional<Press> press_;
};

// Whether the listener of onTap or onDrag claims the touch's phases: claimed,
// they stop there; unclaimed, they go on to what lies under the object.
// Taken: only the phases a drag takes.
enum class Claim { None, Every, Taken };

// Adds a touch listener to obj that acts by the rule. The listener goes with
// the object, or by its handle through removeEventListener.
ListenerId onTap(DisplayObject& obj, TapRule rule, Claim claim, std::function<void()> act);

// Which touches a drag follows.
enum class DragOwner {
  Last,   // a press takes the drag; only that touch moves and ends it
  First,  // the first press keeps the drag until its touch ends; later presses are ignored
  Any,    // a press takes the drag; any touch moves and ends it
};

struct DragRule {
  // With an input, the press takes the touch's focus for the object (the
  // event's target), so it hears the drag wherever the finger goes; the end
  // of the drag gives it up.
  Input* focus = nullptr;
  DragOwner owner = DragOwner::Last;
  // The drag begins once the finger is this far from its press (0: at the
  // press). A touch that ends nearer ends nothing.
  float threshold = 0;
};

enum class DragPhase { None, Began, Moved, Ended };

// What one touch phase did to a drag.
struct DragStep {
  DragPhase phase = DragPhase::None;
  bool cancelled = false;  // ended by a cancel, which ends it like a release
  // The phase belongs to the drag: its press (before the threshold too), a
  // move or the end of a touch it follows.
  bool taken = false;
  int touch = 0;  // the touch of this phase
  Vec2 press;     // where the drag's touch was pressed
  Vec2 at;        // where the finger is
  Vec2 step;      // since the drag's previous phase (zero at its start)
  double pressTime = 0, time = 0;
  Vec2 moved() const { return at - press; }
};

class Drag {
 public:
  explicit Drag(DragRule rule = {}) : rule_(rule) {}

  // Feeds one phase of a touch delivered to an object (the event's target).
  DragStep feed(const TouchEvent& e);

  // A touch is held: pressed, and the drag begun or waiting for its threshold.
  bool held() const { return held_.has_value(); }
  bool active() const { return held_ && held_->begun; }
  // Forgets the drag without a step, giving up the focus it took.
  void stop();

  const DragRule& rule() const { return rule_; }

 private:
  struct Held {
    int id;
    Vec2 press, last;
    double time;
    bool begun;
  };
  void giveUpFocus(int id) const;

  DragRule rule_;
  std::optional<Held> held_;
};

// The parts of a drag a listener acts on; any may be left out.
struct DragHandlers {
  std::function<void(const DragStep&)> began, moved, ended;
};

// Adds a touch listener to obj that drags by the rule. Claim::Every stops
// every phase there, Claim::None none, Claim::Taken the phases the drag takes.
// A handler may remove the object and the listener with it.
ListenerId onDrag(DisplayObject& obj, DragRule rule, Claim claim, DragHandlers handlers);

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
