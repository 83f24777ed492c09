#pragma once
// The racing game's record "game_config", stored whole in the preferences:
// above all the app-wide coin total, which grows with every coin a car takes
// in any race and survives restarts. It is the racing game's module memory:
// loaded on its first use (`ctx.modules.of<GameConfig>()`), stored at every
// change, and dropped with the racing modules when a race is cleaned up, so
// the next race reads it afresh.

#include <optional>

#include "engine/data/Value.h"

namespace app {

class AppContext;
class Settings;

class GameConfig {
 public:
  static constexpr const char* kKey = "game_config";

  // Loading: the stored record; the default one, stored at once, when
  // nothing usable is stored (a console line for a record that is not one).
  // A negative total becomes its absolute value (stored with the next save).
  explicit GameConfig(AppContext& ctx);
  explicit GameConfig(Settings& settings);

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
  Settings& settings_;
  engine::Value loaded_ = engine::Value::table();
};

}  // namespace app
