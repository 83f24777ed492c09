#pragma once
// The blower of the first phase: a little fan whose propeller spins and
// whose stream of air puffs to the left while it is held. Its sensor is the
// stretch of air in front of it, from 180 to 30 points left of its centre
// and from 55 to 5 points above it.

#include "app/Classes/Games/Cleaning/Tool.h"

namespace app::cleaning {

class Wind : public Tool {
 public:
  static constexpr const char* kLoop = "wind";
  static constexpr double kThrottleMs = 500;
  static constexpr float kScale = 1.2f * 1.25f;  // 1.2 x globalScale
  static constexpr double kSpinMs = 300, kStreamStepMs = 150, kPuffMs = 1000, kPuffDelayMs = 75;

  static std::shared_ptr<Wind> construct(AppContext& ctx);
  explicit Wind(AppContext& ctx);

  void animate() override;
  void stopAnimate() override;

  std::shared_ptr<engine::Image> body, propeller, effect;

 protected:
  std::vector<Piece> pieces() override;
  void onBurstIn() override;

 private:
  void spin();
  void stream();  // the blow effect's own animate()
  void puffs(int n);
};

}  // namespace app::cleaning
