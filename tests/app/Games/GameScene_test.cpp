// The game scene shell with a stand-in game: its routes home and to a replay
// (through the advertisement overlay when one is due), one route a visit, the
// back button and back key with the pause dialog, the completed dialog, the
// rows' differences and what its exit leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../damaged_theme.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/common/comp_backbutton.h"
#include "games_fixture.h"

using namespace app;
using gamestest::Rig;

namespace {

constexpr const char* kScene = "Scenes.Games.scene-test";

// Counts the calls the scene makes and can end itself on demand in either of two ways. The rig
// holds on to each game it builds, so the counters can still be read after the scene has let go of
// it.
struct FakeGame : MiniGame {
  int shows = 0, pauses = 0, resumes = 0, cleans = 0;
  size_t tweensAtClean = 0;
  engine::Runtime* rt = nullptr;
  void show() override { ++shows; }
  void pause() override { ++pauses; }
  void resume() override { ++resumes; }
  void clean() override {
    // The tweens alive at this very moment are recorded, since the order of cancelling and
    // cleaning cannot be told afterwards. It needs rt, which the rig sets as soon as the game is
    // built.
    ++cleans;
    tweensAtClean = rt->tweens().count();
  }
  void finish(int stars) {
    GameOver e;
    e.stars = stars;
    dispatchEvent(e);
  }
  // The other way to end: the result travels as a score in GameEnd instead of as stars in
  // GameOver. Which of the two opens the completed dialog depends on the row's endsWithScore.
  void finishWithScore(int score) {
    GameEnd e;
    e.score = score;
    dispatchEvent(e);
  }
};

// Due has an advertisement loaded and free to show, None never gets one, and ShownRecently has one
// loaded again right after another was shown, so that only the recent showing holds it back.
enum class Ad { Due, None, ShownRecently };

struct ShellRig : Rig {
  explicit ShellRig(GameRow row = {}, Ad ad = Ad::Due)
      : Rig([ad](apptest::TestPlatform& tp) { tp.ads.loadsFill = ad != Ad::None; }) {
    // Replaces only the construct function of the copied row, so the flags a test has set remain.
    // It runs for every build of the scene: a replay adds a second game, and game() then means the
    // new one.
    row.construct = [this](AppContext& c, const SceneParams&) -> std::shared_ptr<MiniGame> {
      auto g = std::make_shared<FakeGame>();
      g->rt = &c.runtime;
      games.push_back(g);
      return g;
    };
    ctx->scenes.registerScene(kScene,
                              [this, row] { return std::make_unique<GameScene>(*ctx, row); });
    ctx->director->animateBottomTo(kScene);
    // Lets the entry into the scene finish before the trace is cleared below, so that changes()
    // reports only what a test itself brings about.
    step(500);
    if (ad == Ad::ShownRecently) {
      // One showing makes the advertisement recent, and the load after it supplies a new one.
      // Without that load this case would not differ from having none.
      ctx->ads->showInterstitial();
      ctx->ads->loadInterstitial();
    }
    trace.clear();
  }
  // Gives null once another scene has taken over, and a different object after a replay, so the
  // result should not be kept across a step that may change the screen.
  GameScene* scene() { return dynamic_cast<GameScene*>(ctx->scenes.scene(kScene)); }
  FakeGame& game() { return *games.back(); }
  std::string current() { return ctx->scenes.currentSceneName(); }

  void openPauseByButton() {
    tapOn(*scene()->backButton()->off);
    step(1200);  // its buttons are in
  }
  void endGame(int stars = 2) {
    // The 3000 ms reach past the completed dialog's last button, which starts to come in at 2400.
    // Before that a press would be ignored.
    game().finish(stars);
    step(3000);
  }
  void press(GameDialog& d, const std::string& section) { tapOn(*d.button(section)); }
  // The changes of screen traced since the last clear: "scene X" and "overlay X" lines.
  std::vector<std::string> changes() {
    std::vector<std::string> out;
    for (const std::string& l : trace) {
      // A trace line starts with its time, so everything up to the first space is cut off: "1200
      // scene Scenes.landing" becomes "scene Scenes.landing". The hiding of an overlay is left out
      // because it opens no new screen.
      const std::string what = l.substr(l.find(' ') + 1);
      if (what.rfind("scene ", 0) == 0 ||
          (what.rfind("overlay ", 0) == 0 && what.rfind("overlay hidden", 0) != 0))
        out.push_back(what);
    }
    return out;
  }

