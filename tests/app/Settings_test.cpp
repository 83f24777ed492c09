// Each stored option's write and read: what is written reads back as it was,
// and a stored value the option cannot hold reads as nothing stored, with a
// console line naming the key.
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "tests/engine/data/ConsoleCapture.h"

using app::Settings;
using engine::Value;

namespace {

// A store of its own in an empty folder named after the running test.
struct Store {
  // The folder name ends in the process id, so two test processes running the same test keep
  // apart. Whatever an earlier run left under that name is deleted before the folder is made, so a
  // test starts with no preferences file.
  std::filesystem::path folder = [] {
    const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    auto f = std::filesystem::temp_directory_path() /
             (std::string("pelmo-settings-") + t->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(f);
    std::filesystem::create_directories(f);
    return f;
  }();
  // Members are built in declaration order: prefs takes its path from folder, and settings is
  // handed prefs. Moving one of the three above the one it depends on would use an object that is
  // not built yet.
  engine::Preferences prefs{folder / "preferences.json"};
  Settings settings{prefs};
  Store() {
    // The table of grids is filled here by hand, and 3x3 is selected, so a test that picks 5x4
    // sees both the width and the height change.
    settings.possible_sizes = {{"3x3", {"3x3", 3, 3, 30, 0.35f}}, {"5x4", {"5x4", 5, 4, 25, 0.5f}}};
    settings.selected_size = settings.possible_sizes.at("3x3");
  }
  // The members are still alive while this body runs, so prefs is flushed before its folder is
  // deleted. The error_code form of remove_all reports a failed removal there instead of throwing
  // out of a destructor.
  ~Store() {
    prefs.flush();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

}  // namespace

TEST(Settings, WhatIsWrittenReadsBackAndIsStoredAtOnce) {
  struct Case {
    const char* what;
    std::function<void(Settings&)> write;
    std::function<bool(const Settings&)> readsBack;
  };
  const Case cases[] = {
      {"difficulty", [](Settings& s) { s.setDifficulty("hard"); },
       [](const Settings& s) { return s.storedDifficulty() == "hard" && s.dificulty == "hard"; }},
      {"grid by label", [](Settings& s) { s.setGridSize("5x4"); },
       [](const Settings& s) { return s.storedGridSize() == "5x4" && s.selected_size.x == 5; }},
      {"grid of a menu", [](Settings& s) { s.setGridSize(s.possible_sizes.at("5x4")); },
       [](const Settings& s) { return s.storedGridSize() == "5x4" && s.selected_size.y == 4; }},
      {"jigsaw option", [](Settings& s) { s.setJigsawOption("autosnap", false); },
       [](const Settings& s) { return !s.storedConfig().autosnap && !s.config.autosnap; }},
      {"music", [](Settings& s) { s.setMusic(false); },
       [](const Settings& s) {
         // Four views of one write are checked: the stored text, the text member, the stored table
         // and the table in memory. The first three are off, and the last one is still on.
         return s.storedMusic() == "off" && s.music == "off" && !s.storedConfig().music &&
                s.config.music;  // the table's entry waits for the next start
       }},
      {"sound", [](Settings& s) { s.setSound(false); },
       [](const Settings& s) { return !s.storedConfig().sound && s.sound == "off"; }},
      {"language", [](Settings& s) { s.setLanguage("German", "Deutsch"); },
       [](const Settings& s) {
         return s.storedLanguage({"English", "German"}) == "German" &&
                s.storedLanguageName() == "Deutsch" && s.language == "German";
       }},
      {"more apps visits",
       [](Settings& s) {
         // Two visits are counted because one could not tell adding to the stored number from
         // writing a 1.
         s.countMoreAppsVisit();
         s.countMoreAppsVisit();
       },
       [](const Settings& s) { return s.moreAppsCount() == 2; }},
      {"racing rotation",
       [](Settings& s) {
         // Car 4 and level 9 are also the limits handed to racingRotation, so this case shows that
         // the upper end of each range is accepted.
         s.setRacingRotation({4, 9});
       },
       [](const Settings& s) {
         const app::RacingRotation r = s.racingRotation(4, 9);
         return r.car == 4 && r.level == 9;
       }},
      {"day of install", [](Settings& s) { s.setDayOfInstall(1'700'000'000); },
       [](const Settings& s) { return s.hasDayOfInstall(); }},
  };
  for (const Case& c : cases) {
    Store st;
    engine::testing::ConsoleCapture console;
    // The whole table is compared rather than one key, so a case need not name the keys it writes.
    // Nothing flushes between the write and the comparison.
    const Value before = st.prefs.all();
    c.write(st.settings);
    EXPECT_NE(st.prefs.all(), before) << c.what << ": in the store at once";
    EXPECT_TRUE(c.readsBack(st.settings)) << c.what;
    EXPECT_TRUE(console.lines.empty()) << c.what;
  }
}

// Bad values go straight into the preferences, past the setters of Settings, as a damaged or
// foreign file might bring them.
TEST(Settings, AStoredValueTheOptionCannotHoldReadsAsNothingStored) {
  struct Case {
    const char* key;
    Value stored;
    std::function<bool(const Settings&)> readsAsNone;
    // Part of the printed line is enough: the 1e12 case leaves out the key and the number, and so
    // does not depend on how so large a number is printed.
    const char* line;
  };
  const Case cases[] = {
      {"lang_dir", 5, [](const Settings& s) { return !s.storedLangDir(); },
       "lang_dir 5 is not text"},
      {"lang_path", true, [](const Settings& s) { return !s.storedLangPath(); },
       "lang_path true is not text"},
      {"language_name", Value::table(), [](const Settings& s) { return !s.storedLanguageName(); },
       "language_name {} is not text"},
      // A switched-off boolean is off in the table but no text for the music.
      {"music", false,
       [](const Settings& s) { return !s.storedMusic() && !s.storedConfig().music; },
       "music false is not text"},
      {"hint", 0, [](const Settings& s) { return s.storedConfig().hint; },
       "hint 0 is neither on nor off"},
      {"selected_size", "4x4", [](const Settings& s) { return !s.storedGridSize(); },
       "selected_size \"4x4\" is none of the grids"},
      {"more_apps_count", -1, [](const Settings& s) { return s.moreAppsCount() == 0; },
       "more_apps_count -1 is not a whole number from 0 to 1000000000"},
      {"more_apps_count", 2.5, [](const Settings& s) { return s.moreAppsCount() == 0; },
       "more_apps_count 2.5 is not a whole number"},
      {"more_apps_count", 1e12, [](const Settings& s) { return s.moreAppsCount() == 0; },
       "is not a whole number from 0"},
      {"saved_car_index", 5, [](const Settings& s) { return s.racingRotation(4, 9).car == 1; },
       "saved_car_index 5 is not a whole number from 1 to 4"},
      {"saved_level_index", "2",
       [](const Settings& s) { return s.racingRotation(4, 9).level == 1; },
       "saved_level_index \"2\" is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Store st;
    // The value is stored before the capture begins, so the captured lines come from the reading.
    // The reading in turn has to precede the console check, as it is what prints the line.
    st.prefs.set(c.key, c.stored);
    engine::testing::ConsoleCapture console;
    EXPECT_TRUE(c.readsAsNone(st.settings));
    // The first captured line is shown on failure; the empty check is needed because front() on an
    // empty vector is undefined.
    EXPECT_TRUE(console.contains(c.line)) << (console.lines.empty() ? "" : console.lines.front());
    EXPECT_EQ(st.prefs.get(c.key), c.stored) << "left as it is";
  }
}

// A write the option cannot take stores nothing it should not.
TEST(Settings, AJigsawOptionOfAnotherNameOrAGridOfNoLabelChangesNoGlobal) {
  // One name is an option with a setter of its own, the other is no known option; setJigsawOption
  // turns both down with the same message.
  for (const char* name : {"music", "shadow"}) {
    Store st;
    engine::testing::ConsoleCapture console;
    st.settings.setJigsawOption(name, false);
    EXPECT_FALSE(st.prefs.has(name)) << name;
    EXPECT_TRUE(st.settings.config.music) << name;
    EXPECT_TRUE(console.contains(std::string("no jigsaw option ") + name)) << name;
  }
  Store st;
  // The label is in neither entry of possible_sizes, so there is no grid to select, yet the text
  // itself is stored.
  st.settings.setGridSize("9x9");
  EXPECT_EQ(st.prefs.get("selected_size"), Value("9x9")) << "stored as chosen";
  EXPECT_EQ(st.settings.selected_size.label, "3x3") << "the grid stays";
}
