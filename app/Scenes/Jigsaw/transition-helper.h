#pragma once
// The jigsaw's own pass-through screen, through which the next picture is
// opened: it shows the interface background and at once cross-fades to the
// play screen with `selected_object_index` and `selected_object_data` (the
// first picture when no index is given), whatever `next_scene` says. The
// back key does nothing from the moment the fade to it begins: the board
// that is leaving no longer answers it.

#include <memory>

#include "app/Scenes/transition-helper.h"

namespace app::jigsaw {

class TransitionHelper : public app::TransitionHelper {
 public:
  using app::TransitionHelper::TransitionHelper;

 protected:
  void create(const SceneParams& params) override;
  std::pair<std::string, SceneParams> onward(const SceneParams& params) const override;

 private:
  std::shared_ptr<void> swallow_;  // the back handler of the fade in
};

}  // namespace app::jigsaw
