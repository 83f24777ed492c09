/*
 * Drives the key-value store against real files in a temporary folder: what one instance writes, a
 * second one opened on the same path must read back. A set changes the values in memory at once
 * and hands the write to a background writer; flush waits for that writer and tells whether the
 * file got into place. A hook between writing the temporary file and renaming it lets tests stall
 * or abort a write. Damaged files are written by hand, and captured console lines show what was
 * reported.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>

#include "tests/engine/data/ConsoleCapture.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing::ConsoleCapture;
using testing::readText;
using testing::TempFolder;
using testing::writeText;

// Nested tables, empty ones among them, so a comparison after a reload covers more than flat
// values; the coin count tells one state from another.
Value gameConfig(int coins) {
  Value scenes = Value::table();
  scenes.set("River", Value::table());
  Value config = Value::table();
  config.set("scenes", scenes);
  config.set("cars", Value::table());
  config.set("global_coin_count", coins);
  config.set("selected_car", 1);
  return config;
}

TEST(Preferences, TypedValuesSurviveAReload) {
  TempFolder dir;
  const fs::path file = dir.path / "preferences.json";
  {
    Preferences prefs(file);
    EXPECT_TRUE(prefs.get("music").isNull());
    ASSERT_TRUE(prefs.set("music", "off"));
    ASSERT_TRUE(prefs.set("overlay", false));
    ASSERT_TRUE(prefs.set("day_of_install", 1700000000));
    ASSERT_TRUE(prefs.set("game_config", gameConfig(-12)));
    ASSERT_TRUE(prefs.set({{"language", "German"}, {"language_name", "Deutsch"}}));
    ASSERT_TRUE(prefs.set("music", "on"));  // replaced, stays in its place
    ASSERT_TRUE(prefs.set("temporary", "x"));
    ASSERT_TRUE(prefs.remove("temporary"));
  }
  // No flush came before: closing the first store at the end of its block has to leave its values
  // on disk.
  Preferences again(file);
  EXPECT_EQ(again.get("music"), Value("on"));
  EXPECT_TRUE(again.has("overlay"));
  EXPECT_EQ(again.get("overlay"), Value(false));
  EXPECT_EQ(again.get("day_of_install"), Value(1700000000));
  EXPECT_EQ(again.get("game_config"), gameConfig(-12));
  EXPECT_EQ(again.get("language_name"), Value("Deutsch"));
  EXPECT_FALSE(again.has("temporary"));
  // music, overlay, day_of_install, game_config, language and language_name make six; setting
  // music twice adds no second entry, and it keeps first place.
  ASSERT_EQ(again.all().size(), 6u);
  EXPECT_EQ(again.all().entries()[0].first, "music");
}

TEST(Preferences, AWriteStoppedBeforeTheRenameLeavesTheOldValue) {
  TempFolder dir;
  const fs::path file = dir.path / "preferences.json";
  {
    Preferences prefs(file);
    ASSERT_TRUE(prefs.set("selected_size", "4x3"));
    // Puts 4x3 on disk before the hook exists; otherwise the two stores could share one write and
    // there would be no old value to fall back on.
    ASSERT_TRUE(prefs.flush());
    fs::path leftover;
    prefs.setBeforeRename([&](const fs::path& temporary) {
      leftover = temporary;
      EXPECT_NE(readText(temporary).find("5x4"), std::string::npos);  // complete, just not in place
      return false;                                                   // the app dies here
    });
    // Accepting a value and saving it are separate results: set is true because the value was
    // taken, flush is false because the rename did not happen.
    EXPECT_TRUE(prefs.set("selected_size", "5x4"));
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(fs::exists(leftover));
    EXPECT_EQ(leftover.parent_path(), dir.path);
  }
  Preferences reloaded(file);
  EXPECT_EQ(reloaded.get("selected_size"), Value("4x3"));
  // The half-done write is cleared away on the next start.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path)) {
    ++files;
    EXPECT_EQ(e.path().filename(), "preferences.json");
  }
  EXPECT_EQ(files, 1);
}

TEST(Preferences, ABadFileGivesDefaultsAndIsKeptAside) {
  // A list and a bare string are well-formed JSON too, but the store needs an object at the top,
  // so they count as bad like the cut-off text.
  const char* bad[] = {"{\"music\": \"off\"", "[1, 2]", "", "\"just text\"", "\x89PNG\r\n"};
  for (const char* text : bad) {
    TempFolder dir;
    const fs::path file = dir.path / "preferences.json";
    writeText(dir.path / "preferences.json.corrupt-1", "an older bad file");
    writeText(file, text);
    ConsoleCapture console;
    Preferences prefs(file);
    EXPECT_TRUE(prefs.all().entries().empty()) << text;
    EXPECT_TRUE(console.contains("preferences.json.corrupt-2")) << text;
    EXPECT_EQ(readText(dir.path / "preferences.json.corrupt-2"), text);
    EXPECT_EQ(readText(dir.path / "preferences.json.corrupt-1"), "an older bad file");
    // The store works on: a new file is written beside the kept one.
    ASSERT_TRUE(prefs.set("sound", "on"));
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(Preferences(file).get("sound"), Value("on"));
  }
}

TEST(Preferences, AnUnreadableFileGivesDefaultsAndIsKeptAside) {
  TempFolder dir;
  const fs::path file = dir.path / "preferences.json";
  // A folder can be renamed like a file, so even this is moved aside whole and the path is free
  // for the next write.
  fs::create_directories(file);  // something that cannot be read as a file
  ConsoleCapture console;
  Preferences prefs(file);
  EXPECT_TRUE(prefs.all().entries().empty());
  EXPECT_TRUE(console.contains("cannot be read"));
  EXPECT_TRUE(fs::is_directory(dir.path / "preferences.json.corrupt-1"));
  ASSERT_TRUE(prefs.set("music", "off"));
  ASSERT_TRUE(prefs.flush());
  EXPECT_EQ(Preferences(file).get("music"), Value("off"));
}

TEST(Preferences, WithEveryNumberedNameTakenABadFileIsKeptUnderAnotherFreeName) {
  // Where it cannot be moved aside at all, it is never written over: beside a
  // name of 243 letters the numbered names and the store's own temporary
  // file fit, a name the system makes free does not.
  for (const std::string& name : {std::string("preferences.json"), std::string(243, 'p')}) {
    // The longest numbered name has 243 + 12 characters (.corrupt-999) = 255, the usual limit for
    // a file name, so anything longer fails.
    const bool fits = name.size() < 200;
    SCOPED_TRACE(fits ? "a free name" : "no free name");
    TempFolder dir;
    const fs::path file = dir.path / name;
    for (int n = 1; n < 1000; ++n)
      writeText(dir.path / (name + ".corrupt-" + std::to_string(n)), "older " + std::to_string(n));
    writeText(file, "{\"music\": \"off\"");
    ConsoleCapture console;
    Preferences prefs(file);
    EXPECT_TRUE(prefs.all().entries().empty());
    EXPECT_EQ(readText(dir.path / (name + ".corrupt-999")), "older 999");
    // With the bad file stuck in place the store refuses to write, and set already says so by
    // returning false; memory still takes the value.
    EXPECT_EQ(prefs.set("sound", "on"), fits);
    EXPECT_EQ(prefs.flush(), fits);
    if (fits) {
      // The free name cannot be foretold, so the kept file is found by its text; the flush has
      // already replaced the text under the original name.
      fs::path kept;
      for (const auto& e : fs::directory_iterator(dir.path))
        if (readText(e.path()) == "{\"music\": \"off\"") kept = e.path();
      ASSERT_FALSE(kept.empty()) << "the bad file is kept";
      EXPECT_NE(kept, file);
      EXPECT_TRUE(console.contains("kept as " + kept.string()));
      EXPECT_EQ(Preferences(file).get("sound"), Value("on"));
    } else {
      EXPECT_EQ(readText(file), "{\"music\": \"off\"") << "left as it is, not written over";
      EXPECT_TRUE(console.contains("could not be moved aside"));
      EXPECT_EQ(prefs.get("sound"), Value("on")) << "kept in memory";
    }
  }
}

TEST(Preferences, BytesAfterTheDocumentAreNamedAndTheValuesRead) {
  TempFolder dir;
  const fs::path file = dir.path / "preferences.json";
  // The length is given because a NUL would end the literal early. 16 characters and the newline
  // make the 17 bytes of the document; the remaining 9 are two NULs and "junk af".
  writeText(file, std::string("{\"music\": \"off\"}\n\0\0junk after it", 26));
  ConsoleCapture console;
  Preferences prefs(file);
  EXPECT_EQ(prefs.get("music"), Value("off"));
  EXPECT_TRUE(console.contains(file.string() + ": the document ends at byte 17; the 9 bytes"))
      << (console.lines.empty() ? "" : console.lines[0]);
  EXPECT_FALSE(fs::exists(dir.path / "preferences.json.corrupt-1"));
}

TEST(Preferences, AFailedWriteIsReportedAndKeepsTheValueInMemory) {
  TempFolder dir;
  const fs::path file = dir.path / "missing-folder" / "preferences.json";
  ConsoleCapture console;
  Preferences prefs(file);
  EXPECT_TRUE(prefs.set("music", "off")) << "handed to the writer";
  EXPECT_FALSE(prefs.flush());
  EXPECT_TRUE(console.contains("cannot write"));
  EXPECT_EQ(prefs.get("music"), Value("off"));
  // Once the folder is there, the next write takes the value along.
  fs::create_directories(file.parent_path());
  // A write carries the whole store, not just the changed key, so music, which the failed write
  // left in memory only, reaches the disk with sound.
  EXPECT_TRUE(prefs.set("sound", "on"));
  EXPECT_TRUE(prefs.flush());
  EXPECT_EQ(Preferences(file).get("music"), Value("off"));
}

TEST(Preferences, AStoreReturnsBeforeItsWriteAndLaterStoresShareTheNextWrite) {
  TempFolder dir;
  const fs::path file = dir.path / "preferences.json";
  Preferences prefs(file);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Atomic because the hook counts on the writer's thread while the test reads the count on its
  // own.
  std::atomic<int> writes{0};
  prefs.setBeforeRename([&](const fs::path&) {
    if (writes++ == 0) released.wait();  // the disk is slow, this once
    return true;
  });
  // Each store is in the store at once and returns without waiting for the disk.
  ASSERT_TRUE(prefs.set("game_config", gameConfig(1)));
  EXPECT_EQ(prefs.get("game_config"), gameConfig(1));
  for (int coins = 2; coins <= 40; ++coins)
    ASSERT_TRUE(prefs.set("game_config", gameConfig(coins)));
  EXPECT_EQ(prefs.get("game_config"), gameConfig(40));
  EXPECT_FALSE(fs::exists(file)) << "nothing written yet: the writer is held";
  // Must come before flush, which would otherwise wait for a writer that is itself waiting for
  // this.
  release.set_value();
  ASSERT_TRUE(prefs.flush());
  EXPECT_EQ(Preferences(file).get("game_config"), gameConfig(40)) << "the latest state";
  // The held write and one for all the rest make two; 3 leaves room for one more, where a write
  // per store would make 40.
  EXPECT_LE(writes.load(), 3) << "the stores made while a write was under way share one write";
}

TEST(Preferences, ANumberTooLargeToHoldCostsOnlyItsOwnKey) {
  TempFolder dir;
  const fs::path file = dir.path / "preferences.json";
  // 1e999 and -2e400 are valid JSON numbers but lie beyond a double's range of about 1.8e308. In
  // an object only the member that holds one is dropped; in a list one such element drops the
  // whole list.
  const std::string text =
      "{\"language\": \"German\", \"music\": \"off\", \"more_apps_count\": 1e999,\n"
      " \"game_config\": {\"global_coin_count\": 500, \"selected_car\": -2e400},\n"
      " \"list\": [1, 2, 1E+999], \"hint\": false}\n";
  writeText(file, text);
  ConsoleCapture console;
  Preferences prefs(file);
  EXPECT_EQ(prefs.get("language"), Value("German"));
  EXPECT_EQ(prefs.get("music"), Value("off"));
  EXPECT_EQ(prefs.get("hint"), Value(false));
  EXPECT_FALSE(prefs.has("more_apps_count"));
  EXPECT_FALSE(prefs.has("list"));
  EXPECT_EQ(prefs.get("game_config")["global_coin_count"], Value(500)) << "the coins stay";
  EXPECT_FALSE(prefs.get("game_config").has("selected_car"));
  for (const char* key : {"more_apps_count is read as absent", "game_config.selected_car is read",
                          "list is read as absent"})
    EXPECT_TRUE(console.contains(key)) << key;
  // The file as it was is kept as a copy; it stays in place until the next write.
  EXPECT_EQ(readText(dir.path / "preferences.json.corrupt-1"), text);
  EXPECT_TRUE(console.contains("a copy is kept as"));
  EXPECT_EQ(readText(file), text);
  ASSERT_TRUE(prefs.set("sound", "on"));
  ASSERT_TRUE(prefs.flush());
  Preferences again(file);
  EXPECT_EQ(again.get("game_config")["global_coin_count"], Value(500));
  EXPECT_EQ(again.all().size(), 5u);
}

TEST(Preferences, WholeNumbersBeyondWhatADoubleKeepsAreNamed) {
  TempFolder dir;
  const fs::path file = dir.path / "preferences.json";
  writeText(file,
            "{\"day_of_install\": 9007199254740993, \"a\": 9007199254740992,"
            " \"b\": {\"c\": 123456789012345678901234567890}, \"d\": -9223372036854775807}");
  ConsoleCapture console;
  Preferences prefs(file);
  // 2^53 + 1 lies halfway between two doubles and rounds to the even one, 2^53, so the value read
  // is one less than the text.
  EXPECT_EQ(prefs.get("day_of_install").asNumber(), 9007199254740992.0) << "read as today";
  EXPECT_TRUE(console.contains("9007199254740993 at day_of_install is beyond"))
      << (console.lines.empty() ? "" : console.lines[0]);
  EXPECT_TRUE(console.contains("at b.c is beyond"));
  EXPECT_TRUE(console.contains("at d is beyond"));
  EXPECT_FALSE(console.contains(" at a ")) << "2^53 itself is kept exactly";
  EXPECT_FALSE(fs::exists(dir.path / "preferences.json.corrupt-1")) << "nothing was dropped";
}

}  // namespace
}  // namespace engine
