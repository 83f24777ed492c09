/*
 * Loads an atlas, its page images and a skeleton, in that order, and joins them in a
 * SkeletonGroup. The atlas comes first because the skeleton's attachments are checked against its
 * regions. The first failure ends the load with the path concerned on the console.
 */
#include "engine/skeleton/SkeletonFiles.h"

#include "engine/core/Trace.h"

namespace engine {

SkeletonGroupPtr readSkeleton(const SkeletonSource& source, const std::string& folder,
                              const std::string& atlasFile, const std::string& skeletonFile,
                              float scale) {
  const std::string atlasPath = folder + "/" + atlasFile;
  const std::string skeletonPath = folder + "/" + skeletonFile;
  auto fail = [](const std::string& path, const std::string& why) {
    console("skeleton: " + path + ": " + why);
    return nullptr;
  };
  // An unset function counts as a file that cannot be read; calling it would throw.
  const std::optional<std::string> atlasText = source.read ? source.read(atlasPath) : std::nullopt;
  if (!atlasText) return fail(atlasPath, "cannot be read");
  std::string error;
  std::optional<Atlas> atlas = Atlas::parse(*atlasText, &error);
  if (!atlas) return fail(atlasPath, error);
  const bool pages = atlas->loadPages(
      [&](const std::string& page) {
        return source.image ? source.image(folder + "/" + page) : nullptr;
      },
      &error);
  if (!pages) return fail(atlasPath, error);
  const std::optional<std::string> json = source.read ? source.read(skeletonPath) : std::nullopt;
  if (!json) return fail(skeletonPath, "cannot be read");
  auto data = SkeletonData::parse(*json, scale, &*atlas, &error);
  if (!data) return fail(skeletonPath, error);
  // The atlas can move now: parsing only borrowed it, and the data refers to regions by index, not
  // by address.
  return std::make_shared<SkeletonGroup>(std::move(data),
                                         std::make_shared<const Atlas>(std::move(*atlas)));
}

}  // namespace engine
