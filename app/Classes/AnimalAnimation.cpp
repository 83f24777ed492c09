/*
 * Runs the mascot's show as a chain of callbacks in which each stage starts the next. The rise
 * tween's completion calls arrived, which listens for AnimationEnded and starts the play; that
 * event starts the sinking tween, whose completion dispatches AnimationSeqFinished. The members
 * tween_ and ended_ hold the stage in progress, so that a restart or clean can stop the chain
 * where it stands.
 */
#include "app/Classes/AnimalAnimation.h"

#include "app/AppContext.h"
#include "engine/core/Trace.h"

namespace app {

const std::map<std::string, std::vector<AnimalAnimation::Row>>& AnimalAnimation::kinds() {
  static const std::map<std::string, std::vector<Row>> table = {
      {"puzzle",
       {{"clapping", 1},
        {"dancing", 1},
        {"hooray", 1},
        {"jumping 1", 2},
        {"jumping 2", 2},
        {"singing", 1},
        {"smilling", 2},
        {"thank you", 1},
        {"yes1", 2},
        {"yes 2", 2}}},
      {"waiting", {{"hello", 1}, {"hmm", 1}}},
  };
  return table;
}

std::shared_ptr<AnimalAnimation> AnimalAnimation::construct(AppContext& ctx, engine::Group& parent,
                                                            const std::string& kind,
                                                            engine::Scope* scope) {
  auto it = kinds().find(kind);
  if (it == kinds().end()) {
    engine::console("AnimalAnimation: no kind \"" + kind + "\"");
    it = kinds().find("puzzle");
  }
  const std::vector<Row>& rows = it->second;
  // The draw runs from 1 to the number of rows, so one is taken off: with the ten "puzzle" rows a
  // draw of 10 picks index 9.
  const Row row = rows[static_cast<size_t>(
      ctx.runtime.random().integer(1, static_cast<int64_t>(rows.size())) - 1)];
  auto m = std::make_shared<AnimalAnimation>(ctx, row);
  // Calls shared_from_this, so it has to follow make_shared and cannot move into the constructor.
  m->cleanOnRemoval();
  parent.insert(m);
  m->prepareAnimation();
  m->x = kX;
  m->y = m->bottom() + kBelow;
  if (scope) {
    // Held weakly, so that the scope does not keep a mascot alive after its parent has dropped it.
    std::weak_ptr<AnimalAnimation> weak = m;
    scope->onEnd([weak] {
      if (auto self = weak.lock()) self->clean();
    });
  }
  return m;
}

// The base is initialised before row_, so the name is copied out before row is moved from.
AnimalAnimation::AnimalAnimation(AppContext& ctx, Row row)
    : AnimalCharacter(ctx, row.aname), row_(std::move(row)) {}

float AnimalAnimation::bottom() const {
  return ctx_.runtime.display().actualContentHeight;
}

void AnimalAnimation::animateAnimal() {
  // With a count of 2, AnimalCharacter::completed first finds its counter at 1 and restarts the
  // animation, then finds it at 2 and reports the end.
  setAnimation(row_.aname, row_.acount);
  playAnimation();
}

void AnimalAnimation::startPuzzleAnimation() {
  ctx_.runtime.tweens().cancel(tween_);
  std::weak_ptr<AnimalAnimation> weak =
      std::static_pointer_cast<AnimalAnimation>(shared_from_this());
  engine::TweenParams rise;
  rise.props = {{engine::Prop::Y, bottom()}};
  rise.time = kRiseMs;
  rise.transition = engine::easing::outBack;
  rise.onComplete = [weak](engine::DisplayObject*) {
    if (auto self = weak.lock()) self->arrived();
  };
  tween_ = ctx_.runtime.tweens().to(shared_from_this(), std::move(rise));
}

void AnimalAnimation::arrived() {
  tween_ = 0;
  // A listener left from a show restarted midway would start a second sinking tween on the same
  // event.
  if (ended_) removeEventListener(ended_);
  std::weak_ptr<AnimalAnimation> weak =
      std::static_pointer_cast<AnimalAnimation>(shared_from_this());
  ended_ = on<AnimationEnded>([weak](engine::Event&) {
    auto self = weak.lock();
    if (!self) return false;
    self->removeEventListener(self->ended_);
    self->ended_ = 0;
    // The last pose held for a moment, then down out of sight.
    engine::TweenParams sink;
    sink.props = {{engine::Prop::Y, self->bottom() + kBelow}};
    sink.time = kSinkMs;
    sink.delay = kHoldMs;
    sink.transition = engine::easing::inBack;
    sink.onComplete = [weak](engine::DisplayObject*) {
      auto mascot = weak.lock();
      if (!mascot) return;
      mascot->tween_ = 0;
      AnimationSeqFinished e;
      mascot->dispatchEvent(e);
    };
    self->tween_ = self->ctx_.runtime.tweens().to(self, std::move(sink));
    return false;
  });
  // Heard before it starts: a mascot that cannot perform ends at once.
  animateAnimal();
}

void AnimalAnimation::clean() {
  ctx_.runtime.tweens().cancel(tween_);
  tween_ = 0;
  if (ended_) removeEventListener(ended_);
  ended_ = 0;
  AnimalCharacter::clean();
}

}  // namespace app
