#pragma once
// The app's shared globals, in one object whose members carry the system's
// names. `AppContext::make` (Services.cpp) builds it with every service made (none is ever
// null); `start` (main) then runs the start-up steps on it. Every test
// fixture and benchmark makes its context through the same factory.
//
//   services   preference, settings, localization, sound_controls,
//              download_manager, director, backbutton, device, ads,
//              analytics, themeConf, overlay, easingx, scenes, physics
//   globals    the content configuration; the stored options and what the
//              start-up makes of them (`settings.config`, `settings.music`,
//              `settings.dificulty`, `settings.language`, ...)
//   memory     what modules keep between visits (`modules`)

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Classes/Util/Overlay.h"
#include "app/ModuleMemory.h"
#include "app/Platform.h"
#include "app/Settings.h"
#include "app/config.h"
#include "engine/core/Scope.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"

namespace app {

class Easingx;          // common/comp_easingx
class Localization;     // common/comp_localization
class SoundControl;     // common/comp_sound-control
class DownloadManager;  // common/comp_download_manager
class Director;         // Classes/Util/Director
class Backbutton;       // common/comp_backbutton
class Device;           // common/comp_device
class Ads;              // Classes/Ads: the advertising facade (or its do-nothing stand-in)
class Analytics;        // the usage-event logger
struct ThemeConfig;     // Assets/ThemeConfig: the theme's content and settings

class AppContext {
 public:
  // Builds the context on the platform with every service made: the theme
  // configuration read, the facade and the usage logger chosen for the
  // environment (do-nothing ones in the simulator), nothing started. The
  // platform must outlive the context.
  static std::unique_ptr<AppContext> make(Platform& platform, const ContentConfig& content);

  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  Platform& platform;
  engine::Runtime& runtime;
  engine::Preferences& preference;
  engine::PhysicsWorld physics;

  // The content configuration.
  ContentConfig content;  // aspectRatio, aspect, canvas size

  // Shared services, never null.
  Settings settings;
  std::shared_ptr<ThemeConfig> themeConf;
  std::shared_ptr<Localization> localization;
  std::shared_ptr<SoundControl> sound_controls;
  std::shared_ptr<DownloadManager> download_manager;
  std::shared_ptr<Director> director;  // the system's `Director`
  std::shared_ptr<Backbutton> backbutton;
  std::shared_ptr<Device> device;
  std::shared_ptr<Ads> ads;
  std::shared_ptr<Analytics> analytics;
  Overlay overlay;
  std::shared_ptr<Easingx> easingx;

  // The cheer names of the current language, or nothing.
  std::function<std::optional<std::vector<std::string>>()> get_random_cheer;

  // What modules keep between visits.
  ModuleMemory modules{*this};

  // The screens. Declared after the services and the modules' memory they
  // use, so that they end first: a screen still showing when the context
  // ends (a celebration's lock, its waits) finds all of them as it goes.
  engine::SceneManager scenes;

  // What `main` keeps for the whole run (its listeners); declared last, so it ends first.
  std::unique_ptr<engine::Scope> startupScope;

 private:
  AppContext(Platform& p, const ContentConfig& content);
};

}  // namespace app
