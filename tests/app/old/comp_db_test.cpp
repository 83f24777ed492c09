#include "app/common/comp_db.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/data/Database.h"
#include "tests/engine/data/ConsoleCapture.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::ConsoleCapture;
using engine::testing::readText;

// A theme folder whose database holds one layout, and a data folder.
struct Fixture {
  // The folders come before the theme path because members are initialised in this order and the
  // path is built from resources.
  engine::testing::TempFolder resources, data;
  fs::path theme = resources.path / "Assets/Pelmo/data.db";

  // Without a theme the path is still set, but neither the file nor its folder exists.
  explicit Fixture(bool withTheme = true) {
    if (!withTheme) return;
    fs::create_directories(theme.parent_path());
    engine::Database db;
    EXPECT_TRUE(db.open(theme, engine::Database::Mode::Create));
    // No column is unique, so the table itself would accept a second row for a key. Keeping one
    // row per key is the store's work.
    EXPECT_TRUE(db.execute("CREATE TABLE puzzles (id, value)"));
    EXPECT_TRUE(db.execute("INSERT INTO puzzles (id, value) VALUES ('apple', '{\"a\":1}')"));
  }
  fs::path copy() const { return data.path / app::Db::kCopy; }
  // Counts through a connection of its own, so the store's answers are not checked by the store.
  // It gives -1 when the copy can't be opened or queried, which keeps a missing copy apart from 0
  // rows.
  int rows(const std::string& id) const {
    engine::Database db;
    if (!db.open(copy(), engine::Database::Mode::ReadOnly)) return -1;
    auto r = db.query("SELECT count(*) AS n FROM puzzles WHERE id = ?", {id});
    return r ? static_cast<int>((*r)[0]["n"].asNumber()) : -1;
  }
};

TEST(Db, StoresInACopyInTheDataFolderAndTheThemeFileStaysAsItIs) {
  Fixture f;
  // Read before the store is first used, to compare byte for byte after the writes.
  const std::string themeBytes = readText(f.theme);
  engine::Files files(f.resources.path, f.data.path);
  app::Db db(files, "Pelmo");
  EXPECT_EQ(db.get_value("apple"), "{\"a\":1}") << "the theme's layouts are in the copy";
  EXPECT_TRUE(fs::exists(f.copy()));

  // Capturing starts after the first lookup, so the count of one line below covers the two stores
  // alone.
  ConsoleCapture console;
  EXPECT_TRUE(db.insert("armchair", "first"));
  EXPECT_TRUE(db.insert("armchair", "second"));
  EXPECT_EQ(db.get_value("armchair"), "second");
  EXPECT_EQ(f.rows("armchair"), 1) << "one row per key";
  ASSERT_EQ(console.lines.size(), 1u) << "only the first store adds a row and says so";
  EXPECT_EQ(console.lines[0], "comp_db: added armchair: first");
  EXPECT_EQ(readText(f.theme), themeBytes);

  // A later run finds its own copy and keeps what it stored.
  app::Db again(files, "Pelmo");
  // Copying the theme's file again would have lost armchair, which only the copy holds.
  EXPECT_EQ(again.get_value("armchair"), "second");
}

TEST(Db, KeysAndValuesThatLookLikeSqlAreOnlyData) {
  Fixture f;
  engine::Files files(f.resources.path, f.data.path);
  app::Db db(files, "Pelmo");
  std::string big = "[";
  for (int i = 0; i < 400; ++i)
    big += "{\"source\":\"Assets/Pelmo/p" + std::to_string(i) + ".png\"},";
  // The empty object closes the list after the last comma. The text comes to 13,894 characters,
  // well over the 8000 asked for below.
  big += "{}]";
  const std::pair<std::string, std::string> cases[] = {
      {"it's", "a 'quoted' value"},
      {"x'); DROP TABLE puzzles; --", "\"; DELETE FROM puzzles; --"},
      {"apple' OR '1'='1", "not the apple"},
      {"big", big},
  };
  // Everything is stored before anything is read back, so a key that ran as SQL and harmed the
  // table or another row would show in the second loop.
  for (const auto& [key, value] : cases) EXPECT_TRUE(db.insert(key, value)) << key;
  for (const auto& [key, value] : cases) EXPECT_EQ(db.get_value(key), value) << key;
  EXPECT_EQ(db.get_value("apple"), "{\"a\":1}") << "nothing else changed";
  EXPECT_GT(big.size(), 8000u);
}

TEST(Db, AKeyWithoutARowGivesNothing) {
  Fixture f;
  engine::Files files(f.resources.path, f.data.path);
  app::Db db(files, "Pelmo");
  EXPECT_EQ(db.get_value("pear"), std::nullopt);
  EXPECT_FALSE(db.has_key("pear"));
  EXPECT_TRUE(db.has_key("apple"));
}

TEST(Db, EachCallerClosesOnlyItsOwnOpening) {
  Fixture f;
  engine::Files files(f.resources.path, f.data.path);
  app::Db db(files, "Pelmo");
  // Every operation leaves the connection as it found it.
  db.insert("a", "1");
  db.get_value("a");
  db.has_key("a");
  db.create();
  EXPECT_FALSE(db.isOpen());

  // A caller that brackets several lookups keeps its connection through the
  // stores and lookups of others.
  ASSERT_TRUE(db.open());
  // Both calls work inside the caller's opening. If their own closing ended the connection, the
  // checks after them would fail.
  EXPECT_TRUE(db.insert("b", "2"));
  EXPECT_EQ(db.get_value("a"), "1");
  EXPECT_TRUE(db.isOpen());
  // Unlike get_value, get opens nothing itself and needs the caller's opening.
  EXPECT_EQ(db.get("b"), "2");
  db.close();
  EXPECT_FALSE(db.isOpen());

  // Outside an opening a lookup gives nothing, and closing again does nothing.
  ConsoleCapture console;
  EXPECT_EQ(db.get("a"), std::nullopt);
  EXPECT_TRUE(console.contains("no open connection"));
  db.close();
  // The surplus close must not take the count below 0, or the next opening would start out of
  // balance.
  EXPECT_EQ(db.callers(), 0);
}

