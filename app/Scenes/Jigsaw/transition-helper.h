#pragma once
// The jigsaw's own pass-through screen, through which the next picture is
// opened: it shows the interface background and at once cross-fades to the
// play screen with `selected_object_index` and `selected_object_data` (the
// first picture when no index is given), whatever `next_scene` says. The
// back key does nothing while it is shown.

#include <memory>

#include "app/Scenes/AppScene.h"

namespace app::jigsaw {

class TransitionHelper : public AppScene {
 public:
  using AppScene::AppScene;

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  std::shared_ptr<void> swallow_;  // the back handler, which pushes itself again
};

}  // namespace app::jigsaw
