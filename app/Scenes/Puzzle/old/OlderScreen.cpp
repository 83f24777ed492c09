/*
 * Gives the older puzzle screens their background, the placing of the sound switch and the
 * movement of their pieces. flyToStarts starts a flight for each piece and routes its touches to
 * the screen's own callback; that callback can pass them to dragOneToOne, which relies on the drag
 * and tween id stored on the piece by flyToStarts.
 */
#include "app/Scenes/Puzzle/old/OlderScreen.h"

#include "app/common/comp_sound-control.h"

namespace app::puzzle::old {

std::shared_ptr<engine::Image> olderBackground(AppContext& ctx) {
  const engine::Display& d = ctx.runtime.display();
  auto bg = engine::Image::load(ctx.platform.resources, kThemeBackground, d.actualContentWidth,
                                d.actualContentHeight);
  // A failed load still returns an image, only without a texture, so the texture is what tells
  // whether to fall back.
  if (!bg->texture())
    bg = engine::Image::load(ctx.platform.resources, kInterfaceBackground, d.actualContentWidth,
                             d.actualContentHeight);
  bg->anchorX = bg->anchorY = 0;
  bg->x = bg->y = 0;
  return bg;
}

void raiseSoundSwitch(AppContext& ctx) {
  ctx.sound_controls->showToFront();
  ctx.sound_controls->position(kSwitchX, ctx.runtime.display().contentHeight - kSwitchAbove);
}

void flyToStarts(engine::Scope& scope, const OlderPieces& pieces, const PieceTouch& touch) {
  for (const auto& p : pieces) {
    engine::TweenParams fly;
    fly.props = {{engine::Prop::X, p->start_x}, {engine::Prop::Y, p->start_y}};
    fly.time = kFlightMs;
    fly.transition = engine::easing::outQuart;
    p->transition = scope.tween(p, std::move(fly));
    p->drag = engine::Drag({.focus = &scope.runtime().input(), .owner = engine::DragOwner::Any});
    OlderPiece* raw = p.get();
    // The callback is copied into the listener, since the caller's reference may be gone when a
    // touch arrives.
    p->touch = p->on<engine::TouchEvent>([touch, raw](engine::Event& ev) {
      auto* te = ev.as<engine::TouchEvent>();
      return te && touch(*raw, *te);
    });
  }
}

bool dragOneToOne(engine::Runtime& rt, OlderPiece& piece, const engine::TouchEvent& e,
                  const std::function<void()>& moved, const std::function<void()>& ended) {
  switch (piece.drag.feed(e).phase) {
    case engine::DragPhase::Began:
      // Stops a flight still under way, which would otherwise go on writing x and y against the
      // finger.
      rt.tweens().cancel(piece.transition);
      piece.toFront();
      piece.markX = piece.x;
      piece.markY = piece.y;
      return true;
    case engine::DragPhase::Moved:
      // Measured from the mark, not added up move by move, so repeated events cannot drift: mark
      // 100, press at 40, finger at 55 gives 115.
      piece.x = piece.markX + (e.x - e.xStart);
      piece.y = piece.markY + (e.y - e.yStart);
      // Both callbacks default to empty, and calling an empty std::function throws.
      if (moved) moved();
      return true;
    case engine::DragPhase::Ended:
      if (ended) ended();
      return true;
    case engine::DragPhase::None:
      break;
  }
  return false;
}

}  // namespace app::puzzle::old
