#pragma once
// The racing game's record "game_config", stored whole in the preferences:
// above all the app-wide coin total, which grows with every coin a car takes
// in any race and survives restarts. The racing code loads it when it starts
// and stores it at every change.

#include <memory>
#include <optional>

#include "engine/data/Value.h"
#include "engine/storage/Preferences.h"

namespace app {

class GameConfig {
 public:
  static constexpr const char* kKey = "game_config";

  // The stored record; the default one, stored at once, when nothing usable
  // is stored (console line for a record that is not one). A negative total
  // becomes its absolute value (stored with the next save).
  static std::shared_ptr<GameConfig> load(engine::Preferences& preference);
  explicit GameConfig(engine::Preferences& preference) : preference_(preference) {}

  engine::Value scenes = defaultScenes();  // kept as stored
  engine::Value cars = engine::Value::table();
  double global_coin_count = 0;  // +1 a coin, +30 a big coin
  double selected_car = 1;

  // Stores the record whole under "game_config", at once.
  void save_game_config();
  // What is stored under "game_config", or nothing.
  std::optional<engine::Value> get_game_config() const;

  // The record as it is stored (any other fields it was loaded with kept).
  engine::Value record() const;
  static engine::Value defaultScenes();

 private:
  engine::Preferences& preference_;
  engine::Value loaded_ = engine::Value::table();
};

}  // namespace app
