#pragma once
// The game scene shell: the one screen form every mini game runs in. A game
// scene owns its game (a MiniGame, first in its view), a back button in the
// top-left corner and, when asked for, the pause and completed dialogs; it
// starts the game, opens the pause dialog from the back button and the back
// key, the completed dialog when the game reports its end, and leads home or
// to a fresh run of itself through the Director, by way of the advertisement
// overlay when an interstitial is due.
//
// What differs between the games is their row (GameRow). Adding a mini game:
//   1. give it a row in gameRows() (GameScene.cpp): its constructor and how it
//      differs from the plain form (the washing row's back button and end event,
//      the racing row's dialogs);
//   2. register its scene with addGameScene in app/Scenes/SceneRegistry.cpp in
//      place of its stand-in.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/AppScene.h"
#include "app/Classes/Button.h"
#include "app/Classes/Games/CompletedDialog.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Games/PauseDialog.h"

namespace app {

struct GameRow {
  // Builds the game from the scene's parameters; the game starts at its
  // show() (a no-op for most).
  std::function<std::shared_ptr<MiniGame>(AppContext&, const SceneParams&)> construct;
  // The washing row: the game ends with "onGameEnd" and its `score`
  // (else "onGameOver" and its `stars`), the on-screen back button takes the
  // home route at once, and the pause dialog neither pauses nor resumes the game.
  bool endsWithScore = false;
  bool backButtonGoesHome = false;
  bool pausesGame = true;
  // The racing row: the pause dialog without Replay, the completed dialog with Next.
  bool pauseWithoutReplay = false;
  bool completedWithNext = false;
};

// The rows built so far, by scene name.
const std::map<std::string, GameRow>& gameRows();

class GameScene : public AppScene {
 public:
  GameScene(AppContext& ctx, GameRow row) : AppScene(ctx), row_(std::move(row)) {}

  void openPauseDialog();
  void onBackKey();
  void showGameOver(int starsOrScore);

  // State, for tests.
  const std::shared_ptr<MiniGame>& game() const { return game_; }
  const std::shared_ptr<Button>& backButton() const { return back_; }
  const std::shared_ptr<PauseDialog>& pauseDialog() const { return pause_; }
  const std::shared_ptr<CompletedDialog>& gameOver() const { return gameOver_; }
  bool leaving() const { return leaving_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;
  void destroy() override;

 private:
  // The two routes of the dialogs' buttons; each visit takes one route at most.
  void homeRoute();
  void replayRoute();
  void resume();
  void pushBackKey();

  GameRow row_;
  std::shared_ptr<MiniGame> game_;
  engine::ListenerId endListener_ = 0;
  std::shared_ptr<Button> back_;
  std::shared_ptr<PauseDialog> pause_;
  std::shared_ptr<CompletedDialog> gameOver_;
  bool leaving_ = false;
};

// Registers the scene of a row of gameRows() (a console line for a name without one).
void addGameScene(AppContext& ctx, const std::string& scene);

}  // namespace app
