/*
 * Builds the app's configuration as one JSON tree and writes it under the output root, along with
 * the privacy notice and the font files. The tree gathers lists kept by other modules, such as
 * languages, banners, puzzles and jigsaw settings, and adds fixed values of its own. Building is
 * separate from writing, so the tree can be had without touching the disk.
 */
#include "themegen/shell/theme_config.h"

#include "themegen/common/puzzle_list.h"
#include "themegen/jigsaw/manifest.h"
#include "themegen/shadows/manifest.h"
#include "themegen/shell/manifest.h"
#include "themegen/speech/manifest.h"

namespace themegen {

nlohmann::ordered_json theme_config() {
  using J = nlohmann::ordered_json;
  J conf;
  // Starting from an explicit object or array makes an empty list come out as {} or [] and not as
  // null.
  J titles = J::object();
  for (const auto& l : languages()) titles[l.name] = l.title;
  conf["titles"] = titles;
  J banners = J::array();
  // Each inner list of name and value pairs becomes a JSON object.
  for (const auto& b : app_banners()) banners.push_back({{"image", b.image}, {"apk", b.apk}});
  conf["app_banners"] = banners;
  // Settings of this edition: harmless placeholders that lead nowhere real.
  conf["apkID"] = "org.example.pelmo";
  conf["appID"] = "1000000001";
  conf["app_more_apps_url"] = "market://search?q=pub:Example Studio";
  conf["admob_id"] = "0123456789abcde";
  conf["flurry_id"] = "EXAMPLEKEY0000000000";
  conf["contact_mail"] = "hello@example.org";
  conf["publisher_name"] = "Example Studio";
  conf["social_page_id"] = "100000000000001";
  conf["social_page_url"] = "https://social.example.org/pelmo";
  conf["ios_store_id"] = "1000000001";

  J theme;
  J ids = J::array();
  for (const auto& p : puzzles()) ids.push_back(p.id);
  theme["puzzles"] = ids;
  J animations = J::object();
  // Keyed by id, so a repeated id would overwrite the earlier entry, while the puzzles array above
  // keeps the list's order and any repeats.
  for (const auto& a : puzzle_animations()) animations[a.id] = {{"s", a.s}, {"x", a.x}, {"y", a.y}};
  theme["animations"] = animations;
  theme["shadow_slides"] = shadow_slides_config();
  theme["jigsaw"] = jigsaw_config();
  J balloons = J::array();
  // Counts from 1, so the paths run from baloon1.png to baloon6.png.
  for (int i = 1; i <= 6; ++i)
    balloons.push_back("Assets/" + std::string(kTheme) + "/baloons/baloon" + std::to_string(i) +
                       ".png");
  theme["baloons"] = balloons;
  theme["baloon_width"] = 85;
  theme["baloon_height"] = 112.5;
  // Assignment copies the tree, so theme must be complete by now; later changes to it would not
  // reach conf.
  conf["themeConf"] = theme;
  return conf;
}

void write_theme_config(const fs::path& root) {
  // Indents by one space a level. The ordered type keeps keys in the order they were added, so
  // moving a line in theme_config changes the written file.
  write_file(root, kThemeConfigPath, theme_config().dump(1) + "\n");
}

void write_privacy_notice(const fs::path& root) {
  static const char* text =
      "Privacy\n"
      "\n"
      "Pelmo is a picture and puzzle app for small children.\n"
      "\n"
      "What the app keeps: your settings (music on or off, the language, the\n"
      "puzzle difficulty and the jigsaw options) are stored on this device only.\n"
      "Pictures of finished jigsaws are kept in the app's own cache folder.\n"
      "\n"
      "What the app sends: nothing about your child. The app asks no names,\n"
      "no e-mail addresses and no photos, and it has no chat or sign-up. It\n"
      "counts which screens are opened, without saying who opened them, and\n"
      "it may show a full-screen advertisement between two screens, at most\n"
      "once a minute.\n"
      "\n"
      "Links for grown-ups: the parents' area can open the store, your mail\n"
      "program or our social page. These open only after a grown-up has\n"
      "answered the parents' check, never from a child's tap alone.\n"
      "\n"
      "Questions? Write to hello@example.org.\n";
  // The notice is fixed text, so a change in what the app stores or sends has to be made in it by
  // hand.
  write_file(root, kPrivacyPath, text);
}

void write_fonts(const fs::path& root) {
  // Copies each font's contents unchanged from its source to its path under the root.
  for (const auto& f : fonts()) write_file(root, f.path, read_file(f.source));
}

}  // namespace themegen
