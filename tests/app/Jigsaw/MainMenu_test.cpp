#include <gtest/gtest.h>

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Jigsaw/Settings.h"
#include "app/Classes/Slider.h"
#include "app/Scenes/Jigsaw/main-menu.h"
#include "jigsaw_fixture.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace jigsawtest;

namespace {

struct Chooser : Play {
  using Play::Play;
  MainMenu& open(SceneParams params = {}) {
    go(scene::jigsaw::main_menu, params);
    return *menu();
  }
  MainMenu* menu() const {
    return dynamic_cast<MainMenu*>(ctx->scenes.scene(scene::jigsaw::main_menu));
  }
  int selections(const std::string& item) const {
    int n = 0;
    for (const auto& e : tp.ads.events)
      if (e.name == "select_content" && e.fields.size() == 2 &&
          e.fields[0].second == "scene_enter" && e.fields[1].second == item)
        ++n;
    return n;
  }
};

}  // namespace

// One page for each picture of the theme's list, in its order, each knowing
// its entry and its place.
TEST(JigsawChooser, ShowsEveryPictureOnAPageOfItsOwn) {
  Chooser c;
  MainMenu& m = c.open();
  const auto& list = c.ctx->themeConf->jigsaw;
  ASSERT_EQ(m.slider()->pageCount(), static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    const Thumbnail& t = *m.thumbnails()[i];
    EXPECT_EQ(t.index, static_cast<int>(i) + 1);
    EXPECT_EQ(t.data.name, list[i].name);
    EXPECT_TRUE(t.mask()) << "clipped by the thumbnail's mask";
  }
  EXPECT_EQ(m.slider()->current(), 1);
  EXPECT_FLOAT_EQ(m.thumbnails()[0]->xScale, 1.45f) << "the page shown";
}

// A release less than 20 sideways from the press opens the play screen with
// the picture, sliding down, and logs one selection; at 20 it does not.
TEST(JigsawChooser, ATapOnAPictureOpensItAndASwipeDoesNot) {
  for (const float dx : {0.0f, 19.0f, 20.0f}) {
    Chooser c;
    MainMenu& m = c.open();
    const engine::Vec2 at = centre(m.thumbnails()[0]->contentBounds());
    c.touch(engine::TouchPhase::Began, at);
    c.touch(engine::TouchPhase::Moved, {at.x + dx, at.y});
    c.touch(engine::TouchPhase::Ended, {at.x + dx, at.y});
    const bool opens = dx < 20;
    EXPECT_EQ(c.current(), opens ? scene::jigsaw::jigsaw : scene::jigsaw::main_menu) << dx;
    if (!opens) continue;
    EXPECT_EQ(c.arrival(), "down") << dx;
    c.step(500);
    EXPECT_EQ(c.selections("Jigsaw j1 Selected"), 1);
    Jigsaw* play = c.screen();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->index(), 1);
    EXPECT_EQ(play->entry().name, "j1");
  }
}

TEST(JigsawChooser, ComingBackItOpensOnThePictureJustPlayed) {
  Chooser c;
  SceneParams back;
  back.selected_object_index = 5;
  MainMenu& m = c.open(back);
  EXPECT_EQ(m.slider()->current(), 5);
  EXPECT_FLOAT_EQ(m.slider()->strip().x, -4 * c.tp.runtime.display().actualContentWidth);
}

// The settings button opens the dialog on top; the dialog's close removes
// it. The back key goes home with a slide down, also while the dialog is
// open; the home button goes there with a slide up.
TEST(JigsawChooser, SettingsAndTheWaysHome) {
  for (const bool key : {true, false}) {
    Chooser c;
    MainMenu& m = c.open();
    const engine::Vec2 gear = centre(m.settingsButton()->contentBounds());
    c.touch(engine::TouchPhase::Began, gear);
    c.touch(engine::TouchPhase::Ended, gear);
    ASSERT_TRUE(m.settingsDialog());
    EXPECT_EQ(m.view().children().back().get(), m.settingsDialog());
    if (key) {
      c.backKey();
      EXPECT_EQ(c.current(), kHomeScene);
      EXPECT_EQ(c.arrival(), "down");
      continue;
    }
    auto* close = m.settingsDialog()->closeButton.get();
    c.touch(engine::TouchPhase::Began, centre(close->contentBounds()));
    c.touch(engine::TouchPhase::Ended, centre(close->contentBounds()));
    EXPECT_TRUE(m.settingsDialog()->isRemoved());
    c.touch(engine::TouchPhase::Began, {40, c.tp.runtime.display().actualContentHeight - 30});
    c.touch(engine::TouchPhase::Ended, {40, c.tp.runtime.display().actualContentHeight - 30});
    EXPECT_EQ(c.current(), kHomeScene);
    EXPECT_EQ(c.arrival(), "up");
  }
}

TEST(JigsawChooser, AnEmptyListShowsNoPagesAndDoesNotFail) {
  Chooser c;
  c.ctx->themeConf->jigsaw.clear();
  engine::testing::ConsoleCapture console;
  MainMenu& m = c.open();
  EXPECT_FALSE(m.slider());
  EXPECT_TRUE(console.contains("invalid slider config"));
  c.backKey();
  EXPECT_EQ(c.current(), kHomeScene);
}
