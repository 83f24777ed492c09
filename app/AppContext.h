#pragma once
// The app's shared globals, in one object whose members carry the system's
// names. `main` fills it once at start; every screen and component reaches
// the shared services through it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Classes/Util/Overlay.h"
#include "app/Platform.h"
#include "app/common/comp_easingx.h"
#include "app/config.h"
#include "engine/core/Scope.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"

namespace app {

class Localization;     // common/comp_localization
class SoundControl;     // common/comp_sound-control
class DownloadManager;  // common/comp_download_manager
class Director;         // Classes/Util/Director
class Backbutton;       // common/comp_backbutton
class Device;           // common/comp_device
class Ads;              // Classes/Ads: the advertising facade (or its do-nothing stand-in)
class Analytics;        // the usage-event logger
struct ThemeConfig;     // Assets/ThemeConfig: the theme's content and settings

// The option table: each on unless stored otherwise.
struct Config {
  bool music = true, sound = true, overlay = true, border = true, autosnap = true, hint = true;
};

// One jigsaw grid.
struct GridSize {
  std::string label;
  int x = 3, y = 3;  // columns, rows
  int node = 30;     // tab size of a piece's knobs
  float lscalex = 0.35f;
};

class AppContext {
 public:
  explicit AppContext(Platform& p)
      : platform(p),
        runtime(p.runtime),
        preference(p.preferences),
        scenes(p.runtime),
        physics(p.runtime),
        overlay(p.runtime),
        easingx(p.runtime) {}

  Platform& platform;
  engine::Runtime& runtime;
  engine::Preferences& preference;
  engine::SceneManager scenes;
  engine::PhysicsWorld physics;

  // The content configuration.
  ContentConfig content;  // aspectRatio, aspect, canvas size

  // Shared services.
  std::shared_ptr<Localization> localization;
  std::shared_ptr<SoundControl> sound_controls;
  std::shared_ptr<DownloadManager> download_manager;
  std::shared_ptr<Director> director;  // the system's `Director`
  std::shared_ptr<Backbutton> backbutton;
  std::shared_ptr<Device> device;
  std::shared_ptr<Ads> ads;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<ThemeConfig> themeConf;
  Overlay overlay;
  Easingx easingx;

  // Globals from the stored preferences.
  Config config;
  std::map<std::string, GridSize> possible_sizes;
  GridSize selected_size;
  float loffsetx = 0, roffsetx = 0, yoffset = 10, lscalex = 0.65f;
  std::optional<std::string> music;  // "on", "off" or nothing
  std::string sound = "on";
  std::string dificulty = "easy";
  std::string language = "English";
  std::string language_name = "English";
  std::string lang_dir;  // "resource" or "temp": where the cheer list is read from
  std::string lang_path;

  // Modules that have run their first-use set-up in this app (seeding the
  // shared random generator, for the emitters).
  std::set<std::string> loadedModules;
  // The cheer names of the current language, or nothing (defined by `main`).
  std::function<std::optional<std::vector<std::string>>()> get_random_cheer;
  // The scene of the home card last opened: unset at start, never stored, never cleared.
  std::optional<std::string> _G_LAST_SCENE;
  // The more-apps screen: whether the banners have been put in a random
  // order in this run, and that order (places in the theme's `app_banners`).
  bool has_shuffled = false;
  std::vector<size_t> app_banner_order;

  // What `main` keeps for the whole run (its listeners); declared last, so it ends first.
  std::unique_ptr<engine::Scope> startupScope;
};

}  // namespace app
