/*
 * Stages the end of a puzzle: back-button hold, timed steps, mascot, cheer, balloons and the next
 * button, each started by its own call from the owner. What keeps running is remembered in
 * pending_, mascot_, volley_ and baloonGroup_, and clean ends it all, whether called by the owner,
 * the screen's end or the destructor. The next button is not among these: it stays with the parent
 * it was inserted into.
 */
#include "app/Classes/Celebration.h"

#include "app/AppContext.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Button.h"
#include "app/Classes/Util/Overlay.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_baloon_emitter.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Easing.h"

namespace app {

namespace {
// A group that no longer exists counts as ended, so a stale weak pointer does not read as a step
// still waiting.
bool ended(const std::weak_ptr<WaitGroup>& wait) {
  auto g = wait.lock();
  return !g || g->ended;
}
}  // namespace

// The choice between tweens and overlay waits is made once, here. If the view goes away later,
// steps does not fall back to overlays but adds nothing.
Celebration::Celebration(AppContext& ctx, engine::Scope& screen, Options options)
    : ctx_(ctx),
      screen_(screen),
      options_(std::move(options)),
      byTweens_(!options_.stepsOn.expired()) {
  // The screen may end after this object is destroyed; alive_ dies with the object, so the
  // callback can tell before it touches `this`.
  screen.onEnd([this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) clean();
  });
}

Celebration::Celebration(AppContext& ctx, engine::Scope& screen)
    : Celebration(ctx, screen, Options{}) {}

Celebration::~Celebration() {
  clean();
  // A Swallow hold still on the stack swallows no more; it is not popped, as
  // the stack may belong to the next screen by now.
  swallow_.reset();
}

void Celebration::lockBack() {
  if (options_.back == BackHold::Lock) {
    ctx_.backbutton->lock();
  } else if (!swallow_) {
    swallow_ = ctx_.backbutton->pushSwallowing();
  }
  locked_ = true;
}

void Celebration::unlockBack() {
  if (!locked_) return;
  // The release follows what is actually held: a Swallow hold is popped, otherwise the lock is
  // undone. The pop names no entry, so the hold has to be on top of the stack by then.
  if (swallow_) {
    ctx_.backbutton->pop();
    swallow_.reset();
  } else {
    ctx_.backbutton->unlock();
  }
  locked_ = false;
}

void Celebration::steps(std::vector<Step> list) {
  if (!byTweens_) {
    const engine::Lifeline screen = screen_.lifeline();
    for (Step& s : list)
      pending_.push_back(
          {ctx_.overlay.overlayAndWait(screen, s.ms, std::move(s.run), s.noBlock), 0, true});
    return;
  }
  const engine::ObjectPtr on = options_.stepsOn.lock();
  if (!on) return;  // the view has gone, and the screen with it
  for (Step& s : list) {
    // A blocking step makes two entries, this overlay wait and the tween below. The wait is marked
    // as no step, so that pendingSteps counts the pair once.
    if (!s.noBlock) pending_.push_back({ctx_.overlay.overlayAndWait(s.ms), 0, false});
    // A tween without properties serves as a timer. All of them start in this loop, so steps of
    // 500 and 1500 ms run at those times after the call, not one after the other.
    engine::TweenParams p;
    p.time = s.ms;
    p.onComplete = [run = std::move(s.run)](engine::DisplayObject*) { run(); };
    pending_.push_back({{}, screen_.tween(on, std::move(p)), true});
  }
}

// Finished steps stay in pending_ until clean, so the list's size is not the answer and each entry
// is asked whether it still runs.
size_t Celebration::pendingSteps() const {
  size_t n = 0;
  for (const Pending& p : pending_) {
    if (!p.step) continue;
    if (p.tween ? ctx_.runtime.tweens().isRunning(p.tween) : !ended(p.wait)) ++n;
  }
  return n;
}

void Celebration::mascot(engine::Group& parent, std::function<void()> finished) {
  if (auto old = mascot_.lock()) old->clean();
  auto m = AnimalAnimation::construct(ctx_, parent, "puzzle", &screen_);
  const engine::Lifeline screen = screen_.lifeline();
  // Attached before the show starts, and silent once the screen has ended, so `finished` does not
  // act on a screen that is gone.
  m->on<AnimationSeqFinished>([screen, finished](engine::Event&) {
    if (finished && screen.alive()) finished();
    return false;
  });
  mascot_ = m;
  m->startPuzzleAnimation();
}

