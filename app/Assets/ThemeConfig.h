#pragma once
// The theme's configuration: everything that belongs to the illustrated theme
// rather than to the code (the puzzle list, the animated puzzles, the shadow
// slides, the jigsaw pictures, the balloons) and the edition's settings (the
// app's title per language, the maker's other apps, the store ids). Read once
// at start from "Assets/<theme>/ThemeConfig.json"; never changed afterwards.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Classes/Util/SceneParams.h"

namespace engine {
class Files;
}

namespace app {

// An animated solution picture: its scale and the offset added to its place.
struct PuzzleAnimation {
  float s = 1;
  float x = 0, y = 0;
};

// The number a decimal text of the configuration holds ("657", "12.5"); text
// that is not one gives 0, with a console line.
float decimal(const std::string& text);

// One item of a shadow slide.
struct SlideItem {
  std::string name;        // the image file within "Assets/<theme>/slides/<slide key>/"
  std::string x, y, w, h;  // decimal text
  int layer = 0;           // 0 the background, 1 a figure
};

// One of the maker's other apps.
struct AppBanner {
  std::string image;  // the banner picture
  std::string apk;    // its store package id
};

struct ThemeConfig {
  // themeConf
  std::vector<std::string> puzzles;                   // "01" .. "30", in chooser order
  std::map<std::string, PuzzleAnimation> animations;  // by puzzle id
  // by slide key ("slide1" ..), then by item name ("Background", "d1", ..)
  std::map<std::string, std::map<std::string, SlideItem>> shadow_slides;
  std::vector<JigsawEntry> jigsaw;  // a picture's number is its place here, from 1
  std::vector<std::string> baloons;
  float baloon_width = 0, baloon_height = 0;

  // Settings of the edition.
  std::map<std::string, std::string> titles;  // by language name
  std::vector<AppBanner> app_banners;
  std::string apkID, appID, app_more_apps_url, admob_id, flurry_id;

  // The animation entry of a puzzle: scale 1 and no offset when it has none.
  PuzzleAnimation animationOf(const std::string& puzzle) const;
  // The title in a language, or nothing when the theme has none for it.
  std::optional<std::string> titleFor(const std::string& language) const;
};

// The configuration file of a theme: "Assets/Pelmo/ThemeConfig.json".
std::string themeConfigPath(const std::string& theme);

// Reads a configuration from JSON text. A document that is not one gives a
// console line and an empty configuration; fields that are missing or of the
// wrong kind are left empty.
ThemeConfig parseThemeConfig(const std::string& text, const std::string& source);

// Reads the theme's configuration from the resource folder; a missing or
// corrupt file gives a console line and an empty configuration.
ThemeConfig loadThemeConfig(const engine::Files& files, const std::string& theme = "Pelmo");

// The edition's settings the parents' area needs, from the theme configuration.
struct ParentsSettings {
  std::string contact_mail;
  std::string apkID;
  std::string publisher_name;
  std::string social_page_id;
  std::string social_page_url;
};
// The store id of `conf`, and the rest from the theme's configuration file
// (empty when it cannot be read).
ParentsSettings parentsSettings(const ThemeConfig& conf, const engine::Files& files);

}  // namespace app
