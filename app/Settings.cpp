#include "app/Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"

namespace app {

namespace {

// Longer values are shown cut short on the console.
std::string shown(const engine::Value& v) {
  std::string s = engine::describe(v);
  constexpr size_t kMost = 60;
  if (s.size() > kMost) s = s.substr(0, kMost) + "...";
  return s;
}

void ignored(std::string_view key, const engine::Value& v, std::string_view why) {
  engine::console("settings: the stored " + std::string(key) + " " + shown(v) + " is " +
                  std::string(why) + ", taken as not stored");
}

}  // namespace

std::optional<std::string> Settings::text(std::string_view key) const {
  const engine::Value v = store_.get(key);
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
    return v.asString() != "off";
  }
  if (!v.isNull()) ignored(key, v, "neither on nor off");
  return true;
}

std::string Settings::difficulty() const {
  const std::optional<std::string> stored = text("dificulty");
  if (stored && *stored != "easy" && *stored != "hard")
    engine::console("settings: the stored dificulty " + shown(engine::Value(*stored)) +
                    " is neither \"easy\" nor \"hard\", read as easy");
  return stored == "hard" ? "hard" : "easy";
}

std::optional<std::string> Settings::oneOf(std::string_view key,
                                           const std::vector<std::string>& known,
                                           std::string_view what) const {
  std::optional<std::string> t = text(key);
  if (!t) return std::nullopt;
  if (std::find(known.begin(), known.end(), *t) != known.end()) return t;
  ignored(key, engine::Value(*t), "none of " + std::string(what));
  return std::nullopt;
}

bool Settings::store(std::string_view key, engine::Value value) {
  return store_.set(key, std::move(value));
}

bool Settings::store(const engine::Value::Table& entries) {
  return store_.set(entries);
}

void Settings::setMusic(bool on) {
  music = on ? "on" : "off";
  store("music", *music);
}

void Settings::setSound(bool on) {
  sound = on ? "on" : "off";
  store("sound", sound);
}

void Settings::setLanguage(const std::string& name, const std::string& nativeName) {
  language = name;
  language_name = nativeName;
  store(engine::Value::Table{{"language", engine::Value(name)},
                             {"language_name", engine::Value(nativeName)}});
}

std::vector<GridSize> sizeConf() {
  return {
      {"3x2", 3, 2, 35, 0.35f}, {"3x3", 3, 3, 30, 0.45f},   {"4x3", 4, 3, 27.5f, 0.55f},
      {"4x4", 4, 4, 25, 0.65f}, {"5x4", 5, 4, 22.5f, 0.7f},
  };
}

}  // namespace app