  // In order of building: index 0 is the game of the first visit, the last one that of the current
  // visit.
  std::vector<std::shared_ptr<FakeGame>> games;
};

}  // namespace

TEST(GameScene, BuildsTheGameThenTheBackButtonAndAsksForAnInterstitial) {
  ShellRig r;
  GameScene* s = r.scene();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->view().child(0), s->game()) << "the game first";
  EXPECT_EQ(s->view().child(1), s->backButton()) << "the back button above it";
  EXPECT_FLOAT_EQ(s->backButton()->x, 10);
  EXPECT_FLOAT_EQ(s->backButton()->y, 10);
  EXPECT_EQ(r.game().shows, 1);
  EXPECT_EQ(r.tp.ads.calls.back(), "loadAMI") << "an interstitial asked for";
  EXPECT_EQ(r.ctx->backbutton->size(), 1u) << "its handler alone on the back-key stack";
  EXPECT_FALSE(r.ctx->scenes.isLoaded("Scenes.landing")) << "the screen left is discarded";
}

TEST(GameScene, HomeAndReplayPassTheAdvertisementOverlayOnlyWhenOneIsLoadedAndAllowed) {
  struct Case {
    bool fromCompleted;
    const char* section;
    Ad ad;
    std::vector<std::string> changes;
    const char* endsOn;
  };
  const std::string ads = "overlay Scenes.transition-helper-ADS";
  const std::string home = "scene Scenes.landing", helper = "scene Scenes.transition-helper";
  const std::string again = std::string("scene ") + kScene;
  // The helper scene appears on each replay, with or without an advertisement, but on the way home
  // only after one. A recent showing gives the same path as having none.
  const Case cases[] = {
      {false, "Home", Ad::Due, {ads, helper, home}, "Scenes.landing"},
      {false, "Home", Ad::None, {home}, "Scenes.landing"},
      {false, "Home", Ad::ShownRecently, {home}, "Scenes.landing"},
      {false, "Replay", Ad::Due, {ads, helper, again}, kScene},
      {false, "Replay", Ad::None, {helper, again}, kScene},
      {true, "Home", Ad::Due, {ads, helper, home}, "Scenes.landing"},
      {true, "Replay", Ad::ShownRecently, {helper, again}, kScene},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fromCompleted ? "completed " : "pause ") + c.section + " ad " +
                 std::to_string(static_cast<int>(c.ad)));
    ShellRig r({}, c.ad);
    GameDialog* d = nullptr;
    if (c.fromCompleted) {
      r.endGame();
      d = r.scene()->gameOver().get();
    } else {
      r.openPauseByButton();
      d = r.scene()->pauseDialog().get();
    }
    ASSERT_TRUE(d);
    r.press(*d, c.section);
    r.step(4000);
    EXPECT_EQ(r.changes(), c.changes);
    EXPECT_EQ(r.current(), c.endsOn);
    if (std::string(c.endsOn) == kScene) {
      // A second game proves that a replay builds the scene again instead of resetting the old
      // game, whose one clean shows that it was put away first.
      EXPECT_EQ(r.games.size(), 2u) << "built anew";
      EXPECT_EQ(r.games[0]->cleans, 1);
    }
  }
}

