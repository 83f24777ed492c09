/*
 * Checks the puzzle chooser: how puzzles are laid out over pages, which page it opens on, and what
 * taps, swipes, the settings icon and the back key do. Chooser starts the app and open() brings
 * the menu up through the director, waiting until it has slid in. The tests then find cells by
 * page and place, send touches at the centres of their bounds, and read the outcome from the scene
 * name, the slider, the sounds and the logged events. Cases that may leave the menu or turn a page
 * each start an app of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Puzzle/main-menu.h"
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"
#include "engine/render/Image.h"
#include "main_test_platform.h"
#include "puzzle_fixture.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace app;
using namespace apptest;

namespace {

struct Chooser : StartedApp {
  using StartedApp::StartedApp;
  // bobject_index is the puzzle whose page should show; without one the first page does. The
  // result is null if the scene found is not a MainMenu.
  puzzle::MainMenu* open(std::optional<int> bobject_index = {}) {
    SceneParams p;
    p.bobject_index = bobject_index;
    ctx->director->animateBottomTo(scene::puzzle::main_menu, p);
    tp.runtime.step(500);
    return menu();
  }
  puzzle::MainMenu* menu() {
    return dynamic_cast<puzzle::MainMenu*>(ctx->scenes.scene(scene::puzzle::main_menu));
  }
  // Both numbers count from 1: cell(2, 6) is child 5 of page 1 in the lists. The cast to a
  // reference throws if that child is not a Cell.
  puzzle::Cell& cell(int page, int k) {
    return dynamic_cast<puzzle::Cell&>(*menu()->pages().at(page - 1)->child(k - 1));
  }
  engine::Vec2 centreOf(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  std::string current() const { return ctx->scenes.currentSceneName(); }
  float W() { return tp.runtime.display().actualContentWidth; }
};

}  // namespace

TEST(PuzzleChooser, LaysThePuzzlesOutTenToAPageInTwoRowsOfFive) {
  Chooser c;
  puzzle::MainMenu* m = c.open();
  ASSERT_TRUE(m);
  ASSERT_EQ(m->pages().size(), 3u);
  for (const auto& page : m->pages()) EXPECT_EQ(page->numChildren(), 10u);
  EXPECT_EQ(m->slider()->current(), 1);
  // The cells of 118 stand 128 apart, the rows at 0 and 128.
  const float xs[] = {59, 187, 315, 443, 571};
  for (int k = 1; k <= 10; ++k) {
    puzzle::Cell& cell = c.cell(1, k);
    EXPECT_EQ(cell.index, k);
    EXPECT_EQ(cell.name, (k < 10 ? "0" : "") + std::to_string(k));
    // x is the cell's centre: half of 118 is 59, and the fifth is 59 + 4 * 128 = 571. For k = 6,
    // (6 - 1) % 5 is 0, so the second row starts at 59 again.
    EXPECT_FLOAT_EQ(cell.x, xs[(k - 1) % 5]) << k;
    EXPECT_FLOAT_EQ(cell.y, k <= 5 ? 0 : 128) << k;
    EXPECT_FLOAT_EQ(cell.thumbnail->contentBounds().yMax, cell.contentBounds().yMax)
        << "the thumbnail stands on the square's bottom edge";
  }
  // The crocodile's thumbnail is 124 wide, and so is its cell.
  puzzle::Cell& wide = c.cell(2, 6);
  EXPECT_EQ(wide.name, "16");
  EXPECT_FLOAT_EQ(wide.width(), 124);
  // 62 is half of 124, so the wider cell still begins at the left edge of the row.
  EXPECT_FLOAT_EQ(wide.x, 62) << "3 further right than a cell of 118";
  // The page dots lie 30 under the first page's content.
  const float bottom = m->pages()[0]->contentBounds().yMax;
  EXPECT_NEAR(m->slider()->dot(1).contentBounds().yMin, bottom + 30, 1);
}

TEST(PuzzleChooser, APuzzleThatCannotBePlayedIsLeftOut) {
  puzzletest::BrokenTheme theme;
  // Two different reasons to leave a puzzle out: 02 loses its layout and 13 both of its shadow
  // images.
  std::filesystem::remove(theme.puzzle("02") / "02.json");
  std::filesystem::remove(theme.puzzle("13") / "Shadow.png");
  std::filesystem::remove(theme.puzzle("13") / "Shadow-hd.png");
  engine::testing::ConsoleCapture console;
  Chooser c([&](TestPlatform& tp) {
    tp.resources.setRoot(theme.root().string());
    // Replaces the object in its own storage: the old one is destroyed by hand and the new one
    // built at the same address, so references to tp.files reach the new root. The new object is
    // then destroyed with tp as usual.
    tp.files.~Files();
    new (&tp.files) engine::Files(theme.root(), tp.data.path);
  });
  puzzle::MainMenu* m = c.open(30);
  ASSERT_EQ(m->pages().size(), 3u);
  // 28 of the 30 puzzles are left, which makes pages of 10, 10 and 8.
  EXPECT_EQ(m->pages()[2]->numChildren(), 8u);
  EXPECT_EQ(c.cell(1, 2).name, "03") << "the others close up";
  EXPECT_EQ(c.cell(1, 2).index, 3) << "and keep their place in the list";
  EXPECT_FLOAT_EQ(c.cell(1, 2).x, 187);
  EXPECT_EQ(m->slider()->current(), 3) << "the page that holds puzzle 30";
  EXPECT_TRUE(console.contains("puzzle 02"));
  EXPECT_TRUE(console.contains("puzzle 13"));
}

TEST(PuzzleChooser, ATapOnAThumbnailOpensItsPuzzle) {
  struct Case {
    // Each axis has its own limit. (4, -4) is about 5.7 away and still opens, while (5, 0) does
    // not.
    float dx, dy;
    bool opens;
  };
  for (const Case& k : {Case{0, 0, true}, Case{4, -4, true}, Case{5, 0, false}, Case{0, -5, false},
                        Case{-60, 0, false}}) {
    Chooser c;
    c.open();
    const engine::Vec2 at = c.centreOf(*c.cell(1, 3).thumbnail);
    // Counted before the drag, so that the difference below holds only the sounds of this touch.
    const int clicks = puzzletest::plays(*c.tp.sound, "effects/button.mp3");
    drag(c.tp.runtime, at.x, at.y, at.x + k.dx, at.y + k.dy, 2);
    const std::string what = std::to_string(k.dx) + "," + std::to_string(k.dy);
    EXPECT_EQ(c.current(), k.opens ? scene::puzzle::pieces : scene::puzzle::main_menu) << what;
    EXPECT_EQ(puzzletest::plays(*c.tp.sound, "effects/button.mp3") - clicks, k.opens ? 1 : 0)
        << what;
    // The choice is logged as an event with exactly two fields, matched by position: the kind of
    // event first, then the puzzle's name.
    bool logged = false;
    for (const auto& e : c.tp.ads.events)
      logged |= e.fields.size() == 2 && e.fields[0].second == "puzzle_selection" &&
                e.fields[1].second == "03";
    EXPECT_EQ(logged, k.opens) << what;
    if (k.opens) {
      EXPECT_TRUE(c.ctx->scenes.isTransitioning()) << "a slide down";
      // Lets the slide end before the remembered puzzle is read.
      c.tp.runtime.step(500);
      const auto& memory = c.ctx->modules.of<puzzle::PiecesMemory>();
      EXPECT_EQ(memory.current, "03");
      EXPECT_EQ(memory.index, 3);
    } else if (k.dx < -40) {
      c.tp.runtime.step(600);
      EXPECT_EQ(c.menu()->slider()->current(), 2) << "a swipe turns the page";
    }
  }
}

TEST(PuzzleChooser, OnlyTheThumbnailOfACellIsTouched) {
  Chooser c;
  c.open();
  puzzle::Cell& giraffe = c.cell(1, 5);  // 71 wide in its 118 square
  const engine::Vec2 at = c.centreOf(giraffe);
  // 50 to the right of the middle is still inside the cell, whose half width is 59, but beyond the
  // picture's half of 35.5.
  tap(c.tp.runtime, at.x + 50, at.y);
  EXPECT_EQ(c.current(), scene::puzzle::main_menu);
}

TEST(PuzzleChooser, ReopensAtOnceOnThePageOfThePuzzleLeft) {
  struct Case {
    std::optional<int> index;
    int page;
  };
  // Index 10 is the last of page 1 and 11 the first of page 2; 20 and 21 test the next border in
  // the same way.
  for (const Case& k : {Case{std::nullopt, 1}, Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{15, 2},
                        Case{20, 2}, Case{21, 3}, Case{30, 3}}) {
    Chooser c;
    puzzle::MainMenu* m = c.open(k.index);
    EXPECT_EQ(m->slider()->current(), k.page) << k.index.value_or(0);
    EXPECT_FLOAT_EQ(m->slider()->strip().x, -c.W() * (k.page - 1)) << "without a slide";
  }
}

// The fault decided: a page swipe that ends on the settings icon opens nothing.
TEST(PuzzleChooser, TheSettingsIconActsOnlyOnAReleaseWhosePressBeganOnIt) {
  Chooser c;
  puzzle::MainMenu* m = c.open();
  const engine::Vec2 icon = c.centreOf(*m->settingsIcon());
  // Pressed well away from the icon and let go on top of it, so only the start of the touch tells
  // it from a tap.
  drag(c.tp.runtime, icon.x + 300, icon.y - 150, icon.x, icon.y);
  c.tp.runtime.step(600);
  EXPECT_EQ(c.current(), scene::puzzle::main_menu);
  // Counted after the swipe has come to rest, so the tap is judged alone. Unlike a thumbnail, the
  // icon adds no click.
  const int clicks = puzzletest::plays(*c.tp.sound, "effects/button.mp3");
  tap(c.tp.runtime, icon.x, icon.y);
  EXPECT_EQ(c.current(), scene::puzzle::settings);
  EXPECT_EQ(puzzletest::plays(*c.tp.sound, "effects/button.mp3"), clicks) << "silently";
}

TEST(PuzzleChooser, TheBackKeySlidesDownHome) {
  Chooser c;
  c.open();
  c.tp.runtime.input().key("back", true);
  c.tp.runtime.input().key("back", false);
  // One frame is enough: the new scene is already the current one while the slide is still
  // running.
  c.tp.runtime.step(engine::Runtime::kFrameMs);
  EXPECT_EQ(c.current(), scene::landing);
  EXPECT_TRUE(c.ctx->scenes.isTransitioning());
}
