// The shell: the interface sheets, the screens' single images, the theme
// configuration, the privacy notice and the fonts.
#include <algorithm>
#include <cctype>

#include "themegen/common/activity.h"
#include "themegen/shell/interface.h"
#include "themegen/shell/theme_config.h"

namespace themegen {

namespace {

// The configuration's own settings: titles, banners, the app's ids and the balloons.
void check_config(Checker& c) {
  // The checks run inside the callback that receives the parsed configuration. A key read with
  // at() must exist, because nlohmann's at() throws on a missing one, while keys tested with
  // contains() or read with value() end up as reported failures.
  c.theme_config([&](const nlohmann::json& conf) {
    static const char* locale_names[] = {
        "English",    "Afrikaans", "Arabic",     "Chinese",    "Danish",      "Dutch",
        "Filipino",   "Finnish",   "French",     "German",     "Greek",       "Hindi",
        "Indonesian", "Italian",   "Japanese",   "Korean",     "Macedonian",  "Malay",
        "Norwegian",  "Polish",    "Portuguese", "Russian",    "Serbian",     "Spanish",
        "Thai",       "Turkish",   "Ukrainian",  "Vietnamese", "English(UK)", "Bengali",
        "Swedish"};
    const auto& titles = conf.at("titles");
    // The count and the name loop work together: the list holds 31 different names, so 31 titles
    // with each name present leaves no room for an unknown locale.
    if (titles.size() != 31)
      c.fail("ThemeConfig: " + std::to_string(titles.size()) + " titles, expected 31");
    for (const char* n : locale_names) {
      // contains() has to come first, since operator[] on a const json object may not be used with
      // a missing key.
      if (!titles.contains(n) || titles[n].get<std::string>().empty())
        c.fail(std::string("ThemeConfig: no title for ") + n);
    }
    const auto& banners = conf.at("app_banners");
    if (banners.size() != 8)
      c.fail("ThemeConfig: app_banners holds " + std::to_string(banners.size()) +
             " entries, expected 8");
    for (const auto& b : banners) {
      // rfind with position 0 is a starts-with test. It also guards the substr on the next line: a
      // path that passes it is longer than four characters, so size() - 4 cannot wrap below zero.
      const std::string img = b.at("image");
      if (img.rfind("common/Images/scene-info/appdata/", 0) != 0 ||
          img.substr(img.size() - 4) != ".jpg") {
        c.fail("ThemeConfig: banner image " + img +
               " is not a .jpg under common/Images/scene-info/appdata/");
      }
      c.exists(img);
      if (b.at("apk").get<std::string>().empty())
        c.fail("ThemeConfig: banner without a package id");
    }
    // Only the presence of these keys is tested here. The form of three of them is tested further
    // down.
    for (const char* k : {"apkID", "appID", "app_more_apps_url", "admob_id", "flurry_id"}) {
      if (!conf.contains(k)) c.fail(std::string("ThemeConfig: no ") + k);
    }
    // A missing id reads as an empty string and so fails the length test too, giving a second
    // message beside the missing-key one.
    const std::string admob = conf.value("admob_id", ""), flurry = conf.value("flurry_id", "");
    // The cast to unsigned char matters because isdigit is undefined for negative char values,
    // which non-ASCII text can produce.
    if (admob.size() != 15 || !std::all_of(admob.begin(), admob.end(), [](char ch) {
          return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'a' && ch <= 'f');
        })) {
      c.fail("ThemeConfig: admob_id is not 15 lower-case hexadecimal characters");
    }
    if (flurry.size() != 20 || !std::all_of(flurry.begin(), flurry.end(), [](char ch) {
          return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'A' && ch <= 'Z');
        })) {
      c.fail("ThemeConfig: flurry_id is not 20 upper-case letters and digits");
    }
    if (conf.value("app_more_apps_url", "").rfind("market://search?q=pub:", 0) != 0)
      c.fail("ThemeConfig: app_more_apps_url is not a store search link");
    const auto& t = conf.at("themeConf");
    const auto& balloons = t.at("baloons");
    if (balloons.size() != 6) c.fail("ThemeConfig: not 6 balloons");
    for (const auto& b : balloons) c.exists(b.get<std::string>());
    // Comparing doubles exactly works here because 85 and 112.5 both have exact binary forms. The
    // balloon pictures themselves are 85 x 113, the height taken up to a whole pixel.
    if (t.at("baloon_width").get<double>() != 85 || t.at("baloon_height").get<double>() != 112.5)
      c.fail("ThemeConfig: balloon size is not 85 x 112.5");
  });
}

// Beyond the configuration, this looks only for the fonts and the privacy notice, and only for
// their presence, not their contents.
void check_shell(Checker& c) {
  check_config(c);
  for (const auto& f : fonts()) c.exists(f.path);
  c.exists(kPrivacyPath);
}

// Each sheet and each image becomes a task of its own, and the small text and font outputs share
// one.
void add_tasks(Plan& plan) {
  for (const SheetSpec* s : {&ui_sheet(), &dialogs_sheet()}) {
    // The pointer is captured by value, as the loop variable ends with its iteration. It stays
    // valid because both sheets are function-local statics.
    plan.add("sheet " + s->name, [s](const Output& out) { write_interface_sheet(out.root, *s); });
  }
  for (const auto& im : shell_images()) {
    // The task holds its own copy of the spec, so it doesn't depend on the loop's reference.
    plan.add("image " + im.path, [im](const Output& out) { write_image(out.root, im); });
  }
  plan.add("texts, fonts and configuration", [](const Output& out) {
    write_theme_config(out.root);
    write_privacy_notice(out.root);
    write_fonts(out.root);
  });
}

}  // namespace

Activity shell_activity() {
  // Designated initializers must follow the order in which Activity declares its members, so a new
  // entry can't be put just anywhere.
  return {.name = "shell",
          .tasks = add_tasks,
          .sheets =
              [] {
                // The pointers refer to the same static sheets that add_tasks uses, so nobody has
                // to free them.
                return std::vector<const SheetSpec*>{&ui_sheet(), &dialogs_sheet()};
              },
          .images = [] { return shell_images(); },
          .checks = check_shell,
          .contact_sheets = draw_shell_contact_sheets};
}

}  // namespace themegen
