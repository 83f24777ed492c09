/*
 * Checks the word tables, the language list and the cheer lists that are read from speech plist
 * files. Each test but the last writes small lists into a SpeechFolder, points an engine::Files at
 * it and reads them back through Localization or get_random_cheer. Localization looks at the
 * caller's language string when construct is called, so a test switches language by assigning to
 * that string and constructing again. The last test runs over the generated theme instead and is
 * skipped when there is none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/common/comp_localization.h"
#include "engine/core/Trace.h"
#include "test_resources.h"

using namespace app;
namespace fs = std::filesystem;
using Root = engine::Files::Root;

namespace {

// A speech list of the given texts, alternating key and string elements.
std::string plist(const std::vector<std::string>& texts) {
  // Even positions become keys and odd ones strings, so an odd number of texts ends in a key
  // without a value. Texts go in unescaped and must not contain characters special to XML.
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n  <dict>\n";
  for (size_t i = 0; i < texts.size(); ++i)
    s += (i % 2 ? "    <string>" : "    <key>") + texts[i] + (i % 2 ? "</string>\n" : "</key>\n");
  return s + "  </dict>\n</plist>\n";
}

struct SpeechFolder {
  fs::path root;
  SpeechFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep runs going on at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() /
           ("pelmo-speech-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    // Clears leftovers of an earlier run that happened to have the same process id.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~SpeechFolder() { fs::remove_all(root); }
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    // The stream is closed at the end of the statement, so the text is on disk when write returns;
    // writing the same path again replaces the file.
    std::ofstream(root / rel) << text;
  }
};

}  // namespace

TEST(Localization, LanguageListKeepsFileOrderAndIsReadOnce) {
  SpeechFolder dir;
  dir.write("Assets/Pelmo/sounds/Speech/languages.plist",
            plist({"German", "Deutsch", "English", "English", "French", "Français", "German",
                   "Deutsch 2"}));
  engine::Files files(dir.root, {});
  // The Localization keeps following this variable, so it is declared first and outlives loc.
  std::string language = "English";
  Localization loc(files, language);
  const auto& list = loc.the_lang_list();
  ASSERT_EQ(list.size(), 4u) << "a language standing twice stands twice";
  const std::vector<std::pair<std::string, std::string>> want = {{"German", "Deutsch"},
                                                                 {"English", "English"},
                                                                 {"French", "Français"},
                                                                 {"German", "Deutsch 2"}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(list[i].name, want[i].first);
    EXPECT_EQ(list[i].value, want[i].second);
  }
  // Neither a new language, a construct, a dispose nor a changed file rebuilds it.
  dir.write("Assets/Pelmo/sounds/Speech/languages.plist", plist({"Thai", "ไทย"}));
  language = "German";
  loc.construct();
  loc.dispose();
  // The same address means the list itself was kept, so references handed out earlier stay valid.
  EXPECT_EQ(&loc.the_lang_list(), &list);
  EXPECT_EQ(loc.the_lang_list().size(), 4u);
}

TEST(Localization, ConstructReplacesEveryWordAndMissingWordsReadAsTheFallback) {
  SpeechFolder dir;
  dir.write("Assets/Pelmo/sounds/Speech/English/data.plist",
            plist({"01", "Lion", "j1", "Train", "02", "Cat", "02", "Kitten", "dangling"}));
  dir.write("Assets/Pelmo/sounds/Speech/German/data.plist", plist({"01", "Löwe"}));
  engine::Files files(dir.root, {});
  std::string language = "English";
  Localization loc(files, language);
  EXPECT_EQ(loc.get("01"), kWordNotFound) << "no word before the first construct";
  loc.construct();
  EXPECT_EQ(loc.get("01"), "Lion");
  EXPECT_EQ(loc.get("j1"), "Train");
  EXPECT_EQ(loc.get("02"), "Kitten") << "a key standing twice keeps the later value";
  EXPECT_EQ(loc.get("dangling"), kWordNotFound) << "a last key with no value is ignored";
  EXPECT_EQ(loc.size(), 3u);

  language = "German";
  // The German list holds only 01, so j1 must now be missing; an English word left over would mean
  // the table was merged rather than replaced.
  loc.construct();
  EXPECT_EQ(loc.get("01"), "Löwe");
  // Written out in full to pin the fallback's text as well as its use.
  EXPECT_EQ(loc.get("j1"), "***** WORD NOT FOUND *****");

  loc.dispose();
  EXPECT_EQ(loc.get("01"), kWordNotFound);
}

TEST(Localization, MissingOrBrokenListsGiveEmptyTablesWithAConsoleLine) {
  SpeechFolder dir;
  dir.write("Assets/Pelmo/sounds/Speech/Broken/data.plist", "<plist><dict><key>01</key>");
  engine::Files files(dir.root, {});
  std::vector<std::string> lines;
  engine::setConsoleSink([&](const std::string& l) { lines.push_back(l); });
  // In turn: a list cut off in mid-XML, a language without a file, and a name that climbs out of
  // the speech folder.
  for (const char* lang : {"Broken", "Klingon", "../../etc"}) {
    std::string language = lang;
    Localization loc(files, language);
    // Only lines printed by construct should count for the check below.
    lines.clear();
    loc.construct();
    EXPECT_EQ(loc.size(), 0u) << lang;
    EXPECT_EQ(loc.get("01"), kWordNotFound) << lang;
    EXPECT_FALSE(lines.empty()) << lang << ": the console says why";
    EXPECT_TRUE(loc.the_lang_list().empty()) << "no language list";
  }
  engine::setConsoleSink({});
}

TEST(Localization, AMissingEmptyOrGarbledLanguageListIsNamedOnTheConsole) {
  struct Case {
    const char* content;  // nothing: no file
    const char* says;
  };
  for (const Case& c :
       {Case{nullptr, "no language list"}, Case{"<plist><dict/></plist>", "holds no languages"},
        Case{"<plist><dict><key>", "XML error"}}) {
    SpeechFolder dir;
    // Without content no file is written, which is the missing-list case.
    if (c.content) dir.write(kLanguageListFile, c.content);
    engine::Files files(dir.root, {});
    std::string language = "English";
    Localization loc(files, language);
    std::vector<std::string> lines;
    engine::setConsoleSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_TRUE(loc.the_lang_list().empty()) << c.says;
    engine::setConsoleSink({});
    // One and the same line must hold both the reason and the file's name.
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(c.says) != std::string::npos && l.find("languages.plist") != std::string::npos;
    });
    EXPECT_TRUE(named) << c.says;
  }
}

TEST(Localization, CheerListKeepsEveryOtherChildFromTheFirst) {
  SpeechFolder dir;
  // Children are counted whatever their kind, so from a to e the first, third and fifth stay: a, c
  // and e.
  dir.write("Assets/Pelmo/sounds/Speech/German/cheer/data.plist", plist({"a", "b", "c", "d", "e"}));
  dir.write("tmp/Assets/Pelmo/sounds/Speech/German/cheer/data.plist",
            plist({"t1", "x", "t2", "y"}));
  engine::Files files(dir.root, dir.root);  // the temporary folder is "tmp" under the data folder
  // Starts with a stale value to show that the call sets the path instead of adding to it.
  std::string lang_path = "stored/path/";
  auto names = get_random_cheer(files, "German", "resource", lang_path);
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_EQ(lang_path, "Assets/Pelmo/sounds/Speech/German/") << "a stored path is overwritten";

  names = get_random_cheer(files, "German", "temp", lang_path);
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<std::string>{"t1", "t2"}))
      << "lang_dir \"temp\" reads the temporary folder";

  EXPECT_FALSE(get_random_cheer(files, "French", "resource", lang_path)) << "no list: nothing";
  // The path is set even when no list was found.
  EXPECT_EQ(lang_path, "Assets/Pelmo/sounds/Speech/French/");
}

// Every language of the generated theme: its words, its cheers and their recordings.
TEST(Localization, GeneratedSpeechListsAreCompleteForEveryLanguage) {
  const fs::path res = apptest::resourceDir();
  if (!fs::exists(res / "Assets/Pelmo/sounds/Speech/languages.plist"))
    GTEST_SKIP() << "no generated theme (PELMO_RESOURCES)";
  engine::Files files(res, {});
  std::string language;
  // The language may still be empty here, since the language list does not depend on it.
  Localization loc(files, language);
  const auto& languages = loc.the_lang_list();
  ASSERT_GE(languages.size(), 28u);
  std::vector<std::string> items;
  // Single digits are padded, so the items run 01, 02 up to 30, followed by j1 to j8: 38 words for
  // each language.
  for (int i = 1; i <= 30; ++i) items.push_back((i < 10 ? "0" : "") + std::to_string(i));
  for (int i = 1; i <= 8; ++i) items.push_back("j" + std::to_string(i));
  for (const auto& l : languages) {
    SCOPED_TRACE(l.name);
    EXPECT_FALSE(l.value.empty());
    language = l.name;
    loc.construct();
    for (const auto& item : items) EXPECT_NE(loc.get(item), kWordNotFound) << item;
    std::string lang_path;
    auto cheers = get_random_cheer(files, l.name, "resource", lang_path);
    ASSERT_TRUE(cheers);
    ASSERT_FALSE(cheers->empty());
    for (const auto& c : *cheers) {
      // Searching backwards from position 0 can match only at the start, so this tests for the
      // prefix cheer.
      EXPECT_EQ(c.rfind("cheer", 0), 0u) << "names, not the texts they say: " << c;
      // Uses the path that get_random_cheer has just filled in, so a wrong path fails here along
      // with a missing recording.
      EXPECT_TRUE(files.exists(Root::Resources, lang_path + "cheer/" + c + ".mp3")) << c;
    }
  }
}
