/*
 * Reads the theme's JSON file into plain structs. The loader fetches the text and hands it to the
 * parser, which copies field by field through small helpers that turn a wrong kind into an empty
 * or default value. Coordinates of slides and jigsaw pictures stay text there and become floats
 * only through the public decimal. The parents' settings come from a second read of the file,
 * since ThemeConfig has no place for most of them.
 */
#include "app/Assets/ThemeConfig.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "app/config.h"
#include "engine/core/Trace.h"
#include "engine/data/Json.h"
#include "engine/storage/Files.h"

namespace app {

namespace {

using engine::Value;

std::vector<std::string> strings(const Value& list) {
  std::vector<std::string> out;
  if (!list.isArray()) return out;
  // Skipping closes the gap, so later strings move up: "01", 2, "03" gives "01" and "03".
  for (const Value& v : list.items())
    if (v.isString()) out.push_back(v.asString());
  return out;
}

std::map<std::string, std::string> stringTable(const Value& table) {
  std::map<std::string, std::string> out;
  if (!table.isTable()) return out;
  for (const auto& [k, v] : table.entries())
    if (v.isString()) out[k] = v.asString();
  return out;
}

// A decimal text as the theme writes it; a number is accepted as its text.
std::string decimal(const Value& v) {
  // This overload yields text; the public one turns text into a float. Any other kind gives an
  // empty text, which the public one reports and reads as 0.
  if (v.isString()) return v.asString();
  if (v.isNumber()) return engine::toJson(v);
  return {};
}

float number(const Value& v, float fallback) {
  return v.isNumber() ? static_cast<float>(v.asNumber()) : fallback;
}

SlideItem slideItem(const Value& v) {
  SlideItem item;
  item.name = v["name"].asString();
  item.x = decimal(v["x"]);
  item.y = decimal(v["y"]);
  item.w = decimal(v["w"]);
  item.h = decimal(v["h"]);
  // The layer may be written as text or as a number. Text is read up to its first non-digit, so
  // "1a" gives 1 and "a" gives 0.
  const double layer =
      v["layer"].isString() ? std::atoi(v["layer"].asString().c_str()) : v["layer"].asNumber(0);
  // The range is tested before the cast because converting a double outside int's range is
  // undefined. NaN fails the test as well and gives 0; a fraction is cut off, so 1.9 becomes 1.
  item.layer = std::fabs(layer) <= INT_MAX ? static_cast<int>(layer) : 0;
  return item;
}

JigsawEntry jigsawEntry(const Value& v) {
  JigsawEntry e;
  e.name = v["name"].asString();
  e.x = decimal(v["x"]);
  e.y = decimal(v["y"]);
  // Assigned only when the key is present, so an entry without it keeps the default of
  // JigsawEntry.
  if (v.has("topx")) e.topx = decimal(v["topx"]);
  if (v.has("topy")) e.topy = decimal(v["topy"]);
  return e;
}

}  // namespace

float decimal(const std::string& text) {
  float v = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be used up: "12.5" gives 12.5, but "12px" stops at the p and gives 0. A
  // value too large for a float sets ec and also gives 0.
  if (ec != std::errc() || at != end || text.empty()) {
    engine::console("ThemeConfig: \"" + text + "\" is not a number");
    return 0;
  }
  return v;
}

PuzzleAnimation ThemeConfig::animationOf(const std::string& puzzle) const {
  auto it = animations.find(puzzle);
  return it == animations.end() ? PuzzleAnimation{} : it->second;
}

std::optional<std::string> ThemeConfig::titleFor(const std::string& language) const {
  auto it = titles.find(language);
  if (it == titles.end()) return std::nullopt;
  return it->second;
}

std::string themeConfigPath(const std::string& theme) {
  return "Assets/" + theme + "/ThemeConfig.json";
}

ThemeConfig parseThemeConfig(const std::string& text, const std::string& source) {
  ThemeConfig conf;
  auto doc = engine::parseJson(text, source);
  if (!doc) return conf;  // parseJson has said why
  if (!doc->isTable()) {
    engine::console("ThemeConfig: " + source + " is not a table, the theme is empty");
    return conf;
  }
  const Value& d = *doc;
  conf.titles = stringTable(d["titles"]);
  if (d["app_banners"].isArray())
    for (const Value& b : d["app_banners"].items())
      if (b.isTable()) conf.app_banners.push_back({b["image"].asString(), b["apk"].asString()});
  conf.apkID = d["apkID"].asString();
  conf.appID = decimal(d["appID"]);
  conf.app_more_apps_url = d["app_more_apps_url"].asString();
  conf.admob_id = d["admob_id"].asString();
  conf.flurry_id = d["flurry_id"].asString();

  const Value& t = d["themeConf"];
  // The titles, banners and ids above are already stored, so they survive even when the document
  // lacks this table.
  if (!t.isTable()) {
    engine::console("ThemeConfig: " + source + " has no themeConf, the theme is empty");
    return conf;
  }
  conf.puzzles = strings(t["puzzles"]);
  // Each missing number has its own fallback: an entry with only "s" at 0.5 is drawn at half scale
  // with no offset.
  if (t["animations"].isTable())
    for (const auto& [id, a] : t["animations"].entries())
      if (a.isTable())
        conf.animations[id] = {number(a["s"], 1), number(a["x"], 0), number(a["y"], 0)};
  if (t["shadow_slides"].isTable())
    for (const auto& [slide, items] : t["shadow_slides"].entries()) {
      if (!items.isTable()) continue;
      // Made before the items are looked at, so a slide without a usable item still appears under
      // its key, empty.
      auto& out = conf.shadow_slides[slide];
      for (const auto& [key, item] : items.entries())
        if (item.isTable()) out[key] = slideItem(item);
    }
  // A picture's number is its place in the list, so an entry skipped here lowers the number of
  // each later one.
  if (t["jigsaw"].isArray())
    for (const Value& e : t["jigsaw"].items())
      if (e.isTable()) conf.jigsaw.push_back(jigsawEntry(e));
  conf.baloons = strings(t["baloons"]);
  conf.baloon_width = number(t["baloon_width"], 0);
  conf.baloon_height = number(t["baloon_height"], 0);
  return conf;
}

ThemeConfig loadThemeConfig(const engine::Files& files, const std::string& theme) {
  const std::string path = themeConfigPath(theme);
  // Tested apart from the read so that a missing file gets its own console line.
  if (!files.exists(engine::Files::Root::Resources, path)) {
    engine::console("ThemeConfig: " + path + " is missing, the theme is empty");
    return {};
  }
  auto text = files.read(engine::Files::Root::Resources, path);
  if (!text) return {};  // read has said why
  return parseThemeConfig(*text, path);
}

ParentsSettings parentsSettings(const ThemeConfig& conf, const engine::Files& files) {
  ParentsSettings s;
  // Set before the file is read, so the id from conf is kept when reading or parsing fails.
  s.apkID = conf.apkID;
  const std::string path = themeConfigPath(std::string(current_teheme));
  if (auto text = files.read(engine::Files::Root::Resources, path)) {
    if (auto v = engine::parseJson(*text, path)) {
      s.contact_mail = (*v)["contact_mail"].asString();
      s.publisher_name = (*v)["publisher_name"].asString();
      s.social_page_id = (*v)["social_page_id"].asString();
      s.social_page_url = (*v)["social_page_url"].asString();
      // The file's id only fills a gap; a non-empty one from conf wins.
      if (s.apkID.empty()) s.apkID = (*v)["apkID"].asString();
    }
  }
  return s;
}

}  // namespace app
