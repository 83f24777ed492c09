// Dragging: a piece taken out of the tray grows to full size where it was,
// follows the finger over the board, snaps into its place (on the move with
// `autosnap`, else when let go) or flies back into its tray slot. A piece
// held for 2 s makes its place blink, until it is placed or dropped.
#include <cmath>

#include "app/Classes/Jigsaw/JigsawLayout.h"
#include "app/Classes/Jigsaw/PieceMenu.h"
#include "app/Classes/Jigsaw/lib_emitter.h"
#include "app/Scenes/Jigsaw/jigsaw.h"
#include "app/common/comp_sound-control.h"

namespace app::jigsaw {

void Jigsaw::attachTouch(const PiecePtr& piece) {
  piece->drag = engine::Drag({.focus = &ctx.runtime.input(), .owner = engine::DragOwner::Any});
  std::weak_ptr<Piece> weak = piece;
  // The handler goes at the screen's exit (or when the piece is placed).
  piece->touch = piece->on<engine::TouchEvent>([this, weak](engine::TouchEvent& e) {
    auto p = weak.lock();
    if (!p || p->isRemoved()) return false;
    return onPieceTouch(p, e);
  });
}

bool Jigsaw::nearTarget(const Piece& p) const {
  return std::abs(p.x - p.end_x) < kSnap && std::abs(p.y - p.end_y) < kSnap;
}

bool Jigsaw::onPieceTouch(const PiecePtr& piece, const engine::TouchEvent& e) {
  switch (piece->drag.feed(e).phase) {
    case engine::DragPhase::Began: {
      // At full size its centre stays where it was: at the tray's scale, or
      // at whatever scale a piece flying back has reached.
      engine::Vec2 at{piece->x, piece->y};
      if (engine::Group* from = piece->parent())
        at = piecesLayer_->contentToLocal(from->localToContent(at));
      at.x -= piece->width() / 2 * (1 - piece->xScale);
      at.y -= piece->height() / 2 * (1 - piece->yScale);
      ctx.runtime.tweens().cancel(piece.get());
      piece->x = piece->markX = at.x;
      piece->y = piece->markY = at.y;
      piece->xScale = piece->yScale = 1;
      startHint(piece->hint);
      piecesLayer_->insert(piece);
      piecesLayer_->toFront();
      break;
    }
    case engine::DragPhase::Moved:
      piece->x = e.x - e.xStart + piece->markX;
      piece->y = e.y - e.yStart + piece->markY;
      piece->xScale = piece->yScale = 1;
      if (piece->shadow) piece->shadow->isVisible = false;
      if (ctx.settings.config.autosnap && nearTarget(*piece)) {
        place(piece);
        piece->drag.stop();
      }
      break;
    case engine::DragPhase::Ended:
      if (!ctx.settings.config.autosnap && nearTarget(*piece))
        place(piece);
      else
        flyBack(piece);
      break;
    case engine::DragPhase::None:
      break;
  }
  return true;  // the piece takes every phase
}

void Jigsaw::place(const PiecePtr& piece) {
  ctx.sound_controls->play_effect("piece_place");
  stopHint();
  piece->x = piece->end_x;
  piece->y = piece->end_y;
  if (piece->touch) piece->removeEventListener(piece->touch);
  piece->touch = 0;
  piece->rotation = 0;
  const float w = piece->width(), h = piece->height();
  emitStars(ctx, *piecesLayer_, grid_.tab(), piece->end_x + w / 2, piece->end_y + h / 2, w / 2,
            h / 2);
  tray_->remove_piece(piece->index);
  if (remaining_ == 1) {
    complete();
  } else {
    --remaining_;
  }
}

void Jigsaw::flyBack(const PiecePtr& piece) {
  tray_->toFront();
  ctx.sound_controls->play_effect("piece_missplace");
  const engine::Vec2 at =
      tray_->content->contentToLocal(piecesLayer_->localToContent({piece->x, piece->y}));
  piece->x = at.x;
  piece->y = at.y;
  tray_->putBack(piece);
  // The hint's wait ends with the drop: a piece let go before 2 s shows no
  // blink, and the next piece picked up during the flight keeps its own wait.
  stopHint();
  const float ls = ctx.modules.of<JigsawLayout>().lscalex;
  engine::TweenParams p;
  p.props = {{engine::Prop::X, piece->oldx},
             {engine::Prop::Y, piece->oldy},
             {engine::Prop::XScale, ls},
             {engine::Prop::YScale, ls}};
  p.time = kFlyBackMs;
  p.transition = engine::easing::outQuint;
  std::weak_ptr<Piece> weak = piece;
  p.onComplete = [weak](engine::DisplayObject*) {
    if (auto pc = weak.lock(); pc && pc->shadow) pc->shadow->isVisible = true;
  };
  ctx.runtime.tweens().to(piece, std::move(p));
}

void Jigsaw::startHint(const std::shared_ptr<Hint>& hint) {
  if (!ctx.settings.config.hint) return;
  stopHint();
  std::weak_ptr<Hint> weak = hint;
  hintTimer_ = scope().timer(kHintWaitMs, [this, weak] {
    hintTimer_ = 0;
    auto h = weak.lock();
    if (!h || h->isRemoved()) return;
    blinking_ = h;
    h->blink();
  });
}

void Jigsaw::stopHint() {
  if (!ctx.settings.config.hint) return;
  if (hintTimer_) ctx.runtime.timers().cancel(hintTimer_);
  hintTimer_ = 0;
  if (auto h = blinking_.lock()) h->hide();
  blinking_.reset();
}

}  // namespace app::jigsaw
