#pragma once
// The ball game's play: the progress bar, the back row behind its bushes,
// the front row behind its wall, the three lines a ball crosses and the one
// ball of the moment. Each row holds one dino at a time; a knocked-out dino
// is replaced after 1.5 to 3.5 s until 25 are out, when the stage tells
// "onGameComplete" once. A ball that falls out is replaced after 50 ms.

#include <memory>
#include <optional>

#include "app/Classes/Games/Ball/Ball.h"
#include "app/Classes/Games/Ball/Dino.h"
#include "app/Classes/Games/Ball/ProgressIndicator.h"
#include "engine/core/Group.h"

namespace app::ball {

struct GameComplete : engine::Event {
  static constexpr const char* kName = "onGameComplete";
  GameComplete() : engine::Event(kName) {}
};

class Stage : public engine::Group {
 public:
  static constexpr int kGoal = 25;
  static constexpr float kWallHeight = 173, kShrubGap = 250;
  static constexpr double kRiseMs = 900, kBallGoneMs = 50;

  static std::shared_ptr<Stage> construct(AppContext& ctx);
  explicit Stage(AppContext& ctx) : ctx_(ctx) {}
  ~Stage() override;

  // Stops a throw gesture in progress; from then on no ball or dino is made.
  void clean();

  // A row: its dino figures behind its band.
  struct Row {
    std::shared_ptr<engine::Group> group, rockWrap;
    int level = 1;
    std::shared_ptr<Dino> dino;
  };

  // State, for the game and tests.
  int knockOuts() const { return count_; }
  const Row& front() const { return front_; }
  const Row& back() const { return back_; }
  const std::shared_ptr<Ball>& ball() const { return ball_; }
  const std::shared_ptr<ProgressIndicator>& progress() const { return progress_; }
  std::shared_ptr<Sensor> low, high, zero;

 private:
  void enterDino(Row& row, bool mirrored);
  void dinoOut(Row& row);
  void enterBall();
  void gestureBegan();
  void gestureEnded(float dx, float dy);
  void reachedMax();
  void stopGesture();

  AppContext& ctx_;
  Row front_, back_;
  std::shared_ptr<ProgressIndicator> progress_;
  std::shared_ptr<Ball> ball_;
  int count_ = 0;
  bool cleaned_ = false;
  engine::ListenerId gesture_ = 0;  // the screen-wide watcher of a throw gesture
  engine::ListenerId touch_ = 0;    // the waiting ball's own touches
  std::optional<ShapeTable> shapes_;
};

}  // namespace app::ball