TEST(GameScene, TakesOneRouteAVisitHoweverOftenTheDialogReports) {
  for (const char* first : {"Home", "Replay"}) {
    for (const char* second : {"Home", "Replay", "Resume"}) {
      SCOPED_TRACE(std::string(first) + " then " + second);
      ShellRig r;
      r.openPauseByButton();
      auto dialog = r.scene()->pauseDialog();
      // The reports are sent straight to the dialog with no time between them, so the second
      // arrives while the first route is still under way, sooner than two taps could manage.
      for (const char* section : {first, second}) {
        ButtonSelected report;
        report.section = section;
        dialog->dispatchEvent(report);
      }
      EXPECT_EQ(r.changes(), std::vector<std::string>{"overlay Scenes.transition-helper-ADS"});
      EXPECT_EQ(r.game().resumes, 0) << "no Resume once a route is taken";
      EXPECT_FALSE(dialog->isRemoved());
      r.step(4000);
      // Only the first report decides the destination; the second, even a different one, changes
      // nothing.
      EXPECT_EQ(r.current(), std::string(first) == "Home" ? "Scenes.landing" : kScene);
    }
  }
}

TEST(GameScene, TheBackButtonAndKeyPauseAndTheKeyLeavesWhilePaused) {
  ShellRig r;
  // The back button opens the pause dialog and pauses the game.
  r.openPauseByButton();
  ASSERT_TRUE(r.scene()->pauseDialog());
  EXPECT_EQ(r.game().pauses, 1);
  EXPECT_EQ(r.scene()->view().children().back(), r.scene()->pauseDialog()) << "above everything";
  // Its backdrop takes every touch: the back button beneath does nothing.
  r.tapOn(*r.scene()->backButton()->off);
  EXPECT_TRUE(r.lines("console").empty());
  // Resume removes it and the play goes on.
  auto dialog = r.scene()->pauseDialog();
  r.press(*dialog, "Resume");
  EXPECT_TRUE(dialog->isRemoved());
  // This must be empty again, because the back key decides by it: with a pause dialog open the
  // next press would leave the game instead of pausing it.
  EXPECT_FALSE(r.scene()->pauseDialog());
  EXPECT_EQ(r.game().resumes, 1);

  // The back key: the first press pauses, the second leaves for home at once
  // with a slide up, an interstitial due or not.
  r.step(600);
  r.backKey();
  ASSERT_TRUE(r.scene()->pauseDialog());
  EXPECT_EQ(r.game().pauses, 2);
  EXPECT_EQ(r.ctx->backbutton->size(), 1u) << "one copy of its handler stays";
  r.step(600);
  r.backKey();
  EXPECT_EQ(r.changes(), std::vector<std::string>{"scene Scenes.landing"});
  r.step(500);
  EXPECT_EQ(r.current(), "Scenes.landing");
  // The key was used up by the scene each time and did not go on to quit the app.
  EXPECT_EQ(r.tp.native.quits, 0);
}

TEST(GameScene, TheCompletedDialogAndThePauseDialogOpenAboveEachOther) {
  {
    SCOPED_TRACE("the back key above the completed dialog");
    ShellRig r;
    r.endGame(3);
    auto completed = r.scene()->gameOver();
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->stars(), 3);
    EXPECT_EQ(r.game().pauses, 0) << "the end does not pause the game";
    // The completed dialog does not count as paused, so this first press opens the pause dialog
    // above it and does not leave.
    r.backKey();
    auto paused = r.scene()->pauseDialog();
    ASSERT_TRUE(paused);
    EXPECT_EQ(r.scene()->view().children().back(), paused);
    EXPECT_EQ(r.game().pauses, 1);
    r.step(1200);
    r.press(*paused, "Resume");
    EXPECT_EQ(r.game().resumes, 1);
    EXPECT_FALSE(completed->isRemoved()) << "the completed dialog stays";
    // Resume takes no route, so the visit's single route is still free for the completed dialog's
    // Home.
    r.press(*completed, "Home");
    r.step(4000);
    EXPECT_EQ(r.current(), "Scenes.landing");
  }
  {
    SCOPED_TRACE("the end while paused");
    ShellRig r;
    r.backKey();
    auto paused = r.scene()->pauseDialog();
    r.endGame(1);
    auto completed = r.scene()->gameOver();
    ASSERT_TRUE(completed);
    EXPECT_EQ(r.scene()->view().children().back(), completed) << "above the pause dialog";
    EXPECT_FALSE(paused->isRemoved());
    // The pause dialog still exists beneath the completed one, and that is enough for the key to
    // take its second meaning and leave.
    r.backKey();  // still paused: home
    r.step(500);
    EXPECT_EQ(r.current(), "Scenes.landing");
  }
}

