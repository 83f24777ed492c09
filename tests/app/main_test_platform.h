#pragma once
// The app's tests run on the shared recording platform (tests/support), with
// a data folder named after the running test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Scenes/landing.h"
#include "app/main.h"
#include "test_resources.h"
#include "tests/support/RecordingPlatform.h"

namespace apptest {

// The running test's name, for its data folder.
inline std::string testName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "test";
  for (char& c : name)
    if (c == '/' || c == '*') c = '_';
  return name;
}

// A data folder of its own for each platform: named after the test, and
// numbered, since a test may run two apps at once.
inline std::string dataFolderName() {
  static int made = 0;
  return "app-" + testName() + "-" + std::to_string(++made);
}

struct TestPlatform : testsupport::RecordingPlatform {
  explicit TestPlatform(int pw = 1280, int ph = 720, uint64_t seed = 7,
                        std::string resources = resourceDir())
      : RecordingPlatform(Options{pw, ph, std::move(resources), dataFolderName(), seed}) {}
};

// Touch helpers on the runtime: each queues the phase and runs one frame.
inline void press(engine::Runtime& rt, float x, float y) {
  rt.input().touch(1, engine::TouchPhase::Began, x, y);
  rt.step(engine::Runtime::kFrameMs);
}
inline void moveTo(engine::Runtime& rt, float x, float y) {
  rt.input().touch(1, engine::TouchPhase::Moved, x, y);
  rt.step(engine::Runtime::kFrameMs);
}
inline void release(engine::Runtime& rt, float x, float y) {
  rt.input().touch(1, engine::TouchPhase::Ended, x, y);
  rt.step(engine::Runtime::kFrameMs);
}
inline void drag(engine::Runtime& rt, float x1, float y1, float x2, float y2, int steps = 5) {
  press(rt, x1, y1);
  for (int i = 1; i <= steps; ++i)
    moveTo(rt, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
  release(rt, x2, y2);
}
inline void tap(engine::Runtime& rt, float x, float y) {
  press(rt, x, y);
  release(rt, x, y);
}

// The app started on a test platform and on its home screen for 100 ms; a
// test can store preferences (or change the platform) before the start.
struct StartedApp {
  TestPlatform tp;
  std::unique_ptr<app::AppContext> ctx;
  explicit StartedApp(std::function<void(TestPlatform&)> before = {}) {
    if (before) before(tp);
    ctx = app::start(tp.platform);
    tp.runtime.step(100);
  }
  app::Landing* landing() {
    return dynamic_cast<app::Landing*>(ctx->scenes.scene("Scenes.landing"));
  }
};

}  // namespace apptest
