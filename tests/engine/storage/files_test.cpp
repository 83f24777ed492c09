/*
 * Tests Files on real folders, with a resource tree and a data path inside a temporary folder of
 * each test's own. Results are often checked from outside the class, through lstat,
 * std::filesystem and readText, so that a mistake in Files cannot confirm itself. Refusals are
 * also judged by the console line they leave, caught by a ConsoleCapture that must exist before
 * the operation runs.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/engine/data/ConsoleCapture.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing::ConsoleCapture;
using testing::readText;
using testing::TempFolder;
using testing::writeText;
using Root = Files::Root;

// lstat does not follow links, so a link at p reports its own mode and not its target's. On
// failure the result is 0xffff, which no mode masked with 0777 can equal.
unsigned rights(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0xffff;
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeText(resources() / "Privacy.txt", "Privacy notice text");
    writeText(resources() / "Assets" / "a.txt", "a");
  }
  fs::path resources() const { return dir_.path / "res"; }
  // Only a path: SetUp does not create it, so a test sees whether Files does.
  fs::path data() const { return dir_.path / "data"; }
  TempFolder dir_;
};

TEST_F(FilesTest, TheTemporaryFolderIsPrivateAndUnderTheDataFolder) {
  {
    Files files(resources(), data());
    EXPECT_EQ(files.root(Root::Temporary), data() / "tmp");
    EXPECT_EQ(rights(data() / "tmp"), 0700u);
  }
  // An existing folder opened up by someone is made private again; it and its files stay.
  ::chmod((data() / "tmp").c_str(), 0777);
  // The file is put there before the second Files starts, to show that starting tightens the
  // rights without emptying the folder.
  writeText(data() / "tmp" / "Pelmo_j1.png", "png");
  Files files(resources(), data());
  EXPECT_EQ(rights(data() / "tmp"), 0700u);
  EXPECT_TRUE(files.exists(Root::Temporary, "Pelmo_j1.png"));
}

TEST_F(FilesTest, ATemporaryFolderPlantedAsALinkIsRefused) {
  fs::create_directories(data());
  fs::create_directories(dir_.path / "elsewhere");
  fs::create_directory_symlink(dir_.path / "elsewhere", data() / "tmp");
  ConsoleCapture console;
  {
    Files files(resources(), data());
    const fs::path tmp = files.root(Root::Temporary);
    // Files turns to another folder, with rights as strict, instead of following the link.
    EXPECT_NE(tmp, data() / "tmp");
    EXPECT_EQ(rights(tmp), 0700u);
    EXPECT_NE(tmp.filename().string().find("pelmo-"), std::string::npos);
    EXPECT_TRUE(console.contains("refusing"));
    EXPECT_TRUE(files.write(Root::Temporary, "x", "y"));
    // The write above succeeded, yet nothing arrived at the link's target.
    EXPECT_TRUE(fs::is_empty(dir_.path / "elsewhere"));
  }
}

TEST_F(FilesTest, WithoutADataFolderAFreshPrivateFolderIsMadeAndRemoved) {
  // Declared outside the block, so the path can still be checked once Files is destroyed.
  fs::path tmp;
  {
    Files files(resources(), {});
    tmp = files.root(Root::Temporary);
    EXPECT_EQ(rights(tmp), 0700u);
    // With an empty data path both roots are the same folder, so data written there goes away with
    // it.
    EXPECT_EQ(files.root(Root::Data), tmp);
    EXPECT_TRUE(files.write(Root::Temporary, "Privacy.htm", "x"));
  }
  EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(FilesTest, ReadsWritesAndCopies) {
  Files files(resources(), data());
  EXPECT_TRUE(files.exists(Root::Resources, "Privacy.txt"));
  EXPECT_TRUE(files.exists(Root::Resources, "Assets"));
  EXPECT_FALSE(files.exists(Root::Temporary, "Privacy.htm"));
  ASSERT_TRUE(files.copy(Root::Resources, "Privacy.txt", Root::Temporary, "Privacy.htm"));
  EXPECT_EQ(files.read(Root::Temporary, "Privacy.htm"), "Privacy notice text");

  ASSERT_TRUE(files.makeFolders(Root::Temporary, "cache/renders"));
  EXPECT_EQ(rights(data() / "tmp" / "cache" / "renders"), 0700u);
  EXPECT_TRUE(files.makeFolders(Root::Temporary, "cache/renders"));  // already there
  // The length is given because the first byte is zero: a string made from the literal alone would
  // be empty.
  ASSERT_TRUE(files.write(Root::Temporary, "cache/renders/a.bin", std::string("\0\1\2", 3)));
  EXPECT_EQ(files.read(Root::Temporary, "cache/renders/a.bin"), std::string("\0\1\2", 3));
  ASSERT_TRUE(files.write(Root::Temporary, "cache/renders/a.bin", "new"));
  EXPECT_EQ(readText(data() / "tmp" / "cache" / "renders" / "a.bin"), "new");
  // The ".." is resolved in the path itself, so sub need not exist. It is allowed because the
  // result stays inside the root.
  EXPECT_EQ(files.path(Root::Data, "sub/../preferences.json"), data() / "preferences.json");
}

TEST_F(FilesTest, RefusedAndFailedOperationsSayWhyAndChangeNothing) {
  Files files(resources(), data());
  // Stands where the last case asks for a folder.
  ASSERT_TRUE(files.write(Root::Temporary, "blocker", "a file"));
  struct Case {
    const char* what;
    // Gives true if the operation went through, so each case expects false.
    std::function<bool()> op;
    const char* says;
  } cases[] = {
      {"climb out", [&] { return files.read(Root::Resources, "../data/x").has_value(); },
       "climbs out"},
      {"climb after descending",
       [&] { return files.exists(Root::Temporary, "a/../../preferences.json"); }, "climbs out"},
      {"absolute", [&] { return files.read(Root::Data, "/etc/passwd").has_value(); },
       "not relative"},
      {"write resources", [&] { return files.write(Root::Resources, "a.txt", "x"); },
       "resource folder"},
      {"copy into resources",
       [&] { return files.copy(Root::Temporary, "x", Root::Resources, "Privacy.txt"); },
       "resource folder"},
      {"missing", [&] { return files.read(Root::Resources, "missing.txt").has_value(); },
       "cannot read"},
      {"read a folder", [&] { return files.read(Root::Resources, "Assets").has_value(); },
       "folder"},
      {"copy missing",
       [&] { return files.copy(Root::Resources, "nope.txt", Root::Temporary, "n.htm"); },
       "cannot read"},
      {"write in missing folder", [&] { return files.write(Root::Temporary, "no/such/f", "x"); },
       "cannot write"},
      {"folder in resources", [&] { return files.makeFolders(Root::Resources, "x"); },
       "resource folder"},
      {"folder over a file", [&] { return files.makeFolders(Root::Temporary, "blocker"); },
       "a file stands there"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the count of lines to that one operation.
    ConsoleCapture console;
    EXPECT_FALSE(c.op()) << c.what;
    ASSERT_EQ(console.lines.size(), 1u) << c.what;
    EXPECT_TRUE(console.contains(c.says)) << c.what << ": " << console.lines[0];
  }
  // The refusals must also leave no trace: the resource keeps its text and the failed copy made no
  // empty target.
  EXPECT_EQ(readText(resources() / "Assets" / "a.txt"), "a");
  EXPECT_FALSE(fs::exists(data() / "tmp" / "n.htm"));
}

}  // namespace
}  // namespace engine
