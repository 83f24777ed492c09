#include "themegen/shadows/manifest.h"

namespace themegen {

const std::vector<SlideSpec>& shadow_slides() {
  static const std::vector<SlideSpec> list = [] {
    struct Figure {
      const char* picture;
      int x, y, w, h;
    };
    struct Row {
      const char* scene;
      std::vector<Figure> figures;
    };
    // Each slide is a scene a child knows; its figures are puzzle pictures
    // whose clips the shadow screen plays (slide 1's duck and car, slide 3's
    // pig, slide 5's cow, slide 6's horse, slide 7's bus, slide 8's dog). The
    // boxes keep each picture's shape and stay inside what every screen shape
    // shows of a slide (x 42 to 1040, y 178 to 700). Slide 1's first figure is
    // the one the shadow screens were tuned on.
    const Row rows[] = {
        {"pond",
         {{"21", 657, 358, 331, 306}, {"19", 140, 430, 240, 220}, {"15", 420, 200, 290, 191}}},
        {"zoo",
         {{"01", 90, 440, 280, 205}, {"03", 400, 360, 310, 247}, {"05", 780, 300, 220, 344}}},
        {"farm",
         {{"24", 650, 330, 320, 249},
          {"06", 205, 200, 130, 142},
          {"09", 420, 540, 230, 140},
          {"13", 110, 470, 250, 188}}},
        {"seaside",
         {{"04", 180, 380, 220, 152}, {"26", 640, 190, 220, 239}, {"10", 560, 520, 250, 172}}},
        {"countryside",
         {{"07", 600, 240, 340, 229}, {"23", 130, 230, 140, 165}, {"28", 330, 450, 300, 222}}},
        {"meadow",
         {{"25", 130, 450, 170, 212}, {"12", 580, 370, 320, 285}, {"08", 380, 210, 190, 150}}},
        {"street",
         {{"29", 70, 450, 330, 219}, {"17", 660, 440, 360, 226}, {"20", 480, 300, 110, 156}}},
        {"park",
         {{"02", 170, 300, 150, 182}, {"27", 600, 410, 290, 258}, {"22", 420, 470, 150, 192}}},
    };
    std::vector<SlideSpec> out;
    int n = 0;
    for (const Row& r : rows) {
      SlideSpec s;
      s.key = "slide" + std::to_string(++n);
      s.scene = r.scene;
      s.items.push_back({"Background", "Background.jpg", 0, 0, kSlideWidth, kSlideHeight, 0});
      int f = 0;
      for (const Figure& fig : r.figures) {
        const std::string key = "d" + std::to_string(++f);
        s.items.push_back({key, key + ".png", fig.x, fig.y, fig.w, fig.h, 1, fig.picture});
      }
      out.push_back(std::move(s));
    }
    return out;
  }();
  return list;
}

std::string slide_path(const std::string& slide, const std::string& file) {
  return std::string("Assets/") + kTheme + "/slides/" + slide + "/" + file;
}

nlohmann::ordered_json shadow_slides_config() {
  nlohmann::ordered_json slides = nlohmann::ordered_json::object();
  for (const SlideSpec& s : shadow_slides()) {
    nlohmann::ordered_json slide = nlohmann::ordered_json::object();
    for (const auto& it : s.items) {
      slide[it.key] = {{"name", it.name},           {"x", std::to_string(it.x)},
                       {"y", std::to_string(it.y)}, {"w", std::to_string(it.w)},
                       {"h", std::to_string(it.h)}, {"layer", it.layer}};
    }
    slides[s.key] = slide;
  }
  return slides;
}

std::vector<ImageSpec> shadow_images() {
  std::vector<ImageSpec> v;
  int n = 0;
  for (const SlideSpec& s : shadow_slides()) {
    ++n;
    for (const SlideItem& it : s.items) {
      // A slide is drawn at about one pixel a unit, and the chooser holds all
      // eight at once: the plain files alone serve every screen.
      v.push_back({slide_path(s.key, it.name), it.w, it.h, it.layer == 1 ? "figure" : "background",
                   n, false});
    }
  }
  return v;
}

}  // namespace themegen
