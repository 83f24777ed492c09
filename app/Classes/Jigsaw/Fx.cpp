/*
 * Runs the balloon release and, beside it, a timed wait on the layer whose completion dispatches
 * the end event. The two are independent, so the event follows the clock and not the number of
 * balloons left.
 */
#include "app/Classes/Jigsaw/Fx.h"

#include "app/AppContext.h"

namespace app::jigsaw {

std::shared_ptr<Fx> Fx::construct(AppContext& ctx, engine::Group& parent) {
  auto layer = std::make_shared<Fx>(ctx);
  layer->name = "fx";
  layer->anchorX = layer->anchorY = 0;
  parent.insert(layer);
  ctx.physics.setGravity({0, 0});
  ctx.physics.start();
  return layer;
}

void Fx::play_smily() {
  toFront();
  play_baloons();
}

void Fx::play_baloons() {
  volley_ = BaloonVolley::start(ctx_, *this, kBaloons, kBaloonMs);
  // A weak pointer keeps the callback from prolonging the layer's life.
  std::weak_ptr<Fx> weak = std::static_pointer_cast<Fx>(shared_from_this());
  EasingxParams wait;
  wait.time = kEndedMs;
  wait.onComplete = [weak](engine::DisplayObject*) {
    auto layer = weak.lock();
    if (!layer || layer->isRemoved()) return;
    FxEnded ended;
    layer->dispatchEvent(ended);
  };
  wait_ = ctx_.easingx->to(shared_from_this(), wait);
}

// Both checks allow a call before any release.
void Fx::clean() {
  if (volley_) volley_->clean();
  if (wait_) ctx_.easingx->cancel(wait_);
  wait_.reset();
}

}  // namespace app::jigsaw
