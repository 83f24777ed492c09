#pragma once
// The field of the cards game: the nine right halves in two rows at the top
// of the screen, each draggable. A card follows the finger from its press and
// reports "onCardDropped" on the field at the touch's end; whether the drop
// was right is the game's to say.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;
class FieldCard;

struct CardDropped : engine::Event {
  static constexpr const char* kName = "onCardDropped";
  CardDropped() : engine::Event(kName) {}
  int index = 0;
  FieldCard* target = nullptr;  // the card
  float x = 0, y = 0;           // the touch at its end, screen coordinates
};

// One right half, centred on its origin and drawn at globalScale
// (141.25 x 132.5 at full scale).
class FieldCard : public engine::Group {
 public:
  static constexpr float kFieldScale = 0.8f;
  static constexpr double kMoveMs = 300;

  FieldCard(AppContext& ctx, int index);

  const int index;
  float ox = 0, oy = 0;  // its home in the field
  int rt = 0;            // its tilt, whole degrees
  bool isSolved = false;

  // Upright and at full scale, as when picked up.
  void toFullScale();
  // Back home, tilted, at the field's scale.
  void rollBack();
  // Takes no more touches (a card that was placed).
  void stopTouches();
  bool takesTouches() const { return listener_ != 0; }

  std::shared_ptr<engine::Image> image;

 private:
  bool onTouch(engine::TouchEvent& e);

  AppContext& ctx_;
  engine::ListenerId listener_ = 0;
  engine::Drag drag_;  // the last finger down on the card carries it
};

class CardsField : public engine::Group {
 public:
  // Card n's centre in the field (n from 1): cards 1 to 4 above, 5 to 9 below.
  static constexpr std::array<engine::Vec2, 9> kPlaces = {{{120.625f, 66.25f},
                                                           {271.875f, 66.25f},
                                                           {423.125f, 66.25f},
                                                           {574.375f, 66.25f},
                                                           {50.625f, 208.75f},
                                                           {181.875f, 208.75f},
                                                           {333.125f, 208.75f},
                                                           {484.375f, 208.75f},
                                                           {635.625f, 208.75f}}};
  // The cards reach from 20 left of the origin to 706.25 right of it.
  static constexpr float kLeftReach = 20, kWidth = 726.25f;
  static constexpr const char* kTag = "match";

  static std::shared_ptr<CardsField> construct(AppContext& ctx);
  explicit CardsField(AppContext& ctx) : ctx_(ctx) {}

  // The fly-in: every card from below, transparent and turned, to its home.
  void showCards();
  // The cards not solved fall away.
  void hideCards();

  const std::vector<std::shared_ptr<FieldCard>>& cards() const { return cards_; }
  FieldCard* card(int index) const;

 private:
  AppContext& ctx_;
  std::vector<std::shared_ptr<FieldCard>> cards_;
};

}  // namespace app
