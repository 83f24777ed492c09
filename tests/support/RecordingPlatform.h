#pragma once
// The machine the tests and benchmarks run the app on: the generated theme as
// the resource folder, a fresh data folder of its own, the recording audio
// backend, native services and plug-in, and a headless renderer that fits the
// canvas (and draws once drawing() is asked for). Contexts are made from it
// through the app's one factory, `AppContext::make`, exactly as `start` does.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/AppContext.h"
#include "app/Platform.h"
#include "app/config.h"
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

namespace testsupport {

// A folder of the system's temporary folder, fresh when made, removed at the end.
struct ScratchFolder {
  std::filesystem::path path;
  explicit ScratchFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             ("pelmo-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

struct RecordingPlatform {
  struct Options {
    int pixelWidth = 1280, pixelHeight = 720;  // the simulated screen
    std::string resources;                     // the theme folder
    std::string name = "app";                  // names the data folder
    uint64_t seed = 7;                         // the runtime's random generator
  };

  // `preferencesText`: the preference file found at start (none when empty).
  explicit RecordingPlatform(const Options& o, const std::string& preferencesText = {})
      : data(o.name),
        runtime(o.seed),
        renderer(o.pixelWidth, o.pixelHeight),
        resources(o.resources),
        files(o.resources, data.path),
        preferences(foundFile(data.path / "preferences.json", preferencesText)),
        audio(runtime, std::unique_ptr<engine::AudioBackend>(sound)),
        platform{runtime,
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
                 [this] { return clock; },
                 {}} {
    engine::Fonts::shared().setResourceRoot(o.resources);
    runtime.display() = renderer.display();
  }
  ~RecordingPlatform() { runtime.setRenderer(nullptr); }
  RecordingPlatform(const RecordingPlatform&) = delete;
  RecordingPlatform& operator=(const RecordingPlatform&) = delete;

  // The file as an earlier run left it (nothing written when the text is empty).
  static std::filesystem::path foundFile(std::filesystem::path file, const std::string& text) {
    if (!text.empty()) std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Stores preferences before the app starts (as an earlier run would have).
  void store(const std::string& key, engine::Value v) { preferences.set(key, std::move(v)); }
  // Draws every step from now on.
  void drawing() { runtime.setRenderer(&renderer); }

  // The canvas the content configuration picks for the screen, fitted as
  // `start` fits it.
  app::ContentConfig fitCanvas() {
    const app::ContentConfig content =
        app::computeContent(platform.pixelWidth, platform.pixelHeight);
    platform.setCanvas(content.contentWidth, content.contentHeight);
    return content;
  }
  // A context with every service made and nothing started, on the fitted canvas.
  std::unique_ptr<app::AppContext> makeContext() {
    return app::AppContext::make(platform, fitCanvas());
  }

  ScratchFolder data;
  engine::Runtime runtime;
  engine::SdlRenderer renderer;
  engine::Resources resources;
  engine::Files files;
  engine::Preferences preferences;
  engine::RecordingAudioBackend* sound = new engine::RecordingAudioBackend;  // owned by audio
  engine::Audio audio;
  engine::RecordingNative native;
  engine::RecordingAds ads;
  int64_t clock = 1'800'000'000;
  app::Platform platform;
  std::function<std::string()> sceneName;
};

}  // namespace testsupport
