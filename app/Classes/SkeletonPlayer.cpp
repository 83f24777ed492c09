/*
 * Loads a skeleton with its animation state and drives the first entry of `list` from a frame
 * listener. Each step moves the player's own clock, advances the state by the difference, applies
 * the state to the bones and then updates the world transforms. `frame_` holds the listener's id
 * and doubles as the running flag, zero meaning stopped.
 */
#include "app/Classes/SkeletonPlayer.h"

#include "app/AppContext.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace app {

LoadedSkeleton readSkeleton(AppContext& ctx, const std::string& atlasFile,
                            const std::string& skeletonFile, float x, float y, float scale,
                            const std::string& folder) {
  const engine::SkeletonSource source{
      [&ctx](const std::string& path) {
        return ctx.platform.files.read(engine::Files::Root::Resources, path);
      },
      [&ctx](const std::string& path) -> std::shared_ptr<engine::Texture> {
        // A missing page gives null here instead of a request for a texture that does not exist.
        if (!ctx.platform.resources.exists(path)) return nullptr;
        return ctx.platform.resources.texture(path);
      }};
  LoadedSkeleton out;
  out.skeleton = engine::readSkeleton(source, folder, atlasFile, skeletonFile, scale);
  if (!out.skeleton) return {};
  out.skeleton->x = x;
  out.skeleton->y = y;
  out.skeleton->name = skeletonFile;
  out.state = std::make_shared<engine::AnimationState>(out.skeleton->skeleton().dataPtr());
  return out;
}

void SkeletonPlayer::play() {
  // A second listener would run the step twice a frame and double the speed.
  if (frame_) return;
  frame_ = runtime_.addFrameListener([this](const engine::FrameEvent&) { step(); });
}

// The listener captures `this`, so the destructor relies on this call as well; clearing the id
// lets `play` register again.
void SkeletonPlayer::stop() {
  if (!frame_) return;
  runtime_.removeEventListener(frame_);
  frame_ = 0;
}

void SkeletonPlayer::clean() {
  stop();
  list.clear();
}

// Leaves the clock alone, so no animation time passes. Entries of `list` must have both parts set,
// as neither is checked.
void SkeletonPlayer::applyNow() {
  if (list.empty()) return;
  const LoadedSkeleton s = list.front();
  s.state->apply(s.skeleton->skeleton());
  s.skeleton->updateWorldTransform();
}

void SkeletonPlayer::step() {
  // From a reset clock the times run 0, 0.02, 0.04, giving steps of 0, 0.02, 0.02. The clock also
  // moves while the list is empty, so a skeleton added later does not jump ahead.
  const double t = static_cast<double>(clockMs_) / 1000.0;
  const double dt = t - previous_;
  previous_ = t;
  clockMs_ += kFrameStepMs;
  if (list.empty()) return;
  // Held here: a completion handler may stop the step or drop the skeleton.
  const LoadedSkeleton s = list.front();
  s.state->update(static_cast<float>(dt));
  s.state->apply(s.skeleton->skeleton());
  s.skeleton->updateWorldTransform();
}

}  // namespace app