void Celebration::cheer() {
  const auto cheers = ctx_.get_random_cheer();
  if (!cheers || cheers->empty()) {
    if (options_.applauseAlone) ctx_.sound_controls->play_effect("aplause");
    return;
  }
  const auto i = ctx_.runtime.random().integer(1, static_cast<int64_t>(cheers->size()));
  const std::string& name = (*cheers)[static_cast<size_t>(i - 1)];
  // The one key "cheer" is pointed at the chosen file before the sequence plays it by that key.
  ctx_.sound_controls->prepare_effect(
      {{"cheer", "Assets/" + std::string(current_teheme) + "/sounds/Speech/" +
                     ctx_.settings.language + "/cheer/" + name + ".mp3"}});
  ctx_.sound_controls->play_effectseq({"cheer", "aplause"});
}

void Celebration::balloons() {
  ctx_.physics.setGravity({0, 0});
  ctx_.physics.start();
  // The old volley is cleaned before its group is removed, as it was started on that group. The
  // group sits on the stage, not in the screen's view, so it has to be removed explicitly.
  if (volley_) volley_->clean();
  if (baloonGroup_) baloonGroup_->removeSelf();
  baloonGroup_ = ctx_.runtime.stage().add<engine::Group>();
  baloonGroup_->name = "baloons";
  volley_ = BaloonVolley::start(ctx_, *baloonGroup_, kBaloons, kBaloonLife);
}

std::shared_ptr<Button> Celebration::nextButton(
    engine::Group& parent, const std::function<engine::Vec2(float w, float h)>& topLeft,
    std::function<void()> onRelease) {
  ButtonOptions o;
  o.off = o.on = "button-next";
  o.sc = 1;
  o.parent = &parent;
  auto next = Button::constructFromSheet(ctx_, o);
  const engine::Bounds box = next->localBounds();
  const float w = box.width(), h = box.height();
  const engine::Vec2 at = topLeft(w, h);
  // Half its size, centred on its final box, transparent.
  next->x = at.x + w / 4;
  next->y = at.y + h / 4;
  next->xScale = next->yScale = 0.5f;
  next->alpha = 0;
  engine::TweenParams fade;
  fade.props = {{engine::Prop::Alpha, 1}};
  fade.time = kNextFadeMs;
  ctx_.runtime.tweens().to(next, fade);
  engine::TweenParams grow;
  grow.props = {{engine::Prop::XScale, 1},
                {engine::Prop::YScale, 1},
                {engine::Prop::X, at.x},
                {engine::Prop::Y, at.y}};
  grow.time = kNextGrowMs;
  grow.transition = engine::easing::outBack;
  ctx_.runtime.tweens().to(next, grow);
  ctx_.sound_controls->play_effect("bubble-pop");
  next->onRelease(std::move(onRelease));
  return next;
}

std::shared_ptr<Button> Celebration::nextButtonBeside(engine::Group& parent,
                                                      std::function<void()> onRelease) {
  const engine::Display& d = ctx_.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  return nextButton(
      parent,
      [W, H](float, float) {
        // The button's size plays no part: its top lies half of kBesideLift above the middle of
        // the visible screen.
        return engine::Vec2{W - kBesideFromRight, (H - kBesideLift) / 2};
      },
      std::move(onRelease));
}

// Can be called repeatedly, as each part is reset once ended. A Swallow hold is left in place here
// and waits for unlockBack or the destructor.
void Celebration::clean() {
  if (options_.back == BackHold::Lock) unlockBack();
  if (auto m = mascot_.lock()) m->clean();
  mascot_.reset();
  for (const Pending& p : pending_) {
    if (p.tween) ctx_.runtime.tweens().cancel(p.tween);
    if (auto g = p.wait.lock()) ctx_.overlay.clean(g);
  }
  pending_.clear();
  if (volley_) volley_->clean();
  volley_.reset();
  if (baloonGroup_) baloonGroup_->removeSelf();
  baloonGroup_.reset();
}

}  // namespace app
