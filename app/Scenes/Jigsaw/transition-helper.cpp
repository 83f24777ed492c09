/*
 * Settles which picture the play screen gets, passing a requested index and entry on unchanged.
 */
#include "app/Scenes/Jigsaw/transition-helper.h"

#include "app/Assets/ThemeConfig.h"

namespace app::jigsaw {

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
