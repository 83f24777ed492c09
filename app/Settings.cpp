/*
 * Reads and writes the app's options in the preference store. Reads go through text, whole, option
 * and oneOf, which check the stored value and turn an unusable one into nothing or a default, with
 * a console line. The stored... readers only return what they find and leave the globals alone, so
 * the caller has to assign them. The setters change the global, where there is one, along with the
 * store. The kOptions table ties option names to Config members for storedConfig, Config::field
 * and setJigsawOption alike.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"

namespace app {

namespace {

// Longer values are shown cut short on the console.
std::string shown(const engine::Value& v) {
  std::string s = engine::describe(v);
  // Counted in bytes of the description: one of 200 bytes comes out as its first 60 and three
  // dots.
  constexpr size_t kMost = 60;
  if (s.size() > kMost) s = s.substr(0, kMost) + "...";
  return s;
}

// Only reports. The stored value stays in place, so the line appears again at each read, and the
// caller itself must return the fallback.
void ignored(std::string_view key, const engine::Value& v, std::string_view why) {
  engine::console("settings: the stored " + std::string(key) + " " + shown(v) + " is " +
                  std::string(why) + ", taken as not stored");
}

// The option table's entries by name, in the order the start-up reads them;
// the last four are the jigsaw's own.
struct OptionEntry {
  std::string_view name;
  // A pointer to member, so the one table works on whichever Config object it is applied to.
  bool Config::*member;
  // True for the options setJigsawOption may write. It stores booleans, while music and sound are
  // kept as text, and storedMusic would take a boolean as not stored.
  bool jigsaw;
};
constexpr OptionEntry kOptions[] = {
    {"music", &Config::music, false},      {"sound", &Config::sound, false},
    {"overlay", &Config::overlay, true},   {"border", &Config::border, true},
    {"autosnap", &Config::autosnap, true}, {"hint", &Config::hint, true},
};

const OptionEntry* optionNamed(std::string_view name) {
  for (const OptionEntry& e : kOptions)
    if (e.name == name) return &e;
  return nullptr;
}

// More visits than this count as none stored (a count far beyond any real use).
constexpr int64_t kMostVisits = 1'000'000'000;

}  // namespace

bool* Config::field(std::string_view name) {
  const OptionEntry* e = optionNamed(name);
  // Points into this very Config, so it is valid only as long as the object is.
  return e ? &(this->*(e->member)) : nullptr;
}

std::optional<std::string> Settings::text(std::string_view key) const {
  const engine::Value v = store_.get(key);
  // An absent key is normal and stays silent; only a value of another type is reported.
  if (v.isNull()) return std::nullopt;
  if (v.isString()) return v.asString();
  ignored(key, v, "not text");
  return std::nullopt;
}

std::optional<int64_t> Settings::whole(std::string_view key, int64_t min, int64_t max) const {
  const engine::Value v = store_.get(key);
  if (v.isNull()) return std::nullopt;
  if (!v.isNumber()) {
    ignored(key, v, "not a number");
    return std::nullopt;
  }
  // For a range of 1 to 4, 3.0 is returned as 3, while 3.5, 0, 5 and infinity are reported and
  // give nothing.
  const double n = v.asNumber();
  // Compared as doubles first: converting an out-of-range double is undefined.
  if (!std::isfinite(n) || n != std::floor(n) || n < static_cast<double>(min) ||
      n > static_cast<double>(max)) {
    ignored(key, v,
            "not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return std::nullopt;
  }
  return static_cast<int64_t>(n);
}

bool Settings::option(std::string_view key) const {
  const engine::Value v = store_.get(key);
  if (v.isBool()) return v.asBool();
  if (v.isString()) {
    // Any text but "off" is on, as it always was; a text of neither is named.
    if (v.asString() != "on" && v.asString() != "off")
      engine::console("settings: the stored " + std::string(key) + " " + shown(v) +
                      " is neither \"on\" nor \"off\", read as on");
    // The comparison is exact, so "OFF" in capitals counts as on.
    return v.asString() != "off";
  }
  // A number or a table lands here and is reported, an absent key is not; both end as on.
  if (!v.isNull()) ignored(key, v, "neither on nor off");
  return true;
}

std::optional<std::string> Settings::oneOf(std::string_view key,
                                           const std::vector<std::string>& known,
                                           std::string_view what) const {
  std::optional<std::string> t = text(key);
  if (!t) return std::nullopt;
  // The match is exact, and an empty list accepts nothing.
  if (std::find(known.begin(), known.end(), *t) != known.end()) return t;
  ignored(key, engine::Value(*t), "none of " + std::string(what));
  return std::nullopt;
}

Config Settings::storedConfig() const {
  Config c;
  for (const OptionEntry& e : kOptions) c.*(e.member) = option(e.name);
  return c;
}

std::optional<std::string> Settings::storedGridSize() const {
  std::vector<std::string> labels;
  // possible_sizes must be filled before this call: while it is empty, any stored label is
  // reported and dropped.
  for (const auto& [label, grid] : possible_sizes) labels.push_back(label);
  return oneOf("selected_size", labels, "the grids");
}

std::optional<std::string> Settings::storedMusic() const {
  // Not limited to "on" and "off": other stored text is returned as it stands.
  return text("music");
}

std::string Settings::storedDifficulty() const {
  const std::optional<std::string> stored = text("dificulty");
  if (stored && *stored != "easy" && *stored != "hard")
    engine::console("settings: the stored dificulty " + shown(engine::Value(*stored)) +
                    " is neither \"easy\" nor \"hard\", read as easy");
  // An empty optional never equals "hard", so a missing value falls to easy without a test of its
  // own.
  return stored == "hard" ? "hard" : "easy";
}

std::optional<std::string> Settings::storedLanguage(const std::vector<std::string>& known) const {
  return oneOf("language", known, "the language list");
}

std::optional<std::string> Settings::storedLanguageName() const {
  return text("language_name");
}

std::optional<std::string> Settings::storedLangDir() const {
  return text("lang_dir");
}

std::optional<std::string> Settings::storedLangPath() const {
  return text("lang_path");
}

int64_t Settings::moreAppsCount() const {
  // A negative, fractional or too large count reads as 0, so the next visit is counted as 1.
  return whole("more_apps_count", 0, kMostVisits).value_or(0);
}

RacingRotation Settings::racingRotation(int cars, int levels) const {
  RacingRotation r;
  // Car and level are checked separately: with 5 cars, a stored car 7 becomes 1 while a valid
  // level is kept.
  r.car = static_cast<int>(whole("saved_car_index", 1, cars).value_or(1));
  r.level = static_cast<int>(whole("saved_level_index", 1, levels).value_or(1));
  return r;
}

bool Settings::hasDayOfInstall() const {
  return has("day_of_install");
}

void Settings::setMusic(bool on) {
  music = on ? "on" : "off";
  store("music", *music);
}

void Settings::setSound(bool on) {
  sound = on ? "on" : "off";
  store("sound", sound);
}

void Settings::setDifficulty(const std::string& difficulty) {
  dificulty = difficulty;
  store("dificulty", difficulty);
}

void Settings::setGridSize(const std::string& label) {
  // The label is stored even when possible_sizes lacks it; storedGridSize checks it against the
  // list when it is read back.
  store("selected_size", label);
  if (auto it = possible_sizes.find(label); it != possible_sizes.end()) selected_size = it->second;
}

void Settings::setGridSize(const GridSize& grid) {
  selected_size = grid;
  // Only the label is stored. The columns, rows and sizes of this grid last for the current run,
  // and a later read gives back just the label.
  store("selected_size", grid.label);
}

void Settings::setJigsawOption(std::string_view name, bool on) {
  const OptionEntry* e = optionNamed(name);
  // Refuses unknown names as well as music and sound, before either the store or the table is
  // touched.
  if (!e || !e->jigsaw) {
    engine::console("settings: no jigsaw option " + std::string(name) + ", nothing stored");
    return;
  }
  store(name, on);
  config.*(e->member) = on;
}

void Settings::setLanguage(const std::string& name, const std::string& nativeName) {
  language = name;
  language_name = nativeName;
  // Both keys go in one call, so the name and its native form are handed to the store together.
  store_.set(engine::Value::Table{{"language", engine::Value(name)},
                                  {"language_name", engine::Value(nativeName)}});
}

int64_t Settings::countMoreAppsVisit() {
  const int64_t count = moreAppsCount() + 1;
  // The store keeps numbers as doubles. The count is at most 1,000,000,001 here, which a double
  // holds exactly.
  store("more_apps_count", engine::Value(static_cast<double>(count)));
  return count;
}

void Settings::setRacingRotation(const RacingRotation& next) {
  store("saved_car_index", next.car);
  store("saved_level_index", next.level);
}

void Settings::setDayOfInstall(double seconds) {
  store("day_of_install", seconds);
}

bool Settings::store(std::string_view key, engine::Value value) {
  return store_.set(key, std::move(value));
}

// The values follow the field order of GridSize: "4x3" is 4 columns and 3 rows, so 12 pieces, with
// node 27.5 and lscalex 0.55. Reordering the struct's fields would silently shift them.
std::vector<GridSize> sizeConf() {
  return {
      {"3x2", 3, 2, 35, 0.35f}, {"3x3", 3, 3, 30, 0.45f},   {"4x3", 4, 3, 27.5f, 0.55f},
      {"4x4", 4, 4, 25, 0.65f}, {"5x4", 5, 4, 22.5f, 0.7f},
  };
}

}  // namespace app
