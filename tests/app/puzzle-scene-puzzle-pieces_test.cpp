/*
 * Plays the current puzzle screen from opening a picture to the button for the next one, and
 * checks the ways of leaving it, including in the middle of the finale. The tests open a puzzle by
 * id and index, drag the pieces home and then follow the celebration on the simulated clock. Two
 * moments anchor the times: T0, when the last piece snaps, and T1, when the mascot has gone and
 * the timed steps begin. Two separate guards recur throughout, the lock on the back key and the
 * overlay's blockers against touches, and both have to be lifted however the screen is left.
 */
#include <gtest/gtest.h>

#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/Overlay.h"
#include "app/Scenes/Puzzle/main-menu.h"
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "damaged_theme.h"
#include "engine/render/Image.h"
#include "main_test_platform.h"
#include "puzzle_fixture.h"

using namespace app;
using namespace apptest;
using puzzle::ScenePuzzlePieces;

namespace {

struct Play : StartedApp {
  using StartedApp::StartedApp;
  // The 500 ms let the slide to the screen finish. The result is null if the app is not on the
  // puzzle screen afterwards, and the pointer must not be used once that screen has been left.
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
    // The pieces can be dragged only after the opening and their flight, so both are waited out
    // first. A failing ASSERT here ends `solve()` alone and the calling test carries on.
    tp.runtime.step(Puzzle::kOpeningMs + Puzzle::kFlightMs);
    Puzzle& b = *scene()->board();
    for (auto& p : b.pieces()) puzzletest::dragHome(tp.runtime, b, *p);
    ASSERT_EQ(b.remaining(), 0);
  }
  // Passes only a single frame, so a caller can look at a screen change while it is still running;
  // those that want it finished step further themselves.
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
  // Steps until the celebration has started its steps after the mascot (T1).
  void untilMascotHasGone() {
    // Moves one frame at a time so that the caller can take T1 to within a frame. The limit of
    // 2000 frames makes a mascot that never ends fail the check below instead of hanging the test.
    for (int i = 0; i < 2000 && scene()->celebration().pendingSteps() < 7; ++i)
      tp.runtime.step(engine::Runtime::kFrameMs);
    ASSERT_EQ(scene()->celebration().pendingSteps(), 7u);
  }
  int plays(const std::string& part) { return puzzletest::plays(*tp.sound, part); }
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
    // The parameters name no puzzle, only the scene to go on to, so the id found afterwards must
    // come from what the app remembered of the last visit.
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
  // With an interstitial loaded, the on-screen button goes by way of the advertisement but the
  // back key still goes straight to the chooser. The last case is there to hold that difference.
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
      // Long enough for the advertisement overlay to come and go; the chooser is expected only
      // after it.
      p.tp.runtime.step(4000);
    } else {
      // Without an advertisement the chooser is already the current scene while the transition to
      // it still runs, so these checks come before the 500 ms that end it.
      EXPECT_EQ(p.ctx->scenes.overlayName(), "") << what;
      EXPECT_EQ(p.current(), scene::puzzle::main_menu) << what;
      EXPECT_TRUE(p.ctx->scenes.isTransitioning()) << what;
      p.tp.runtime.step(500);
    }
    ASSERT_EQ(p.current(), scene::puzzle::main_menu) << what;
    // Puzzle 14 lies on the chooser's second page, so the way back must not simply open the first.
    EXPECT_EQ(p.chooser()->slider()->current(), 2) << what;
  }
}

