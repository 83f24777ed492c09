#include "app/Scenes/Jigsaw/transition-helper.h"

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Background.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"

namespace app::jigsaw {

void TransitionHelper::create(const SceneParams&) {
  view().insert(Background::construct(ctx));
}

void TransitionHelper::enter(const SceneParams& params) {
  ctx.scenes.discardAllExceptCurrent();
  SceneParams next;
  if (params.selected_object_index) {
    next.selected_object_index = params.selected_object_index;
    next.selected_object_data = params.selected_object_data;
  } else {
    next.selected_object_index = 1;
    if (!ctx.themeConf->jigsaw.empty()) next.selected_object_data = ctx.themeConf->jigsaw.front();
  }
  ctx.director->animateFadeTo(scene::jigsaw::jigsaw, next);
  swallow_ = ctx.backbutton->pushSwallowing();  // the back key does nothing meanwhile
}

}  // namespace app::jigsaw
