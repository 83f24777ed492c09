/*
 * Shows the difficulty panel and a close mark; the mark and the back key both leave for the
 * Director's previousScene, which is read at the moment of leaving.
 */
#include "app/Scenes/Puzzle/scene-settings.h"

#include "app/Classes/Background.h"
#include "app/Classes/Puzzle/Settings.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"

namespace app::puzzle {

void SceneSettings::create(const SceneParams&) {
  engine::Group& v = view();
  v.insert(Background::construct(ctx));
  panel_ = Settings::construct(ctx);
  v.insert(panel_);
  close_ = engine::Image::load(ctx.platform.resources, kClose, kCloseWidth, kCloseHeight);
  // On a 1000 wide screen the mark gets x = 1000 - 40 = 960.
  close_->x = ctx.runtime.display().actualContentWidth - kCloseInset;
  close_->y = kCloseInset;
  v.insert(close_);
  engine::onTap(*close_, {}, engine::Claim::Every, [this] {
    ctx.director->animateBottomTo(ctx.director->previousScene);
    ctx.sound_controls->play_effect("button");
  });
}

void SceneSettings::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // The handler captures the context instead of this, so it does not depend on the screen staying
  // alive.
  AppContext& app = ctx;
  ctx.backbutton->push([&app] { app.director->animateBottomTo(app.director->previousScene); });
}

}  // namespace app::puzzle
