#pragma once
// The mini-game kit's tests: the app started on the recording platform (a
// 1280 x 720 screen: a canvas of 827 x 486.4, 864.7 wide in all), its trace
// kept, with helpers to step the virtual clock, touch, and ask which sounds
// played when.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../main_test_platform.h"
#include "app/AppContext.h"
#include "engine/core/Runtime.h"

namespace gamestest {

constexpr double kFrame = engine::Runtime::kFrameMs;

struct Rig : apptest::StartedApp {
  explicit Rig(std::function<void(apptest::TestPlatform&)> before = {})
      : apptest::StartedApp(std::move(before)) {
    rt.trace().setSink([this](const std::string& l) { trace.push_back(l); });
  }
  ~Rig() { rt.trace().setSink({}); }

  engine::Runtime& rt = tp.runtime;
  app::AppContext& app() { return *ctx; }
  float W() { return tp.runtime.display().actualContentWidth; }
  float H() { return tp.runtime.display().actualContentHeight; }

  void step(double ms) { rt.step(ms); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.step(kFrame);
  }
  double now() const { return tp.runtime.now(); }

  // Touches, one frame each phase.
  void touch(engine::TouchPhase phase, float x, float y, int id = 1) {
    rt.input().touch(id, phase, x, y);
    rt.step(kFrame);
  }
  void tap(float x, float y) {
    touch(engine::TouchPhase::Began, x, y);
    touch(engine::TouchPhase::Ended, x, y);
  }
  void tapOn(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
  void backKey() {
    rt.input().key("back", true);
    rt.input().key("back", false);
    rt.step(kFrame);
  }
  // Leaves a game: the back key opens its pause dialog, and pressed again
  // there it slides up home.
  void leaveByTheBackKey() {
    backKey();
    step(600);
    backKey();
    step(1000);
  }

  // The clock times of the plays of a sound file ("star.mp3", "Cards/Sounds/pick-up.mp3").
  std::vector<double> played(const std::string& file) const {
    std::vector<double> at;
    for (const std::string& l : trace) {
      const auto sp = l.find(' ');
      if (l.compare(sp + 1, 11, "sound play ") != 0) continue;
      if (l.size() >= file.size() + 1 &&
          l.compare(l.size() - file.size() - 1, std::string::npos, "/" + file) == 0)
        at.push_back(std::atof(l.substr(0, sp).c_str()));
    }
    return at;
  }
  size_t plays(const std::string& file) const { return played(file).size(); }
  // Trace lines of a kind ("scene", "overlay", "console") since the start.
  std::vector<std::string> lines(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : trace) {
      const auto sp = l.find(' ');
      if (l.compare(sp + 1, kind.size() + 1, kind + " ") == 0) out.push_back(l.substr(sp + 1));
    }
    return out;
  }

  std::vector<std::string> trace;
};

// Less than a frame apart, as the frame clock lands.
inline testing::AssertionResult near(double got, double want, double within = kFrame + 0.01) {
  if (std::abs(got - want) <= within) return testing::AssertionSuccess();
  return testing::AssertionFailure() << got << " is not within " << within << " of " << want;
}

}  // namespace gamestest
