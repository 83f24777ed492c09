/*
 * Runs a drag-and-match sequence in which one piece at a time comes in, follows the finger and
 * snaps onto its silhouette, and that snap schedules the next piece. construct builds the
 * silhouettes and the hidden pieces together from kList; after that nextPiece, comeIn, onTouch and
 * place form a loop that ends with the AccessoriesEnd event. `shown` counts the turns taken and
 * picks the piece from `pieces`, while a silhouette is found by the piece's name, so both must be
 * keyed by the same frame name. The group has to be owned by a shared_ptr, because its timer takes
 * shared_from_this.
 */
#include "app/Classes/Games/Cleaning/Accessories.h"

#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"
#include "engine/core/Easing.h"
#include "engine/core/Input.h"
#include "engine/core/Trace.h"

namespace app::cleaning {

namespace {
constexpr const char* kPanel = "Assets/Interface/shadow-panel.png";
}  // namespace

// The smaller of the two ratios fits the whole design frame, and the spare room is split evenly on
// both sides. On a 1000 x 486 screen with its origin at 0, k is 1 and 136 units are spare across,
// so design x 406 lands at 68 + 406 = 474 while y stays as it is.
engine::Vec2 Accessories::target(const engine::Display& d, float x, float y) {
  const float k = std::min(d.actualContentWidth / kDesignW, d.actualContentHeight / kDesignH);
  return {d.screenOriginX + (d.actualContentWidth - kDesignW * k) / 2 + x * k,
          d.screenOriginY + (d.actualContentHeight - kDesignH * k) / 2 + y * k};
}

std::shared_ptr<Accessories> Accessories::construct(AppContext& ctx) {
  auto a = std::make_shared<Accessories>(ctx);
  a->name = "accessories";
  const SheetModule& sheet = cleaningData(ctx).sheet;
  for (const Accessory& acc : kList) {
    const auto frame = sheet.getFrameIndex(acc.frame);
    // A missing frame drops the silhouette and the piece alike, so `pieces` can be shorter than
    // kList; nextPiece compares against both sizes for that reason.
    if (!frame) {
      engine::console(std::string("no accessory frame ") + acc.frame + " in " +
                      CleaningData::kSheetImage);
      continue;
    }
    auto shadow = std::make_shared<engine::Image>(sheet.imageSheet(), *frame);
    const engine::Vec2 at = target(ctx.runtime.display(), acc.x, acc.y);
    shadow->x = at.x;
    shadow->y = at.y;
    shadow->setFillColor({0, 0, 0, 1});
    // Unseen until its piece is grabbed: onTouch raises it to 0.5 and place puts it back to 0.
    shadow->alpha = 0;
    a->insert(shadow);
    a->silhouettes[acc.frame] = shadow;

    auto piece = std::make_shared<Piece>(sheet.imageSheet(), *frame);
    piece->name = acc.frame;
    piece->isVisible = false;
    a->insert(piece);
    a->pieces.push_back(piece);
    piece->drag = engine::Drag({.focus = &ctx.runtime.input(), .owner = engine::DragOwner::Any});
    // Plain pointers, since a shared pointer held by the piece's own listener would make the piece
    // keep itself alive.
    Piece* p = piece.get();
    Accessories* self = a.get();
    piece->touch = piece->on<engine::TouchEvent>(
        [self, p](engine::TouchEvent& e) { return self->onTouch(*p, e); });
  }

  const auto& d = ctx.runtime.display();
  a->panel = engine::Image::load(ctx.platform.resources, kPanel, kPanelSide * globalScale,
                                 kPanelSide * globalScale);
  // Starts where showPanel(false) would leave it, 50 - 150 = -100, so 100 beyond the left edge and
  // 100 below the bottom, and the first showPanel(true) slides it in from there.
  a->panel->x = d.screenOriginX + kPanelRest - kPanelHide;
  a->panel->y = d.screenOriginY + d.actualContentHeight - kPanelRest + kPanelHide;
  a->insert(a->panel, 0);
  a->nextPiece(0);
  return a;
}

// The count goes up only once the delay is over, and it starts from 1, hence the - 1 at the
// lookup. With three pieces the fourth call makes `shown` 4 and sends the end instead of a piece;
// with no pieces the first call does so.
void Accessories::nextPiece(double delay) {
  after(ctx_.runtime.tweens(), shared_from_this(), delay, [this] {
    ++shown;
    if (shown > static_cast<int>(kList.size()) || shown > static_cast<int>(pieces.size())) {
      AccessoriesEnd end;
      dispatchEvent(end);
      return;
    }
    showPanel(true);
    ctx_.sound_controls->play_effect("circle-come");
    comeIn(*pieces[static_cast<size_t>(shown - 1)]);
  });
}

void Accessories::comeIn(Piece& piece) {
  const auto& d = ctx_.runtime.display();
  float x = d.screenOriginX + piece.width() * 0.75f + 10;
  float y = d.screenOriginY + d.actualContentHeight - piece.height() * 0.95f;
  if (piece.name == "uacc3") y -= 20;
  if (piece.name == "uacc2") {
    y -= 30;
    x += 10;
  }
  // ox and oy keep the resting place that onTouch sends the piece back to after a miss.
  piece.x = piece.ox = x;
  piece.y = piece.oy = y;
  piece.toFront();
  piece.xScale = piece.yScale = 0.01f;
  engine::TweenParams grow;
  grow.props = {{engine::Prop::XScale, kShownScale}, {engine::Prop::YScale, kShownScale}};
  grow.time = kGrowMs;
  grow.delay = kGrowDelayMs;
  grow.transition = engine::easing::outBack;
  // The piece stays hidden through the delay, which is as long as the panel's slide (400 ms), so
  // it appears with its sound when the panel has arrived.
  grow.onStart = [&ctx = ctx_](engine::DisplayObject* o) {
    o->isVisible = true;
    ctx.sound_controls->play_effect_single("appear");
  };
  ctx_.runtime.tweens().to(piece.shared_from_this(), std::move(grow));
}

bool Accessories::onTouch(Piece& piece, const engine::TouchEvent& e) {
  auto shadow = silhouettes[piece.name];
  switch (piece.drag.feed(e).phase) {
    case engine::DragPhase::Began:
      // A flight back or a growth still running would go on changing the piece under the finger.
      ctx_.runtime.tweens().cancel(&piece);
      piece.toFront();
      shadow->alpha = 0.5f;
      ctx_.sound_controls->play_effect("button");
      break;
    case engine::DragPhase::Moved: {
      const engine::Vec2 at = contentToLocal({e.x, e.y});
      piece.x = at.x;
      piece.y = at.y;
      // Tested on each move, so the piece is placed without being let go. The bound is strict: 6
      // off across and 8 down is a distance of exactly 10 and does not snap yet.
      if (std::hypot(piece.x - shadow->x, piece.y - shadow->y) < kSnap) place(piece);
      break;
    }
    case engine::DragPhase::Ended:
      if (!piece.inPlace) {
        ctx_.sound_controls->play_effect("wrong");
        engine::TweenParams back;
        back.props = {{engine::Prop::X, piece.ox}, {engine::Prop::Y, piece.oy}};
        back.time = kBackMs;
        back.transition = engine::easing::outBack;
        ctx_.runtime.tweens().to(piece.shared_from_this(), std::move(back));
      }
      break;
    case engine::DragPhase::None:
      break;
  }
  return true;
}

void Accessories::place(Piece& piece) {
  auto shadow = silhouettes[piece.name];
  ctx_.sound_controls->play_effect("click");
  // Without its listener a placed piece can no longer be dragged or placed again; a second placing
  // would call nextPiece twice and skip a piece.
  piece.removeEventListener(piece.touch);
  piece.x = shadow->x;
  piece.y = shadow->y;
  engine::TweenParams settle;
  settle.props = {{engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}};
  settle.time = kBackMs;
  settle.transition = engine::easing::outBack;
  ctx_.runtime.tweens().to(piece.shared_from_this(), std::move(settle));
  shadow->alpha = 0;
  piece.drag.stop();
  // The silhouette's x and y are in this group's coordinates, so the burst must go into this group
  // too.
  insert(CartoonFX(ctx_).emitSmallStarsFromPointWithColor(shadow->x, shadow->y));
  piece.inPlace = true;
  showPanel(false);
  // The panel needs 400 of these 1000 ms to slide out, so it has left before nextPiece calls it
  // back.
  nextPiece(kNextMs);
}

void Accessories::showPanel(bool show) {
  const auto& d = ctx_.runtime.display();
  const float away = show ? 0 : kPanelHide;
  engine::TweenParams slide;
  slide.props = {{engine::Prop::X, d.screenOriginX + kPanelRest - away},
                 {engine::Prop::Y, d.screenOriginY + d.actualContentHeight - kPanelRest + away}};
  slide.time = kPanelMs;
  slide.transition = engine::easing::outExpo;
  ctx_.runtime.tweens().to(panel, std::move(slide));
}

}  // namespace app::cleaning
