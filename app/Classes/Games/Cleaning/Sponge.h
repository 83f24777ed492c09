#pragma once
// The sponge of the second phase: it pulses while held and throws four soap
// bubbles at every reported movement. Its sensor is a circle of radius 20
// just left of its centre.

#include "app/Classes/Games/Cleaning/Tool.h"

namespace app::cleaning {

class Sponge : public Tool {
 public:
  static constexpr const char* kLoop = "sponge-loop";
  static constexpr double kThrottleMs = 500;
  static constexpr float kScale = 1.25f;  // globalScale
  static constexpr int kBubbles = 4;
  static constexpr double kBubbleStepMs = 150;

  static std::shared_ptr<Sponge> construct(AppContext& ctx);
  explicit Sponge(AppContext& ctx);

  void animate() override;
  void stopAnimate() override;
  void emitSoapBubbles();

  std::shared_ptr<engine::Image> sponge;

 protected:
  std::vector<Piece> pieces() override;
  void onReported() override { emitSoapBubbles(); }
};

}  // namespace app::cleaning
