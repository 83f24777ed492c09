#pragma once
// The stepping-stone game. A dino stands on the first stone of a long row in
// the water; the left button hops one field, the right one two. Every hop
// moves the row and the scenery under the dino and brings the progress bar
// on. A hop that comes down on a gap drops the dino into the water and costs
// one of three lives; it is then put back on the stone before the gap. A hop
// onto a finish stone wins: the dino and the end unicorn dance, applause and
// the firework finale follow, and "onGameOver" reports the lives left as
// `stars`; a third fall reports 0 at once.
//
// Its tweens carry the tag "jumping", which pause() holds: the hops, the
// steps, the scenery's moves, the dances, the fall and the way back, and the
// waits of the finish. The 600 ms before the buttons come back after a fall
// and the finale run on beneath the pause dialog.
//
// Two choices beyond the plain rules: the water line that hides a falling
// dino lies at H / 2 + 80 or at the standing dino's feet, whichever is lower,
// so the feet show on screens of every shape; and the front scenery strip is
// long enough for the longest row with two falls on the way.

#include <memory>

#include "app/Classes/Games/Jumping/Background.h"
#include "app/Classes/Games/Jumping/Lives.h"
#include "app/Classes/Games/Jumping/Pony.h"
#include "app/Classes/Games/Jumping/ProgressIndicator.h"
#include "app/Classes/Games/Jumping/Stage.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Util/Overlay.h"
#include "engine/render/Container.h"

namespace app {

class AppContext;

class Jumping : public MiniGame {
 public:
  static constexpr double kJumpTime = 650;
  static constexpr float kLength = 10000;
  // The scenery's move for a hop of one field and of two.
  static constexpr float kShortMove = 50, kLongMove = 100;
  // The farthest the scenery travels in a game: from the first field to the
  // first finish stone of the longest row, and a field's move more for each
  // fall that still leaves a life.
  static constexpr float kLongestTravel =
      (jumping::Stage::kLongestRow - jumping::Stage::kFinishStones) * kShortMove +
      (jumping::Lives::kLives - 1) * kShortMove;
  static constexpr float kProgressScale = 1.25f, kProgressY = 30;
  static constexpr float kLivesRight = 10, kLivesTop = 20;
  static constexpr float kStandAt = 0.75f;  // the stones' line, a share of H
  static constexpr float kDinoDx = -7;
  static constexpr float kWaterBelowMiddle = 80;
  static constexpr float kButtonMargin = 10, kButtonLift = 5;
  static constexpr double kFinishWaitMs = 1000, kDanceWaitMs = 1000;
  static constexpr float kSink = 100;
  static constexpr double kSinkMs = 200, kHiddenMs = 500, kBackMs = 50, kInputBackMs = 600;

  // A button: its picture and an invisible hit area around it.
  struct Button : engine::Group {
    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::Rect> hit;
  };

  // The game, playing at once; its five sounds registered.
  static std::shared_ptr<Jumping> construct(AppContext& ctx);
  explicit Jumping(AppContext& ctx) : ctx_(ctx) {}

  void pause() override;
  void resume() override;
  bool isPaused() const { return paused_; }
  // Ends the finale's wait and drops the game's module memory (the sheet).
  void clean() override;

  // What a touch ending on a button does: a hop of one field or two, when
  // the game takes one.
  void release(bool twoFields);

  // The parts and the state, for the scene and tests.
  const std::shared_ptr<jumping::Background>& scenery() const { return scenery_; }
  const std::shared_ptr<jumping::ProgressIndicator>& progress() const { return progress_; }
  const std::shared_ptr<engine::Container>& window() const { return window_; }
  const std::shared_ptr<jumping::Pony>& dino() const { return dino_; }
  const std::shared_ptr<jumping::Lives>& lives() const { return lives_; }
  const std::shared_ptr<jumping::Stage>& stage() const { return stage_; }
  const std::shared_ptr<Button>& oneJump() const { return one_; }
  const std::shared_ptr<Button>& twoJumps() const { return two_; }
  bool finished() const { return finished_; }
  bool inputAllowed() const { return inputAllowed_; }
  float lastX() const { return lastX_; }
  float lastY() const { return lastY_; }
  // The y below which the dino's window hides what sinks.
  float waterLine() const { return window_->height() / 2; }

 private:
  std::shared_ptr<Button> button(const char* frame, bool twoFields);
  void landed();
  void finish();
  void fall();
  void gameOver(int stars);

  AppContext& ctx_;
  bool paused_ = false;
  bool finished_ = false;
  bool inputAllowed_ = true;
  float lastX_ = 0, lastY_ = 0;
  std::shared_ptr<jumping::Background> scenery_;
  std::shared_ptr<jumping::ProgressIndicator> progress_;
  std::shared_ptr<engine::Container> window_;
  std::shared_ptr<jumping::Pony> dino_;
  std::shared_ptr<jumping::Lives> lives_;
  std::shared_ptr<jumping::Stage> stage_;
  std::shared_ptr<Button> one_, two_;
  std::shared_ptr<WaitGroup> finale_;
};

}  // namespace app
