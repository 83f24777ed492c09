#pragma once
// The sun of the fourth phase: a smiling disc that pulses while held, with
// a warm glow that flashes at every pulse. The disc itself is its sensor,
// so the sensor pulses with it. It comes and goes as a whole, and its puffs
// are orange and made beside it in its parent.

#include "app/Classes/Games/Cleaning/Tool.h"

namespace app::cleaning {

class Sun : public Tool {
 public:
  static constexpr const char* kLoop = "sun";
  static constexpr double kThrottleMs = 500;
  static constexpr float kScale = 1.25f;  // globalScale
  static constexpr float kGlowW = 96.5f, kGlowH = 97, kGlowScale = 2 * 1.25f;
  static constexpr float kGlowFlash = 0.5f;
  static constexpr const char* kGlowImage = "Assets/Pelmo/Games/Cleaning/heater-glow.png";
  static constexpr const char* kTint = "ffb400";

  static std::shared_ptr<Sun> construct(AppContext& ctx);
  explicit Sun(AppContext& ctx);

  void animate() override;
  void stopAnimate() override;

  std::shared_ptr<engine::Image> disc, glow;

 protected:
  std::vector<Piece> pieces() override;
  bool burstInParent() const override { return true; }
  std::optional<engine::Color> burstTint() const override;

 private:
  void flash(float target);
};

}  // namespace app::cleaning
