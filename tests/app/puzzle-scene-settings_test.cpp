/*
 * Taps its way through the shape puzzle's difficulty screen on a started app. The tests compare
 * three places that must agree after a tap: the two boxes, the setting in the context and the
 * stored preference. They then check that the choice decides which board is built next, and that
 * both ways out return to the chooser.
 */
#include <gtest/gtest.h>

#include "app/Classes/Puzzle/PuzzleHard.h"
#include "app/Classes/Puzzle/Settings.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Puzzle/main-menu.h"
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"
#include "app/Scenes/Puzzle/scene-settings.h"
#include "main_test_platform.h"
#include "puzzle_fixture.h"

using namespace app;
using namespace apptest;

namespace {

struct Difficulty : StartedApp {
  using StartedApp::StartedApp;
  // Enters the screen by way of the chooser. Each 500 ms step gives one slide time to run before
  // the next is requested.
  puzzle::SceneSettings* open() {
    ctx->director->animateBottomTo(scene::puzzle::main_menu);
    tp.runtime.step(500);
    ctx->director->animateBottomTo(scene::puzzle::settings);
    tp.runtime.step(500);
    return screen();
  }
  // Looks the scene up afresh on each call; panel() dereferences the result, so open() has to come
  // first.
  puzzle::SceneSettings* screen() {
    return dynamic_cast<puzzle::SceneSettings*>(ctx->scenes.scene(scene::puzzle::settings));
  }
  puzzle::Settings& panel() { return *screen()->panel(); }
  // A tap at (x, y) of a box's 200 x 200 area.
  void tapBox(puzzle::CheckBox& box, float x = 100, float y = 100) {
    // The point is in the box's own units while tap() takes content units, hence the conversion;
    // the default 100, 100 is the middle of the area.
    const engine::Vec2 at = box.localToContent({x, y});
    tap(tp.runtime, at.x, at.y);
  }
  std::string stored() { return tp.preferences.get("dificulty").asString(); }
  // The state word and both marks must agree, so a box showing both marks, or neither, fails for
  // either value of `on`.
  bool shows(puzzle::CheckBox& box, bool on) {
    return box.state == (on ? "on" : "off") && box.checkOn->isVisible == on &&
           box.checkOff->isVisible == !on;
  }
  int clicks() { return puzzletest::plays(*tp.sound, "effects/button.mp3"); }
};

}  // namespace

TEST(PuzzleDifficulty, TheBoxesShowTheChoiceAndEveryTapStoresIt) {
  // "medium" matches neither box: `hard` is false for it, so the setting is expected to read back
  // as "easy" with the easy box on.
  for (const char* storedBefore : {"hard", "easy", "medium"}) {
    Difficulty d([&](TestPlatform& tp) { tp.store("dificulty", storedBefore); });
    const bool hard = std::string(storedBefore) == "hard";
    EXPECT_EQ(d.ctx->settings.dificulty, hard ? "hard" : "easy") << "read back at start";
    d.open();
    puzzle::Settings& s = d.panel();
    EXPECT_TRUE(d.shows(s.hard(), hard)) << storedBefore;
    EXPECT_TRUE(d.shows(s.easy(), !hard)) << storedBefore;

    // The panel: 500 x 265, centred; the hard box 300 right of the easy box's group origin.
    const engine::Display& disp = d.tp.runtime.display();
    EXPECT_FLOAT_EQ(s.panel().x, (disp.actualContentWidth - 500) / 2);
    EXPECT_FLOAT_EQ(s.panel().y, (disp.actualContentHeight - 265) / 2);
    EXPECT_FLOAT_EQ(s.hard().x, 300);

    d.tapBox(s.hard(), 190, 185);  // far from its mark, still in its area
    EXPECT_TRUE(d.shows(s.hard(), true)) << storedBefore;
    EXPECT_TRUE(d.shows(s.easy(), false)) << storedBefore;
    EXPECT_EQ(d.ctx->settings.dificulty, "hard");
    EXPECT_EQ(d.stored(), "hard");

    // The first tap switches over from hard. If a tap merely toggled its box, the second would
    // leave easy off.
    d.tapBox(s.easy());
    d.tapBox(s.easy());  // the box that is on stays on
    EXPECT_TRUE(d.shows(s.easy(), true)) << storedBefore;
    EXPECT_TRUE(d.shows(s.hard(), false)) << storedBefore;
    EXPECT_EQ(d.stored(), "easy");
  }
}

TEST(PuzzleDifficulty, TheChoiceTakesEffectOnTheNextPuzzle) {
  Difficulty d;
  d.open();
  d.tapBox(d.panel().hard());
  SceneParams p;
  p.selected_object = "05";
  p.selected_object_index = 5;
  d.ctx->director->animateBottomTo(scene::puzzle::pieces, p);
  d.tp.runtime.step(500);
  auto* play = dynamic_cast<puzzle::ScenePuzzlePieces*>(d.ctx->scenes.scene(scene::puzzle::pieces));
  // Stops here on a missing screen or board, before the next line dereferences them.
  ASSERT_TRUE(play && play->board());
  EXPECT_TRUE(dynamic_cast<PuzzleHard*>(play->board()));
}

TEST(PuzzleDifficulty, TheCloseMarkAndTheBackKeySlideDownToTheChooser) {
  for (bool key : {false, true}) {
    Difficulty d;
    d.open();
    // The log counts from the start of the app, so only the difference from this point belongs to
    // leaving.
    const int clicks = d.clicks();
    if (key) {
      d.tp.runtime.input().key("back", true);
      d.tp.runtime.input().key("back", false);
      d.tp.runtime.step(engine::Runtime::kFrameMs);
    } else {
      const engine::Bounds b = d.screen()->closeMark()->contentBounds();
      tap(d.tp.runtime, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // Checked before the 500 ms step: the chooser is already the current scene while the slide is
    // still running.
    EXPECT_EQ(d.ctx->scenes.currentSceneName(), scene::puzzle::main_menu) << key;
    EXPECT_TRUE(d.ctx->scenes.isTransitioning()) << key;
    // The mark clicks once, the back key is silent.
    EXPECT_EQ(d.clicks() - clicks, key ? 0 : 1) << key;
    d.tp.runtime.step(500);
    auto* menu = dynamic_cast<puzzle::MainMenu*>(d.ctx->scenes.scene(scene::puzzle::main_menu));
    EXPECT_EQ(menu->slider()->current(), 1) << key;
  }
}
