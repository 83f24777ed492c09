/*
 * Drives the game as a chain of steps, from build through startPhase, phaseEnd and letGo to the
 * next startPhase or, after the last phase, to finale. A table says what each phase uses; the
 * tool's events are passed on to the character as hit tests and timed removals, and the character
 * answers with Progress for the bar and a KindEnd that closes the phase. `phase_` and `tool_` hold
 * the current step, with `tool_` empty between phases. Every delayed step first checks that the
 * game still exists and has not been cleaned.
 */
#include "app/Classes/Games/Cleaning/Cleaning.h"

#include <map>

#include "app/AppContext.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/Cleaning/Background.h"
#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/Classes/Games/Cleaning/Rain.h"
#include "app/Classes/Games/Cleaning/Sponge.h"
#include "app/Classes/Games/Cleaning/Sun.h"
#include "app/Classes/Games/Cleaning/Wind.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"

namespace app::cleaning {

// What differs between the four phases.
struct Cleaning::Phase {
  std::shared_ptr<Tool> (*make)(AppContext&);
  const char* icon;
  // Called on the character at each ToolMoved, with the tool's sensor.
  void (Pony::*hitTest)(const engine::DisplayObject*);
  // The name handed to Pony::startTimedAction, which decides the kind of dirt its timer takes;
  // `interval` is the time between two items in ms.
  const char* tick;
  double interval;
  Dirt dirt;  // the kind whose end ends the phase
};

namespace {

// Gives the tools' separate construct functions one signature, so that the table can hold them as
// plain function pointers.
template <class T>
std::shared_ptr<Tool> make(AppContext& ctx) {
  return T::construct(ctx);
}

}  // namespace

// n runs from 1 to kPhases, so phase 1 is phases[0]. The order of the rows matters: foam exists
// only once stains are sponged and drops only once foam is rinsed, so those three phases cannot
// change places.
const Cleaning::Phase& Cleaning::phaseOf(int n) {
  static const Phase phases[kPhases] = {
      {&make<Wind>, "bar-blow", &Pony::checkCollisionWithLeaves, Pony::kLeavesTick, 1000,
       Dirt::Leaves},
      {&make<Sponge>, "bar-sponge", &Pony::checkCollisionWithDirt, Pony::kStainsTick, 2000,
       Dirt::Stains},
      {&make<Rain>, "bar-rain", &Pony::checkCollisionWithFoam, Pony::kFoamTick, 1000, Dirt::Foam},
      {&make<Sun>, "bar-sun", &Pony::checkCollisionWithRain, Pony::kDropsTick, 1000, Dirt::Drops}};
  return phases[n - 1];
}

Cleaning::Cleaning(AppContext& ctx) : ctx_(ctx) {}

std::shared_ptr<Cleaning> Cleaning::construct(AppContext& ctx) {
  auto game = std::make_shared<Cleaning>(ctx);
  game->build();
  return game;
}

void Cleaning::build() {
  name = "cleaning";
  std::map<std::string, std::string> sounds;
  for (const auto& [key, file] : kSoundFiles) sounds[key] = std::string(kSounds) + file;
  ctx_.sound_controls->prepare_effect(sounds);

  insert(Background::construct(ctx_));
  const engine::Display& d = ctx_.runtime.display();
  pony_ = Pony::construct(ctx_);
  pony_->x = d.screenOriginX + kCharacterX * d.actualContentWidth;
  pony_->y = d.screenOriginY + kCharacterY * d.actualContentHeight;
  insert(pony_);
  for (int n = 1; n <= kPhases; ++n) {
    // The four listeners stay for the whole game; the test on `phase_` lets only the end of the
    // current phase's dirt through.
    pony_->addEventListener(KindEnd::nameOf(phaseOf(n).dirt), [this, n](engine::Event&) {
      if (n == phase_) phaseEnd();
      return false;
    });
  }
  // `bar_` is still empty here. Progress comes only from dirt being taken off, which needs a tool,
  // so startPhase has to stay the last step of build.
  pony_->on<Progress>([this](Progress& e) { bar_->setPC(e.value); });

  bar_ = ProgressIndicator::construct(ctx_);
  bar_->xScale = bar_->yScale = kBarScale;
  bar_->x = d.screenOriginX + kBarX * d.actualContentWidth;
  bar_->y = d.screenOriginY + kBarTop;
  insert(bar_);

  startPhase(1);
}

void Cleaning::startPhase(int n) {
  phase_ = n;
  const Phase& p = phaseOf(n);
  ctx_.sound_controls->play_effect_single("appear");

  tool_ = p.make(ctx_);
  insert(tool_);
  const engine::Display& d = ctx_.runtime.display();
  const float bottom = d.screenOriginY + d.actualContentHeight;
  // Its resting place: the whole group as built stands on the bottom edge;
  // the shower's head stands 100 above its own height, its hose running down.
  const float height =
      n == 3 ? std::static_pointer_cast<Rain>(tool_)->getHeight() + kShowerLift : tool_->height();
  tool_->restAt(d.screenOriginX + kToolX * d.actualContentWidth, bottom - height);

  moved_ = tool_->on<ToolMoved>([this, test = p.hitTest](engine::Event&) {
    (pony_.get()->*test)(tool_->sensor.get());
    return false;
  });
  // While the tool is held, a timer takes dirt off as well, so the bar advances even where the
  // sensor misses. The timer never reports the end, though; that takes a hit test, and so another
  // ToolMoved.
  picked_ = tool_->on<ToolPicked>([this, tick = p.tick, ms = p.interval](engine::Event&) {
    pony_->startTimedAction(tick, ms);
    return false;
  });
  released_ = tool_->on<ToolReleased>([this](engine::Event&) {
    pony_->stopTimedAction();
    return false;
  });
  tool_->explodeIn();

  bar_->setIcon(p.icon);
  bar_->setPC(0);
}

// An id of 0 means no listener. Taking it by reference lets it be zeroed here, so forgetting the
// same id twice does nothing.
void Cleaning::forget(engine::ListenerId& id) {
  if (id && tool_) tool_->removeEventListener(id);
  id = 0;
}

void Cleaning::phaseEnd() {
  if (!tool_) return;
  if (phase_ == 3) engine::console(KindEnd::nameOf(Dirt::Foam));
  // The end comes from a hit test, so the tool is being held: the phase
  // ends when it is let go.
  forget(moved_);
  forget(picked_);
  forget(released_);
  // From here on a release no longer pauses the work but finishes the phase.
  released_ = tool_->on<ToolReleased>([this](engine::Event&) {
    letGo();
    return false;
  });
}

void Cleaning::letGo() {
  forget(released_);
  // Comes before the animation, so that the tool does not react to touches while it vanishes.
  tool_->stopEvents();
  ctx_.sound_controls->play_effect_single("vanish");
  tool_->explodeOut();
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // The tool stays in the group for the 700 ms of its vanishing and is removed only then. The weak
  // pointer is tested before any member is read, since `this` may be gone by that time.
  after(ctx_.runtime.tweens(), tool_, kVanishMs, [this, weak] {
    if (weak.expired() || cleaned_ || !tool_) return;
    tool_->removeSelf();
    tool_.reset();
    pony_->happy();
    if (phase_ < kPhases) {
      // `phase_` does not change during the wait, so reading it at the end of the wait gives the
      // same next phase.
      waitFor(kNextPhaseMs, [this] { startPhase(phase_ + 1); });
    } else {
      ctx_.sound_controls->play_effect("aplause");
      waitFor(kFinaleMs, [this] { finale(); });
    }
  });
}

void Cleaning::finale() {
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  auto self = std::static_pointer_cast<engine::Group>(shared_from_this());
  // The wait is kept with the others so that clean() can end it during the fireworks, before
  // GameEnd is sent.
  waits_.push_back(CartoonFX(ctx_).emitFireworkFinale(self, &CartoonFX::emitSmallCirclesFromPoint,
                                                      1, [this, weak] {
                                                        if (weak.expired() || cleaned_) return;
                                                        GameEnd end;
                                                        end.score = kScore;
                                                        dispatchEvent(end);
                                                      }));
}

void Cleaning::waitFor(double ms, std::function<void()> then) {
  // Drops the waits that have run out, so the list does not grow from phase to phase.
  std::erase_if(waits_, [](const std::shared_ptr<WaitGroup>& w) { return w->ended; });
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  waits_.push_back(ctx_.overlay.overlayAndWait(
      engine::Lifeline(weak), ms,
      [this, weak, then = std::move(then)] {
        if (!weak.expired() && !cleaned_) then();
      },
      true));
}

void Cleaning::clean() {
  // Set before the waits are ended, so that a callback which still runs finds the flag and does
  // nothing.
  cleaned_ = true;
  for (const auto& w : waits_) ctx_.overlay.clean(w);
  waits_.clear();
  if (tool_) {
    tool_->stopEvents();  // a tool still held falls silent
    tool_->stopLoop();
  }
  if (pony_) pony_->stopTimedAction();
  ctx_.modules.unload<CleaningData>();
}

}  // namespace app::cleaning
