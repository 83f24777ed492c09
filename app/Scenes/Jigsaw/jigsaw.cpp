// The play screen's life: its picture, enter, exit and destroy, and the ways
// out (the on-screen back button, the device back key, resuming the app).
#include "app/Scenes/Jigsaw/jigsaw.h"

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Background.h"
#include "app/Classes/Button.h"
#include "app/Classes/Jigsaw/Fx.h"
#include "app/Classes/Jigsaw/PieceMenu.h"
#include "app/Classes/Jigsaw/PuzzleImage.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"

namespace app::jigsaw {

std::optional<Jigsaw::Picture> Jigsaw::pictureOf(AppContext& ctx, const SceneParams& params) {
  const std::vector<JigsawEntry>& list = ctx.themeConf->jigsaw;
  if (list.empty()) {
    engine::console("jigsaw: the theme lists no jigsaw pictures");
    return std::nullopt;
  }
  Picture p;
  p.index = params.selected_object_index.value_or(1);
  if (p.index < 1 || p.index > static_cast<int>(list.size())) {
    engine::console("jigsaw: there is no picture " + std::to_string(p.index) + " of " +
                    std::to_string(list.size()));
    return std::nullopt;
  }
  p.entry = params.selected_object_data.value_or(list[static_cast<size_t>(p.index) - 1]);
  const std::string bg = PuzzleImage::background(std::string(current_teheme), p.entry);
  if (p.entry.name.empty() || !ctx.platform.resources.exists(bg)) {
    engine::console("jigsaw: the picture \"" + p.entry.name + "\" has no background " + bg);
    return std::nullopt;
  }
  return p;
}

void Jigsaw::create(const SceneParams& params) {
  celebration_ = std::make_unique<Celebration>(ctx, scope(), celebrationOptions());
  ctx.sound_controls->increase_music();
  background_ = Background::construct(ctx);
  view().insert(background_);
  auto picture = pictureOf(ctx, params);
  if (!picture) return;  // enter goes back to the chooser
  valid_ = true;
  picture_ = std::move(*picture);
  buildBoard();
}

void Jigsaw::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  if (!valid_) {
    ctx.director->animateFadeTo(scene::jigsaw::main_menu);
    return;
  }
  scope().on<engine::SystemEvent>([this](engine::Event& e) {
    if (auto* s = e.as<engine::SystemEvent>()) onSystem(s->type);
    return false;
  });
  pushBackHandler();
  ctx.ads->loadInterstitial();
}

void Jigsaw::exit() {
  for (const PiecePtr& p : pieces_) {
    if (p->touch) p->removeEventListener(p->touch);
    p->touch = 0;
  }
  stopHint();
  // The celebration's steps, blocker and balloons end with the screen.
  if (celebration_) celebration_->clean();
  if (fx_) fx_->clean();
}

void Jigsaw::destroy() {
  if (finalImage_) {
    finalImage_->clean();
    finalImage_->removeSelf();
  }
  if (nextPanel_) nextPanel_->removeSelf();
  if (fx_) clearBoard();
  if (tray_) {
    tray_->clean();
    tray_->removeSelf();
  }
  if (piecesLayer_) piecesLayer_->removeSelf();
  if (background_) background_->removeSelf();
  finalImage_.reset();
  nextPanel_.reset();
  tray_.reset();
  piecesLayer_.reset();
  outlineLayer_.reset();
  background_.reset();
  board_.reset();
  overlay_.reset();
  pieces_.clear();
  pictureTexture_.reset();
  backButton_.reset();
  celebration_.reset();  // a back key still swallowed is swallowed no more
  ctx.runtime.tweens().cancelAll();
}

void Jigsaw::backToChooser() const {
  SceneParams p;
  p.selected_object_index = picture_.index;
  ctx.director->animateBottomTo(scene::jigsaw::main_menu, p);
}

void Jigsaw::goBack() {
  SceneParams p;
  p.selected_object_index = picture_.index;
  if (!takeAdvertisementRoute(ctx, scene::jigsaw::main_menu, p))
    ctx.director->animateTopTo(scene::jigsaw::main_menu, p);
}

void Jigsaw::pushBackHandler() {
  // The handler outlives the screen on the stack, so it holds the context only.
  AppContext& app = ctx;
  const int index = picture_.index;
  ctx.backbutton->push([&app, index] {
    SceneParams p;
    p.selected_object_index = index;
    app.director->animateBottomTo(scene::jigsaw::main_menu, p);
  });
}

void Jigsaw::onSystem(const std::string& type) {
  // Only a suspend seen here, with no overlay over the screen, makes the next
  // resume leave: the resume after an advertisement shown by the screen
  // before (or over this one) is not the child coming back.
  const bool shownAlone =
      ctx.scenes.currentSceneName() == name() && ctx.scenes.overlayName().empty();
  if (type == "applicationSuspend") {
    suspendedHere_ = shownAlone;
  } else if (type == "applicationResume") {
    const bool leave = suspendedHere_ && shownAlone;
    suspendedHere_ = false;
    if (leave) backToChooser();
  }
}

}  // namespace app::jigsaw
