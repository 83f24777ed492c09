/*
 * Keeps the racing game's saved values in public fields and moves them to and from one table in
 * the preferences. Construction lays the stored table over the fields' defaults. From then on a
 * changed field outlives this object only once save_game_config has written it.
 */
#include "app/Classes/Games/Racing/GameConfig.h"

#include <cmath>

#include "app/AppContext.h"
#include "app/Settings.h"
#include "engine/core/Printable.h"
#include "engine/core/Trace.h"

namespace app {

engine::Value GameConfig::defaultScenes() {
  engine::Value scenes = engine::Value::table();
  scenes.set("River", engine::Value::table());
  return scenes;
}

GameConfig::GameConfig(AppContext& ctx) : GameConfig(ctx.settings) {}

GameConfig::GameConfig(Settings& settings) : settings_(settings) {
  auto stored = get_game_config();
  if (stored && !stored->isTable()) {
    engine::console("game_config: the stored record is not a table (" + engine::describe(*stored) +
                    "); starting from the default one");
    stored.reset();
  }
  // Reached with nothing stored and also after the reset above. The fields still hold their
  // defaults and loaded_ is an empty table, so the defaults alone are written.
  if (!stored) {
    save_game_config();
    return;
  }
  const engine::Value& r = *stored;
  loaded_ = r;
  if (r.has("scenes")) scenes = r["scenes"];
  if (r.has("cars")) cars = r["cars"];
  if (r["selected_car"].isNumber())
    selected_car = r["selected_car"].asNumber();
  else if (r.has("selected_car"))
    engine::console("game_config: the stored selected_car " +
                    engine::printable(engine::describe(r["selected_car"]), 60) +
                    " is not a number; read as 1");
  const engine::Value& total = r["global_coin_count"];
  // NaN and the infinities are numbers too, but they fail here and leave the count at 0.
  if (total.isNumber() && std::isfinite(total.asNumber())) {
    global_coin_count = std::fabs(total.asNumber());
    if (total.asNumber() < 0)
      engine::console("game_config: the stored coin total " + engine::describe(total) +
                      " is below 0; counting from " + engine::describe(global_coin_count));
  } else if (r.has("global_coin_count")) {
    engine::console("game_config: the coin total " + engine::describe(total) +
                    " is not a number; counting from 0");
  }
}

engine::Value GameConfig::record() const {
  // The copy has to come first: the current fields then overwrite the loaded ones, not the other
  // way round.
  engine::Value r = loaded_;
  r.set("scenes", scenes);
  r.set("cars", cars);
  r.set("global_coin_count", global_coin_count);
  r.set("selected_car", selected_car);
  return r;
}

void GameConfig::save_game_config() {
  settings_.store(kKey, record());
}

std::optional<engine::Value> GameConfig::get_game_config() const {
  // A missing key gives nullopt, while a stored value of the wrong type is returned as it is for
  // the constructor to reject.
  if (!settings_.has(kKey)) return std::nullopt;
  return settings_.preferences().get(kKey);
}

}  // namespace app