// The data folder cannot take a copy: the theme's file is read, read-only;
// a store fails and says so, and nothing says "added".
void expectReadOnly(const Fixture& f, engine::Files& files, const std::string& what) {
  app::Db db(files, "Pelmo");
  ConsoleCapture console;
  EXPECT_EQ(db.get_value("apple"), "{\"a\":1}") << what;
  EXPECT_FALSE(db.insert("armchair", "{}")) << what;
  EXPECT_TRUE(console.contains("comp_db: armchair was not stored")) << what;
  EXPECT_FALSE(console.contains("added")) << what;
  EXPECT_FALSE(db.has_key("armchair")) << what;
  EXPECT_FALSE(db.isOpen()) << what;
  (void)f;
}

TEST(Db, AReadOnlyDataFolderReadsTheThemesFileAndStoresNothing) {
  {
    Fixture f;
    fs::create_directories(f.copy());  // a folder where the copy should go
    engine::Files files(f.resources.path, f.data.path);
    expectReadOnly(f, files, "a folder in the copy's way");
  }
  {
    // A data folder that cannot be made, for every user the superuser
    // included: its path runs through a regular file.
    Fixture f;
    engine::testing::writeText(f.data.path / "a-file", "not a folder");
    engine::Files files(f.resources.path, f.data.path / "a-file" / "data");
    expectReadOnly(f, files, "a data folder under a file");
  }
}

// Folder rights hold for a user, not for the superuser, who writes into any
// folder: under root (as CI runs) this case cannot be made, and says so.
TEST(Db, AReadOnlyDataFolderForItsUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "run as root: a folder's rights do not bind the superuser";
  Fixture f;
  engine::Files files(f.resources.path, f.data.path);
  fs::permissions(f.data.path, fs::perms::owner_read | fs::perms::owner_exec);
  expectReadOnly(f, files, "a read-only data folder");
  fs::permissions(f.data.path, fs::perms::owner_all);
}

TEST(Db, WithoutAUsableThemesFileAnEmptyDatabaseIsMade) {
  for (const bool themeWithoutTable : {false, true}) {
    Fixture f(false);
    if (themeWithoutTable) {
      fs::create_directories(f.theme.parent_path());
      engine::Database other;
      ASSERT_TRUE(other.open(f.theme, engine::Database::Mode::Create));
      ASSERT_TRUE(other.execute("CREATE TABLE other (x)"));
    }
    engine::Files files(f.resources.path, f.data.path);
    app::Db db(files, "Pelmo");
    ConsoleCapture console;
    const app::Db::Read apple = db.read("apple");
    EXPECT_TRUE(apple.read && !apple.value) << themeWithoutTable;
    EXPECT_TRUE(console.contains(themeWithoutTable
                                     ? "the theme's Assets/Pelmo/data.db has no table puzzles"
                                     : "the theme has no Assets/Pelmo/data.db"))
        << themeWithoutTable;
    EXPECT_TRUE(console.contains("an empty database is made")) << themeWithoutTable;
    EXPECT_TRUE(db.insert("armchair", "{}")) << themeWithoutTable;
    EXPECT_EQ(db.get_value("armchair"), "{}") << themeWithoutTable;
  }
}

// A copy in the data folder that is no puzzle database is kept aside, as a
// bad preference file is, and the theme's file is copied again: the layouts
// read, and stores work, on this run and the next.
TEST(Db, ACopyThatIsNoDatabaseIsKeptAsideAndCopiedAgain) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string& good)> bytes;
  };
  const Case cases[] = {
      {"random bytes",
       [](const std::string&) {
         std::string b(3000, '\0');
         for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 7919 + 13) % 251);
         return b;
       }},
      {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"its table gone", [](const std::string&) { return std::string(); }},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::string bad = c.bytes(readText(f.theme));
    if (std::string(c.what) == "its table gone") {
      engine::Database other;
      ASSERT_TRUE(other.open(f.copy(), engine::Database::Mode::Create));
      ASSERT_TRUE(other.execute("CREATE TABLE other (x)"));
      other.close();
      bad = readText(f.copy());
    } else {
      engine::testing::writeText(f.copy(), bad);
    }
    engine::Files files(f.resources.path, f.data.path);
    app::Db db(files, "Pelmo");
    ConsoleCapture console;
    const app::Db::Read apple = db.read("apple");
    EXPECT_TRUE(apple.read) << c.what;
    EXPECT_EQ(apple.value, "{\"a\":1}") << c.what;
    const fs::path aside = f.copy().string() + ".corrupt-1";
    EXPECT_TRUE(console.contains("kept as " + aside.string() + ", copied again from the theme"))
        << c.what;
    ASSERT_TRUE(fs::exists(aside)) << c.what;
    EXPECT_EQ(readText(aside), bad) << c.what << ": nothing of it is lost";
    EXPECT_TRUE(db.insert("armchair", "{}")) << c.what;
    app::Db later(files, "Pelmo");
    EXPECT_EQ(later.get_value("armchair"), "{}") << c.what;
    EXPECT_FALSE(fs::exists(f.copy().string() + ".corrupt-2")) << c.what;
  }
}

}  // namespace
