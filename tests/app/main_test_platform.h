#pragma once
// A platform of recording fakes for the start-up, home-screen and component
// tests: the generated theme as the resource folder, a fresh data folder, the
// recording audio backend, native services and plug-in, and a headless
// renderer that fits the canvas (and draws when a test asks it to).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/AppContext.h"
#include "app/Platform.h"
#include "app/Scenes/landing.h"
#include "app/main.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/native/RecordingAds.h"
#include "engine/native/RecordingNative.h"
#include "engine/render/Fonts.h"
#include "engine/render/Resources.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "test_resources.h"

namespace apptest {

// A data folder of its own for each test, removed afterwards.
struct DataDir {
  std::filesystem::path path;
  DataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/' || c == '*') c = '_';
    path = std::filesystem::temp_directory_path() /
           ("pelmo-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~DataDir() { std::filesystem::remove_all(path); }
};

struct TestPlatform {
  explicit TestPlatform(int pw = 1280, int ph = 720) : renderer(pw, ph) {
    engine::Fonts::shared().setResourceRoot(resourceDir());
    runtime.display() = renderer.display();
  }
  // Stores preferences before the app starts (as an earlier run would have).
  void store(const std::string& key, engine::Value v) { preferences.set(key, std::move(v)); }
  // Draws every step from now on.
  void drawing() { runtime.setRenderer(&renderer); }

  DataDir data;
  engine::Runtime runtime{7};
  engine::SdlRenderer renderer;
  engine::Resources resources{resourceDir()};
  engine::Files files{resourceDir(), data.path};
  engine::Preferences preferences{data.path / "preferences.json"};
  engine::RecordingAudioBackend* sound = new engine::RecordingAudioBackend;
  engine::Audio audio{runtime, std::unique_ptr<engine::AudioBackend>(sound)};
  engine::RecordingNative native;
  engine::RecordingAds ads;
  int64_t clock = 1'800'000'000;
  app::Platform platform{runtime,
                         resources,
                         files,
                         preferences,
                         audio,
                         native,
                         ads,
                         renderer.display().pixelWidth,
                         renderer.display().pixelHeight,
                         [this](float w, float h) {
                           renderer.setCanvas(w, h);
                           runtime.display() = renderer.display();
                           resources.setContentScale(renderer.contentScale());
                         },
                         [this](std::function<std::string()> f) { sceneName = std::move(f); },
                         [this] { return clock; }};
  std::function<std::string()> sceneName;

  ~TestPlatform() { runtime.setRenderer(nullptr); }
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
