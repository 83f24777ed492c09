/*
 * Prepares a skeleton in one call, leaving display and stepping to the caller.
 */
#include "app/Classes/Animation.h"

#include "engine/core/Trace.h"

namespace app::Animation {

LoadedSkeleton loadSkeleton(AppContext& ctx, const std::string& atlasFile,
                            const std::string& skeletonFile, float x, float y, float scale,
                            const std::string& animationName, const std::string& skin,
                            const std::string& folder, const SkeletonCallbacks& callbacks) {
  LoadedSkeleton s = readSkeleton(ctx, atlasFile, skeletonFile, x, y, scale, folder);
  // A failed read returns the empty result before anything is dereferenced.
  if (!s) return s;
  // An empty name skips the skin step; an unknown one is logged and loading goes on.
  if (!skin.empty() && !s.skeleton->skeleton().setSkin(skin))
    engine::console("skeleton: no skin \"" + skin + "\" in " + folder + "/" + skeletonFile);
  s.state->setDefaultMix(0.2f);
  s.skeleton->isVisible = false;
  s.state->onComplete = callbacks.onComplete;
  s.state->setAnimation(0, animationName, true);
  return s;
}

}  // namespace app::Animation
