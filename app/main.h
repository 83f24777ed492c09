#pragma once
// The start-up: runs once, right after the content configuration and before
// any screen exists. It makes the shared services reachable through the
// context, loads the theme configuration, turns the stored preferences into
// the globals the screens read, keeps the system bars hidden, sets up
// advertising and usage logging, registers the common sound effects, starts
// the theme music, settles the language and the speech folder, logs the start
// and opens the home screen.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppContext.h"
#include "app/Platform.h"

namespace app {

// The common sound effects, registered at start by key.
struct StartupSound {
  std::string_view key, file;
};
extern const std::array<StartupSound, 17> StartupSoundKeys;

// The jigsaw grids by label.
std::map<std::string, GridSize> possibleSizes();
// The grid of a label; "3x3" for none (start-up reads the label through
// Settings::storedGridSize, which takes a label that names no grid as none).
GridSize selectedSize(const std::map<std::string, GridSize>& sizes,
                      const std::optional<std::string>& label);

// The language a device locale code gives (its English and native names);
// English for a code that is not in the table (exact, case-sensitive).
struct LanguageNames {
  std::string language, language_name;
};
LanguageNames languageForLocale(std::string_view code);

// Runs the start-up and opens the home screen (or the platform's first
// scene, when it names a registered one). The context lives for the whole
// run; the platform must outlive it.
std::unique_ptr<AppContext> start(Platform& platform);

// Where the start-ups differ (the current one and the older one of
// main_old.h): the grids, the common sounds, the advertising step and where
// the cheers are read from.
struct StartupScript {
  std::vector<GridSize> sizes;              // in their order
  std::string defaultSize;                  // the grid when none (or an unknown label) is stored
  size_t sounds = StartupSoundKeys.size();  // the first so many common sounds
  bool initAds = true;  // false: the facade is used without init (the usage logger still is)
  bool cheersFromSettledPath = false;  // cheers from the language path as settled at start
};
std::unique_ptr<AppContext> startWith(Platform& platform, const StartupScript& script);

}  // namespace app
