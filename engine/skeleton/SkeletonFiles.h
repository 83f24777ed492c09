#pragma once
// Reading a skeleton from its two files: the atlas (with its page images
// beside it) and the JSON skeleton. The caller says how files and images are
// read, so the same loader serves the app's resource folder and tests.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/skeleton/SkeletonGroup.h"

namespace engine {

struct SkeletonSource {
  // The whole file at a path, or nothing.
  std::function<std::optional<std::string>(const std::string& path)> read;
  // The image at a path, or nullptr.
  std::function<std::shared_ptr<Texture>(const std::string& path)> image;
};

// Reads "<folder>/<atlasFile>", each page image from "<folder>/<page name>"
// and "<folder>/<skeletonFile>" at `scale`, and makes a skeleton group of
// them, posed in its setup pose. Any file missing or unreadable, or naming
// a region, bone or slot that is not there, gives one console line and
// nullptr.
SkeletonGroupPtr readSkeleton(const SkeletonSource& source, const std::string& folder,
                              const std::string& atlasFile, const std::string& skeletonFile,
                              float scale);

}  // namespace engine
