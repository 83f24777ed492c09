#pragma once
// The pause dialog of the mini games: the "pausedbg" panel with its title
// and Home, Replay and Resume (or Home and Resume), reporting
// "onButtonSelected" with "Home", "Replay" or "Resume". Built transparent;
// the owner inserts it into its view and plays it in with show().

#include <memory>

#include "app/Classes/Games/GameDialog.h"

namespace app {

class PauseDialog : public GameDialog {
 public:
  static constexpr float kButtonGap = 20, kButtonTop = 103;
  static constexpr double kFadeMs = 400;

  // hideReplay: Home and Resume only, side by side.
  static std::shared_ptr<PauseDialog> construct(AppContext& ctx, bool hideReplay = false);
  explicit PauseDialog(AppContext& ctx) : GameDialog(ctx) {}

  // Fades in over 400 ms; then the buttons rise, 150 ms apart (Resume 300 ms after Home).
  void show();
};

}  // namespace app
