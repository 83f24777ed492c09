#pragma once
// The ball-throwing game: dino figures walk to and fro in two rows, behind a
// wall and behind bushes; the child flicks the ball at them, and 25
// knock-outs end the game with "onGameOver" and 3 stars. The screen's edges
// left, right and at the top throw the ball back; it leaves at the bottom.
//
// Pausing holds the tweens of the tag "DinoBalls" (rises, sways, squashes,
// knock-outs, the waits for a new dino); the walking steps, the ball's
// tweens and the physics world run on.

#include <memory>

#include "app/Classes/Games/Ball/Stage.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Util/PhysicsWalls.h"

namespace app::ball {

inline constexpr const char* kFolder = "Assets/Pelmo/Games/Ball/";
inline constexpr const char* kSheetImage = "Assets/Pelmo/Games/Ball/BallThrow.png";
inline constexpr const char* kShapes = "Assets/Pelmo/Games/Ball/dinopolygons.json";

class BallThrow : public MiniGame {
 public:
  static constexpr int kStars = 3;
  static constexpr float kBackgroundRise = 100, kWallsBottomInset = 80;

  // The game group, full screen, playing at once.
  static std::shared_ptr<BallThrow> construct(AppContext& ctx);
  explicit BallThrow(AppContext& ctx) : ctx_(ctx) {}

  void pause() override;
  void resume() override;
  bool isPaused() const { return paused_; }
  void clean() override;

  const std::shared_ptr<Stage>& stage() const { return stage_; }
  const std::shared_ptr<WallSet>& walls() const { return walls_; }

 private:
  AppContext& ctx_;
  bool paused_ = false;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<WallSet> walls_;
};

}  // namespace app::ball
