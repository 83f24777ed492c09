#pragma once
// The card-halves game. In each of nine turns one left half (the target)
// rises at the bottom of the screen beside an empty slot, the nine right
// halves fly in at the top, and the child drags the right half that completes
// it into the slot. A right drop throws a star burst and leads to the next
// turn; a wrong one sends the card home. After the ninth the game reports
// "onGameOver" with 1 to 3 stars by the seconds it was played unpaused.
//
// Its tweens carry the tag "match", which pause() holds; its sound cues are
// untagged tweens and its clearing waits touch-blocking waits, so both run
// on beneath the pause dialog. The game scene's exit cancels every tween (so
// no cue sounds after the screen has gone) and clean() stops the seconds and
// ends the waits, so no further turn starts.

#include <memory>
#include <vector>

#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Games/Cards/CardsField.h"
#include "app/Classes/Games/Cards/TargetCard.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Util/Overlay.h"
#include "engine/core/Timers.h"

namespace app {

class AppContext;

class Cards : public MiniGame {
 public:
  static constexpr const char* kTag = "match";
  static constexpr const char* kFolder = "Assets/Pelmo/Games/Cards/";
  static constexpr const char* kSheetImage = "Assets/Pelmo/Games/Cards/CardsMatch.png";
  static constexpr int kCards = 9;
  static constexpr double kFirstTurnBlockMs = 4000, kTargetDelayMs = 1500;
  static constexpr double kSolvedMs = 1000, kTargetHideMs = 1200, kClearingMs = 2000;
  static constexpr double kGameOverMs = 500, kSecondMs = 1000;
  // The drop window: less than this from the test point on both axes.
  static constexpr float kWindow = 60;
  // The slot frame's own size, which places the test point.
  static constexpr float kShadowFrameW = 105, kShadowFrameH = 98;
  // Stars by seconds played: 3 up to 90, 2 up to 120, 1 beyond.
  static constexpr int kThreeStars = 90, kTwoStars = 120;

  // The game group, full screen, with its background; its sounds registered.
  // Nothing runs before show().
  static std::shared_ptr<Cards> construct(AppContext& ctx);
  explicit Cards(AppContext& ctx);

  // The sheet of card halves all three parts draw from.
  static SheetModule sheet(AppContext& ctx);

  // Starts the seconds and the first turn.
  void show() override;
  void pause() override;
  void resume() override;
  bool isPaused() const { return paused_; }
  // Stops the seconds and ends the pending touch-blocking waits without what follows them.
  void clean() override;
  // (Re)starts the one-second timer of the seconds counter.
  void countTimer();

  // Where the drop test looks: the index, and a release less than kWindow
  // from 157.5 right of and 49 below the target's top-left on both axes.
  bool isRightDrop(int index, float x, float y) const;
  static int starsFor(int seconds);

  // State, for the scene and tests.
  int seconds() const { return seconds_; }
  const std::vector<int>& turnOrder() const { return order_; }
  const std::shared_ptr<TargetCard>& target() const { return target_; }
  const std::shared_ptr<CardsField>& field() const { return field_; }

 private:
  void turn();
  void dropped(CardDropped& e);
  void rightDrop(FieldCard& card);
  void end();
  // A touch-blocking wait that belongs to the game; `then` runs unless the
  // game was cleaned up or removed first.
  void blockFor(double ms, std::function<void()> then = {});

  AppContext& ctx_;
  bool paused_ = false;
  bool firstTurn_ = true;
  std::vector<int> order_;
  std::shared_ptr<TargetCard> target_;
  std::shared_ptr<CardsField> field_;
  int seconds_ = 0;
  engine::TimerId timer_ = 0;
  std::vector<std::shared_ptr<WaitGroup>> waits_;
};

}  // namespace app