TEST(PuzzlePlay, TheCelebrationRunsItsStepsOnTheClock) {
  // Set to a simulator so that no advertisement can come between the steps and upset the times.
  Play p([](TestPlatform& tp) { tp.native.environmentAnswer = "simulator"; });
  ScenePuzzlePieces* s = p.open("13", 13);  // the pig, whose name is the clip "d18"
  p.solve();
  const double T0 = p.tp.runtime.now();
  Puzzle& board = *s->board();
  EXPECT_TRUE(p.ctx->backbutton->isLocked());
  EXPECT_TRUE(board.solution().isVisible) << "the whole picture fades in";
  p.tapOn(*s->backButton()->off);
  EXPECT_EQ(p.current(), scene::puzzle::pieces) << "touches are blocked for 2 s";

  // Steps up to T0 + 1950 ms whatever time the tap above has used. The mascot must still be absent
  // there and present 100 ms later, at 2050.
  p.tp.runtime.step(1950 - (p.tp.runtime.now() - T0));
  EXPECT_FALSE(s->celebration().theMascot());
  p.tp.runtime.step(100);
  AnimalAnimation* mascot = s->celebration().theMascot();
  ASSERT_TRUE(mascot) << "the mascot at T0 + 2 s";
  EXPECT_EQ(mascot->parent(), &s->view());
  // The two guards part here: touches work again while the back key stays locked, so the on-screen
  // button can end the show and the key cannot.
  EXPECT_EQ(p.ctx->overlay.pending(), 0u) << "no blocker while the mascot performs";
  p.backKey();
  EXPECT_EQ(p.current(), scene::puzzle::pieces) << "the key stays locked";

  p.untilMascotHasGone();
  const double T1 = p.tp.runtime.now();
  EXPECT_GT(T1 - T0, 2000 + 750 + 1000 + 500);
  // Goes to an absolute time after T1 rather than by an interval, so time used by taps does not
  // add up. The calls have to be in rising order, because the clock cannot be stepped back.
  auto at = [&](double ms) { p.tp.runtime.step(T1 + ms - p.tp.runtime.now()); };

  // Most steps are checked as a pair just around their due time: the cheer, due at 400 ms, is
  // silent at 390 and playing at 410.
  at(390);
  EXPECT_EQ(p.plays("/cheer/"), 0);
  at(410);
  EXPECT_EQ(puzzletest::channelOf(*p.tp.sound, "/cheer/"), SoundControl::kSequenceChannel);
  at(1390);
  EXPECT_FALSE(s->celebration().baloonGroup());
  at(1610);
  engine::Group* baloons = s->celebration().baloonGroup();
  ASSERT_TRUE(baloons);
  EXPECT_EQ(baloons->numChildren(), 20u);
  // Above the blockers of the steps still to come.
  const auto& stage = p.tp.runtime.stage().children();
  // A later child of the stage is drawn above an earlier one, so the balloons must come after the
  // last waiting blocker to stay in front of it. Were they not on the stage at all, their index
  // would stay 0 and the check would fail.
  size_t baloonsAt = 0, lastWait = 0;
  for (size_t i = 0; i < stage.size(); ++i) {
    if (stage[i].get() == baloons) baloonsAt = i;
    if (dynamic_cast<WaitGroup*>(stage[i].get())) lastWait = i;
  }
  EXPECT_GT(baloonsAt, lastWait);
  // Made while blockers are up. It must not say the name, which is why the count is still zero at
  // 5990 ms, just before the celebration's own naming.
  p.tapOn(board.solution());
  at(5990);
  EXPECT_EQ(p.plays("Sounds/d18.mp3"), 0) << "taps reach nothing before the name";
  at(6510);
  EXPECT_EQ(p.plays("Sounds/d18.mp3"), 1) << "the name, half a second after its step";
  at(7990);
  EXPECT_FALSE(s->nextButton());
  EXPECT_TRUE(p.ctx->backbutton->isLocked());
  at(8010);
  // At 8 s the button, the hand and the pop sound arrive and the key is unlocked, all in one step;
  // 18 ms or so earlier none of this had happened.
  ASSERT_TRUE(s->nextButton());
  ASSERT_TRUE(s->hand());
  EXPECT_FALSE(p.ctx->backbutton->isLocked());
  EXPECT_EQ(p.plays("bubble-pop"), 1);
  at(8600);
  EXPECT_FLOAT_EQ(s->hand()->alpha, 1);
  // A release on the picture says its name again.
  p.tapOn(board.solution());
  at(9200);
  EXPECT_EQ(p.plays("Sounds/d18.mp3"), 2);
  at(13100);
  EXPECT_FLOAT_EQ(s->hand()->alpha, 0) << "the hand has gone 5 s after it came";

  p.tapOn(*s->nextButton()->off);
  p.tp.runtime.step(1000);
  ASSERT_EQ(p.current(), scene::puzzle::pieces);
  ASSERT_TRUE(p.scene()->board());
  EXPECT_EQ(p.scene()->board()->id(), "14");
}

TEST(PuzzlePlay, NextFollowsTheListAndWrapsAfterTheLast) {
  Play p;
  // Indexes count from 1 and ids have two digits: 7 leads to "08", and 30, the last, goes round to
  // "01".
  EXPECT_EQ(ScenePuzzlePieces::nextPuzzle(*p.ctx, 30), std::make_pair(std::string("01"), 1));
  EXPECT_EQ(ScenePuzzlePieces::nextPuzzle(*p.ctx, 7), std::make_pair(std::string("08"), 8));
  // Through the button, from the last puzzle.
  p.open("30", 30);
  p.solve();
  // Looks every half second for at most 30 s, so a finale that never brings its button fails the
  // ASSERT instead of looping for ever.
  for (int i = 0; i < 60 && !p.scene()->nextButton(); ++i) p.tp.runtime.step(500);
  ASSERT_TRUE(p.scene()->nextButton());
  p.tp.runtime.step(1000);
  p.tapOn(*p.scene()->nextButton()->off);
  p.tp.runtime.step(4000);  // by way of the advertisement on a device
  ASSERT_EQ(p.current(), scene::puzzle::pieces);
  EXPECT_EQ(p.scene()->board()->id(), "01");
  EXPECT_EQ(p.ctx->modules.of<puzzle::PiecesMemory>().index, 1);
}

