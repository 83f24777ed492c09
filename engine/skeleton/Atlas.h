#pragma once
// The texture atlas of a skeleton: a small text file naming one or more page
// images (found beside the atlas by their names) and the unrotated regions
// on each, in the plain page image's pixels. docs/skeleton.md has the form:
//
//   mascot.png
//   size: 512, 256
//   body
//     xy: 2, 2
//     size: 200, 180
//
// A page image chosen at a higher resolution ("-hd") is described by the
// same numbers: regions are used as fractions of the page's size.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Draw.h"

namespace engine {

struct AtlasRegion {
  std::string name;
  int page = 0;
  float x = 0, y = 0, width = 0, height = 0;
};

struct AtlasPage {
  std::string name;  // the image's file name, beside the atlas
  float width = 0, height = 0;
  std::shared_ptr<Texture> texture;  // set by loadPages
};

class Atlas {
 public:
  // Largest page side and region count the reader accepts.
  static constexpr float kMaxPageSide = 16384;
  static constexpr size_t kMaxRegions = 4096;

  // Reads the text form. Nothing, and the reason in *error, when it is not
  // one: no page, a page without its size or with a name that is not a plain
  // file name, a region without xy or size, outside its page, rotated, or
  // named twice, a number that does not read.
  static std::optional<Atlas> parse(std::string_view text, std::string* error);

  // Asks `image` once for each page's picture by the page's name; false (and
  // the page in *error) when one is missing.
  using ImageSource = std::function<std::shared_ptr<Texture>(const std::string& pageName)>;
  bool loadPages(const ImageSource& image, std::string* error);

  const std::vector<AtlasPage>& pages() const { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }
  // The region of a name, or -1.
  int find(std::string_view name) const;
  // The part of its page a region covers, 0..1 across the page.
  Bounds uv(const AtlasRegion& region) const;

 private:
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
};

}  // namespace engine
