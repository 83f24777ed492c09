#pragma once
// A small app for the emitter tests: the recording platform with a fixed
// canvas, a context with every service made, and an optional headless screen.

#include <memory>
#include <string>

#include "app/AppContext.h"
#include "engine/render/SdlRenderer.h"
#include "main_test_platform.h"
#include "test_resources.h"

namespace emitter_test {

inline std::string resourcesRoot() {
  return apptest::resourceDir();
}

struct App {
  explicit App(float canvasWidth = 827, float canvasHeight = 486.4f)
      : tp(1280, 720, 1), owned(makeContext(tp, canvasWidth, canvasHeight)), ctx(*owned) {}

  // Draws into a headless screen of w x h pixels from now on.
  void screen(int w, int h) {
    renderer = std::make_unique<engine::SdlRenderer>(w, h);
    renderer->setCanvas(rt.display().contentWidth, rt.display().contentHeight);
    rt.display() = renderer->display();
    rt.setRenderer(renderer.get());
  }

  ~App() {
    rt.setRenderer(nullptr);
    rt.stage().clear();
  }

  apptest::TestPlatform tp;
  engine::Runtime& rt = tp.runtime;
  engine::Resources& res = tp.resources;
  engine::Files& files = tp.files;
  engine::Preferences& prefs = tp.preferences;
  engine::RecordingAudioBackend* backend = tp.sound;
  engine::Audio& audio = tp.audio;
  engine::RecordingNative& native = tp.native;
  engine::RecordingAds& ads = tp.ads;
  app::Platform& platform = tp.platform;
  std::unique_ptr<app::AppContext> owned;
  app::AppContext& ctx;
  std::unique_ptr<engine::SdlRenderer> renderer;

 private:
  // The canvas as given, the whole screen, without fitting a renderer.
  static std::unique_ptr<app::AppContext> makeContext(apptest::TestPlatform& tp, float w, float h) {
    tp.runtime.display() = engine::Display{};
    auto& d = tp.runtime.display();
    d.contentWidth = d.actualContentWidth = w;
    d.contentHeight = d.actualContentHeight = h;
    return app::AppContext::make(tp.platform, app::ContentConfig{1.7, "wi", w, h});
  }
};

}  // namespace emitter_test
