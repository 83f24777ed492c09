// Skeleton files from arbitrary bytes: no crash, and a skeleton that reads
// can be posed and played through every animation it holds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Trace.h"
#include "engine/skeleton/AnimationState.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto skeleton = engine::SkeletonData::parse(text, 0.75f, nullptr, &error);
  if (!skeleton) return 0;
  engine::Skeleton pose(skeleton);
  // back() needs a non-empty list, so this relies on a parsed skeleton having at least one skin.
  pose.setSkin(skeleton->skins.back().name);
  engine::AnimationState state(skeleton);
  state.setDefaultMix(0.2f);
  // Restarts the finished animation on its own track from inside the callback, so the state is
  // changed while it is still reporting.
  state.onComplete = [&](const engine::AnimationNotice& n) {
    state.setAnimation(n.track, n.animation, false);
  };
  for (const auto& a : skeleton->animations) {
    state.setAnimation(0, a.name, true);
    state.setAnimation(1, a.name, false);
    // With a mix of 0.2, the 0.02 step stops partway through the fade from the previous animation
    // and the 0.5 step goes past its end; 0 checks a frame without progress.
    for (float dt : {0.0f, 0.02f, 0.5f, 3.0f}) {
      state.update(dt);
      state.apply(pose);
      pose.updateWorldTransform();
    }
  }
  (void)pose.bounds();
  return 0;
}
