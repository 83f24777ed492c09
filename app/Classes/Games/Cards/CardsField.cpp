/*
 * Moves the draggable right halves: in, under the finger, back home and away. Each card turns its
 * own touches into a drag and, at the end, sends a drop event to its parent, whose listener
 * decides between rollBack() and a move elsewhere. showCards() has to run before a card can roll
 * back properly, since it picks the tilt rt that rollBack() and hideCards() use. Home positions
 * and ranks are both looked up by index - 1.
 */
#include "app/Classes/Games/Cards/CardsField.h"

#include "app/AppContext.h"
#include "app/Classes/Games/Cards/Cards.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"

namespace app {

namespace {
constexpr float kFlyFrom = 100, kTilt = 25, kSpin = 100;
constexpr double kFlyMs = 700, kRankMs = 75, kFallingCueMs = 400;
}  // namespace

FieldCard::FieldCard(AppContext& ctx, int n) : index(n), ctx_(ctx) {
  name = "card " + std::to_string(n);
  image = Cards::sheet(ctx).newImage("right_" + std::to_string(n));
  // Without a sheet frame an empty image of the same size stands in, so the code below always has
  // one to scale.
  if (!image) image = std::make_shared<engine::Image>(nullptr, 113, 106);
  // The image carries globalScale, not the group, so a group scale of 1 means full size and
  // kFieldScale shrinks from there.
  image->xScale = image->yScale = globalScale;
  insert(image);
  drag_ = engine::Drag({.focus = &ctx.runtime.input()});
  listener_ = on<engine::TouchEvent>([this](engine::Event& ev) {
    auto* e = ev.as<engine::TouchEvent>();
    return e && onTouch(*e);
  });
}

bool FieldCard::onTouch(engine::TouchEvent& e) {
  switch (drag_.feed(e).phase) {
    case engine::DragPhase::Began:
      // Ends a fly-in or roll-back still running, which would pull the card away from the finger.
      // It has to come before toFullScale(), or it would cancel that tween as well.
      ctx_.runtime.tweens().cancel(this);
      toFullScale();
      toFront();
      ctx_.sound_controls->play_effect("pick-up");
      break;
    case engine::DragPhase::Moved:
      if (parent()) {
        // The touch is in screen coordinates, while x and y belong to the parent. The card's
        // centre goes straight to the finger, wherever the card was gripped.
        const engine::Vec2 at = parent()->contentToLocal({e.x, e.y});
        x = at.x;
        y = at.y;
      }
      break;
    case engine::DragPhase::Ended: {
      auto keep = shared_from_this();  // the drop may move the card elsewhere
      if (auto* field = parent()) {
        CardDropped dropped;
        dropped.index = index;
        dropped.target = this;
        dropped.x = e.x;
        dropped.y = e.y;
        field->dispatchEvent(dropped);
      }
      break;
    }
    case engine::DragPhase::None:
      break;
  }
  return true;  // the card takes every phase
}

void FieldCard::toFullScale() {
  engine::TweenParams t;
  t.props = {
      {engine::Prop::Rotation, 0.f}, {engine::Prop::XScale, 1.f}, {engine::Prop::YScale, 1.f}};
  t.time = kMoveMs;
  t.transition = engine::easing::outExpo;
  t.tag = CardsField::kTag;
  ctx_.runtime.tweens().to(shared_from_this(), std::move(t));
}

// Alpha is among the goals because a press during the fly-in cancels the fade part-way, and
// picking up doesn't restore it.
void FieldCard::rollBack() {
  engine::TweenParams t;
  t.props = {{engine::Prop::X, ox},
             {engine::Prop::Y, oy},
             {engine::Prop::XScale, kFieldScale},
             {engine::Prop::YScale, kFieldScale},
             {engine::Prop::Rotation, static_cast<float>(rt)},
             {engine::Prop::Alpha, 1.f}};
  t.time = kMoveMs;
  t.transition = engine::easing::outExpo;
  t.tag = CardsField::kTag;
  ctx_.runtime.tweens().to(shared_from_this(), std::move(t));
}

// Can run inside the card's own touch handling, when a drop is accepted. Clearing listener_ makes
// a second call harmless and turns takesTouches() false.
void FieldCard::stopTouches() {
  if (listener_) removeEventListener(listener_);
  listener_ = 0;
  drag_.stop();
}

std::shared_ptr<CardsField> CardsField::construct(AppContext& ctx) {
  auto field = std::make_shared<CardsField>(ctx);
  field->name = "field";
  for (int n = 1; n <= static_cast<int>(kPlaces.size()); ++n) {
    auto card = std::make_shared<FieldCard>(ctx, n);
    card->ox = card->x = kPlaces[static_cast<size_t>(n - 1)].x;
    card->oy = card->y = kPlaces[static_cast<size_t>(n - 1)].y;
    field->insert(card);
    field->cards_.push_back(card);
  }
  return field;
}

// Returns null when no card has the index, such as 0 or 10.
FieldCard* CardsField::card(int index) const {
  for (const auto& c : cards_)
    if (c->index == index) return c.get();
  return nullptr;
}

void CardsField::showCards() {
  ctx_.sound_controls->play_effect("cards-appearing");
  engine::Random& random = ctx_.runtime.random();
  // A shuffle gives each card a rank of its own, so no two start together: delays run from 75 ms
  // for rank 1 to 675 ms for rank 9, and the last card lands after 1375 ms.
  const std::vector<int> ranks = shuffledRange(random, 1, static_cast<int>(cards_.size()));
  for (const auto& card : cards_) {
    const int rank = ranks[static_cast<size_t>(card->index - 1)];
    card->xScale = card->yScale = FieldCard::kFieldScale;
    card->rt = static_cast<int>(random.integer(-static_cast<int>(kTilt), static_cast<int>(kTilt)));
    card->ox = kPlaces[static_cast<size_t>(card->index - 1)].x;
    card->oy = kPlaces[static_cast<size_t>(card->index - 1)].y;
    card->alpha = 0;
    card->x = card->ox;
    card->y = card->oy + kFlyFrom;
    // The spin is added to the final tilt: with rt 10 and a draw of -100 the card starts at -90
    // and turns to 10 as it flies in.
    card->rotation = static_cast<float>(
        card->rt + random.integer(-static_cast<int>(kSpin), static_cast<int>(kSpin)));
    engine::TweenParams t;
    t.props = {{engine::Prop::X, card->ox},
               {engine::Prop::Y, card->oy},
               {engine::Prop::Rotation, static_cast<float>(card->rt)},
               {engine::Prop::Alpha, 1.f}};
    t.time = kFlyMs;
    t.delay = kRankMs * rank;
    t.transition = engine::easing::outExpo;
    t.tag = kTag;
    ctx_.runtime.tweens().to(card, std::move(t));
  }
}

void CardsField::hideCards() {
  engine::Random& random = ctx_.runtime.random();
  const std::vector<int> ranks = shuffledRange(random, 1, static_cast<int>(cards_.size()));
  // An untagged cue: it keeps its time beneath the pause dialog.
  SoundControl& sounds = *ctx_.sound_controls;
  after(ctx_.runtime.tweens(), shared_from_this(), kFallingCueMs,
        [&sounds] { sounds.play_effect("cards-falling"); });
  for (const auto& card : cards_) {
    // A solved card now sits in the target and leaves with it; its oy is still a field coordinate
    // and would send it to the wrong place.
    if (card->isSolved) continue;
    engine::TweenParams t;
    // X is left out, so a card falls in whatever column it stands, even when it was dragged from
    // home.
    t.props = {{engine::Prop::Y, card->oy + kFlyFrom},
               {engine::Prop::Alpha, 0.f},
               {engine::Prop::Rotation,
                static_cast<float>(
                    card->rt + random.integer(-static_cast<int>(kSpin), static_cast<int>(kSpin)))}};
    t.time = kFlyMs;
    t.delay = kRankMs * ranks[static_cast<size_t>(card->index - 1)];
    t.transition = engine::easing::inExpo;
    t.tag = kTag;
    ctx_.runtime.tweens().to(card, std::move(t));
  }
}

}  // namespace app
