#pragma once
// The hand shower of the third phase: a head on a hose that runs down past
// the bottom of the screen, so that the whole column of the hose picks it
// up. While held it pulses and sprays waves of drops down to the left,
// where its sensor lies: a circle of radius 50 whose top is 200 points left
// of the head and 10 below it.

#include "app/Classes/Games/Cleaning/Tool.h"

namespace app::cleaning {

class Rain : public Tool {
 public:
  static constexpr const char* kLoop = "rain";
  static constexpr double kThrottleMs = 200;
  static constexpr float kScale = 1.25f;                                 // globalScale
  static constexpr float kHoseX = 14, kHoseY = 37, kHoseLength = 1.25f;  // x the screen height
  static constexpr double kStepMs = 300;

  static std::shared_ptr<Rain> construct(AppContext& ctx);
  explicit Rain(AppContext& ctx);

  // The head's own height (its frame's, unscaled), which places the shower.
  float getHeight() const { return head->height(); }

  void animate() override;
  void stopAnimate() override;

  std::shared_ptr<engine::Image> head, hose;
  std::shared_ptr<engine::DisplayObject> touchArea;

 protected:
  std::vector<Piece> pieces() override;

 private:
  void wave();
  void drop(double delay);
};

}  // namespace app::cleaning
