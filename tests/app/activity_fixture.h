#pragma once
// The started app for the tests of the picture activities: opening a screen
// with its parameters, touches on display objects, the sounds played and the
// touch-blocking waits still standing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/Overlay.h"
#include "app/Classes/Util/SceneParams.h"
#include "main_test_platform.h"

namespace activitytest {

struct Activity : apptest::StartedApp {
  using StartedApp::StartedApp;

  engine::Runtime& rt() { return tp.runtime; }
  void run(double ms) { tp.runtime.step(ms); }
  // Goes to a screen as a chooser does (sliding down), past the transition.
  void open(const std::string& scene, const app::SceneParams& params = {}) {
    ctx->director->animateBottomTo(scene, params);
    run(500);
  }
  template <class S>
  S* scene(const std::string& name) {
    return dynamic_cast<S*>(ctx->scenes.scene(name));
  }
  std::string current() const { return ctx->scenes.currentSceneName(); }

  // One phase of touch 1, then one frame.
  void touch(engine::TouchPhase phase, engine::Vec2 at) {
    tp.runtime.input().touch(1, phase, at.x, at.y);
    run(engine::Runtime::kFrameMs);
  }
  void tap(engine::Vec2 at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
  }
  // Presses at `from`, moves to `to` in `steps` moves, then ends the touch
  // with `end` (a release, or a cancel).
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8,
            engine::TouchPhase end = engine::TouchPhase::Ended) {
    touch(engine::TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i)
      touch(engine::TouchPhase::Moved,
            {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    touch(end, to);
  }
  void backKey() {
    tp.runtime.input().key("back", true);
    run(engine::Runtime::kFrameMs);
    tp.runtime.input().key("back", false);
    run(engine::Runtime::kFrameMs);
  }
  static engine::Vec2 centre(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }

  // The sound files played so far whose path holds `part`.
  int plays(const std::string& part) const {
    return static_cast<int>(
        std::count_if(tp.sound->log.begin(), tp.sound->log.end(), [&](const std::string& l) {
          return l.rfind("play ", 0) == 0 && l.find(part) != std::string::npos;
        }));
  }
  // Marks the sounds played so far as heard.
  void forgetSounds() { tp.sound->log.clear(); }
  size_t waits() const { return ctx->overlay.pending(); }
};

}  // namespace activitytest
