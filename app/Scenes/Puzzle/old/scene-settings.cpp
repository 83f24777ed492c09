#include "app/Scenes/Puzzle/old/scene-settings.h"

#include "app/Classes/Ads.h"
#include "app/Classes/Puzzle/Settings.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Puzzle/old/OlderScreen.h"
#include "app/common/comp_backbutton.h"
#include "engine/core/Input.h"

namespace app::puzzle::old {

void SceneSettings::create(const SceneParams&) {
  engine::Group& v = view();
  v.insert(olderBackground(ctx));
  panel_ = Settings::construct(ctx);
  v.insert(panel_);
  close_ = engine::Image::load(ctx.platform.resources, kClose, kCloseWidth, kCloseHeight);
  close_->x = ctx.runtime.display().contentWidth - kCloseRight;
  close_->y = kCloseTop;
  v.insert(close_);
  // The close mark acts at the press, once: the rest of that touch, and any
  // touch after it while the screen slides away, starts nothing more.
  leaving_ = false;
  close_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) leave();
    return true;
  });
}

void SceneSettings::enter(const SceneParams&) {
  ctx.ads->hideAd();
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // Repeats the move in leave through the context, so the handler holds no pointer to this screen.
  ctx.backbutton->push([&c = ctx] { c.director->animateBottomTo(kMainMenu); });
}

void SceneSettings::leave() {
  if (leaving_) return;
  leaving_ = true;
  ctx.director->animateBottomTo(kMainMenu);
}

}  // namespace app::puzzle::old
