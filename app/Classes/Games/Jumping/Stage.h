#pragma once
// The row of stepping stones in the water: 29 runs of one to four stones,
// each followed by a single gap, then three finish stones with the end
// unicorn on the last. Fields are 95 units apart and numbered from 1; the
// dino stands on `currentField`, which a step changes at once while its tween
// moves the row under the dino.
//
// Every step tweens the row to its place on the 95-unit grid for the field
// it reaches (the stage's x when the first step began, less 95 a field), so
// a step begun while another is still moving the row never leaves it off the
// grid.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Group.h"
#include "engine/core/Tweens.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::jumping {

// A stone: its platform image; the last three of the row are finish stones.
class Stone : public engine::Image {
 public:
  using engine::Image::Image;
  bool finish = false;
};

class Stage : public engine::Group {
 public:
  static constexpr int kRuns = 29, kLongestRun = 4, kFinishStones = 3;
  static constexpr int kShortestRow = kRuns * 2 + kFinishStones;                 // 61
  static constexpr int kLongestRow = kRuns * (kLongestRun + 1) + kFinishStones;  // 148
  static constexpr float kField = 95;
  // Stone field i stands, by its top centre, at (95 (i - 1) - 15, -60).
  static constexpr float kStoneX = -15, kStoneY = -60;
  static constexpr float kUnicornScale = 1.2f;
  static constexpr double kUnicornDelayMs = 150;
  static constexpr float kSplashScale = 1.75f;

  // Draws a new row.
  static std::shared_ptr<Stage> construct(AppContext& ctx, double jumpTime);
  Stage(AppContext& ctx, double jumpTime) : ctx_(ctx), jumpTime_(jumpTime) {}

  void oneStep() { step(1); }
  void twoStep() { step(2); }
  void backOneStep() { step(-1); }
  // The stone on the current field, or nothing where it is a gap (a fall).
  const Stone* checkField() const;
  // A splash on the current field, moving with the row; it goes when it has played.
  void splash();
  // The end unicorn's dance.
  void happy();

  int currentField() const { return currentField_; }
  int fieldCount() const { return fieldCount_; }
  // Stones by field number (a gap has none).
  const std::map<int, std::shared_ptr<Stone>>& stones() const { return stones_; }
  const std::shared_ptr<engine::Image>& endUnicorn() const { return unicorn_; }
  float unicornRestY() const { return oy_; }
  // Where the stage comes to rest for a field.
  float restingX(int field) const;

 private:
  void step(int fields);

  AppContext& ctx_;
  double jumpTime_;
  int fieldCount_ = 0;
  int currentField_ = 1;
  std::map<int, std::shared_ptr<Stone>> stones_;
  std::shared_ptr<engine::Image> unicorn_;
  float oy_ = 0;
  std::optional<float> gridX_;  // the stage's x on field 1
  engine::TweenId stepTween_ = 0;
};

}  // namespace app::jumping
