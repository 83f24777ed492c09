#pragma once
// Every change of screen goes through the Director: it picks the transition,
// records the scene left and the scene asked for, and hides the system bars
// again at every change.

#include <functional>
#include <string>

#include "app/Classes/Util/SceneNames.h"
#include "app/Classes/Util/SceneParams.h"
#include "engine/scene/SceneManager.h"

namespace app {

inline constexpr const char* kHomeScene = scene::landing;

// Scene names are taken by value: a caller may pass one of the Director's own
// fields (going back to `previousScene`), which a change overwrites.
class Director {
 public:
  static constexpr double kTransitionMs = 400;

  Director(engine::SceneManager& scenes, std::function<void()> hideSystemBars)
      : scenes_(scenes), hideSystemBars_(std::move(hideSystemBars)) {}

  const std::string home = kHomeScene;
  std::string previousScene = kHomeScene;
  std::string currentScene = kHomeScene;

  // Slide down: the new screen enters from the top (into a deeper screen).
  void animateBottomTo(std::string scene, const SceneParams& params = {});
  // Slide up: the new screen enters from the bottom (back out).
  void animateTopTo(std::string scene, const SceneParams& params = {});
  void animateFadeTo(std::string scene, const SceneParams& params = {});
  void animateLeftTo(std::string scene, const SceneParams& params = {});
  void animateRightTo(std::string scene, const SceneParams& params = {});
  // Shows the scene at once above the current one.
  void showOverlay(std::string scene, const SceneParams& params = {});
  // Replaces the current scene at once; the scene left is not recorded.
  void jumpToScene(std::string scene, const SceneParams& params = {});

  engine::SceneManager& scenes() { return scenes_; }

 private:
  void go(std::string scene, const SceneParams& params, engine::Transition t, bool record);

  engine::SceneManager& scenes_;
  std::function<void()> hideSystemBars_;
};

}  // namespace app
