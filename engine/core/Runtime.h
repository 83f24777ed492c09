#pragma once
// The runtime: the one place where time passes. step(ms) runs whole frames of
// 1/60 s on the virtual clock, each in this order:
//   1. input (queued touches, keys, system events) and Input hooks (audio completions)
//   2. timers
//   3. tweens
//   4. "enterFrame" listeners
//   5. Physics hooks
//   6. Scene hooks (transitions)
// and then draws once, when a renderer is set.
//
// A frame is drawn into the screen, or, with setScreenDrawn(false), only as
// far as it draws offscreen: the display list is walked as for the screen, so
// masks, effects and snapshots are composed into their images as on a screen,
// but the screen's own triangles are not handed to the renderer (a script run
// between its screenshots: the app runs as in a window, and rasterizing the
// screen is left for the frames that are looked at).
//
// A window's loop asks two more things of it: whether the screen changed since
// it was last drawn (Drawing::OnChange draws only then), and how long it may
// sleep before a frame has work of its own (msUntilDue). Each per-frame
// listener and hook can say when it next has work; one that says nothing
// counts as working every frame.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Display.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Timers.h"
#include "engine/core/Trace.h"
#include "engine/core/Tweens.h"

namespace engine {

struct FrameEvent : Event {
  static constexpr const char* kName = "enterFrame";
  FrameEvent() : Event(kName) {}
  double time = 0;     // ms
  uint64_t frame = 0;  // frames since start
};

enum class Phase { Input, Physics, Scenes };
using HookId = uint64_t;

// When something next has work of its own, as a time on the virtual clock: a
// time at or before now (the next frame), a later time (the first frame at or
// after it), or kNever (it only acts on what input or other work sets off).
using DueFn = std::function<double()>;
inline constexpr double kNever = std::numeric_limits<double>::infinity();

// Whether step() draws after every step, or only when the stage changed since
// the last drawing (a window that keeps what it showed).
enum class Drawing { EveryStep, OnChange };

class Runtime {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  explicit Runtime(uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The latest runtime made that is still alive (none: null), for console
  // lines. Runtimes may be destroyed in any order.
  static Runtime* current();

  // Advances the clock by ms, running every whole frame that falls due. Not
  // re-entrant: a call from inside a frame is ignored with a console line.
  void step(double ms);
  double now() const { return clock_.now(); }
  uint64_t frame() const { return frame_; }
  const Clock& clock() const { return clock_; }

  Stage& stage() { return static_cast<Stage&>(*stage_); }
  const GroupPtr& stagePtr() const { return stage_; }
  Display& display() { return display_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Trace& trace() { return trace_; }

  // Runtime-wide events: "enterFrame", unclaimed "touch" and "tap", "key", "system".
  EventDispatcher& events() { return events_; }
  // `due` says when the listener next has work; without it, every frame.
  ListenerId addFrameListener(std::function<void(const FrameEvent&)> fn, DueFn due = {});
  bool removeEventListener(ListenerId id) { return events_.remove(id); }

  // Engine services run their per-frame work here, at their place in the
  // frame; `due` as for frame listeners.
  HookId addHook(Phase phase, std::function<void()> fn, DueFn due = {});
  void removeHook(HookId id);

  // How many milliseconds step() can be left without a call before a frame
  // has work: queued input, a timer falling due, a running tween, a listener
  // or hook asking for frames. The time to the next frame when that frame has
  // work, kNever when nothing waits for time at all.
  double msUntilDue();

  void setRenderer(Renderer* r);
  Renderer* renderer() const { return renderer_; }
  void setDrawing(Drawing d) { drawing_ = d; }
  // Whether step() draws the screen itself (the default) or only what its
  // frame draws offscreen (see the top of this file).
  void setScreenDrawn(bool drawn) { screenDrawn_ = drawn; }
  bool screenDrawn() const { return screenDrawn_; }
  // Makes the next step draw even if the stage did not change (the canvas
  // changed, or the window lost its picture).
  void redraw() { redraw_ = true; }
  // Draws the stage now, the screen included (step() does this after its
  // frames, the screen as setScreenDrawn says).
  void render() { draw(true); }
  // Frames drawn so far, and of them those drawn into the screen.
  uint64_t drawings() const { return drawings_; }
  uint64_t screenDrawings() const { return screenDrawings_; }

 private:
  void runFrame();
  void runHooks(Phase phase);
  void draw(bool screen);

  struct Hook {
    HookId id;
    Phase phase;
    std::function<void()> fn;
    DueFn due;
    bool dead = false;
  };
  struct FrameDue {
    ListenerId id;
    DueFn due;
  };

  Clock clock_;
  Trace trace_{clock_};
  GroupPtr stage_;
  Display display_;
  EventDispatcher events_;
  Timers timers_{clock_};
  Tweens tweens_{clock_};
  Random random_;
  Input input_;
  std::vector<Hook> hooks_;
  std::vector<FrameDue> frameDue_;
  HookId nextHook_ = 0;
  Renderer* renderer_ = nullptr;
  Drawing drawing_ = Drawing::EveryStep;
  bool redraw_ = true;
  bool screenDrawn_ = true;
  uint64_t drawnRevision_ = 0;
  uint64_t drawings_ = 0, screenDrawings_ = 0;
  double pending_ = 0;
  uint64_t frame_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
