#pragma once
// The piece tray: the strip at the right edge of the jigsaw screen that holds
// the pieces not yet placed, one under the other at the tray scale, each on
// a soft shadow. It scrolls by dragging or flinging while its pieces are
// taller than the screen, closes the gap when a piece leaves for good, and
// takes back a piece dropped elsewhere.
//
// Its content height comes from its list of slots (the slots of the pieces
// still in the tray), never from the live bounds of pieces that are moving:
// k pieces take (k - 1) slots plus a shadow's height.

#include <memory>
#include <vector>

#include "app/Classes/Jigsaw/Piece.h"
#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/core/Shapes.h"

namespace app {
class AppContext;
}

namespace app::jigsaw {

class PieceMenu : public engine::Group {
 public:
  static constexpr float kWidth = 148;
  static constexpr float kSlotX = 15;
  static constexpr float kShadow = 110;
  static constexpr float kTrackX = 96.5f, kTrackTop = 8;
  static constexpr float kHandleWidth = 7, kHandleHeight = 42;
  static constexpr double kFlingMs = 200, kFlingTweenMs = 750, kCloseGapMs = 500;
  static constexpr float kFlingFactor = 3;

  // Numbers the pieces 1, 2, ... in the given order and puts each in its slot
  // on its shadow; the per-frame update runs until clean().
  static std::shared_ptr<PieceMenu> construct(AppContext& ctx, std::vector<PiecePtr> pieces);
  explicit PieceMenu(AppContext& ctx) : ctx_(ctx) {}

  // Inserts the piece into the content again, in front of the others; the
  // caller has put it at its position in the content.
  void putBack(const PiecePtr& piece);
  // The piece of that slot has left for good: the pieces below move up.
  void remove_piece(int index);
  // Stops the per-frame update and empties the list.
  void clean();

  // The height the slots take: 0 with no piece.
  float contentHeight() const;
  float slotHeight() const { return slot_; }
  float slotY(int index) const { return static_cast<float>(index - 1) * slot_; }
  const std::vector<PiecePtr>& pieces() const { return pieces_; }

  std::shared_ptr<engine::Rect> stripeArea;
  std::shared_ptr<engine::Image> background;
  std::shared_ptr<engine::Group> content;
  std::shared_ptr<engine::Image> stripe;
  std::shared_ptr<engine::Image> handle;

 private:
  void update();
  void onStripe(const engine::TouchEvent& e);
  float screenHeight() const;
  float clampY(float y) const;

  AppContext& ctx_;
  std::vector<PiecePtr> pieces_;
  float slot_ = 0;
  engine::ListenerId frame_ = 0;
  bool barHidden_ = false;
  // The scroll under way: the last finger down on the stripe moves it.
  engine::Drag scroll_;
  float startContentY_ = 0;
  engine::TweenId contentTween_ = 0;
};

}  // namespace app::jigsaw
