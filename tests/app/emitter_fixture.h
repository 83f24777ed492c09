#pragma once
// A small app for the emitter tests: a runtime on the generated theme, the
// app context over recording fakes, and an optional headless screen.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/native/RecordingAds.h"
#include "engine/native/RecordingNative.h"
#include "engine/render/SdlRenderer.h"
#include "test_resources.h"

namespace emitter_test {

inline std::string resourcesRoot() {
  return apptest::resourceDir();
}

struct App {
  explicit App(float canvasWidth = 827, float canvasHeight = 486.4f)
      : backend(new engine::RecordingAudioBackend),
        audio(rt, std::unique_ptr<engine::AudioBackend>(backend)) {
    auto& d = rt.display();
    d.contentWidth = d.actualContentWidth = canvasWidth;
    d.contentHeight = d.actualContentHeight = canvasHeight;
  }

  // Draws into a headless screen of w x h pixels from now on.
  void screen(int w, int h) {
    renderer = std::make_unique<engine::SdlRenderer>(w, h);
    renderer->setCanvas(rt.display().contentWidth, rt.display().contentHeight);
    rt.display() = renderer->display();
    rt.setRenderer(renderer.get());
  }

  // Declared first so that it goes last: everything below refers to it.
  engine::Runtime rt{1};
  engine::Resources res{resourcesRoot()};
  engine::Files files{resourcesRoot(), {}};
  engine::Preferences prefs{files.root(engine::Files::Root::Temporary) / "prefs.json"};
  engine::RecordingAudioBackend* backend;  // owned by audio
  engine::Audio audio;
  engine::RecordingNative native;
  engine::RecordingAds ads;
  app::Platform platform{.runtime = rt,
                         .resources = res,
                         .files = files,
                         .preferences = prefs,
                         .audio = audio,
                         .native = native,
                         .plugin = ads,
                         .pixelWidth = 1280,
                         .pixelHeight = 720,
                         .setCanvas = {},
                         .setSceneName = {},
                         .now = {}};
  app::AppContext ctx{platform};
  std::unique_ptr<engine::SdlRenderer> renderer;

  ~App() {
    rt.setRenderer(nullptr);
    rt.stage().clear();
  }
};

}  // namespace emitter_test
