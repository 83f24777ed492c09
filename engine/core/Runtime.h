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

#include <cstdint>
#include <functional>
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
  FrameEvent() : Event("enterFrame") {}
  double time = 0;     // ms
  uint64_t frame = 0;  // frames since start
};

enum class Phase { Input, Physics, Scenes };
using HookId = uint64_t;

class Runtime {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  explicit Runtime(uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime alive now (the last one made), for console lines.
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
  ListenerId addFrameListener(std::function<void(const FrameEvent&)> fn);
  bool removeEventListener(ListenerId id) { return events_.remove(id); }

  // Engine services run their per-frame work here, at their place in the frame.
  HookId addHook(Phase phase, std::function<void()> fn);
  void removeHook(HookId id);

  void setRenderer(Renderer* r) { renderer_ = r; }
  Renderer* renderer() const { return renderer_; }
  // Draws the stage now (step() does this after its frames).
  void render();

 private:
  void runFrame();
  void runHooks(Phase phase);

  struct Hook {
    HookId id;
    Phase phase;
    std::function<void()> fn;
    bool dead = false;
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
  HookId nextHook_ = 0;
  Renderer* renderer_ = nullptr;
  double pending_ = 0;
  uint64_t frame_ = 0;
  bool stepping_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
