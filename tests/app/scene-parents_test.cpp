/*
 * Exercises the parents' area and the privacy notice that opens over it. The ParentsScreen tests
 * drive both scenes through a Shell: taps on tabs and hot spots lead through the gate to recorded
 * native calls, and the notice is an overlay with its own back handler above the area's. The
 * PrivacyCopy tests work on a throwaway folder, mostly calling privacyFile and copyFile directly
 * and checking the files left behind and the console lines. The last two hand the same resource
 * folder to a Shell, to see what the notice does when its text or the copy fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/Scenes/scene-parents.h"
#include "app/Scenes/scene-privacy.h"
#include "app/Scenes/shell-common.h"

using namespace app;
using shelltest::Shell;

namespace {

struct ParentsScreen : ::testing::Test {
  std::unique_ptr<Shell> shell;
  SceneParents* screen = nullptr;

  // Builds a fresh Shell of the given size and opens the area from home. Size, aspect and ratio
  // are set before the scene is opened, so it never sees the old values. Calling it again within a
  // test destroys the earlier shell: pointers taken from that one are dead, and screen is fetched
  // anew.
  void open(const std::string& aspect = "wi", double ratio = 1.7, float w = Shell::W,
            float h = Shell::H) {
    shell.reset();  // one runtime at a time
    // The assignment alone would build the new Shell while the old one still lives, which is why
    // the reset comes first.
    shell = std::make_unique<Shell>();
    auto& d = shell->rt.display();
    d.actualContentWidth = d.contentWidth = w;
    d.actualContentHeight = d.contentHeight = h;
    shell->ctx->content.aspect = aspect;
    shell->ctx->content.aspectRatio = ratio;
    shell->add<SceneParents>(SceneParents::kName);
    shell->add<ScenePrivacy>(ScenePrivacy::kName);
    shell->openFromHome(SceneParents::kName);
    screen = shell->scene<SceneParents>(SceneParents::kName);
    ASSERT_TRUE(screen);
  }
  void SetUp() override { open(); }
  Shell& s() { return *shell; }
};

TEST_F(ParentsScreen, EveryHotSpotLeavesTheAppOnlyPastTheGate) {
  struct Case {
    // Pages count from 1, like the tabs, while spot is a 0-based index into that page's hotSpots.
    int page, spot;
    std::string call, item;
  } cases[] = {
      {1, 0, "mail hello@example.org | Hi! | ", "Parents Mail Open"},
      {2, 0, "openURL market://details?id=org.example.pelmo", "Parents Rate Open"},
      {3, 0, "openURL market://search?q=pub:Example Studio", "Parents Store Page Open"},
      {4, 0, "mail hello@example.org | Hi! | ", "Parents Mail Open"},
      {4, 1, "openURL fb://page/100000000000001", "Parents Facebook Page Open"},
  };
  EXPECT_EQ(s().items(), std::vector<std::string>{"Parents Show"});
  for (const auto& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " spot " + std::to_string(c.spot));
    // The area opens on tab 1, so the first case taps the tab that is already selected and its
    // page must stay shown.
    s().tapOn(screen->tab(c.page));
    ASSERT_TRUE(screen->page(c.page)->isVisible);
    // The previous case left its own call in the list; without this the checks for an empty list
    // would fail from the second case on.
    s().native.calls.clear();
    const auto& spot = screen->hotSpots(c.page)[static_cast<size_t>(c.spot)];

    s().tapOn(spot);
    EXPECT_TRUE(s().native.calls.empty()) << "nothing before the gate";
    s().cancelGate();
    EXPECT_TRUE(s().native.calls.empty()) << "nothing after a dismissed gate";

    s().tapOn(spot);
    s().passGate();
    EXPECT_EQ(s().native.calls, std::vector<std::string>{c.call});
    // Items pile up over the cases, so only the newest one is compared.
    EXPECT_EQ(s().items().back(), c.item);
  }
}

TEST_F(ParentsScreen, TheSocialPageFallsBackToItsWebAddress) {
  s().native.canOpen = [](const std::string& url) { return url.rfind("fb://", 0) != 0; };
  s().tapOn(screen->tab(4));
  s().tapOn(screen->hotSpots(4)[1]);
  s().passGate();
  // The refused first try is recorded too, which lets the list prove the order of the two
  // attempts.
  EXPECT_EQ(s().native.links, (std::vector<std::string>{"fb://page/100000000000001",
                                                        "https://social.example.org/pelmo"}));
}

TEST_F(ParentsScreen, TabsSwitchPagesOnlyWhenTheFingerStays) {
  s().tapOn(screen->tab(3), 15);
  EXPECT_EQ(screen->selectedTab(), 1) << "15 points sideways is no tap";
  EXPECT_TRUE(s().effects().empty());
  EXPECT_EQ(screen->tabPlain(3)->fillColor(), kPlainTint);

  s().tapOn(screen->tab(3), 14);
  EXPECT_EQ(screen->selectedTab(), 3);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(screen->page(n)->isVisible, n == 3) << "page " << n;
    EXPECT_EQ(screen->tabSelected(n)->isVisible, n == 3) << "tab " << n;
    EXPECT_EQ(screen->tabPlain(n)->isVisible, n != 3) << "tab " << n;
  }
  s().tapOn(screen->tab(3));  // the selected tab: a swipe, nothing else
  EXPECT_EQ(screen->selectedTab(), 3);
  // One swipe comes from the change to tab 3 and one from tapping it again; the touch that moved
  // 15 added none.
  EXPECT_EQ(s().effects(), (std::vector<std::string>{"swipe", "swipe"}));
}

TEST_F(ParentsScreen, PagesFitTheWideScreenAtTheirTops) {
  const float tops[] = {100, 140, 120, 120};
  // Both arrays are indexed by page number minus 1. A margin is the total for both sides: page 2
  // is 350 narrower than the screen and centred, which leaves 175 at each edge.
  const float margins[] = {80, 350, 140, 180};
  for (int n = 1; n <= 4; ++n) {
    const auto b = screen->content(n)->contentBounds();
    EXPECT_NEAR(b.yMin, tops[n - 1], 0.01) << "page " << n;
    EXPECT_NEAR(b.xMax - b.xMin, Shell::W - margins[n - 1], 0.01) << "page " << n;
    EXPECT_NEAR((b.xMin + b.xMax) / 2, Shell::W / 2, 0.01) << "centred across";
  }
}

TEST_F(ParentsScreen, OnASquarerScreenPagesAreCentredLowAndPageTwoIsLarger) {
  // Replaces the wide shell that SetUp opened; screen points into the new one from here on.
  open("sq", 1.3, 710.4f, 547);
  const float margins[] = {80, 350, 140, 180};
  for (int n = 1; n <= 4; ++n) {
    const auto b = screen->content(n)->contentBounds();
    // Page 1 gets 710.4 - 80 = 630.4, and page 2 gets (710.4 - 350) x 1.25 = 450.5. All four
    // centres lie at 547 / 2 + 20 = 293.5.
    const float width = (710.4f - margins[n - 1]) * (n == 2 ? 1.25f : 1);
    EXPECT_NEAR(b.xMax - b.xMin, width, 0.01) << "page " << n;
    EXPECT_NEAR((b.yMin + b.yMax) / 2, 547 / 2.0f + 20, 0.01) << "page " << n;
  }
}

TEST_F(ParentsScreen, TheBackMarkClicksAtOnceAndGoesHome) {
  // Separate touches instead of tapOn, so that the sound can be checked between the press and the
  // release.
  s().touch(engine::TouchPhase::Began, 30, 30);
  EXPECT_EQ(s().effects(), std::vector<std::string>{"button"}) << "at the press";
  s().touch(engine::TouchPhase::Ended, 30, 30);
  s().rt.step(500);
  EXPECT_EQ(s().current(), kHomeScene);
  EXPECT_EQ(s().ctx->backbutton->size(), 0u);
}

TEST_F(ParentsScreen, TheBackKeyClosesTheNoticeFirstThenGoesHome) {
  s().tapOn(screen->privacyLabel());
  ASSERT_EQ(s().ctx->scenes.overlayName(), ScenePrivacy::kName);
  EXPECT_TRUE(s().native.webViewShown());
  s().tapOn(screen->tab(2));
  EXPECT_EQ(screen->selectedTab(), 1) << "the notice's layer takes every touch";

  // The notice's handler was added last and answers first; only when it has gone does the next
  // back reach the area's own.
  s().back();
  EXPECT_EQ(s().ctx->scenes.overlayName(), "");
  EXPECT_FALSE(s().native.webViewShown());
  EXPECT_EQ(s().current(), SceneParents::kName);
  s().back();
  EXPECT_EQ(s().current(), kHomeScene);
}

TEST_F(ParentsScreen, TheNoticesCloseMarkOrItsViewBringTheAreaBackAsItWas) {
  for (const bool byTheView : {false, true}) {
    SCOPED_TRACE(byTheView ? "the web view closed by itself" : "the close mark");
    // Each way of closing starts from a fresh shell, with tab 1 selected and no notice open.
    open();
    s().tapOn(screen->tab(4));
    s().tapOn(screen->privacyLabel());
    auto* notice = s().scene<ScenePrivacy>(ScenePrivacy::kName);
    ASSERT_TRUE(notice);
    // One handler belongs to the area and one to the notice. Whichever way the notice closes,
    // exactly its own must go, or a later back would be answered by the wrong one.
    EXPECT_EQ(s().ctx->backbutton->size(), 2u);
    if (byTheView)
      s().native.closeByUser();
    else
      s().tapOn(notice->closeMark());
    s().rt.step(100);
    EXPECT_EQ(s().ctx->scenes.overlayName(), "");
    EXPECT_FALSE(s().native.webViewShown());
    EXPECT_EQ(screen->selectedTab(), 4);
    EXPECT_EQ(s().ctx->backbutton->size(), 1u) << "only the area's own handler is left";
  }
}

// The privacy copy on a fixture folder of resources.
struct PrivacyCopy : ::testing::Test {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pelmo-privacy-" + std::to_string(::getpid()));
  // These must stay declared after root: members are initialised in the order of declaration, and
  // both paths are built from it.
  std::filesystem::path resources = root / "res", data = root / "data";
  std::unique_ptr<engine::Files> files;
  std::vector<std::string> console;

  void SetUp() override {
    // Clears what a run that ended before its TearDown may have left under the same process id.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(resources);
    files = std::make_unique<engine::Files>(resources, data);
    engine::setConsoleSink([this](const std::string& l) { console.push_back(l); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    engine::setConsoleSink({});
    files.reset();
    std::filesystem::remove_all(root);
  }
  void resource(const std::string& text) {
    // Binary mode keeps line ends and zero bytes as given, which the garbled texts rely on. The
    // unnamed stream closes at the end of the statement, so the text is in the file when the next
    // call reads it.
    std::ofstream(resources / kPrivacySource, std::ios::binary) << text;
  }
  std::filesystem::path copy() const {
    return files->root(engine::Files::Root::Temporary) / kPrivacyCopy;
  }
  std::string copied() const {
    // A missing copy gives a text of its own and can't be mistaken for an empty one.
    return files->read(engine::Files::Root::Temporary, kPrivacyCopy).value_or("<none>");
  }
  // Tells whether a half-finished copy was left in the temporary folder, going by the start of the
  // file name.
  bool leftovers() const {
    for (const auto& e :
         std::filesystem::directory_iterator(files->root(engine::Files::Root::Temporary)))
      if (e.path().filename().string().rfind(".Privacy.htm.tmp-", 0) == 0) return true;
    return false;
  }
};

TEST_F(PrivacyCopy, CopiesWheneverTheContentDiffersWhateverTheFileTimes) {
  resource("the notice");
  EXPECT_EQ(privacyFile(*files), copy());
  EXPECT_EQ(copied(), "the notice");

  // A copy that holds the notice is used as it is, even when it is older.
  const auto older =
      std::filesystem::last_write_time(resources / kPrivacySource) - std::chrono::hours(1);
  // The old time serves as a mark: writing the copy again would move it to the present and fail
  // the check below.
  std::filesystem::last_write_time(copy(), older);
  EXPECT_EQ(privacyFile(*files), copy());
  EXPECT_EQ(std::filesystem::last_write_time(copy()), older) << "not written again";

  // A new notice that comes with an older file time than the copy's still
  // replaces it.
  files->write(engine::Files::Root::Temporary, kPrivacyCopy, "the old notice");
  resource("the new notice");
  // With the source a day older than the copy, a comparison of file times would keep the old text;
  // only comparing the contents brings in the new one.
  std::filesystem::last_write_time(
      resources / kPrivacySource,
      std::filesystem::last_write_time(copy()) - std::chrono::hours(24));
  EXPECT_EQ(privacyFile(*files), copy());
  EXPECT_EQ(copied(), "the new notice");
}

TEST_F(PrivacyCopy, AnEmptyOrGarbledNoticeIsNamedOnTheConsole) {
  // The second text is built with its length, 16, since the literal alone would end at its first
  // zero byte, after 8. In the third, the readable words fill bytes 0 to 16, so the first bad byte
  // is number 17. The flag shown tells whether a path still comes back: a garbled notice is
  // reported yet used, an empty one is not.
  struct Case {
    std::string text, says;
    bool shown;
  } cases[] = {
      {"", "Privacy.txt is empty", false},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Privacy.txt is not text (byte 0 of 16)",
       true},
      {"Fine words, then \xff\xfe junk", "Privacy.txt is not text (byte 17 of", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    resource(c.text);
    console.clear();
    EXPECT_EQ(privacyFile(*files).has_value(), c.shown);
    const bool said = std::any_of(console.begin(), console.end(), [&](const std::string& l) {
      return l.find(c.says) != std::string::npos;
    });
    EXPECT_TRUE(said);
  }
}

TEST_F(PrivacyCopy, AFailedCopyLeavesNoPartialFileAndShowsTheResource) {
  resource("the notice");
  std::filesystem::create_directories(copy());  // a folder in the copy's way: the write fails
  EXPECT_EQ(privacyFile(*files), resources / kPrivacySource);
  EXPECT_FALSE(leftovers());
  EXPECT_NE(std::find(console.begin(), console.end(), "write error!"), console.end());
}

TEST_F(PrivacyCopy, ConsoleLinesOfEachFailure) {
  struct Case {
    std::string source, destination, line, names;
  } cases[] = {
      {"Privacy.txt", "no-folder/Privacy.htm", "writeFileName open error!",
       "no-folder/Privacy.htm cannot be written"},
      {"missing.txt", "Privacy.htm", "read error!", "missing.txt cannot be read"},
      {"empty.txt", "Privacy.htm", "read error!", "empty.txt is empty"},
  };
  // Gives the first case a good source, so that only its missing destination folder can make it
  // fail.
  resource("the notice");
  // Opening the stream is enough to create the file, and with nothing written it stays empty.
  std::ofstream(resources / "empty.txt").close();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source + " -> " + c.destination);
    console.clear();
    EXPECT_FALSE(copyFile(*files, c.source, engine::Files::Root::Resources, c.destination,
                          engine::Files::Root::Temporary));
    // The system's own line as it is, and on the next one which file and what was wrong.
    const auto line = std::find(console.begin(), console.end(), c.line);
    ASSERT_NE(line, console.end());
    // The line after the match is read next, so it has to exist.
    ASSERT_NE(line + 1, console.end());
    EXPECT_NE(line[1].find(c.names), std::string::npos) << line[1];
    EXPECT_FALSE(files->exists(engine::Files::Root::Temporary, c.destination));
    EXPECT_FALSE(leftovers());
  }
}

TEST_F(PrivacyCopy, WithoutTheResourceTheNoticeSaysSoAndStillCloses) {
  // SetUp made this folder but no notice was put into it, so there is nothing to copy and nothing
  // to fall back on.
  Shell s(resources);
  s.add<SceneParents>(SceneParents::kName);
  s.add<ScenePrivacy>(ScenePrivacy::kName);
  s.openFromHome(SceneParents::kName);
  s.ctx->scenes.showOverlay(ScenePrivacy::kName);
  auto* notice = s.scene<ScenePrivacy>(ScenePrivacy::kName);
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->failureNote());
  EXPECT_FALSE(s.native.webViewShown());
  s.back();
  EXPECT_EQ(s.ctx->scenes.overlayName(), "");
  EXPECT_EQ(s.current(), SceneParents::kName);
}

TEST_F(PrivacyCopy, TheNoticeShowsTheResourceWhenTheCopyFails) {
  resource("the notice");
  Shell s(resources);
  // The Shell has its own Files with its own temporary folder, so the obstacle goes there and not
  // to copy(), which belongs to the fixture. It must be in place before the overlay asks for the
  // notice.
  std::filesystem::create_directories(s.files.root(engine::Files::Root::Temporary) / kPrivacyCopy);
  s.add<SceneParents>(SceneParents::kName);
  s.add<ScenePrivacy>(ScenePrivacy::kName);
  s.openFromHome(SceneParents::kName);
  s.ctx->scenes.showOverlay(ScenePrivacy::kName);
  ASSERT_EQ(s.native.webViews.size(), 1u);
  EXPECT_EQ(s.native.webViews[0].file, (resources / kPrivacySource).string());
  EXPECT_EQ(s.native.webViews[0].width, Shell::W - 70);
  EXPECT_EQ(s.native.webViews[0].height, Shell::H - 40);
}

}  // namespace
