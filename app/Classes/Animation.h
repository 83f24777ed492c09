#pragma once
// The stand-alone skeleton loader: a skeleton ready to play one looping
// animation, its group placed, named after the skeleton file and hidden (not
// mirrored: its caller shows it, inserts it and drives the state).

#include <string>

#include "app/Classes/SkeletonPlayer.h"

namespace app {

class AppContext;

namespace Animation {

// Reads "<folder>/<atlasFile>" and "<folder>/<skeletonFile>" at `scale`,
// sets the skin when one is given, makes a state of 0.2 s mix that forwards
// completions to callbacks.onComplete and sets `animationName` looping on
// track 0. Nothing (after a console line) when the files do not read.
LoadedSkeleton loadSkeleton(AppContext& ctx, const std::string& atlasFile,
                            const std::string& skeletonFile, float x, float y, float scale,
                            const std::string& animationName, const std::string& skin,
                            const std::string& folder, const SkeletonCallbacks& callbacks = {});

}  // namespace Animation
}  // namespace app
