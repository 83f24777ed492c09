/*
 * Runs a mini game of the table below in one common screen, from building it to letting it go. The
 * scene's name picks a row, and the row's flags decide which end event is heard, what the back
 * button does and how the dialogs look. create builds the game and enter sets up the back key; the
 * dialogs' buttons then lead to resume, replayRoute or homeRoute. These three share leaving_: once
 * it is set they do nothing, so a second button press cannot start a second route. exit cleans the
 * game while it is still held, and destroy lets it go.
 */
#include "app/Scenes/Games/GameScene.h"

#include "app/Classes/Ads.h"
#include "app/Classes/Games/Ball/BallThrow.h"
#include "app/Classes/Games/Cards/Cards.h"
#include "app/Classes/Games/Cleaning/Cleaning.h"
#include "app/Classes/Games/Jumping/Jumping.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Games/scene-racing.h"
#include "app/common/comp_backbutton.h"
#include "engine/core/Trace.h"

namespace app {

const std::map<std::string, GameRow>& gameRows() {
  static const std::map<std::string, GameRow> rows = {
      {scene::games::washing,
       {.construct = [](AppContext& ctx, const SceneParams&) -> std::shared_ptr<MiniGame> {
          return cleaning::Cleaning::construct(ctx);
        },
        .endsWithScore = true,
        .backButtonGoesHome = true,
        .pausesGame = false}},
      {scene::games::cards,
       {.construct = [](AppContext& ctx, const SceneParams&) -> std::shared_ptr<MiniGame> {
         return Cards::construct(ctx);
       }}},
      {scene::games::ball,
       {.construct = [](AppContext& ctx, const SceneParams&) -> std::shared_ptr<MiniGame> {
         return ball::BallThrow::construct(ctx);
       }}},
      {scene::games::jumping,
       {.construct = [](AppContext& ctx, const SceneParams&) -> std::shared_ptr<MiniGame> {
         return Jumping::construct(ctx);
       }}},
      {scene::games::racing,
       {.construct = SceneRacing::constructGame,
        .pauseWithoutReplay = true,
        .completedWithNext = true}},
  };
  return rows;
}

// The row is copied into the factory, so each scene made by it has its own copy. A name without a
// row registers nothing.
void addGameScene(AppContext& ctx, const std::string& scene) {
  const auto it = gameRows().find(scene);
  if (it == gameRows().end()) {
    engine::console("no game for the scene " + scene);
    return;
  }
  ctx.scenes.registerScene(
      scene, [&ctx, row = it->second] { return std::make_unique<GameScene>(ctx, row); });
}

void GameScene::create(const SceneParams& params) {
  leaving_ = false;
  pause_.reset();
  gameOver_.reset();

  game_ = row_.construct(ctx, params);
  view().insert(game_);
  if (row_.endsWithScore) {
    endListener_ = game_->on<GameEnd>([this](GameEnd& e) { showGameOver(e.score); });
  } else {
    endListener_ = game_->on<GameOver>([this](GameOver& e) { showGameOver(e.stars); });
  }
  // Starts only once the end listener is in place, so an end reported from within show is heard
  // too.
  game_->show();

  back_ = Button::constructBack(ctx, view(), [this] {
    if (row_.backButtonGoesHome)
      homeRoute();
    else
      openPauseDialog();
  });

  ctx.ads->loadInterstitial();
}

void GameScene::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  // Empties the stack before this screen's handler goes on, so that handlers left by earlier
  // screens cannot answer the key.
  ctx.backbutton->reset();
  pushBackKey();
}

void GameScene::pushBackKey() {
  // The handler may stay on the stack after this screen has gone (until the
  // next screen empties it): then it does nothing, and the stack's pop takes
  // it off.
  ctx.backbutton->push([this, life = scope().lifeline()] {
    if (life.alive()) onBackKey();
  });
}

// A press uses up its handler, so the first press pushes a new one before it opens the dialog. A
// second press, with the dialog still up, goes home directly, without the advertisement route that
// homeRoute tries first, and pushes nothing.
void GameScene::onBackKey() {
  if (pause_) {
    leaving_ = true;
    ctx.director->animateTopTo(ctx.director->home);
    return;
  }
  pushBackKey();
  openPauseDialog();
}

void GameScene::openPauseDialog() {
  // A non-null pause_ marks the dialog as open, which is why resume and exit must reset it.
  if (pause_) {
    engine::console("go  back");
    return;
  }
  pause_ = PauseDialog::construct(ctx, row_.pauseWithoutReplay);
  view().insert(pause_);
  pause_->show();
  if (row_.pausesGame) game_->pause();
  scope().on<ButtonSelected>(pause_, [this](ButtonSelected& e) {
    if (e.section == "Home")
      homeRoute();
    else if (e.section == "Replay")
      replayRoute();
    else if (e.section == "Resume")
      resume();
  });
}

void GameScene::resume() {
  if (leaving_ || !pause_) return;
  pause_->removeSelf();
  pause_.reset();
  if (row_.pausesGame) game_->resume();
}

void GameScene::showGameOver(int starsOrScore) {
  gameOver_ = CompletedDialog::construct(ctx, starsOrScore, row_.completedWithNext);
  view().insert(gameOver_);
  gameOver_->show();
  scope().on<ButtonSelected>(gameOver_, [this](ButtonSelected& e) {
    if (e.section == "Replay")
      replayRoute();
    else if (e.section == "Home")
      homeRoute();
  });
}

void GameScene::homeRoute() {
  if (leaving_) return;
  leaving_ = true;
  Director& director = *ctx.director;
  // True means that the advertisement route has taken over the change of screen; the Director is
  // asked only when it has not.
  if (!takeAdvertisementRoute(ctx, director.home)) director.animateTopTo(director.home);
}

void GameScene::replayRoute() {
  if (leaving_) return;
  leaving_ = true;
  if (takeAdvertisementRoute(ctx, name())) return;
  // Only the scene's own name is handed on: the car and level of a chosen race are not among these
  // parameters.
  SceneParams again;
  again.next_scene = name();
  ctx.director->animateFadeTo(scene::transition_helper, again);
}

void GameScene::exit() {
  pause_.reset();  // it stays in the view until the scene is discarded
  ctx.runtime.tweens().cancelAll();
  if (game_) {
    game_->clean();
    // The game is held until destroy, so its end event is unhooked here, by the id kept in create.
    game_->removeEventListener(endListener_);
  }
  endListener_ = 0;
}

void GameScene::destroy() {
  if (game_) game_->removeSelf();
  game_.reset();
}

}  // namespace app
