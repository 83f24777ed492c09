#pragma once
// What the launcher hands to the app's start function: the runtime, the
// screen and canvas facts, the folders and settings from the command line,
// and the hooks the app sets (its canvas, the current scene's name for the
// script's "expect scene", quitting).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Resources.h"
#include "engine/render/SdlRenderer.h"

namespace desktop {

struct Session;

class Host {
 public:
  explicit Host(Session& s) : s_(&s) {}

  engine::Runtime& runtime() const;
  engine::SdlRenderer& renderer() const;
  const engine::Display& display() const;
  engine::Resources& resources() const;
  const std::string& resourceDir() const;
  const std::string& dataDir() const;
  const std::string& locale() const;
  uint64_t seed() const;
  bool headless() const;
  // The scene to open at start (empty: the app's own first screen) and the
  // start-up asked for (empty: the current one; "old").
  const std::string& firstScene() const;
  const std::string& startScript() const;

  // Fits the app's canvas (w x h canvas units) to the screen; fills the
  // runtime's Display and the content scale that picks image variants.
  void setCanvas(float w, float h) const;
  // Tells the script driver the current scene's name.
  void setSceneName(std::function<std::string()> current) const;
  // Ends the run after the current frame (exit status 0).
  void quit() const;
  // Keeps the app's objects for the run; they are dropped when the run ends,
  // before the runtime and the renderer go.
  void keepAlive(std::shared_ptr<void> app) const;

 private:
  Session* s_;
};

using StartFn = std::function<void(const Host&)>;

// Runs the launcher: options, window or headless surface, the app started by
// `start`, then the loop or the script. Returns the process's exit status.
int run(int argc, char** argv, StartFn start);

}  // namespace desktop
