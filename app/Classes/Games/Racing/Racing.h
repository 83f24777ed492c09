#pragma once
// The car race. `construct(carName, level)` starts the physics world and
// builds, back to front: the background, a zoom group holding the level's
// track with the car on it, the level label, the coin counter, three pedals
// and the coins flying to the counter. Every frame the camera follows the car and zooms out as it
// gets faster; a held pedal drives it. Each coin taken goes to the app-wide coin total at once and
// flies to the counter. At the end flag the car cheers and makes its joy jumps; applause and the
// firework finale follow, and "onGameOver" reports 0 to 3 stars by the share of the level's coins
// taken (a big coin counts as 30).
//
// Two choices beyond the plain rules: a flying coin starts where the coin is
// on the screen, the zoom taken into account; and a level without coins has
// no share to earn stars from, so it gives none.

#include <map>
#include <memory>
#include <string>

#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Games/Racing/Car.h"
#include "app/Classes/Games/Racing/CoinsCounter.h"
#include "app/Classes/Games/Racing/Stage.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Overlay.h"
#include "engine/core/Input.h"
#include "engine/core/Scope.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

class Racing : public MiniGame {
 public:
  static constexpr const char* kFolder = "Assets/Pelmo/Games/Racing/";
  static constexpr const char* kBackground = "Assets/Pelmo/Games/Racing/Road/River/bg-gradient.png";
  static constexpr const char* kCoinImage = "Assets/Pelmo/Games/Racing/Scenes/River/coin.png";
  static constexpr const char* kBigCoinImage = "Assets/Pelmo/Games/Racing/Scenes/River/bcoin.png";
  static constexpr float kCoinW = 24, kCoinH = 30, kBigCoinW = 46, kBigCoinH = 58;
  static constexpr double kCoinFlightMs = 350;
  static constexpr float kCoinToCounterX = 8, kCoinToCounterY = 10;
  static constexpr int kCoin = 1, kBigCoin = 30;
  // The pedals: 100 x 102 and 85 from the screen's edges, each times
  // globalScale x 1.25.
  static constexpr float kPedalScale = 1.25f * 1.25f;
  static constexpr float kPedalW = 100 * kPedalScale, kPedalH = 102 * kPedalScale;
  static constexpr float kPedalInset = 85 * kPedalScale, kJumpX = -20 * kPedalScale;
  static constexpr float kLabelSize = 28, kLabelY = 30;
  static constexpr const char* kLabelColor = "1c80c3";
  static constexpr const char* kLabelFont = "ZuvedoVuzeZiza.rov";
  static constexpr float kCounterY = 10;
  // The camera: the car's left edge 150 right of the screen's, its middle
  // 240 below the top, 5 % of the way a frame; the zoom towards 1.4 less
  // the speed over 500, between 0.5 and 1.5, 1/150 of the way a frame.
  static constexpr float kCarLeft = 200, kTrackMargin = 50, kCarMiddle = 240, kFollow = 0.05f;
  static constexpr float kZoomRest = 1.4f, kZoomSpeed = 500, kZoomMin = 0.5f, kZoomMax = 1.5f;
  static constexpr float kZoomEase = 150;
  // Gaps to the camera's targets under which it stands still (content units;
  // zoom factor: five thousandths leave the screen's far edge a few pixels off).
  static constexpr float kStillMove = 0.05f, kStillZoom = 5e-3f;
  // Stars by the share of the coins taken, in per cent.
  static constexpr double kOneStar = 45, kTwoStars = 65, kThreeStars = 80;

  // A pedal: its look at rest and pressed, one size, at the group's origin.
  struct Pedal : engine::Group {
    std::shared_ptr<engine::Image> normal, on;
    // Strictly inside the pedal's box (top-left corner plus its size).
    bool holds(float px, float py) const;
  };
  enum class Drive { None, Forward, Reverse };

  // The race of that car ("Car2", "Car6", "Car8", "Car10") on that level (1 to 9).
  static std::shared_ptr<Racing> construct(AppContext& ctx, const std::string& carName, int level);
  explicit Racing(AppContext& ctx);

  // Pause holds the physics world only.
  void pause() override;
  void resume() override;
  bool isPaused() const { return paused_; }
  // Releases the car and stops the camera, the pedals, a flying coin and the
  // finale's end; unloads the racing modules.
  void clean() override;

  static int starsFor(double collected, int coinCount);
  // The camera's step, once a frame.
  void followCar();

  // The parts and the state, for the scene and tests.
  const std::shared_ptr<engine::Group>& zoom() const { return zoom_; }
  const std::shared_ptr<Stage>& track() const { return track_; }
  const std::shared_ptr<Car>& car() const { return car_; }
  const std::shared_ptr<Text>& label() const { return label_; }
  const std::shared_ptr<CoinsCounter>& counter() const { return counter_; }
  const std::shared_ptr<Pedal>& forward() const { return forward_; }
  const std::shared_ptr<Pedal>& rew() const { return rew_; }
  const std::shared_ptr<Pedal>& jumpPedal() const { return jump_; }
  const std::shared_ptr<engine::Group>& flyingCoins() const { return flying_; }
  Drive drive() const { return drive_; }
  double collected() const { return collected_; }
  int coinCount() const { return coinCount_; }
  const std::string& carName() const { return carName_; }
  int level() const { return level_; }

 private:
  std::shared_ptr<Pedal> pedal(const char* name, const char* image, float x, float y);
  bool touched(engine::TouchEvent& e);
  void frame();
  void coin(const CoinCollected& e, int worth);
  void endReached();
  void jumpedForJoy();

  AppContext& ctx_;
  engine::Scope scope_;  // the camera, the drive and the touches
  std::string carName_;
  int level_ = 1;
  bool paused_ = false;
  double collected_ = 0;
  int coinCount_ = 0;
  float minX_ = 0, maxX_ = 0;
  std::map<int, Drive> touches_;
  Drive drive_ = Drive::None;
  std::shared_ptr<engine::Group> zoom_;
  std::shared_ptr<Stage> track_;
  std::shared_ptr<Car> car_;
  std::shared_ptr<Text> label_;
  std::shared_ptr<CoinsCounter> counter_;
  std::shared_ptr<Pedal> forward_, rew_, jump_;
  std::shared_ptr<engine::Group> flying_;  // the coins on their way to the counter
  std::shared_ptr<WaitGroup> finale_;
};

}  // namespace app
