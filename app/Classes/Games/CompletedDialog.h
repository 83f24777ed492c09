#pragma once
// The completed dialog of the mini games: the "completedBg" panel with its
// title, a row of three star slots of which the first `stars` pop in one
// after the other, a confetti burst around the panel, and Home and Replay
// (or Next, which reports "Replay"). Built transparent; the owner inserts it
// into its view and plays it in with show().

#include <array>
#include <memory>

#include "app/Classes/Games/GameDialog.h"

namespace app {

// One slot of the star row: the empty star, a full star and its additive
// glow, centred on the slot's origin and tilted alike.
class StarSlot : public engine::Group {
 public:
  StarSlot(const SheetModule& sheet, float tilt);
  // Pops the full star and its glow in after `delay` ms, "star" as it starts.
  void show(AppContext& ctx, double delay);

  const float tilt;
  std::shared_ptr<engine::Image> empty, full, glow;
};

class CompletedDialog : public GameDialog {
 public:
  static constexpr float kStarGap = 25, kStarRowShift = 10;
  static constexpr float kMiddleStarY = 140, kOuterStarDrop = 10;
  static constexpr float kButtonTop = 250, kButtonGap = 25;  // 20 x globalScale
  static constexpr double kFadeMs = 1000, kHomeInMs = 1200, kSecondInMs = 1400;
  static constexpr double kFirstStarMs = 1000, kStarStepMs = 200;

  // stars: 0 to 3; showNext: Next stands in Replay's place.
  static std::shared_ptr<CompletedDialog> construct(AppContext& ctx, int stars,
                                                    bool showNext = false);
  CompletedDialog(AppContext& ctx, int stars) : GameDialog(ctx), stars_(stars) {}

  // "ending", the confetti, the fade over 1000 ms, the stars from 1200 ms at
  // 200-ms steps, Home at 2200 ms and the second button at 2400 ms.
  void show();

  int stars() const { return stars_; }
  const std::array<std::shared_ptr<StarSlot>, 3>& slots() const { return slots_; }
  const std::shared_ptr<engine::Group>& confetti() const { return confetti_; }

 private:
  int stars_;
  std::array<std::shared_ptr<StarSlot>, 3> slots_;
  std::shared_ptr<engine::Group> confetti_;
};

}  // namespace app
