#include "app/Scenes/Jigsaw/transition-helper.h"

#include "app/Assets/ThemeConfig.h"
#include "app/common/comp_backbutton.h"

namespace app::jigsaw {

void TransitionHelper::create(const SceneParams& params) {
  app::TransitionHelper::create(params);
  // Made as the board starts to fade out: from now on the back key is this
  // screen's, which swallows it.
  swallow_ = ctx.backbutton->pushSwallowing();
}

std::pair<std::string, SceneParams> TransitionHelper::onward(const SceneParams& params) const {
  SceneParams next;
  if (params.selected_object_index) {
    next.selected_object_index = params.selected_object_index;
    next.selected_object_data = params.selected_object_data;
  } else {
    next.selected_object_index = 1;
    // With an empty list only the index goes on, and pictureOf then refuses it.
    if (!ctx.themeConf->jigsaw.empty()) next.selected_object_data = ctx.themeConf->jigsaw.front();
  }
  return {scene::jigsaw::jigsaw, next};
}

}  // namespace app::jigsaw
