/*
 * Runs the card-halves game as a chain of turns. show() shuffles the card numbers, and turn()
 * takes one, builds a fresh target and field and then waits for the field's drop event. A wrong
 * drop sends the card back and changes nothing else; a right one moves it into the target, clears
 * both parts away and calls turn() again until order_ is empty and end() reports the stars. The
 * seconds are counted beside this by a timer that re-arms itself.
 */
#include "app/Classes/Games/Cards/Cards.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/AppContext.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/common/comp_sound-control.h"
#include "engine/render/Image.h"

namespace app {

namespace {
constexpr const char* kBackground = "Assets/Pelmo/Games/Cards/Background.png";
constexpr float kBackgroundW = 2048, kBackgroundH = 768;
constexpr float kTargetLift = 5;  // the target's bottom edge above the screen's bottom
constexpr const char* kSounds[] = {"cards-appearing",
                                   "bottom-left-card-appearing",
                                   "bottom-shadow-appearing",
                                   "card-pop-on-off",
                                   "pick-up",
                                   "right-placed",
                                   "wrong-placed",
                                   "cards-falling"};
}  // namespace

SheetModule Cards::sheet(AppContext& ctx) {
  return sheetModule(ctx.platform.resources, kSheetImage);
}

Cards::Cards(AppContext& ctx) : ctx_(ctx) {}

std::shared_ptr<Cards> Cards::construct(AppContext& ctx) {
  auto game = std::make_shared<Cards>(ctx);
  game->name = "cards";
  std::map<std::string, std::string> sounds;
  for (const char* key : kSounds) sounds[key] = std::string(kFolder) + "Sounds/" + key + ".mp3";
  ctx.sound_controls->prepare_effect(sounds);

  // Anchored at its bottom centre, as high as the screen, its sides cut off.
  const auto& d = ctx.runtime.display();
  // Scaled by height alone, so the width follows: at a height of 1536 the scale is 2 and the
  // picture 4096 wide.
  const float scale = d.actualContentHeight / kBackgroundH;
  auto bg = engine::Image::load(ctx.platform.resources, kBackground, kBackgroundW * scale,
                                kBackgroundH * scale);
  bg->anchorX = 0.5f;
  bg->anchorY = 1;
  bg->x = d.screenOriginX + d.actualContentWidth / 2;
  bg->y = d.screenOriginY + d.actualContentHeight;
  game->insert(bg);
  return game;
}

void Cards::show() {
  order_ = shuffledRange(ctx_.runtime.random(), 1, kCards);
  countTimer();
  turn();
}

// A one-shot timer that starts itself again at each tick. Cancelling first keeps a single chain
// alive. During a pause it goes on ticking without counting, so paused_ matters just at the tick:
// a pause that starts and ends between two ticks takes nothing off the time.
void Cards::countTimer() {
  ctx_.runtime.timers().cancel(timer_);
  timer_ = ctx_.runtime.timers().performWithDelay(
      kSecondMs,
      [this] {
        if (!paused_) ++seconds_;
        countTimer();
      },
      1, weak_from_this());
}

void Cards::pause() {
  if (paused_) return;
  paused_ = true;
  ctx_.runtime.tweens().pauseTag(kTag);
}

void Cards::resume() {
  if (!paused_) return;
  paused_ = false;
  ctx_.runtime.tweens().resumeTag(kTag);
}

void Cards::clean() {
  ctx_.runtime.timers().cancel(timer_);
  timer_ = 0;
  for (const auto& w : waits_) ctx_.overlay.clean(w);
  waits_.clear();
}

void Cards::blockFor(double ms, std::function<void()> then) {
  // Ended waits are dropped here, so the list that clean() walks doesn't grow with the turns.
  std::erase_if(waits_, [](const std::shared_ptr<WaitGroup>& w) { return w->ended; });
  waits_.push_back(
      ctx_.overlay.overlayAndWait(engine::Lifeline(shared_from_this()), ms, std::move(then)));
}

void Cards::turn() {
  if (order_.empty()) return end();
  if (firstTurn_) blockFor(kFirstTurnBlockMs);
  firstTurn_ = false;
  const auto& d = ctx_.runtime.display();

  const int n = order_.back();
  order_.pop_back();
  target_ = TargetCard::construct(ctx_, n);
  target_->x = d.screenOriginX + (d.actualContentWidth - TargetCard::kWidth) / 2;
  target_->y = d.screenOriginY + d.actualContentHeight - kTargetLift - TargetCard::kHeight;
  insert(target_);
  target_->show(kTargetDelayMs);

  field_ = CardsField::construct(ctx_);
  // The field's origin lies kLeftReach inside its left edge, so that much is added after centring:
  // a screen 1024 wide gives 148.875 + 20 = 168.875.
  field_->x =
      d.screenOriginX + (d.actualContentWidth - CardsField::kWidth) / 2 + CardsField::kLeftReach;
  field_->y = d.screenOriginY;
  insert(field_);
  field_->on<CardDropped>([this](CardDropped& e) { dropped(e); });
  field_->showCards();
}

// Compares the release in screen coordinates with the target's place in this group, so the group
// has to stay unmoved and unscaled. With the target at (400, 600) the test point is (557.5, 649);
// an x of 617 passes and 617.5 fails.
bool Cards::isRightDrop(int index, float x, float y) const {
  if (!target_ || index != target_->getIndex()) return false;
  return std::abs(x - (target_->x + 1.5f * kShadowFrameW)) < kWindow &&
         std::abs(y - (target_->y + kShadowFrameH / 2)) < kWindow;
}

void Cards::dropped(CardDropped& e) {
  if (!e.target) return;
  if (isRightDrop(e.index, e.x, e.y)) return rightDrop(*e.target);
  ctx_.sound_controls->play_effect("wrong-placed");
  e.target->rollBack();
}

// Touches stop first, so the placed card can't be dropped again. The slot position is set after
// the insert because it is in the target's coordinates. isSolved must be set before hideCards()
// runs, as the field still lists the card.
void Cards::rightDrop(FieldCard& card) {
  ctx_.sound_controls->play_effect("right-placed");
  card.stopTouches();
  // Into the target, upright on the slot; its pick-up tween brings it to full scale.
  auto keep = std::static_pointer_cast<FieldCard>(card.shared_from_this());
  target_->insert(keep);
  card.x = TargetCard::kSlotX;
  card.y = TargetCard::kSlotY;

  const engine::Bounds b = target_->contentBounds();
  const engine::Vec2 centre = contentToLocal({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
  insert(CartoonFX(ctx_).emitSmallStarsFromPointUpAndDown(centre.x, centre.y));
  card.isSolved = true;

  after(
      ctx_.runtime.tweens(), shared_from_this(), kSolvedMs,
      [this] {
        field_->hideCards();
        target_->hide(kTargetHideMs);
        // Long enough for both exits: the target is gone after 1200 + 700 = 1900 ms, and the last
        // card after at most 9 * 75 + 700 = 1375 ms.
        blockFor(kClearingMs, [this] {
          target_->removeSelf();
          field_->removeSelf();
          target_.reset();
          field_.reset();
          turn();
        });
      },
      kTag);
}

// The timer is stopped and the stars are fixed before the closing delay, so that delay can't cost
// a star.
void Cards::end() {
  ctx_.runtime.timers().cancel(timer_);
  timer_ = 0;
  const int stars = starsFor(seconds_);
  ctx_.sound_controls->play_effect("aplause");
  after(
      ctx_.runtime.tweens(), shared_from_this(), kGameOverMs,
      [this, stars] {
        GameOver over;
        over.stars = stars;
        dispatchEvent(over);
      },
      kTag);
}

// Both limits are inclusive: 90 gives 3 stars, 91 gives 2, 120 still 2 and 121 gives 1.
int Cards::starsFor(int seconds) {
  return seconds <= kThreeStars ? 3 : seconds <= kTwoStars ? 2 : 1;
}

}  // namespace app
