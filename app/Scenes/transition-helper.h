#pragma once
// The pass-through screen: it shows only the interface background and at
// once cross-fades on to the scene named in `next_scene` (home when there is
// none) with the same parameters, so a screen can be entered afresh (a
// replay, the next picture). The back key does nothing while it is shown.

#include <memory>
#include <string>
#include <utility>

#include "app/AppScene.h"
#include "app/Classes/Util/SceneNames.h"

namespace app {

inline constexpr const char* kTransitionHelperScene = scene::transition_helper;

class TransitionHelper : public AppScene {
 public:
  using AppScene::AppScene;

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  // Where the screen goes on, and with what.
  virtual std::pair<std::string, SceneParams> onward(const SceneParams& params) const;

 private:
  std::shared_ptr<void> keepAlive_;  // the back handler, which pushes itself again
};

}  // namespace app
