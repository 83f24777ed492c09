#pragma once
// The stored options: the one owner of what the app keeps in the preference
// store. It holds the globals the start-up makes from the store (the option
// table `config`, the jigsaw grid, `music`, `sound`, `dificulty`, the
// language and its speech folder), reads every stored value through one
// checked conversion, and writes each change at once.
//
// A stored value of the wrong kind, a number that is not a whole number in
// its range or not finite, counts as absent, with a console line naming the
// key: the app then does what it does when nothing is stored.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"
#include "engine/storage/Preferences.h"

namespace app {

// The option table: each on unless stored otherwise.
struct Config {
  bool music = true, sound = true, overlay = true, border = true, autosnap = true, hint = true;
  // The option of that name ("music", ... "hint"); null for another name.
  bool* field(std::string_view name) {
    if (name == "music") return &music;
    if (name == "sound") return &sound;
    if (name == "overlay") return &overlay;
    if (name == "border") return &border;
    if (name == "autosnap") return &autosnap;
    if (name == "hint") return &hint;
    return nullptr;
  }
};

// One jigsaw grid.
struct GridSize {
  std::string label;
  int x = 3, y = 3;  // columns, rows
  float node = 30;   // tab size of a piece's knobs
  float lscalex = 0.35f;
};

// The older start-up's grids, in order.
std::vector<GridSize> sizeConf();

class Settings {
 public:
  explicit Settings(engine::Preferences& store) : store_(store) {}

  // ---- The globals made from the store (the system's names) ----
  Config config;
  std::map<std::string, GridSize> possible_sizes;
  GridSize selected_size;
  std::optional<std::string> music;  // "on", "off" or nothing
  std::string sound = "on";
  std::string dificulty = "easy";
  std::string language = "English";
  std::string language_name = "English";
  std::string lang_dir;  // "resource" or "temp": where the cheer list is read from
  std::string lang_path;

  // ---- Checked reads ----
  // Text, or nothing (absent, or not text).
  std::optional<std::string> text(std::string_view key) const;
  // A whole number in [min, max], or nothing (absent, not a number, not
  // finite, not whole, or out of range).
  std::optional<int64_t> whole(std::string_view key, int64_t min, int64_t max) const;
  // An option of the table: on when nothing is stored; a stored boolean as it
  // is; the music and sound switches store "on" or "off".
  bool option(std::string_view key) const;
  // The puzzle difficulty: "hard" when "hard" is stored, else "easy" (another
  // stored text is named on the console).
  std::string difficulty() const;
  // Text that is one of `known`, or nothing (absent, not text, or none of
  // them: `what` names them on the console line, "the grids").
  std::optional<std::string> oneOf(std::string_view key, const std::vector<std::string>& known,
                                   std::string_view what) const;

  // ---- Writes (each stores at once; false when the file could not be written) ----
  bool store(std::string_view key, engine::Value value);
  bool store(const engine::Value::Table& entries);
  bool has(std::string_view key) const { return store_.has(key); }

  // The music switch: the global `music` and the store (the option table's
  // `music`, read at start, is left as it is).
  void setMusic(bool on);
  // The sound switch: the global `sound` and the store ("on" or "off").
  void setSound(bool on);
  // The chosen language: the globals and the store.
  void setLanguage(const std::string& name, const std::string& nativeName);

  engine::Preferences& preferences() { return store_; }

 private:
  engine::Preferences& store_;
};

}  // namespace app
