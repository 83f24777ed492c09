// The shadow slides: each slide's background and figures with their places.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace themegen {

struct SlideItem {
  std::string key, name;
  int x, y, w, h, layer;
};
// Slides "slide1".."slide8" with their items (Background first).
const std::vector<std::pair<std::string, std::vector<SlideItem>>>& shadow_slides();

// `shadow_slides` of the theme configuration: per slide its items, places as decimal text.
nlohmann::ordered_json shadow_slides_config();

}  // namespace themegen
