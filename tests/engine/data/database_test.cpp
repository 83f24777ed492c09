/*
 * Runs Database against real files in a scratch directory and against in-memory databases,
 * checking what comes back from queries and what is reported on failure. Values go in as bound
 * parameters and come back as rows keyed by column name. A failed call returns a false result and
 * writes a console line, which ConsoleCapture collects, so a capture has to exist before the call
 * it watches. Tests that look at a file from outside first let the writing Database close.
 */
#include "engine/data/Database.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/data/ConsoleCapture.h"

namespace engine {
namespace {
using testing::ConsoleCapture;
namespace fs = std::filesystem;

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/pelmo-db-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // Runs after the test body has returned, when its local Database objects have already been
  // destroyed.
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(DatabaseTest, StoresAndReadsBackByColumnName) {
  Database db;
  ASSERT_TRUE(db.open(dir_ / "data.db", Database::Mode::Create));
  ASSERT_TRUE(db.execute("CREATE TABLE IF NOT EXISTS puzzles (id, value)"));
  // Keys and values that look like SQL are only ever data.
  const std::string tricky[] = {"apple", "it's; DROP TABLE puzzles; --", "\"quoted\"",
                                std::string(8000, 'j'), std::string("nul\0byte", 8)};
  // The last key is built with an explicit length of 8 (3 + 1 + 4 bytes), since a plain literal
  // would end at the zero byte. Adding "!" makes each value differ from its key, so reading the
  // wrong column would show.
  for (const auto& key : tricky)
    ASSERT_TRUE(db.execute("INSERT INTO puzzles (id, value) VALUES (?, ?)", {key, key + "!"}));
  db.close();
  EXPECT_FALSE(db.isOpen());

  // Reopening read-only means the rows must come from the file, not from the connection that wrote
  // them.
  ASSERT_TRUE(db.open(dir_ / "data.db", Database::Mode::ReadOnly));
  for (const auto& key : tricky) {
    const auto rows = db.query("SELECT value FROM puzzles WHERE id = ? LIMIT 1", {key});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]["value"], Value(key + "!"));
  }
  const auto count = db.query("SELECT count(*) AS n FROM puzzles");
  ASSERT_TRUE(count);
  EXPECT_EQ((*count)[0]["n"], Value(5));
}

TEST_F(DatabaseTest, ColumnTypesBecomeValues) {
  Database db;
  ASSERT_TRUE(db.openInMemory());
  const auto rows = db.query("SELECT ? AS i, ? AS r, ? AS t, ? AS n, ? AS b, x'6869' AS blob",
                             {42, 2.5, "text", Value(), true});
  ASSERT_TRUE(rows);
  const Value& row = (*rows)[0];
  EXPECT_EQ(row["i"], Value(42));
  EXPECT_EQ(row["r"], Value(2.5));
  EXPECT_EQ(row["t"], Value("text"));
  // A null column keeps its key in the row, which tells it apart from a column that was not
  // selected.
  EXPECT_TRUE(row.has("n"));
  EXPECT_TRUE(row["n"].isNull());
  // SQLite has no boolean type, so a bound true comes back as the integer 1. The blob's bytes 0x68
  // 0x69 come back as the text "hi".
  EXPECT_EQ(row["b"], Value(1));
  EXPECT_EQ(row["blob"], Value("hi"));
  EXPECT_EQ(row.entries()[0].first, "i");
}

TEST_F(DatabaseTest, FailuresAreReportedAndLeaveTheTableAsItWas) {
  Database db;
  ASSERT_TRUE(db.openInMemory());
  ASSERT_TRUE(db.execute("CREATE TABLE t (id)"));
  ASSERT_TRUE(db.execute("INSERT INTO t VALUES (?)", {"kept"}));
  struct Case {
    const char* sql;
    std::vector<Value> params;
    const char* says;
  } cases[] = {
      {"SELEKT 1", {}, "syntax error"},
      {"SELECT * FROM missing", {}, "no such table"},
      {"INSERT INTO t VALUES (?)", {}, "takes 1 parameters, given 0"},
      {"INSERT INTO t VALUES (?)", {Value::table()}, "list or a table"},
      {"INSERT INTO t VALUES (1); DELETE FROM t", {}, "more than one statement"},
      {"", {}, "no statement"},
  };
  // A fresh capture per case lets the test demand exactly one line for each failure.
  for (const auto& c : cases) {
    ConsoleCapture console;
    EXPECT_FALSE(db.query(c.sql, c.params)) << c.sql;
    ASSERT_EQ(console.lines.size(), 1u) << c.sql;
    EXPECT_TRUE(console.contains(c.says)) << console.lines[0];
    EXPECT_FALSE(db.lastError().empty());
  }
  const auto rows = db.query("SELECT id FROM t");
  ASSERT_TRUE(rows);
  // One row left shows that neither half of the two-statement case ran: the INSERT would have made
  // two rows, and the DELETE would have removed "kept".
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0]["id"], Value("kept"));
  // A query that succeeds clears the error left by the failures before it.
  EXPECT_TRUE(db.lastError().empty());

  ConsoleCapture console;
  Database missing;
  EXPECT_FALSE(missing.open(dir_ / "nope.db", Database::Mode::ReadOnly));
  EXPECT_FALSE(missing.execute("SELECT 1"));
  EXPECT_EQ(console.lines.size(), 2u);
}

TEST_F(DatabaseTest, AFileThatIsNoWholeDatabaseIsToldApart) {
  const fs::path good = dir_ / "good.db";
  {
    Database db;
    ASSERT_TRUE(db.open(good, Database::Mode::Create));
    ASSERT_TRUE(db.execute("CREATE TABLE puzzles (id, value)"));
    // 200 rows of 500 bytes come to about 100,000 bytes, so the file spans many pages and a third
    // of it is clearly incomplete.
    for (int i = 0; i < 200; ++i)
      ASSERT_TRUE(db.execute("INSERT INTO puzzles VALUES (?, ?)",
                             {Value(std::to_string(i)), Value(std::string(500, 'v'))}));
  }
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  struct Case {
    const char* what;
    std::string bytes;
    bool sound, table;
  };
  const Case cases[] = {
      {"whole", bytes, true, true},
      {"random bytes", std::string(4096, '\x33'), false, false},
      {"cut short", bytes.substr(0, bytes.size() / 3), false, false},
      {"empty", "", true, false},
  };
  for (const Case& c : cases) {
    const fs::path file = dir_ / "case.db";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the file is opened.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    Database db;
    // Opening succeeds even for the damaged files; only isSound() tells them apart. SQLite takes a
    // zero-length file as a new, empty database, hence sound but without tables.
    ASSERT_TRUE(db.open(file, Database::Mode::ReadWrite)) << c.what;
    ConsoleCapture console;
    EXPECT_EQ(db.isSound(), c.sound) << c.what;
    EXPECT_EQ(console.lines.empty(), c.sound) << c.what << ": a damaged file is named";
    EXPECT_EQ(db.hasTable("puzzles"), c.table) << c.what;
    EXPECT_FALSE(db.hasTable("other")) << c.what;
  }
}

}  // namespace
}  // namespace engine
