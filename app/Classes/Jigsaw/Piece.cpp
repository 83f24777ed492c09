/*
 * Blinks a hint image with two tweens that start each other in turn, while tween_ holds the
 * current one and is 0 after hide().
 */
#include "app/Classes/Jigsaw/Piece.h"

#include "app/AppContext.h"

namespace app::jigsaw {

Hint::Hint(AppContext& ctx, engine::TexturePtr shape, float w, float h)
    : engine::Image(std::move(shape), w, h), ctx_(ctx) {}

void Hint::blink() {
  // Read again at the start of each round, so switching the option off ends a running blink at
  // alpha 0.
  if (!ctx_.settings.config.hint) return;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  if (tween_) tweens.cancel(tween_);
  isVisible = true;
  alpha = 0;
  std::weak_ptr<Hint> weak = std::static_pointer_cast<Hint>(shared_from_this());
  engine::TweenParams in;
  in.props = {{engine::Prop::Alpha, kAlpha}};
  in.time = kFadeMs;
  in.onComplete = [weak, &tweens](engine::DisplayObject*) {
    auto h = weak.lock();
    // hide() sets tween_ to 0, so a completion arriving after it starts nothing new.
    if (!h || h->isRemoved() || !h->tween_) return;
    engine::TweenParams out;
    out.props = {{engine::Prop::Alpha, 0.0f}};
    out.time = kFadeMs;
    out.onComplete = [weak](engine::DisplayObject*) {
      auto again = weak.lock();
      if (again && !again->isRemoved() && again->tween_) again->blink();
    };
    h->tween_ = tweens.to(h, std::move(out));
  };
  tween_ = tweens.to(shared_from_this(), std::move(in));
}

void Hint::hide() {
  if (tween_) ctx_.runtime.tweens().cancel(tween_);
  tween_ = 0;
  isVisible = false;
}

}  // namespace app::jigsaw
