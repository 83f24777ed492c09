#pragma once
// The scene manager: scenes registered by name (the module's dotted path, such
// as "Scenes.landing" or "Scenes.Puzzle.main-menu"), changes between them with
// an effect or at once, overlays above the current scene, and discarding.
//
// Life cycle of a change from A to B:
//   A.exit, then B.create (only when B has no view), then the transition, then
//   B.enter. A's view is hidden when the transition ends and stays loaded until
//   it is discarded (A.destroy). An instant change runs all of it within the call.
// B is the current scene from the moment its change starts.
//
// A change (or an overlay) asked for while another change is under way
// (during a transition, or from the exit or create handlers it runs) waits and
// starts when the running one has ended, right after the incoming scene's
// enter. Only the latest waiting request is kept; one that replaces another
// is reported on the console.
//
// While a transition runs, touches that reach the scene and overlay layers are
// swallowed: neither the views nor the runtime-wide "touch" and "tap"
// listeners receive them. A touch that already has a focus keeps it, and
// objects the app puts on the stage above the scene layers stay touchable.
//
// An overlay is shown at once above the current scene, which is neither exited
// nor entered for it; it goes through create and enter as a scene does. Taking
// it down (hideOverlay, or any change of scene) runs its exit and discards it.
//
// Slides ease out (quadratic); a cross-fade is linear.
// The transitions run on the manager's own tweens on the runtime's clock,
// advanced from a Scenes hook, so a screen that cancels every tween of the
// runtime never stops one. The manager must not outlive the runtime; its
// destructor frees the scenes without running their handlers.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;
  explicit SceneManager(Runtime& rt);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Registers (or replaces) the factory of a scene.
  void registerScene(const std::string& name, Factory factory);
  template <class S>
  void registerScene(const std::string& name) {
    registerScene(name, [] { return std::make_unique<S>(); });
  }
  bool isRegistered(const std::string& name) const { return factories_.count(name) > 0; }
  // Every registered name, in name order.
  std::vector<std::string> registeredScenes() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
  }

  // Goes to a scene. False when the request is refused: an unknown name, or
  // the scene that is already current (an overlay above it is taken down).
  // True when the change started or waits for the running one.
  bool gotoScene(const std::string& name, std::any params = {}, Transition t = {});
  // Shows a scene at once above the current one (taking down a shown overlay first).
  bool showOverlay(const std::string& name, std::any params = {});
  // Takes the shown overlay down: its exit, then its destroy. False when none is shown.
  bool hideOverlay();

  // The current scene's name ("" before the first change); an overlay never counts.
  const std::string& currentSceneName() const { return current_; }
  const std::string& overlayName() const { return overlay_; }
  bool isTransitioning() const { return busy_; }
  bool isLoaded(const std::string& name) const { return loaded_.count(name) > 0; }
  Scene* scene(const std::string& name) const;

  // Discards a loaded scene: its destroy runs and its view is removed. The
  // current scene, the shown overlay and the scene leaving in a running
  // transition are never discarded (false).
  bool discard(const std::string& name);
  // Discards every loaded scene that may be discarded; returns how many.
  int discardAllExceptCurrent();

  Group& sceneLayer() { return *sceneLayer_; }
  Group& overlayLayer() { return *overlayLayer_; }

 private:
  struct Request {
    bool overlay = false;
    std::string name;
    std::any params;
    Transition transition;
  };
  struct Loaded {
    std::unique_ptr<Scene> scene;
    GroupPtr view;
    bool dying = false;  // its destroy is running
  };

  bool request(Request r);
  void startChange(Request r);
  void finishChange();
  void startOverlay(Request r);
  void takeDownOverlay();
  // Runs the scene's exit, then ends its scope.
  void exitScene(Scene& s);
  // Runs the scene's destroy, removes its view and forgets it.
  void destroyLoaded(const std::string& name);
  // Makes the scene and its view when it has none; true when create must run.
  Loaded& load(const std::string& name, Group& layer, bool& fresh);
  void runWaiting();
  void setBlocking(bool on);
  float screenWidth() const;
  float screenHeight() const;

  Runtime& rt_;
  Tweens tweens_;
  HookId hook_ = 0;
  GroupPtr sceneLayer_, overlayLayer_;
  std::shared_ptr<Rect> blocker_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, Loaded> loaded_;
  // Scenes discarded meanwhile; freed at the next Scenes hook, so that a scene
  // can be discarded from inside its own handlers.
  std::vector<std::unique_ptr<Scene>> graveyard_;

  std::string current_, overlay_;
  bool busy_ = false;
  // The running change.
  std::string outgoing_;
  std::any activeParams_;
  Transition activeTransition_;
  TweenId activeTween_ = 0;
  std::optional<Request> waiting_;
};

}  // namespace engine