TEST(GameScene, TheWashingRowGoesHomeFromItsButtonAndNeverPausesItsGame) {
  GameRow washing;
  washing.endsWithScore = true;
  washing.backButtonGoesHome = true;
  washing.pausesGame = false;
  ShellRig r(washing);
  r.backKey();
  auto paused = r.scene()->pauseDialog();
  ASSERT_TRUE(paused) << "the key opens the pause dialog";
  r.step(1200);
  r.press(*paused, "Resume");
  EXPECT_EQ(r.game().pauses, 0);
  EXPECT_EQ(r.game().resumes, 0);
  // With endsWithScore set, GameOver goes unheard and only GameEnd opens the dialog, its score of
  // 3 becoming the three stars.
  r.game().finish(2);
  EXPECT_FALSE(r.scene()->gameOver()) << "its end is onGameEnd";
  r.game().finishWithScore(3);
  ASSERT_TRUE(r.scene()->gameOver());
  EXPECT_EQ(r.scene()->gameOver()->stars(), 3);
  // The on-screen back button takes the home route at once, dialog or not.
  r.tapOn(*r.scene()->backButton()->off);
  EXPECT_TRUE(r.scene()->gameOver()) << "through the dialog's backdrop nothing";
  EXPECT_TRUE(r.changes().empty());

  // A new rig, because in the first one the completed dialog covers the back button. Here nothing
  // lies above it, so the tap starts the route home, which begins with the overlay as an
  // advertisement is due.
  ShellRig s(washing);
  s.tapOn(*s.scene()->backButton()->off);
  EXPECT_FALSE(s.scene()->pauseDialog());
  EXPECT_EQ(s.changes(), std::vector<std::string>{"overlay Scenes.transition-helper-ADS"});
}

// A game whose sheet descriptor is missing or broken cannot be played, but
// the child still leaves it: by the back button (the washing game's goes
// home, the jumping game's through the pause dialog) and by the back key.
TEST(GameScene, AGameWithABrokenSheetDescriptorCanStillBeLeft) {
  struct Case {
    const char* scene;
    const char* descriptor;  // and its "-hd" variant
    const char* how;
  };
  const Case cases[] = {
      {scene::games::washing, "Assets/Pelmo/Games/Cleaning/Cleaning", "missing"},
      {scene::games::washing, "Assets/Pelmo/Games/Cleaning/Cleaning", "cut"},
      {scene::games::jumping, "Assets/Pelmo/Games/Jumping/Jumping", "missing"},
      {scene::games::jumping, "Assets/Pelmo/Games/Jumping/Jumping", "garbled"},
  };
  for (const Case& c : cases) {
    for (const bool byKey : {false, true}) {
      const std::string what = std::string(c.scene) + " " + c.how + (byKey ? " key" : " button");
      // Built before the rig, so the files are already damaged when the app loads them, and
      // destroyed after it, as locals go in reverse order.
      apptest::DamagedTheme theme;
      for (const char* suffix : {".json", "-hd.json"}) {
        const std::string file = c.descriptor + std::string(suffix);
        // The damage is made from the original contents: "cut" keeps the first half, so 4000 bytes
        // become 2000, while "garbled" keeps the length and replaces every byte.
        const std::string bytes = theme.original(file);
        if (std::string(c.how) == "missing")
          theme.damage(file, std::nullopt);
        else if (std::string(c.how) == "cut")
          theme.damage(file, bytes.substr(0, bytes.size() / 2));
        else
          theme.damage(file, std::string(bytes.size(), '\x7f'));
      }
      Rig r([](apptest::TestPlatform& tp) { tp.ads.loadsFill = false; });
      r.ctx->director->animateBottomTo(c.scene);
      r.step(3000);
      auto* s = dynamic_cast<GameScene*>(r.ctx->scenes.scene(c.scene));
      ASSERT_TRUE(s && s->backButton()) << what;
      bool named = false;
      // The search uses the path without its suffix, so a line about either the plain or the "-hd"
      // descriptor will do.
      for (const std::string& l : r.lines("console"))
        named = named || l.find(c.descriptor) != std::string::npos;
      EXPECT_TRUE(named) << what << ": a console line names the descriptor";
      if (byKey) {
        r.leaveByTheBackKey();
      } else {
        r.tapOn(*s->backButton()->off);
        r.step(1200);
        // The jumping game's button pauses it first (the washing game's has left).
        s = dynamic_cast<GameScene*>(r.ctx->scenes.scene(c.scene));
        // The scene was looked up again after the step because the washing scene is gone by then;
        // the cast gives null for it and the dialog's Home is pressed only for the jumping game.
        if (s && s->pauseDialog()) r.tapOn(*s->pauseDialog()->button("Home"));
        r.step(1000);
      }
      EXPECT_EQ(r.ctx->scenes.currentSceneName(), scene::landing) << what;
    }
  }
}

