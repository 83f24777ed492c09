// The shadow slides: each slide's scene and figures, their places in the
// theme configuration, the chooser's frame and the previews' mask.
#include "themegen/common/activity.h"
#include "themegen/shadows/manifest.h"
#include "themegen/shadows/slides.h"

namespace themegen {

namespace {

// Builds the activity record whose function pointers hand the common code its tasks, image list,
// checks and contact sheets. Drawing tasks come straight from shadow_slides(), one per slide, and
// receive their output root only when they run. The configuration check instead compares the
// theme's JSON with literals written out here, so a deliberate change to the slide table has to be
// repeated in this check.
void check_config(Checker& c) {
  c.theme_config([&](const nlohmann::json& conf) {
    const auto& slides = conf.at("themeConf").at("shadow_slides");
    if (slides.size() != 8) c.fail("ThemeConfig: not 8 shadow slides");
    for (int s = 1; s <= 8; ++s) {
      const std::string key = "slide" + std::to_string(s);
      // This test must come before slides[key]: the JSON is const, and operator[] on a const
      // object may not be given a missing key.
      if (!slides.contains(key)) {
        c.fail("ThemeConfig: no " + key);
        continue;
      }
      const auto& sl = slides[key];
      const size_t figures = s == 3 ? 4 : 3;
      if (sl.size() != figures + 1)
        c.fail("ThemeConfig: " + key + " has " + std::to_string(sl.size() - 1) + " figures");
      const auto& bg = sl.at("Background");
      // Positions and sizes are compared as strings and layer as a number, matching what
      // shadow_slides_config() writes.
      if (bg.at("name") != "Background.jpg" || bg.at("x") != "0" || bg.at("y") != "0" ||
          bg.at("w") != "1104" || bg.at("h") != "768" || bg.at("layer") != 0) {
        c.fail("ThemeConfig: " + key + " Background is wrong");
      }
      for (size_t f = 1; f <= figures; ++f) {
        const std::string fk = "d" + std::to_string(f);
        if (!sl.contains(fk) || sl[fk].at("name") != fk + ".png" || sl[fk].at("layer") != 1)
          c.fail("ThemeConfig: " + key + " figure " + fk + " is wrong");
      }
    }
    const auto& d1 = slides.at("slide1").at("d1");
    if (d1.at("x") != "657" || d1.at("y") != "358" || d1.at("w") != "331" || d1.at("h") != "306")
      c.fail("ThemeConfig: slide1 d1 is not at 657, 358, 331 x 306");
  });
}

void check_shadows(Checker& c) {
  check_config(c);
  check_slides(c);
}

void add_tasks(Plan& plan) {
  for (const SlideSpec& s : shadow_slides()) {
    // Capturing s by reference works because it refers to an element of the static list in
    // shadow_slides(), which outlives this loop.
    plan.add("slide " + s.key + " (" + s.scene + ")",
             [&s](const Output& out) { write_slide(out.root, s); });
  }
}

}  // namespace

Activity shadows_activity() {
  return {.name = "shadows",
          .tasks = add_tasks,
          .images = shadow_images,
          .checks = check_shadows,
          .contact_sheets = draw_slide_contact_sheets};
}

}  // namespace themegen
