#pragma once
// The launcher's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
  int width = 1280, height = 720;  // the simulated screen in pixels
  std::string resources;           // the resource folder (read-only)
  std::string data;                // preferences and cache
  std::string locale;              // language code; empty: the system's
  std::optional<uint64_t> seed;    // the random generator's seed
  bool headless = false;           // no window; drawing into a surface
  std::string script;              // a script file that drives the app
  bool drawFrames = false;  // a script run draws the screen every frame, not only at screenshots
  bool trace = false;       // trace lines to standard output
  std::string scene;        // a registered scene opened at start instead of the home screen
  std::string start;        // the start-up: empty for the current one, "old" for the older
  bool frameStats = false;  // the window's frame counts and times, printed at quit
  bool help = false;

  // Reads argv; on a bad option returns nothing and says why in *error.
  static std::optional<Options> parse(const std::vector<std::string>& args, std::string* error);
  static const char* usage();
};

}  // namespace desktop
