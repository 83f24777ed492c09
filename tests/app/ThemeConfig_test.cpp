/*
 * Checks how a theme's configuration is read from JSON, first from the resource directory against
 * exact values, then from files that are missing, damaged or of the wrong shape. loadThemeConfig
 * reads through engine::Files, while parseThemeConfig is given the text directly for the case of
 * single fields of the wrong kind. A file that cannot be used gives an empty configuration and at
 * least one console line, which the Console helper collects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/Assets/ThemeConfig.h"
#include "engine/core/Trace.h"
#include "engine/storage/Files.h"
#include "test_resources.h"

using namespace app;

namespace {

std::filesystem::path resources() {
  return apptest::resourceDir();
}

// Collects console output for as long as it lives. The sink holds a pointer to this object, so the
// object must stay where it was built.
struct Console {
  std::vector<std::string> lines;
  Console() {
    engine::setConsoleSink([this](const std::string& l) { lines.push_back(l); });
  }
  // Takes the sink away again; otherwise later output would be appended to a destroyed vector.
  ~Console() { engine::setConsoleSink(nullptr); }
};

}  // namespace

TEST(ThemeConfig, ReadsTheGeneratedTheme) {
  engine::Files files(resources(), {});
  const ThemeConfig conf = loadThemeConfig(files);
  ASSERT_EQ(conf.puzzles.size(), 30u);
  EXPECT_EQ(conf.puzzles.front(), "01");
  EXPECT_EQ(conf.puzzles.back(), "30");
  EXPECT_EQ(conf.shadow_slides.size(), 8u);
  for (const auto& [key, items] : conf.shadow_slides) {
    EXPECT_EQ(items.size(), key == "slide3" ? 5u : 4u) << key;  // the background and the figures
    ASSERT_TRUE(items.count("Background")) << key;
    const SlideItem& bg = items.at("Background");
    EXPECT_EQ(bg.name, "Background.jpg");
    // Sizes and positions are kept as text, while the layer is a number.
    EXPECT_EQ(bg.w, "1104");
    EXPECT_EQ(bg.h, "768");
    EXPECT_EQ(bg.layer, 0);
  }
  const SlideItem& d1 = conf.shadow_slides.at("slide1").at("d1");
  EXPECT_EQ(d1.name, "d1.png");
  EXPECT_EQ(d1.x + "," + d1.y + "," + d1.w + "," + d1.h, "657,358,331,306");
  EXPECT_EQ(d1.layer, 1);

  ASSERT_EQ(conf.jigsaw.size(), 8u);
  // The list counts from 0, so picture number 3 is at index 2, and its name does not follow from
  // its number.
  EXPECT_EQ(conf.jigsaw[2].name, "j6") << "picture number 3";
  EXPECT_EQ(conf.jigsaw[0].x + "," + conf.jigsaw[0].y, "111,116");
  EXPECT_FALSE(conf.jigsaw[0].topx.has_value());

  const PuzzleAnimation a25 = conf.animationOf("25");
  EXPECT_FLOAT_EQ(a25.s, 0.99f);
  EXPECT_FLOAT_EQ(a25.x, -25);
  EXPECT_FLOAT_EQ(a25.y, -20);
  // The lookup returns a plain value and not an optional: for "02" that is 1, 0 and 0, so the
  // caller has no missing entry to handle.
  const PuzzleAnimation none = conf.animationOf("02");
  EXPECT_FLOAT_EQ(none.s, 1);
  EXPECT_FLOAT_EQ(none.x, 0);
  EXPECT_FLOAT_EQ(none.y, 0);

  ASSERT_EQ(conf.baloons.size(), 6u);
  EXPECT_EQ(conf.baloons[0], "Assets/Pelmo/baloons/baloon1.png");
  EXPECT_FLOAT_EQ(conf.baloon_width, 85);
  EXPECT_FLOAT_EQ(conf.baloon_height, 112.5f);

  EXPECT_EQ(conf.titles.size(), 31u);
  EXPECT_TRUE(conf.titleFor("English(UK)").has_value());
  EXPECT_FALSE(conf.titleFor("Klingon").has_value());
  EXPECT_EQ(conf.app_banners.size(), 8u);
  EXPECT_FALSE(conf.apkID.empty());
  EXPECT_EQ(conf.admob_id.size(), 15u);
  EXPECT_EQ(conf.flurry_id.size(), 20u);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the address begins with this prefix.
  EXPECT_EQ(conf.app_more_apps_url.rfind("market://search?q=pub:", 0), 0u);
}

TEST(ThemeConfig, BadFilesGiveAConsoleLineAndAnEmptyTheme) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("pelmo-theme-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Assets/Pelmo");
  engine::Files files(dir, {});
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"corrupt", "{\"themeConf\": [1, 2"},
                        Case{"not a table", "[1, 2, 3]"}, Case{"empty", ""}}) {
    // Clears the previous case's file. Removing a file that is not there is no error, so the first
    // case passes here as well.
    std::filesystem::remove(dir / "Assets/Pelmo/ThemeConfig.json");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the load below.
    if (c.text) std::ofstream(dir / "Assets/Pelmo/ThemeConfig.json") << c.text;
    Console console;
    const ThemeConfig conf = loadThemeConfig(files);
    EXPECT_TRUE(conf.puzzles.empty()) << c.what;
    EXPECT_TRUE(conf.jigsaw.empty()) << c.what;
    EXPECT_FALSE(console.lines.empty()) << c.what;
  }
  // Fields of the wrong kind are left empty; the rest is read.
  const ThemeConfig odd = parseThemeConfig(
      R"({"apkID": 5, "themeConf": {"puzzles": ["01", 2, "03"], "jigsaw": "no", "animations": {"05": 7},
          "shadow_slides": {"slide1": {"d1": {"name": "d1.png", "x": 1, "layer": "1"}}}}})",
      "test");
  // The number 5 is not turned into text here, and the 2 among the puzzles is dropped without
  // losing "03" after it.
  EXPECT_EQ(odd.apkID, "");
  EXPECT_EQ(odd.puzzles, (std::vector<std::string>{"01", "03"}));
  EXPECT_TRUE(odd.jigsaw.empty());
  EXPECT_TRUE(odd.animations.empty());
  // Slide fields are converted where the others are not: the number 1 becomes "1" for x, and the
  // text "1" becomes 1 for the layer.
  EXPECT_EQ(odd.shadow_slides.at("slide1").at("d1").x, "1");
  EXPECT_EQ(odd.shadow_slides.at("slide1").at("d1").layer, 1);
  std::filesystem::remove_all(dir);
}