// The on-screen back button answers while the mascot performs: the screen
// goes, and so do the mascot's per-frame work and the lock.
TEST(PuzzlePlay, LeavingWhileTheMascotPerformsEndsIt) {
  Play p([](TestPlatform& tp) { tp.native.environmentAnswer = "simulator"; });
  ScenePuzzlePieces* s = p.open("10", 10);
  p.solve();
  p.tp.runtime.step(3000);
  ASSERT_TRUE(s->celebration().theMascot());
  // Shared ownership keeps the mascot alive after its screen has gone, so that its state can still
  // be read. The plain pointer `s` has no such hold and is not used after the screen is left.
  const auto mascot = std::static_pointer_cast<AnimalAnimation>(
      s->celebration().theMascot()->shared_from_this());  // kept to look at after the screen
  ASSERT_TRUE(mascot->isAnimationActive());
  p.tapOn(*s->backButton()->off);
  p.tp.runtime.step(600);
  EXPECT_EQ(p.current(), scene::puzzle::main_menu);
  EXPECT_FALSE(p.ctx->backbutton->isLocked());
  EXPECT_FALSE(mascot->isAnimationActive()) << "its per-frame step has gone";
  // Twelve seconds would cover the celebration's later steps had they been left running; the
  // silent cheer shows that they were never started.
  p.tp.runtime.step(12000);
  EXPECT_EQ(p.current(), scene::puzzle::main_menu) << "no step of the celebration runs";
  EXPECT_EQ(p.plays("/cheer/"), 0);
}

// A mascot that cannot be read ends its sequence as if it had performed: the
// finale goes on to its next button and the back key works again.
TEST(PuzzlePlay, AMascotThatCannotBeReadEndsItsSequenceAndUnlocksTheKey) {
  for (const auto& damage : kMascotDamages) {
    // The theme is damaged before the app starts and declared ahead of it, so it outlives the app.
    // Each kind of damage gets its own theme and its own app.
    DamagedTheme theme;
    damageMascot(theme, damage);
    Play p([](TestPlatform& tp) { tp.native.environmentAnswer = "simulator"; });
    p.open("10", 10);
    p.solve();
    // Succeeds only if the steps after the mascot have been started, so it already shows that the
    // failed mascot reported its end.
    p.untilMascotHasGone();
    for (int i = 0; i < 40 && !p.scene()->nextButton(); ++i) p.tp.runtime.step(500);
    EXPECT_TRUE(p.scene()->nextButton()) << damage.file << " " << damage.how;
    EXPECT_FALSE(p.ctx->backbutton->isLocked()) << damage.file << " " << damage.how;
    p.backKey();
    p.tp.runtime.step(600);
    EXPECT_EQ(p.current(), scene::puzzle::main_menu) << damage.file << " " << damage.how;
  }
}

// The fault decided: leaving in the middle of the celebration (a resume or an
// advertisement can still change the screen) leaves no lock and no blocker.
TEST(PuzzlePlay, LeavingMidCelebrationUnlocksTheKeysAndEndsTheWaits) {
  Play p;
  p.open("10", 10);
  // Taken before the last piece is home, as the level that the celebration's own blocker has to
  // rise above.
  const size_t waits = p.ctx->overlay.pending();
  p.solve();
  p.tp.runtime.step(1000);
  EXPECT_TRUE(p.ctx->backbutton->isLocked());
  EXPECT_GT(p.ctx->overlay.pending(), waits);
  // Jumps without either back control, both of which are blocked at this point, so the clearing up
  // has to come from the screen being left and not from a button's handler.
  p.ctx->director->jumpToScene(scene::landing);
  p.tp.runtime.step(engine::Runtime::kFrameMs);
  EXPECT_FALSE(p.ctx->backbutton->isLocked());
  EXPECT_EQ(p.ctx->overlay.pending(), 0u) << "no blocker is left over the home screen";
  p.tp.runtime.step(10000);
  EXPECT_EQ(p.current(), scene::landing) << "nothing of the celebration acts later";
  p.backKey();
  // Exactly one quit: the key reaches the home screen again, and no earlier step of the test has
  // asked the platform to quit.
  EXPECT_EQ(p.tp.native.quits, 1) << "the home screen's back key quits again";
}
