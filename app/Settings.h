#pragma once
// The stored options: the one owner of what the app keeps in the preference
// store. It holds the globals the start-up makes from the store (the option
// table `config`, the jigsaw grid, `music`, `sound`, `dificulty`, the
// language and its speech folder) and gives each stored option one typed
// read and one write: the read goes through a checked conversion, the write
// sets the option's global, if it has one, and stores at once. Every key of
// the store is named here, but the racing record's (GameConfig).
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
  bool* field(std::string_view name);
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

// The racing rotation: the car and the level of the next race, from 1.
struct RacingRotation {
  int car = 1, level = 1;
};

class Settings {
 public:
  explicit Settings(engine::Preferences& store) : store_(store) {}

  // ---- The globals made from the store (the system's names) ----
  // Two keep the music state: `config.music` is the option table's reading
  // of the stored "music" (written by the jigsaw's settings window, read by
  // no screen), `music` the stored text itself, which is what plays and shows.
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

  // ---- What is stored now ----
  // The option table: an option is on when nothing is stored; a stored
  // boolean as it is; the music and sound switches store "on" or "off" (any
  // other text is on).
  Config storedConfig() const;
  // The chosen grid's label, when it is one of `possible_sizes`.
  std::optional<std::string> storedGridSize() const;
  // The music switch as stored ("on", "off", ...), or nothing.
  std::optional<std::string> storedMusic() const;
  // The puzzle difficulty: "hard" when "hard" is stored, else "easy" (another
  // stored text is named on the console).
  std::string storedDifficulty() const;
  // The chosen language, when it is one of `known`; its native name; where
  // its speech is read from ("temp" or another root) and its folder.
  std::optional<std::string> storedLanguage(const std::vector<std::string>& known) const;
  std::optional<std::string> storedLanguageName() const;
  std::optional<std::string> storedLangDir() const;
  std::optional<std::string> storedLangPath() const;
  // The visits to the other apps' screen so far (0 when none is stored).
  int64_t moreAppsCount() const;
  // The next race of the rotation, of `cars` cars and `levels` levels (1 for
  // a car or level stored outside them).
  RacingRotation racingRotation(int cars, int levels) const;
  bool hasDayOfInstall() const;

  // ---- Writes (each stores at once) ----
  // The music switch: the global `music` and the store (the option table's
  // `music`, read at start, is left as it is).
  void setMusic(bool on);
  // The sound switch: the global `sound` and the store ("on" or "off").
  void setSound(bool on);
  // "easy" or "hard": the global `dificulty` and the store.
  void setDifficulty(const std::string& difficulty);
  // The chosen grid by its label (the global becomes the grid of that label
  // among `possible_sizes`; it is left as it is for another label), or a grid
  // of a menu's own list.
  void setGridSize(const std::string& label);
  void setGridSize(const GridSize& grid);
  // One of the jigsaw's options ("overlay", "border", "autosnap", "hint"):
  // the option table and the store. Another name is named on the console.
  void setJigsawOption(std::string_view name, bool on);
  // The chosen language: the globals and the store.
  void setLanguage(const std::string& name, const std::string& nativeName);
  // Counts a visit to the other apps' screen; the count with it.
  int64_t countMoreAppsVisit();
  void setRacingRotation(const RacingRotation& next);
  // The calendar time of the first start, in seconds.
  void setDayOfInstall(double seconds);

  // ---- The store itself, for a record kept whole (the racing record) ----
  // False when the file could not be written.
  bool store(std::string_view key, engine::Value value);
  bool has(std::string_view key) const { return store_.has(key); }
  engine::Preferences& preferences() { return store_; }

 private:
  // Text, or nothing (absent, or not text).
  std::optional<std::string> text(std::string_view key) const;
  // A whole number in [min, max], or nothing (absent, not a number, not
  // finite, not whole, or out of range).
  std::optional<int64_t> whole(std::string_view key, int64_t min, int64_t max) const;
  // An option of the table (see storedConfig).
  bool option(std::string_view key) const;
  // Text that is one of `known`, or nothing (absent, not text, or none of
  // them: `what` names them on the console line, "the grids").
  std::optional<std::string> oneOf(std::string_view key, const std::vector<std::string>& known,
                                   std::string_view what) const;

  engine::Preferences& store_;
};

}  // namespace app
