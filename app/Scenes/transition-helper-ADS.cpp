/*
 * Covers the screen, asks for an interstitial and then jumps on to the next scene. The steps are
 * chained by tween completions: enter starts the wipe, its end runs afterWipe, and the end of the
 * mark's turn runs goOn. A system event can reach goOn sooner, and gone_ lets only the first
 * arrival jump. The tweens and the listener call back through a bare pointer to this scene, so
 * exit must drop both.
 */
#include "app/Scenes/transition-helper-ADS.h"

#include "app/Classes/Ads.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "engine/core/Gestures.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

namespace app {

namespace {

// A back handler that only puts itself back: the key does nothing here.
void pushIdleBackHandler(const std::shared_ptr<Backbutton>& backbutton) {
  // The handler is handed to the back button itself, so a strong pointer here would let the button
  // keep itself alive.
  std::weak_ptr<Backbutton> weak = backbutton;
  backbutton->push([weak] {
    if (auto bb = weak.lock()) pushIdleBackHandler(bb);
  });
}

}  // namespace

void TransitionHelperADS::create(const SceneParams& params) {
  params_ = params;
  const auto& d = ctx.runtime.display();
  wipe_ = view().add<engine::EffectGroup>();
  wipe_->setLinearWipe({{1, 1}, 1});
  wipe_->progress = 0;
  auto cover = wipe_->add<engine::TouchBlocker>(d.actualContentWidth / 2, d.actualContentHeight / 2,
                                                d.actualContentWidth, d.actualContentHeight);
  cover->setFillColor({11 / 255.f, 75 / 255.f, 160 / 255.f, 1});
}

void TransitionHelperADS::enter(const SceneParams& params) {
  params_ = params;
  // Cleared on each entry, as a scene object entered again would otherwise never jump.
  gone_ = false;
  ctx.scenes.discardAllExceptCurrent();

  const auto& d = ctx.runtime.display();
  auto mark = engine::Image::load(ctx.platform.resources, kLoadingMark, 64, 64);
  mark->x = d.screenOriginX + d.actualContentWidth / 2;
  mark->y = d.screenOriginY + d.actualContentHeight / 2;
  // Stays invisible during the wipe; afterWipe fades it in.
  mark->alpha = 0;
  view().insert(mark);
  mark_ = mark;

  pushIdleBackHandler(ctx.backbutton);

  engine::TweenParams wipe;
  wipe.props = {{engine::Prop::EffectProgress, 1.f}};
  wipe.time = kWipeMs;
  wipe.onComplete = [this](engine::DisplayObject*) { afterWipe(); };
  ctx.runtime.tweens().to(wipe_, wipe);
}

void TransitionHelperADS::afterWipe() {
  ctx.scenes.discardAllExceptCurrent();
  // With no interstitial ready no listener is set, and the scene simply waits out the 2000 ms
  // turn.
  if (ctx.ads->hasInterstitial()) {
    ctx.ads->showInterstitial();
    systemListener_ = ctx.runtime.events().on<engine::SystemEvent>([this](engine::SystemEvent&) {
      stopListening();
      // Stops the turn before its completion can call goOn as well. This cancels the tweens of the
      // whole runtime, not just those of this scene.
      ctx.runtime.tweens().cancelAll();
      goOn();
    });
  }
  engine::TweenParams fade;
  fade.props = {{engine::Prop::Alpha, 1.f}};
  fade.time = kMarkFadeMs;
  ctx.runtime.tweens().to(mark_, fade);

  engine::TweenParams turn;
  // The target angle is drawn anew each time: 720 degrees is two full turns, 1024 a little over
  // 2.8, in the same 2000 ms.
  turn.props = {{engine::Prop::Rotation,
                 static_cast<float>(ctx.runtime.random().integer(kMarkTurnMin, kMarkTurnMax))}};
  turn.time = kMarkTurnMs;
  turn.onComplete = [this](engine::DisplayObject*) { goOn(); };
  ctx.runtime.tweens().to(mark_, turn);
}

void TransitionHelperADS::goOn() {
  if (gone_) return;
  gone_ = true;
  ctx.director->jumpToScene(kNext, params_);
}

void TransitionHelperADS::stopListening() {
  // Zero means no listener, which makes repeated calls harmless: the event, exit and the
  // destructor may each call this.
  if (!systemListener_) return;
  ctx.runtime.removeEventListener(systemListener_);
  systemListener_ = 0;
}

void TransitionHelperADS::exit() {
  ctx.runtime.tweens().cancelAll();
  stopListening();
}

}  // namespace app
