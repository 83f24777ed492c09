/*
 * Drives the older puzzle, difficulty, language and information screens through a whole started
 * app, using simulated touches, keys and clock steps, and checks what is shown, played or stored.
 * A test prepares its platform first, with preferences or files in the data folder, then starts
 * the app directly on a scene and advances the clock by hand. Timed expectations therefore depend
 * on the sum of the steps before them, including the frames the touch helpers use up. Screens are
 * looked up by name and downcast, so a reference to one is good only while that scene exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces-clone.h"
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces_bkp.h"
#include "app/Scenes/Puzzle/old/scene-settings.h"
#include "app/common/comp_db.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_parental-gate.h"
#include "app/common/comp_sound-control.h"
#include "app/common/scene-info.h"
#include "app/common/scene-languages.h"
#include "engine/core/Trace.h"
#include "engine/native/RecordingNative.h"
#include "engine/render/Image.h"
#include "tests/app/ShellFixture.h"
#include "tests/app/damaged_theme.h"
#include "tests/app/main_test_platform.h"
#include "tests/app/puzzle_fixture.h"
#include "tests/engine/data/ConsoleCapture.h"

namespace {

using namespace apptest;

// The app opened on one of the older screens.
struct OpenedOn {
  // Declared before the context and so destroyed after it, which lets the app use its platform
  // until it has shut down.
  TestPlatform tp;
  std::unique_ptr<app::AppContext> ctx;
  // Order matters here: the stored difficulty and then the `before` hook act on the platform
  // before the app starts, so startup already finds them. A null difficulty stores nothing and
  // leaves the app's own default. The hook is tested first because calling an empty std::function
  // throws.
  explicit OpenedOn(const char* scene, const char* difficulty = nullptr,
                    const std::function<void(TestPlatform&)>& before = {}) {
    if (difficulty) tp.store("dificulty", difficulty);
    if (before) before(tp);
    tp.platform.firstScene = scene;
    ctx = app::start(tp.platform);
    // The tests' own timings begin after these 100 ms, which are too short for the puzzle pieces
    // to have flown out.
    tp.runtime.step(100);
  }
  std::string current() const { return ctx->scenes.currentSceneName(); }
  void settle() { tp.runtime.step(600); }
  // Sends the press and the release of the key, then lets 600 ms pass; a test that counts time has
  // to add them to its sum.
  void back() {
    tp.runtime.input().key("back", true);
    tp.runtime.input().key("back", false);
    settle();
  }
  int plays(const std::string& part) const { return puzzletest::plays(*tp.sound, part); }
};

using Clone = app::puzzle::old::ScenePuzzlePiecesClone;
constexpr const char* kClone = app::scene::puzzle::old::pieces_clone;

// Throws instead of asserting, because a gtest ASSERT works only in a function returning void. The
// cast gives null both for an absent scene and for one of another type, and gtest reports the
// exception as a failure of the running test.
Clone& cloneOf(OpenedOn& app) {
  auto* s = dynamic_cast<Clone*>(app.ctx->scenes.scene(kClone));
  if (!s) throw std::runtime_error("not on the older puzzle screen");
  return *s;
}

// Drags the piece by (dx, dy) content units in `steps` moves, ending with `end`.
void dragBy(engine::Runtime& rt, Clone::Piece& piece, float dx, float dy, int steps = 1,
            engine::TouchPhase end = engine::TouchPhase::Ended) {
  // The grab point is worked out once, before the press, so every move is measured from where the
  // finger went down. With dx = 60 and 2 steps the finger passes 30 and then 60, and the ending
  // event repeats the full offset. The products are floats, so dividing by `steps` does not
  // truncate.
  const engine::Vec2 at = puzzletest::grabPoint(rt, piece);
  press(rt, at.x, at.y);
  for (int i = 1; i <= steps; ++i) moveTo(rt, at.x + dx * i / steps, at.y + dy * i / steps);
  rt.input().touch(1, end, at.x + dx, at.y + dy);
  rt.step(engine::Runtime::kFrameMs);
}

// Drags every piece home, from its start place.
void solve(OpenedOn& app) {
  // The distance is read just before each piece's own drag. The last of the four moves lands on
  // the piece's place, which is enough because a piece snaps during a move and needs no release.
  for (auto& p : cloneOf(app).pieces())
    dragBy(app.tp.runtime, *p, p->end_x - p->x, p->end_y - p->y, 4);
}

TEST(OlderDifficulty, CloseActsAtItsPressOnceAndBackGoesToTheChooser) {
  OpenedOn app(app::scene::puzzle::old::settings);
  auto* screen =
      dynamic_cast<app::puzzle::old::SceneSettings*>(app.ctx->scenes.scene(app.current()));
  ASSERT_TRUE(screen && screen->panel());
  std::vector<std::string> scenes;
  // The sink holds a reference to `scenes`, a local that is destroyed before `app`. It has to be
  // replaced by an empty one before the test ends, or a trace line written during shutdown would
  // reach a dead vector.
  app.tp.runtime.trace().setSink([&](const std::string& l) {
    if (l.find(" scene ") != std::string::npos) scenes.push_back(l);
  });
  const engine::Image& close = *screen->closeMark();
  // Copied as numbers, because the mark slides away with its screen after the press while the
  // later touches have to stay where the finger first went down.
  const float x = close.x, y = close.y;
  engine::Runtime& rt = app.tp.runtime;
  press(rt, x, y);
  moveTo(rt, x + 2, y + 2);
  rt.step(100);
  EXPECT_EQ(scenes.size(), 1u) << "the return starts at the press";
  release(rt, x + 2, y + 2);  // the same finger, still on the sliding mark
  tap(rt, x, y);              // and a second touch while the screen leaves
  app.settle();
  rt.trace().setSink({});
  EXPECT_EQ(app.current(), app::scene::puzzle::main_menu) << "the press goes back";
  EXPECT_EQ(scenes.size(), 1u) << "once";

  OpenedOn again(app::scene::puzzle::old::settings);
  // A full press and release of another key must leave the screen where it is; the back key is
  // then shown to be what leaves it.
  again.tp.runtime.input().key("volumeUp", true);
  again.tp.runtime.input().key("volumeUp", false);
  again.settle();
  EXPECT_EQ(again.current(), app::scene::puzzle::old::settings);
  again.back();
  EXPECT_EQ(again.current(), app::scene::puzzle::main_menu);
}

// Both older puzzle screens raise the sound switch over their view, its left
// edge at 20 and its middle 38 above the canvas's bottom; a release on it
// switches the music as the footer's button does, and it leaves with them.
TEST(OlderPuzzle, BothScreensRaiseTheSoundSwitchThatSwitchesTheMusic) {
  OpenedOn app(kClone);
  engine::Runtime& rt = app.tp.runtime;
  app::SoundControl& sounds = *app.ctx->sound_controls;
  bool musicOn = true;
  // The first screen is visited again at the end, so the switch is checked after having been
  // removed and raised anew. The music state carries over: on becomes off on the first visit, on
  // again on the second and off on the third.
  for (const char* screen : {kClone, app::scene::puzzle::old::pieces_bkp, kClone}) {
    app.ctx->director->jumpToScene(screen);
    rt.step(100);
    // Fetched again on each visit, since the switch belongs to the view of the screen that raised
    // it and a pointer from the previous visit would be stale.
    engine::Group* sw = sounds.soundSwitch();
    ASSERT_TRUE(sw) << screen;
    const engine::Group& view = app.ctx->scenes.scene(screen)->view();
    EXPECT_EQ(sw->parent(), &view) << screen;
    EXPECT_EQ(view.children().back().get(), sw) << screen << ": on top";
    const engine::Bounds b = sw->contentBounds();
    EXPECT_NEAR(b.xMin, 20, 0.5) << screen;
    EXPECT_NEAR((b.yMin + b.yMax) / 2, rt.display().contentHeight - 38, 0.5) << screen;
    EXPECT_EQ(sw->child(0)->isVisible, musicOn) << screen << ": the music's look";
    tap(rt, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    musicOn = !musicOn;
    // One tap has to change four things together: the stored preference, the look of the switch,
    // the music path and the state the next screen starts from.
    EXPECT_EQ(app.tp.preferences.get("music").asString(), musicOn ? "on" : "off") << screen;
    EXPECT_EQ(sw->child(0)->isVisible, musicOn) << screen;
    EXPECT_EQ(sounds.musicPath().has_value(), musicOn) << screen;
  }
  app.ctx->director->jumpToScene(app::scene::puzzle::main_menu);
  rt.step(100);
  EXPECT_NE(app.ctx->scenes.currentSceneName(), kClone);
  for (const auto& o : app.ctx->scenes.scene(app::scene::puzzle::main_menu)->view().children())
    EXPECT_NE(o.get(), sounds.soundSwitch()) << "not on the other screens";
}

TEST(OlderPuzzle, PiecesWaitThenFlyOutAndTheReleaseRuleFollowsTheDifficulty) {
  // The drop is applied to both axes, so 12 lets the piece go 12 to the right of its start and 12
  // below it. The same 12 appears under both difficulties to show that the tolerance depends on
  // the difficulty and not on the distance alone.
  struct Case {
    const char* difficulty;
    float drop;  // how far from its start the piece is let go
    bool wrong, backAtStart;
  };
  const Case cases[] = {
      {"easy", 0, false, true},   // released on its start: nothing
      {"easy", 12, false, true},  // within 15: set back silently
      {"hard", 12, true, false},  // beyond 5: "wrong" and the spring back
      {"easy", 40, true, false},
  };
  for (const Case& c : cases) {
    // A fresh app for each case, so the sound counts start at zero and the waiting period runs
    // again.
    OpenedOn app(kClone, c.difficulty);
    Clone& s = cloneOf(app);
    ASSERT_EQ(s.pieces().size(), 5u);
    auto& p = *s.pieces().front();
    // Where the piece waits before the flight; `start_x` is where it lies after it, the place that
    // a rejected drop returns to.
    const float x0 = p.x;
    engine::Runtime& rt = app.tp.runtime;
    dragBy(rt, p, 30, 30);
    EXPECT_EQ(p.x, x0) << "untouchable in the first second";
    EXPECT_EQ(app.plays(puzzletest::kBreak), 0);
    // Together with the time already spent this passes both the waiting second and the flight, so
    // the pieces have come to rest and can be dragged.
    rt.step(1700);
    EXPECT_EQ(app.plays(puzzletest::kBreak), 1);
    EXPECT_EQ(p.x, p.start_x);
    dragBy(rt, p, c.drop, c.drop, 2);
    EXPECT_EQ(app.plays(puzzletest::kWrong), c.wrong ? 1 : 0) << c.difficulty << c.drop;
    // Looked at one frame after the release: a silent reset is already complete by then, while the
    // spring back after "wrong" is still under way. The exact comparison of floats works because a
    // reset piece is given its start position itself, not one near it.
    EXPECT_EQ(p.x == p.start_x && p.y == p.start_y, c.backAtStart) << c.difficulty << c.drop;
    rt.step(1000);
    EXPECT_EQ(p.x, p.start_x) << "home again";
  }
}

TEST(OlderPuzzle, SnapsWhileMovingAndACancelledTouchEndsLikeARelease) {
  OpenedOn app(kClone);
  engine::Runtime& rt = app.tp.runtime;
  rt.step(1800);
  Clone& s = cloneOf(app);
  // The drag below goes twice the way home in two moves, so the first move lands on the place and
  // the second goes just as far beyond it. If the snap waited for the release, or the touch kept
  // its hold afterwards, the piece would end past its place.
  auto& first = *s.pieces()[0];
  // Through the place and on: it stays in place, the rest of the touch moves nothing.
  dragBy(rt, first, (first.end_x - first.x) * 2, (first.end_y - first.y) * 2, 2);
  EXPECT_EQ(first.x, first.end_x);
  EXPECT_EQ(first.y, first.end_y);
  EXPECT_EQ(app.plays(puzzletest::kClick), 1);
  EXPECT_EQ(s.remaining(), 4);
  auto& second = *s.pieces()[1];
  // A cancelled touch has to run the same ending as a release: the wrong sound plays, the piece's
  // drag is let go and the input's focus for touch 1 is cleared. A focus left behind would keep
  // sending later touches to this piece.
  dragBy(rt, second, 60, 0, 2, engine::TouchPhase::Cancelled);
  EXPECT_EQ(app.plays(puzzletest::kWrong), 1);
  EXPECT_FALSE(second.drag.held());
  EXPECT_EQ(rt.input().focus(1), nullptr);
}

TEST(OlderPuzzle, TheCelebrationHoldsTheBackKeyThenTheNextArrowGoesRound) {
  OpenedOn app(kClone);
  engine::Runtime& rt = app.tp.runtime;
  app.ctx->settings.lang_path = "Assets/Pelmo/sounds/Speech/English/";
  app::SceneParams last;
  last.selected_object = "duck";
  last.selected_object_index = 3;
  // The app opened on the puzzle screen itself, so it goes by way of the menu to enter that screen
  // anew with the duck as its puzzle and the speech path already set.
  app.ctx->director->jumpToScene(app::scene::puzzle::main_menu);
  app.ctx->director->jumpToScene(kClone, last);
  rt.step(1800);
  solve(app);
  Clone& s = cloneOf(app);
  ASSERT_TRUE(s.finished());
  app.back();
  EXPECT_EQ(app.current(), kClone) << "swallowed while the finale runs";
  // With the 600 ms inside `back()` this makes about 6.5 s since the last piece: the word has been
  // spoken and its label is up. The further 2.1 s bring the arrow.
  rt.step(5900);
  EXPECT_EQ(app.plays("/duck.mp3"), 1);
  ASSERT_TRUE(s.wordLabel());
  rt.step(2100);
  ASSERT_TRUE(s.nextArrow());
  // Touching the pieces twice within 1.5 s says the word once.
  tap(rt, s.pieces()[0]->x + s.piecesGroup()->x, s.pieces()[0]->y);
  // A piece's x is relative to its group, so the group's x is added to get the point on the
  // screen. The expected total of 2 is one playing by the finale and one for both taps together.
  tap(rt, s.pieces()[0]->x + s.piecesGroup()->x, s.pieces()[0]->y);
  rt.step(600);
  EXPECT_EQ(app.plays("/duck.mp3"), 2);
  // The arrow leaves this visit of the screen, so `s` is not used after the tap; what follows is
  // read from the app and its stored puzzle memory.
  tap(rt, s.nextArrow()->x, s.nextArrow()->y);
  rt.step(1500);
  EXPECT_EQ(app.current(), kClone);
  EXPECT_EQ(app.ctx->modules.of<app::puzzle::old::ClonePuzzleMemory>().name, "apple")
      << "after the last puzzle, the first";
}

TEST(OlderPuzzle, AResumeRebuildsTheWoodLayersOnlyWhileAHardPuzzleIsUnfinished) {
  for (const char* difficulty : {"hard", "easy"}) {
    OpenedOn app(kClone, difficulty);
    engine::Runtime& rt = app.tp.runtime;
    Clone& s = cloneOf(app);
    // Kept only to compare addresses: a rebuilt layer is a new image, and the old one may be gone,
    // so this pointer must not be followed after the resume.
    auto* layer = s.pieces()[0]->color.get();
    rt.input().system("applicationResume");
    rt.step(engine::Runtime::kFrameMs);
    EXPECT_EQ(s.pieces()[0]->color.get() != layer, std::string(difficulty) == "hard") << difficulty;
    if (std::string(difficulty) != "hard") continue;
    rt.step(1800);
    solve(app);
    ASSERT_TRUE(s.finished());
    // Read again, because the first resume replaced the layer and the old address would differ
    // whatever the second resume did.
    layer = s.pieces()[0]->color.get();
    rt.input().system("applicationResume");
    rt.step(engine::Runtime::kFrameMs);
    EXPECT_EQ(s.pieces()[0]->color.get(), layer) << "finished: nothing rebuilt";
  }
}

TEST(OlderPuzzle, AMissingOrBadLayoutLeavesTheBackgroundAndTheWayBack) {
  // "nothing" has no row in the database, while "bad" has one that is well-formed JSON but
  // describes no usable puzzle. Both must end alike: no pieces, a console line naming the puzzle,
  // and a working back arrow.
  for (const char* name : {"nothing", "bad"}) {
    OpenedOn app(app::scene::puzzle::main_menu);
    app.ctx->modules.of<app::Db>().insert("bad", "{\"shadow\":{\"source\":\"../x.png\"}}");
    engine::testing::ConsoleCapture console;
    app::SceneParams p;
    p.selected_object = name;
    app.ctx->director->jumpToScene(kClone, p);
    app.settle();
    Clone& s = cloneOf(app);
    EXPECT_TRUE(s.pieces().empty()) << name;
    EXPECT_TRUE(console.contains(name)) << name;
    tap(app.tp.runtime, s.backArrow()->x - 30, s.backArrow()->y - 15);
    app.settle();
    EXPECT_EQ(app.current(), app::scene::puzzle::main_menu) << name;
  }
}

// A data folder whose copy of the puzzle database is garbled: it is kept
// aside, the theme's layouts show, and the converter's export is stored.
TEST(OlderPuzzle, AGarbledDatabaseCopyIsKeptAsideTheLayoutShowsAndTheExportIsStored) {
  // Capturing starts before the app does, because the database copy is examined, and the message
  // about it written, during startup.
  engine::testing::ConsoleCapture console;
  OpenedOn app(kClone, nullptr, [](TestPlatform& tp) {
    std::ofstream(tp.data.path / app::Db::kCopy, std::ios::binary)
        << std::string(4096, '\x5a') << "not a database";
  });
  EXPECT_TRUE(console.contains("data.db.corrupt-1, copied again from the theme"));
  EXPECT_FALSE(console.contains("no layout stored"));
  EXPECT_EQ(cloneOf(app).pieces().size(), 5u) << "apple's stored layout";
  EXPECT_TRUE(std::filesystem::exists(app.tp.data.path / "data.db.corrupt-1"));

  // The second half shows that the replaced copy can also be written to: the converter screen
  // stores its layout, and the puzzle screen then finds it under "armchair".
  app.ctx->director->jumpToScene(app::scene::puzzle::old::pieces_bkp);
  app.tp.runtime.step(1900);
  auto* converter = dynamic_cast<app::puzzle::old::ScenePuzzlePiecesBkp*>(
      app.ctx->scenes.scene(app::scene::puzzle::old::pieces_bkp));
  ASSERT_TRUE(converter);
  EXPECT_TRUE(converter->exportLayout());
  app::SceneParams p;
  p.selected_object = "armchair";
  app.ctx->director->jumpToScene(kClone, p);
  app.settle();
  EXPECT_EQ(cloneOf(app).pieces().size(), 5u) << "the exported layout plays";
}

// "No layout stored" is said only of a store that was read: with no
// database to read at all (none in the theme, a folder in the copy's place)
// the screen says so instead.
TEST(OlderPuzzle, AStoreThatCannotBeReadIsNotTakenForAMissingLayout) {
  // Declared before the app so that the theme is already damaged when startup reads it and stays
  // so until the app has gone.
  apptest::DamagedTheme theme;
  theme.damage("Assets/Pelmo/data.db", std::nullopt);
  engine::testing::ConsoleCapture console;
  OpenedOn app(kClone, nullptr, [](TestPlatform& tp) {
    std::filesystem::create_directories(tp.data.path / app::Db::kCopy);
  });
  EXPECT_TRUE(console.contains("the puzzle database cannot be read, so apple has no layout"));
  EXPECT_FALSE(console.contains("no layout stored"));
  EXPECT_TRUE(cloneOf(app).pieces().empty());
}

}  // namespace

namespace {

using OldLanguages = app::common::SceneLanguages;

TEST(OlderLanguageList, EveryRowAndTheCloseMarkFitTheScreenAtEveryShape) {
  // The shapes are 16:9, 4:3 and 20:9, so the list is tried on both a squarer and a longer screen
  // than the first.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
    TestPlatform tp(w, h);
    tp.platform.firstScene = app::scene::common::languages;
    auto ctx = app::start(tp.platform);
    auto* s = dynamic_cast<OldLanguages*>(ctx->scenes.scene(app::scene::common::languages));
    ASSERT_TRUE(s);
    const engine::Display& d = tp.runtime.display();
    // Measures against the area really visible, which need not begin at zero: with an origin of
    // -60 and a width of 600, for example, x may run from -60 to 540. Touching the edge counts as
    // inside.
    auto inside = [&](const engine::DisplayObject& o) {
      const engine::Bounds b = o.contentBounds();
      return b.xMin >= d.screenOriginX && b.yMin >= d.screenOriginY &&
             b.xMax <= d.screenOriginX + d.actualContentWidth &&
             b.yMax <= d.screenOriginY + d.actualContentHeight;
    };
    EXPECT_EQ(s->entries().size(), ctx->localization->the_lang_list().size());
    for (const auto& e : s->entries()) EXPECT_TRUE(inside(*e.label)) << e.name << " at " << w;
    EXPECT_TRUE(inside(*s->closeMark())) << w;
    ASSERT_TRUE(s->check());
  }
}

TEST(OlderLanguageList, AChoiceIsStoredAndReturnsWhereItCameFromAndBackGoesHome) {
  OpenedOn app(app::scene::landing);
  app::SceneParams p;
  // The app was on the landing screen before the list, so ending on the parents screen shows that
  // the return follows `coming_from` and not the screen visited last.
  p.coming_from = app::scene::parents;
  app.ctx->director->jumpToScene(app::scene::common::languages, p);
  app.settle();
  auto* s = dynamic_cast<OldLanguages*>(app.ctx->scenes.scene(app::scene::common::languages));
  ASSERT_TRUE(s);
  const auto& danish = *std::find_if(s->entries().begin(), s->entries().end(),
                                     [](const auto& e) { return e.name == "Danish"; });
  const engine::Bounds b = danish.label->contentBounds();
  tap(app.tp.runtime, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  app.settle();
  // The choice is kept in the running settings and in the preferences. The English name identifies
  // the language, and the language's own name is stored beside it.
  EXPECT_EQ(app.ctx->settings.language, "Danish");
  EXPECT_EQ(app.tp.preferences.get("language").asString(), "Danish");
  EXPECT_EQ(app.tp.preferences.get("language_name").asString(), "Dansk");
  EXPECT_EQ(app.current(), app::scene::parents);

  OpenedOn again(app::scene::common::languages);
  // Created after the app has started, so the count below covers just the keys sent here: press
  // and release of volumeUp and of back, four events. This visit has no `coming_from`, and the
  // back key leads to the landing screen.
  engine::testing::ConsoleCapture console;
  again.tp.runtime.input().key("volumeUp", true);
  again.tp.runtime.input().key("volumeUp", false);
  again.back();
  EXPECT_EQ(again.current(), app::scene::landing);
  // Every key event of the list's visit, volume keys and the back key alike.
  EXPECT_EQ(std::count(console.lines.begin(), console.lines.end(), "onBackButtonPressed langs"), 4);
}

}  // namespace

namespace {

using Info = app::common::SceneInfo;

engine::Vec2 centreOf(const engine::DisplayObject& o) {
  const engine::Bounds b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

TEST(OlderInfo, TabsAndArrowsFollowThePagesAndAJumpInProgressRefusesAnother) {
  OpenedOn app(app::scene::common::info);
  auto& s = *dynamic_cast<Info*>(app.ctx->scenes.scene(app::scene::common::info));
  EXPECT_EQ(s.tab(1).mode, "on");
  EXPECT_FALSE(s.prevArrow().isVisible);
  // Computed anew before each tap, since a position taken earlier may be out of date once the
  // pages or tabs have moved.
  auto at = centreOf(s.tab(4));
  tap(app.tp.runtime, at.x, at.y);
  at = centreOf(s.tab(2));
  tap(app.tp.runtime, at.x, at.y);  // while the first jump settles: nothing
  EXPECT_EQ(s.tab(4).mode, "on");
  EXPECT_EQ(s.tab(2).mode, "off");
  app.settle();
  // Page 4 is the last, so the next arrow is hidden there just as the previous arrow was on page
  // 1.
  EXPECT_EQ(s.currentPage(), 4);
  EXPECT_FALSE(s.nextArrow().isVisible);
  EXPECT_TRUE(s.prevArrow().isVisible);
  at = centreOf(s.prevArrow());
  tap(app.tp.runtime, at.x, at.y);
  app.settle();
  EXPECT_EQ(s.currentPage(), 3);
  EXPECT_EQ(s.tab(3).mode, "on");
}

TEST(OlderInfo, LinksAskForTheGateOnlyOnATapAndADraggedBannerScrolls) {
  OpenedOn app(app::scene::common::info);
  auto& s = *dynamic_cast<Info*>(app.ctx->scenes.scene(app::scene::common::info));
  engine::Runtime& rt = app.tp.runtime;
  // Searches the stage on every call, so each check sees the gate as it is at that moment; a null
  // result means that it is not open.
  auto gate = [&] { return shelltest::Shell::find(rt.stage(), app::ParentalGate::kName); };
  const auto first = centreOf(*s.appList().content().child(0));
  // Starts on the first banner itself and moves 80 up, so the one touch could be taken for a tap
  // on the banner or for a scroll of the list. It has to count as the scroll alone.
  drag(rt, first.x, first.y, first.x, first.y - 80);
  EXPECT_FALSE(gate()) << "a drag scrolls and opens nothing";
  EXPECT_GT(s.appList().scrollY(), 0);

  auto at = centreOf(s.tab(2));
  tap(rt, at.x, at.y);
  app.settle();
  const auto spot = centreOf(s.hotSpot(0));
  press(rt, spot.x, spot.y);
  release(rt, spot.x + 10, spot.y);  // 10 to the side: nothing
  EXPECT_FALSE(gate());
  press(rt, spot.x, spot.y);
  release(rt, spot.x + 3, spot.y + 20);  // only the sideways distance counts
  EXPECT_TRUE(gate()) << "a link is for grown-ups: the gate first";
  // Raising the gate must not open the link as well; no link has reached the platform while the
  // gate is still unanswered.
  EXPECT_TRUE(app.tp.native.links.empty());
}

}  // namespace
