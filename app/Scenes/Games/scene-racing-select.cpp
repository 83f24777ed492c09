/*
 * Builds the screen where a car and a level are picked, and turns the pick into the parameters of
 * the race. The panel pair reports car and level together in one event, which leads to race; the
 * back button and the back key both lead to goHome. The two exits share leaving_, so the first one
 * taken wins and later taps change nothing.
 */
#include "app/Scenes/Games/scene-racing-select.h"

#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/render/Image.h"

namespace app {

namespace {
constexpr const char* kBackground = "Assets/Pelmo/Games/Racing/UI/Background.png";
}

void SceneRacingSelect::create(const SceneParams& params) {
  leaving_ = false;
  const auto& d = ctx.runtime.display();
  // As high as the screen, its bottom on the screen's bottom, centred across.
  const float k = d.actualContentHeight / kBackgroundH;
  // Width and height share the factor k, so the picture keeps its shape: a screen 384 high gives k
  // = 0.5 and a picture of 1024 x 384.
  auto bg =
      engine::Image::load(ctx.platform.resources, kBackground, kBackgroundW * k, kBackgroundH * k);
  bg->anchorX = 0.5f;
  bg->anchorY = 1;
  bg->x = d.screenOriginX + d.actualContentWidth / 2;
  bg->y = d.screenOriginY + d.actualContentHeight;
  view().insert(bg);

  counter_ = CoinsCounter::construct(ctx);
  counter_->x = d.screenOriginX + d.actualContentWidth - counter_->width();
  counter_->y = d.screenOriginY + kCounterTop;
  view().insert(counter_);

  // Without a car parameter the first car of the carousel's own list is passed.
  ui_ = RacingUI::construct(ctx, params.car.value_or(CarSelect::kCars[0].name));
  view().insert(ui_);
  ui_->on<SelectionFinish>([this](SelectionFinish& e) { race(e.level, e.car); });

  ButtonOptions o;
  o.off = o.on = "button-back";
  o.parent = &view();
  o.sc = 1;
  back_ = Button::constructFromSheet(ctx, o);
  back_->x = kBackX;  // as on every game screen
  back_->y = kBackY;
  back_->onRelease([this] { goHome(); });
}

void SceneRacingSelect::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // The handler can outlast this scene on the stack; the lifeline keeps it from touching a scene
  // that has gone.
  ctx.backbutton->push([this, life = scope().lifeline()] {
    if (life.alive()) goHome();
  });
}

void SceneRacingSelect::exit() {
  ctx.runtime.tweens().cancelAll();
}

void SceneRacingSelect::goHome() {
  if (leaving_) return;
  leaving_ = true;
  ctx.director->animateTopTo(ctx.director->home);
}

void SceneRacingSelect::race(int level, const std::string& car) {
  if (leaving_) return;
  leaving_ = true;
  SceneParams p;
  p.level = level;
  p.car = car;
  ctx.director->animateFadeTo(scene::games::racing, p);
}

}  // namespace app
