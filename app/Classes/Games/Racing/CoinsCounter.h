#pragma once
// The coin counter at the top right of the race and of the selection screen:
// the app-wide coin total (the racing game's `GameConfig`) on its
// background, its right end in one place however many digits it has, and a
// flash over the coin when it changes.

#include <memory>

#include "app/Classes/Text.h"
#include "engine/core/Group.h"
#include "engine/core/Tweens.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

class CoinsCounter : public engine::Group {
 public:
  static constexpr const char* kBackground = "Assets/Pelmo/Games/Racing/UI/coins-count-short.png";
  static constexpr const char* kFlash = "Assets/Pelmo/Games/Racing/UI/coins-counter-single.png";
  static constexpr const char* kFont = "Doctor Soos Light 1.1.ttf";
  static constexpr float kWidth = 126.25f, kHeight = 40;
  static constexpr float kFlashWidth = 23, kFlashHeight = 29, kFlashX = 8;
  static constexpr float kTextSize = 20;
  static constexpr float kTextInset = 21;  // from the background's right end to the text's
  static constexpr float kFlashAlpha = 0.9f;
  static constexpr double kFlashMs = 200;

  // Shows the current total.
  static std::shared_ptr<CoinsCounter> construct(AppContext& ctx);
  explicit CoinsCounter(AppContext& ctx) : ctx_(ctx) {}

  // Shows the total again, its right end where it was, and flashes.
  void update();

  std::shared_ptr<engine::Image> background, flash;
  std::shared_ptr<Text> text;

 private:
  void placeText();

  double total() const;

  AppContext& ctx_;
  engine::TweenId flashTween_ = 0;
};

}  // namespace app
