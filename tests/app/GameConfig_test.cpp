/*
 * Checks how the racing record moves between the stored preferences and the GameConfig module, and
 * how a CoinsCounter shows its total. The record is read when the module is first asked for and
 * written by save_game_config(), or at once on a fresh install. A test must therefore store its
 * record before its first gameConfig() call.
 */
#include "app/Classes/Games/Racing/GameConfig.h"

#include <gtest/gtest.h>

#include "app/Classes/Games/Racing/CoinsCounter.h"
#include "racing_fixture.h"

using app::GameConfig;
using engine::Value;

namespace {

// Takes the total as a Value so that a case can pass a string. Car 3 differs from the default 1,
// which tells a kept record from a fresh one.
Value record(Value total) {
  Value r = Value::table();
  r.set("scenes", Value::table());
  r.set("cars", Value::table());
  r.set("global_coin_count", std::move(total));
  r.set("selected_car", 3);
  return r;
}

// The first call loads the module and so reads the preferences; after an unload the next call
// reads them again.
GameConfig& gameConfig(comptest::Components& c) {
  return c.ctx->modules.of<GameConfig>();
}

}  // namespace

TEST(GameConfig, AFreshInstallStoresTheDefaultRecord) {
  comptest::Components c;
  EXPECT_FALSE(c.ctx->modules.loaded<GameConfig>());
  GameConfig& config = gameConfig(c);
  EXPECT_EQ(config.global_coin_count, 0);
  const Value stored = c.p.preferences.get("game_config");
  ASSERT_TRUE(stored.isTable());
  EXPECT_EQ(stored["global_coin_count"], Value(0));
  EXPECT_EQ(stored["selected_car"], Value(1));
  EXPECT_TRUE(stored["scenes"]["River"].isTable());
  EXPECT_TRUE(stored["cars"].isTable());
  EXPECT_EQ(config.get_game_config(), stored);
}

TEST(GameConfig, TheTotalSurvivesRestartsAndANegativeOneTurnsPositive) {
  comptest::Components c;
  c.p.store("game_config", record(-12));
  GameConfig& config = gameConfig(c);
  EXPECT_EQ(config.global_coin_count, 12);
  EXPECT_EQ(c.p.preferences.get("game_config")["global_coin_count"], Value(-12))
      << "corrected in memory, stored with the next save";
  // 12 + 31 gives the 43 expected after the reload; with the sign left as stored it would be 19.
  config.global_coin_count += 31;
  config.save_game_config();
  // A race's clean-up drops the racing modules; the next race reads the record again.
  c.ctx->modules.unload<GameConfig>();
  EXPECT_EQ(gameConfig(c).global_coin_count, 43);
  EXPECT_EQ(gameConfig(c).selected_car, 3) << "kept as stored";
}

TEST(GameConfig, ABadStoredRecordStartsFromTheDefaultWithALine) {
  struct Case {
    Value stored;
    double total;
    bool line;
  };
  Value extra = record(7);
  extra.set("ribbons", 4);
  // Two values that are no table, a table whose total is no number, and a good record with an
  // unknown field, which is accepted without a console line.
  const Case cases[] = {{Value("many"), 0, true},
                        {Value(5), 0, true},
                        {record(Value("ten")), 0, true},
                        {extra, 7, false}};
  for (const Case& k : cases) {
    // New components for each case, since a loaded module would not read the next stored record.
    comptest::Components c;
    // Has to exist before gameConfig() is called, because the line is written during the load.
    racingtest::Console console;
    c.p.store("game_config", k.stored);
    GameConfig& config = gameConfig(c);
    EXPECT_EQ(config.global_coin_count, k.total) << engine::describe(k.stored);
    EXPECT_EQ(console.lines.size(), k.line ? 1u : 0u) << engine::describe(k.stored);
    config.save_game_config();
    // Saving replaces the bad value with a number, so the next load finds a usable total.
    EXPECT_TRUE(c.p.preferences.get("game_config")["global_coin_count"].isNumber());
  }
  // Fields the record holds beyond its own stay when it is stored again.
  comptest::Components c;
  c.p.store("game_config", extra);
  gameConfig(c).save_game_config();
  EXPECT_EQ(c.p.preferences.get("game_config")["ribbons"], Value(4));
}

TEST(CoinsCounter, ShowsTheAppWideTotalAndKeepsItsRightEnd) {
  comptest::Components c;
  c.p.store("game_config", record(7));
  GameConfig& config = gameConfig(c);
  auto counter = app::CoinsCounter::construct(*c.ctx);
  c.p.runtime.stage().insert(counter);
  EXPECT_EQ(counter->text->mainText()->text(), "7");
  EXPECT_EQ(counter->background->contentBounds(), engine::Bounds::of(0, 0, 126.25f, 40));
  EXPECT_EQ(counter->flash->alpha, 0);
  EXPECT_EQ(counter->flash->blendMode, engine::BlendMode::Screen);
  // Measured afresh at each call, as both x and the width change with the digits. The end belongs
  // at 126.25 - 21 = 105.25, so a wider text has to start further left.
  auto rightEnd = [&] { return counter->text->x + counter->text->mainText()->width(); };
  EXPECT_NEAR(rightEnd(), 126.25f - 21, 1e-3);
  const float oneDigit = counter->text->mainText()->width();

  // A coin taken: the total gains a digit, the right end stays, the coin flashes.
  config.global_coin_count = 1007;
  counter->update();
  EXPECT_EQ(counter->text->mainText()->text(), "1007");
  EXPECT_GT(counter->text->mainText()->width(), oneDigit);
  EXPECT_NEAR(rightEnd(), 126.25f - 21, 1e-3);
  EXPECT_FLOAT_EQ(counter->flash->alpha, 0.9f);
  c.p.runtime.step(100);
  EXPECT_GT(counter->flash->alpha, 0);
  EXPECT_LT(counter->flash->alpha, 0.9f);
  // 250 ms after update() the flash has faded from 0.9 to exactly 0; the check at 100 ms catches
  // it part-way.
  c.p.runtime.step(150);
  EXPECT_EQ(counter->flash->alpha, 0);
}