TEST(GameScene, TheRacingRowPausesWithoutReplayAndEndsWithNext) {
  GameRow racing;
  racing.pauseWithoutReplay = true;
  racing.completedWithNext = true;
  ShellRig r(racing, Ad::None);
  r.openPauseByButton();
  EXPECT_FALSE(r.scene()->pauseDialog()->button("Replay"));
  r.press(*r.scene()->pauseDialog(), "Resume");
  r.endGame();
  auto next = r.scene()->gameOver()->button("Replay");
  // The button is still reached as "Replay"; the frame name shows that it is drawn as Next, and
  // pressing it takes the replay route.
  EXPECT_EQ(next->sheet()->frame(next->sheetFrame())->name, "btn-next");
  r.tapOn(*next);
  r.step(1500);
  EXPECT_EQ(r.current(), kScene);
  EXPECT_EQ(r.games.size(), 2u) << "Next plays the row again";
}

TEST(GameScene, ItsExitCancelsEveryTweenCleansTheGameAndStopsListening) {
  ShellRig r({}, Ad::None);
  r.openPauseByButton();
  // Asks for the dialog a second time while it is open. The single console line below shows that
  // this request was turned away.
  r.scene()->openPauseDialog();
  EXPECT_EQ(r.lines("console"), std::vector<std::string>{"console go  back"}) << "one a visit";
  auto first = r.games.back();
  auto* scene = r.scene();
  engine::TweenParams elsewhere;
  // A tween without a target, belonging to nothing in the scene and far too long to end by itself
  // during the test. If it is gone at clean, the exit cancelled the tweens of the whole app and
  // not just its own.
  elsewhere.time = 60000;
  r.rt.tweens().to(nullptr, elsewhere);
  r.press(*scene->pauseDialog(), "Home");
  EXPECT_EQ(first->cleans, 1);
  EXPECT_EQ(first->tweensAtClean, 0u) << "every tween of the app cancelled before clean";
  // A late end (a pending end show) opens nothing.
  first->finish(3);
  // No step has run since the press, so the scene object still exists during its slide and can be
  // asked, though it has already exited.
  EXPECT_FALSE(scene->gameOver());
  r.step(600);
  EXPECT_EQ(r.current(), "Scenes.landing");
}

TEST(GameScene, TheBackKeyAfterTheExitDoesNothingAndLeavesTheStack) {
  ShellRig r({}, Ad::None);
  r.openPauseByButton();
  r.press(*r.scene()->pauseDialog(), "Home");  // the slide up has begun; the scene has exited
  // The exit leaves the handler on the stack. The next press finds it there, and it removes itself
  // without taking a route.
  ASSERT_EQ(r.ctx->backbutton->size(), 1u);
  r.backKey();
  EXPECT_EQ(r.ctx->backbutton->size(), 0u);
  r.step(600);
  // A single change of scene: the late key press neither started a second route home nor disturbed
  // the one under way.
  EXPECT_EQ(r.changes(), std::vector<std::string>{"scene Scenes.landing"});
  EXPECT_EQ(r.current(), "Scenes.landing");
  EXPECT_EQ(r.tp.native.quits, 0);
}
