#pragma once
// What the app needs from the machine it runs on. The desktop launcher builds
// it from its window (or headless surface) and the desktop implementations of
// the native services; tests build it from recording fakes.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/native/AdsPlugin.h"
#include "engine/native/NativeServices.h"
#include "engine/render/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace app {

struct Platform {
  engine::Runtime& runtime;
  engine::Resources& resources;  // images and sheets from the resource folder
  engine::Files& files;          // resource, data and temporary folders
  engine::Preferences& preferences;
  engine::Audio& audio;
  engine::NativeServices& native;
  engine::AdsPlugin& plugin;            // the advertising and usage-event plug-in
  int pixelWidth = 0, pixelHeight = 0;  // the screen
  // Fits the canvas (content width x height) to the screen and fills the
  // runtime's Display; called once by the content configuration.
  std::function<void(float w, float h)> setCanvas;
  // Tells the script driver which scene is current.
  std::function<void(std::function<std::string()>)> setSceneName;
  // The calendar time in whole seconds since the epoch: the one real time the
  // app reads (to record the day of installation). Nothing set reads as 0.
  std::function<int64_t()> now;
  // A registered scene the start-up opens instead of the home screen (the
  // desktop launcher's --scene); empty: the home screen.
  std::string firstScene;
};

}  // namespace app
