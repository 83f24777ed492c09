#include <gtest/gtest.h>

#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/Overlay.h"
#include "app/Scenes/Puzzle/main-menu.h"
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"
#include "app/common/comp_backbutton.h"
#include "main_test_platform.h"
#include "puzzle_fixture.h"

using namespace app;
using namespace apptest;
using puzzle::ScenePuzzlePieces;

namespace {

struct Play : StartedApp {
  using StartedApp::StartedApp;
  ScenePuzzlePieces* open(const std::string& id, int index) {
    SceneParams p;
    p.selected_object = id;
    p.selected_object_index = index;
    ctx->director->animateBottomTo(scene::puzzle::pieces, p);
    tp.runtime.step(500);
    return scene();
  }
  ScenePuzzlePieces* scene() {
    return dynamic_cast<ScenePuzzlePieces*>(ctx->scenes.scene(scene::puzzle::pieces));
  }
  puzzle::MainMenu* chooser() {
    return dynamic_cast<puzzle::MainMenu*>(ctx->scenes.scene(scene::puzzle::main_menu));
  }
  // Plays the board to its end; the last snap is the moment T0.
  void solve() {
    tp.runtime.step(Puzzle::kOpeningMs + Puzzle::kFlightMs);
    Puzzle& b = *scene()->board();
    for (auto& p : b.pieces()) puzzletest::dragHome(tp.runtime, b, *p);
    ASSERT_EQ(b.remaining(), 0);
  }
  void backKey() {
    tp.runtime.input().key("back", true);
    tp.runtime.input().key("back", false);
    tp.runtime.step(engine::Runtime::kFrameMs);
  }
  void tapOn(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    tap(tp.runtime, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
  std::string current() const { return ctx->scenes.currentSceneName(); }
};

}  // namespace

TEST(PuzzlePlay, BuildsTheBoardOfTheDifficultyAndKeepsThePuzzleBetweenVisits) {
  for (const char* difficulty : {"easy", "hard"}) {
    Play p([&](TestPlatform& tp) { tp.store("dificulty", difficulty); });
    ScenePuzzlePieces* s = p.open("12", 12);
    ASSERT_TRUE(s && s->board()) << difficulty;
    EXPECT_EQ(s->board()->id(), "12");
    EXPECT_EQ(dynamic_cast<PuzzleHard*>(s->board()) != nullptr, std::string(difficulty) == "hard");
    EXPECT_TRUE(p.ctx->physics.isRunning()) << "balloons need the world";
    // Back again without a puzzle: the same one.
    SceneParams again;
    again.next_scene = scene::puzzle::pieces;
    p.ctx->director->animateFadeTo(scene::transition_helper, again);
    p.tp.runtime.step(1000);
    ASSERT_TRUE(p.scene() && p.scene()->board());
    EXPECT_EQ(p.scene()->board()->id(), "12") << difficulty;
  }
}

TEST(PuzzlePlay, BothBacksLeadToThePageOfThisPuzzle) {
  struct Case {
    bool key, interstitial;
    const char* via;  // the advertisement overlay, or nothing
  };
  for (const Case& c :
       {Case{false, false, nullptr}, Case{true, false, nullptr},
        Case{false, true, scene::transition_helper_ADS}, Case{true, true, nullptr}}) {
    // Off a device the facade never has one; on a device the screen's enter loads one.
    Play p([&](TestPlatform& tp) {
      tp.native.environmentAnswer = c.interstitial ? "device" : "simulator";
    });
    p.open("14", 14);
    const std::string what = std::string(c.key ? "key" : "button") + (c.interstitial ? " ad" : "");
    if (c.key)
      p.backKey();
    else
      p.tapOn(*p.scene()->backButton()->off);
    if (c.via) {
      EXPECT_EQ(p.ctx->scenes.overlayName(), c.via) << what;
      p.tp.runtime.step(4000);
    } else {
      EXPECT_EQ(p.ctx->scenes.overlayName(), "") << what;
      EXPECT_EQ(p.current(), scene::puzzle::main_menu) << what;
      EXPECT_TRUE(p.ctx->scenes.isTransitioning()) << what;
      p.tp.runtime.step(500);
    }
    ASSERT_EQ(p.current(), scene::puzzle::main_menu) << what;
    EXPECT_EQ(p.chooser()->slider()->current(), 2) << what;
  }
}

TEST(PuzzlePlay, NextFollowsTheListAndWrapsAfterTheLast) {
  Play p;
  EXPECT_EQ(ScenePuzzlePieces::nextPuzzle(*p.ctx, 30), std::make_pair(std::string("01"), 1));
  EXPECT_EQ(ScenePuzzlePieces::nextPuzzle(*p.ctx, 7), std::make_pair(std::string("08"), 8));
}

// The fault decided: leaving in the middle of the celebration (a resume or an
// advertisement can still change the screen) leaves no lock and no blocker.
TEST(PuzzlePlay, LeavingMidCelebrationUnlocksTheKeysAndEndsTheWaits) {
  Play p;
  p.open("10", 10);
  const size_t waits = p.ctx->overlay.pending();
  p.solve();
  p.tp.runtime.step(1000);
  EXPECT_TRUE(p.ctx->backbutton->isLocked());
  EXPECT_GT(p.ctx->overlay.pending(), waits);
  p.ctx->director->jumpToScene(scene::landing);
  p.tp.runtime.step(engine::Runtime::kFrameMs);
  EXPECT_FALSE(p.ctx->backbutton->isLocked());
  EXPECT_EQ(p.ctx->overlay.pending(), 0u) << "no blocker is left over the home screen";
  p.tp.runtime.step(10000);
  EXPECT_EQ(p.current(), scene::landing) << "nothing of the celebration acts later";
  p.backKey();
  EXPECT_EQ(p.tp.native.quits, 1) << "the home screen's back key quits again";
}
