#include "themegen/shadows/manifest.h"

namespace themegen {

const std::vector<std::pair<std::string, std::vector<SlideItem>>>& shadow_slides() {
  static const std::vector<std::pair<std::string, std::vector<SlideItem>>> list = [] {
    // Figure places of the eight slides; slide 1's first figure is the one the
    // shadow screens were tuned on, the others follow the slides' art.
    const int figures[8][4][4] = {
        {{657, 358, 331, 306}, {96, 392, 300, 300}, {420, 120, 260, 240}, {}},
        {{120, 380, 320, 300}, {520, 140, 280, 260}, {700, 420, 300, 280}, {}},
        {{80, 420, 280, 280}, {380, 120, 300, 260}, {640, 380, 300, 300}, {420, 470, 220, 220}},
        {{140, 140, 300, 280}, {620, 160, 300, 280}, {380, 430, 320, 300}, {}},
        {{100, 400, 300, 300}, {460, 380, 300, 300}, {760, 160, 260, 260}, {}},
        {{160, 120, 280, 260}, {560, 420, 320, 300}, {120, 440, 300, 280}, {}},
        {{700, 120, 300, 280}, {260, 360, 320, 320}, {680, 440, 300, 280}, {}},
        {{80, 160, 300, 280}, {440, 420, 320, 300}, {720, 300, 300, 300}, {}},
    };
    std::vector<std::pair<std::string, std::vector<SlideItem>>> out;
    for (int s = 0; s < 8; ++s) {
      std::vector<SlideItem> items = {{"Background", "Background.jpg", 0, 0, 1104, 768, 0}};
      const int count = s == 2 ? 4 : 3;
      for (int f = 0; f < count; ++f) {
        const std::string key = "d" + std::to_string(f + 1);
        items.push_back({key, key + ".png", figures[s][f][0], figures[s][f][1], figures[s][f][2],
                         figures[s][f][3], 1});
      }
      out.emplace_back("slide" + std::to_string(s + 1), items);
    }
    return out;
  }();
  return list;
}

nlohmann::ordered_json shadow_slides_config() {
  nlohmann::ordered_json slides = nlohmann::ordered_json::object();
  for (const auto& [key, items] : shadow_slides()) {
    nlohmann::ordered_json slide = nlohmann::ordered_json::object();
    for (const auto& it : items) {
      slide[it.key] = {{"name", it.name},           {"x", std::to_string(it.x)},
                       {"y", std::to_string(it.y)}, {"w", std::to_string(it.w)},
                       {"h", std::to_string(it.h)}, {"layer", it.layer}};
    }
    slides[key] = slide;
  }
  return slides;
}

}  // namespace themegen
