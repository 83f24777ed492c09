/*
 * Covers the language list: how a row's label is formed, which row is marked, and what a tap, a
 * drag and the two ways of closing do. The fixture opens the screen over the home scene in a new
 * shell before each test, and the tests then act through touches and read back settings,
 * preferences, sounds and the current scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/Scenes/scene-languages.h"
#include "engine/widgets/ScrollView.h"

using namespace app;
using shelltest::Shell;

namespace {

// Differing names give both, as in "German (Deutsch)"; equal names give one, as in "Filipino".
// English is the exception among equal names and gets "(International)", while "English(UK)" does
// not.
TEST(LanguageLabel, NamesBothOnceOrAlone) {
  struct Case {
    const char *name, *value, *label;
  } cases[] = {
      {"German", "Deutsch", "German (Deutsch)"},
      {"English", "English", "English (International)"},
      {"English(UK)", "English(UK)", "English(UK)"},
      {"Filipino", "Filipino", "Filipino"},
      {"Arabic", "العربية", "Arabic (العربية)"},
  };
  for (const auto& c : cases) EXPECT_EQ(languageLabel(c.name, c.value), c.label);
}

struct LanguagesScreen : ::testing::Test {
  std::unique_ptr<Shell> shell;
  // Points at the current shell's scene, so each open() replaces it; pointers and row references
  // taken earlier must not be used afterwards.
  SceneLanguages* screen = nullptr;

  void open(const std::string& language = "English") {
    // Assignment alone would construct the new shell while the old one still lived.
    shell.reset();  // one runtime at a time
    shell = std::make_unique<Shell>();
    // Set before the screen is shown, because the marked row follows from it.
    shell->ctx->settings.language = language;
    shell->add<SceneLanguages>(SceneLanguages::kName);
    shell->ctx->scenes.gotoScene(kHomeScene);
    shell->ctx->director->animateTopTo(SceneLanguages::kName);
    shell->rt.step(500);
    screen = shell->scene<SceneLanguages>(SceneLanguages::kName);
    // A failure returns from open() only, so a test calling it in its own body would carry on.
    ASSERT_TRUE(screen);
  }
  void SetUp() override { open(); }
  Shell& s() { return *shell; }
  const SceneLanguages::Row& row(const std::string& name) {
    for (const auto& r : screen->rows())
      if (r.name == name) return r;
    // With no row to refer to, throwing makes the test fail with the missing name.
    throw std::runtime_error("no row " + name);
  }
  // Scrolls the row into view and gives its middle on the screen.
  engine::Vec2 onScreen(const SceneLanguages::Row& r) {
    // Scroll first, then measure: bounds taken earlier would give the row's old place on the
    // screen.
    screen->scroll()->scrollTo(r.group->y);
    const auto b = r.area->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
};

TEST_F(LanguagesScreen, ListsEveryLanguageAndMarksTheCurrentOne) {
  ASSERT_EQ(screen->rows().size(), 31u);
  const auto& english = row("English");
  // The area's visibility is the highlight, kept faint by its alpha of 0.1.
  EXPECT_TRUE(english.area->isVisible);
  EXPECT_FLOAT_EQ(english.area->alpha, 0.1f);
  EXPECT_FALSE(row("German").area->isVisible);
  EXPECT_FLOAT_EQ(screen->checkMark()->x, 15);
  EXPECT_FLOAT_EQ(screen->checkMark()->y, english.group->y + 30);
  EXPECT_EQ(s().ctx->backbutton->size(), 1u);
}

TEST_F(LanguagesScreen, ALanguageWithoutARowMarksNothing) {
  open("Klingon");
  for (const auto& r : screen->rows()) EXPECT_FALSE(r.area->isVisible) << r.name;
  // With no row matched the mark is expected at 0, 0 instead of x 15 and the row's y + 30.
  EXPECT_FLOAT_EQ(screen->checkMark()->x, 0);
  EXPECT_FLOAT_EQ(screen->checkMark()->y, 0);
}

TEST_F(LanguagesScreen, ATapChoosesStoresAndGoesBack) {
  const std::string before = s().ctx->localization->get("01");
  const auto p = onScreen(row("German"));
  s().tap(p.x, p.y);
  EXPECT_EQ(s().ctx->settings.language, "German");
  EXPECT_EQ(s().ctx->settings.language_name, "Deutsch");
  EXPECT_EQ(s().prefs.get("language").asString(), "German");
  EXPECT_EQ(s().prefs.get("language_name").asString(), "Deutsch");
  EXPECT_NE(s().ctx->localization->get("01"), before) << "the word table follows the language";
  EXPECT_EQ(s().items().back(), "Language German Selected");
  EXPECT_EQ(s().effects(), std::vector<std::string>{"button"});
  // The choice was checked straight after the tap; the return home is checked once the slide has
  // had its time.
  s().rt.step(500);
  EXPECT_EQ(s().current(), kHomeScene);
}

TEST_F(LanguagesScreen, ADragFromARowScrollsAndChoosesNothing) {
  const auto p = onScreen(row("Danish"));
  const float scrolled = screen->scroll()->scrollY();
  // The finger moves 120 units up, so the offset must grow, though the touch both began and ended
  // without choosing.
  s().drag(p.x, p.y, p.x, p.y - 120);
  EXPECT_EQ(s().ctx->settings.language, "English");
  // open() sets the language in the settings only, so a stored entry could come only from a
  // choice.
  EXPECT_FALSE(s().prefs.has("language"));
  EXPECT_GT(screen->scroll()->scrollY(), scrolled);
  EXPECT_EQ(s().current(), SceneLanguages::kName);
}

TEST_F(LanguagesScreen, TheCloseMarkAndTheBackKeyLeaveWithoutChoosing) {
  // Press and release are sent apart to show that the sound belongs to the press.
  s().touch(engine::TouchPhase::Began, screen->closeMark()->x, screen->closeMark()->y);
  EXPECT_EQ(s().effects(), std::vector<std::string>{"button"}) << "at the press";
  s().touch(engine::TouchPhase::Ended, screen->closeMark()->x, screen->closeMark()->y);
  s().rt.step(500);
  EXPECT_EQ(s().current(), kHomeScene);

  open();
  s().back();
  EXPECT_EQ(s().current(), kHomeScene);
  EXPECT_EQ(s().ctx->settings.language, "English");
}

}  // namespace
