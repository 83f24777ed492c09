#pragma once
// What the app's skeleton-animated pictures share: reading a skeleton from
// the resources, and the per-frame step that plays it on an animation clock
// of its own. Each frame advances the animation by what the clock moved
// since the frame before, and the clock moves 20 ms a frame whatever the
// frame's real length: the first frame after a reset advances by nothing,
// every later one by 0.02 s (at 60 frames a second, 1.2 times the authored
// speed). Stopping and playing again does not reset the clock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGroup.h"

namespace app {

class AppContext;

// A skeleton and the animation state that plays it.
struct LoadedSkeleton {
  engine::SkeletonGroupPtr skeleton;
  std::shared_ptr<engine::AnimationState> state;
  explicit operator bool() const { return skeleton && state; }
};

// What a loader forwards: each completion of an animation on a track.
struct SkeletonCallbacks {
  std::function<void(const engine::AnimationNotice&)> onComplete;
};

// Reads "<folder>/<atlasFile>" with its pages and "<folder>/<skeletonFile>"
// at `scale` from the resources: the group placed at (x, y), named after the
// skeleton file and posed in its setup pose, with an animation state of no
// mix. Nothing, after a console line, when a file is missing or bad.
LoadedSkeleton readSkeleton(AppContext& ctx, const std::string& atlasFile,
                            const std::string& skeletonFile, float x, float y, float scale,
                            const std::string& folder);

class SkeletonPlayer {
 public:
  static constexpr int64_t kFrameStepMs = 20;

  explicit SkeletonPlayer(engine::Runtime& runtime) : runtime_(runtime) {}
  ~SkeletonPlayer() { stop(); }
  SkeletonPlayer(const SkeletonPlayer&) = delete;
  SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

  // The skeleton list: one entry once loaded, none after clean.
  std::vector<LoadedSkeleton> list;
  const LoadedSkeleton* current() const { return list.empty() ? nullptr : &list.front(); }

  void resetClock() { clockMs_ = 0, previous_ = 0; }
  // Registers the per-frame step unless it runs already.
  void play();
  // Removes the step; the pose stays as last drawn.
  void stop();
  bool active() const { return frame_ != 0; }
  // Stops and drops the skeleton.
  void clean();
  // Poses the current skeleton from its state and redraws it.
  void applyNow();

 private:
  void step();

  engine::Runtime& runtime_;
  engine::ListenerId frame_ = 0;
  int64_t clockMs_ = 0;
  double previous_ = 0;
};

}  // namespace app
