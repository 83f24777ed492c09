#include "app/Classes/AnimalCharacter.h"

#include "app/AppContext.h"
#include "app/common/comp_sound-control.h"

namespace app {

std::shared_ptr<AnimalCharacter> AnimalCharacter::construct(AppContext& ctx,
                                                            std::string animationName) {
  auto m = std::make_shared<AnimalCharacter>(ctx, std::move(animationName));
  m->cleanOnRemoval();
  return m;
}

AnimalCharacter::AnimalCharacter(AppContext& ctx, std::string animationName)
    : ctx_(ctx), name_(std::move(animationName)), player_(ctx.runtime) {
  animationScale = 0.75f;
}

AnimalCharacter::~AnimalCharacter() = default;

// A group that leaves the display list leaves nothing running: its step and
// its skeleton go (its tweens and listeners end with the group itself). This
// touches only the runtime, which outlives whatever is on its stage.
void AnimalCharacter::cleanOnRemoval() {
  std::weak_ptr<DisplayObject> weak = shared_from_this();
  addRemovalHook([weak] {
    if (auto self = std::static_pointer_cast<AnimalCharacter>(weak.lock())) self->player_.clean();
  });
}

LoadedSkeleton AnimalCharacter::loadSkeleton(const std::string& atlasFile,
                                             const std::string& skeletonFile, float x, float y,
                                             float scale, const std::string& animationName,
                                             const std::string& skin, const std::string& folder,
                                             const SkeletonCallbacks& callbacks) {
  (void)skin;  // the default skin is drawn
  LoadedSkeleton s = readSkeleton(ctx_, atlasFile, skeletonFile, x, y, scale, folder);
  if (!s) return s;
  s.state->setDefaultMix(0);
  s.state->onComplete = callbacks.onComplete;
  s.state->onEvent = [this](const engine::AnimationNotice& n) { keyEvent(n); };
  s.state->setAnimation(kTrack, animationName, false);
  return s;
}

void AnimalCharacter::prepareAnimation() {
  player_.clean();
  LoadedSkeleton s = loadSkeleton(kAtlas, kSkeleton, 0, 0, animationScale, name_, "", kFolder,
                                  {[this](const engine::AnimationNotice&) { completed(); }});
  player_.resetClock();
  if (!s) return;
  s.skeleton->isVisible = true;
  s.skeleton->yScale = -1;  // the skeleton's up is up on the screen
  insert(s.skeleton);
  player_.list.push_back(s);
  player_.applyNow();
}

void AnimalCharacter::setAnimation(const std::string& name, int count) {
  target_ = count;
  const LoadedSkeleton* s = player_.current();
  if (!s) return;
  s->state->clearTrack(kTrack);
  s->state->setAnimation(kTrack, name, false);
}

void AnimalCharacter::playAnimation() {
  // A mascot whose skeleton could not be read, or that lacks the animation
  // (the console said so), has nothing to perform: its performance is over
  // at once, so that whoever waits for its end goes on.
  const LoadedSkeleton* s = player_.current();
  if (!s || !s->state->current(kTrack)) {
    AnimationEnded e;
    dispatchEvent(e);
    return;
  }
  player_.play();
}

void AnimalCharacter::stopAnimation() {
  player_.stop();
}

void AnimalCharacter::clean() {
  stopAnimation();
  player_.list.clear();
  ctx_.platform.audio.stop(voice_);
  voice_ = {};
}

engine::SkeletonGroup* AnimalCharacter::skeletonGroup() const {
  const LoadedSkeleton* s = player_.current();
  return s ? s->skeleton.get() : nullptr;
}

const engine::AnimationState* AnimalCharacter::animationState() const {
  const LoadedSkeleton* s = player_.current();
  return s ? s->state.get() : nullptr;
}

// The end of a play: again from the first frame until the count is reached,
// then the performance is over.
void AnimalCharacter::completed() {
  if (counter_ >= target_) {
    stopAnimation();
    counter_ = 0;
    AnimationEnded e;
    dispatchEvent(e);
  } else if (const LoadedSkeleton* s = player_.current()) {
    s->state->setAnimation(kTrack, name_, false);
  }
  ++counter_;
}

void AnimalCharacter::keyEvent(const engine::AnimationNotice& n) {
  if (n.event.rfind("snd_", 0) != 0 || !isAnimationActive()) return;
  ctx_.sound_controls->prepare_effect(
      {{kVoiceKey, std::string(kFolder) + "/audio/" + n.animation + ".mp3"}});
  voice_ = ctx_.sound_controls->play_effect(kVoiceKey);
}

}  // namespace app
