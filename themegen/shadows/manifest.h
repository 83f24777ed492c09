// The shadow slides: each slide's scene, its background and figures with
// their places, the chooser's frame and the mask of its framed previews.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen {

struct SlideItem {
  std::string key, name;
  int x, y, w, h, layer;
  std::string picture = {};  // a figure: the puzzle picture it shows ("19" the duck, ...)
};

struct SlideSpec {
  std::string key;               // "slide1" .. "slide8"
  std::string scene;             // the painter of its background ("pond", "zoo", ...)
  std::vector<SlideItem> items;  // the background first, then the figures
};

inline constexpr int kSlideWidth = 1104, kSlideHeight = 768;

// Slides "slide1".."slide8".
const std::vector<SlideSpec>& shadow_slides();
// "Assets/Pelmo/slides/<slide key>/<file>".
std::string slide_path(const std::string& slide, const std::string& file);

// `shadow_slides` of the theme configuration: per slide its items, places as decimal text.
nlohmann::ordered_json shadow_slides_config();

// Every background and figure image.
std::vector<ImageSpec> shadow_images();

// The chooser's frame "Assets/Interface/slider-big-green.png" and the
// previews' mask are made with the jigsaw's images.
inline constexpr const char* kThumbClip = "Assets/jigsaw/Common/thumb-clip.png";

}  // namespace themegen
