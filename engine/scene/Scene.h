#pragma once
// A screen of the app. The scene manager makes it from its factory the first
// time it is asked for, gives it a view and drives its four handlers:
//   create  builds the view; runs when the scene has no view (so again after a discard)
//   enter   runs when the incoming transition has ended
//   exit    runs when the scene starts to leave (also when an overlay is taken down)
//   destroy runs when the scene is discarded; the view goes right after it
// create and enter receive the parameters of the change that brought the scene.
//
// What a scene makes through its scope (timers, tweens, per-frame steps,
// listeners) lives while the scene is shown: the manager ends the scope right
// after exit, and again before destroy, so a screen that has gone never hears
// a tick, a key or a timer of its own.

#include <any>
#include <memory>
#include <string>

#include "engine/core/Group.h"
#include "engine/core/Scope.h"

namespace engine {

class SceneManager;

class Scene {
 public:
  Scene() = default;
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The dotted name the scene was registered under.
  const std::string& name() const { return name_; }
  // The scene's own group under the scene layer; everything inserted into it
  // dies with the scene. Valid from before create until after destroy.
  Group& view() const { return *view_; }
  const GroupPtr& viewPtr() const { return view_; }
  SceneManager& manager() const { return *manager_; }
  // Valid from before create until after destroy.
  Scope& scope() const { return *scope_; }

 protected:
  friend class SceneManager;
  virtual void create(const std::any& params) { (void)params; }
  virtual void enter(const std::any& params) { (void)params; }
  virtual void exit() {}
  virtual void destroy() {}

 private:
  std::string name_;
  GroupPtr view_;
  SceneManager* manager_ = nullptr;
  std::unique_ptr<Scope> scope_;
};

}  // namespace engine
