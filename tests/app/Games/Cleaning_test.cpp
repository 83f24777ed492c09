// The washing game in its screen: its layout and sounds, the four phases and
// how each one ends, the finale and "onGameEnd", and what leaving the screen
// at any moment stops.
#include <gtest/gtest.h>

#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/Classes/Games/Cleaning/Rain.h"
#include "app/Classes/Games/Cleaning/Sponge.h"
#include "app/Classes/Games/Cleaning/Sun.h"
#include "app/Classes/Games/Cleaning/Wind.h"
#include "app/common/comp_sound-control.h"
#include "cleaning_fixture.h"

using namespace app;
using namespace app::cleaning;
using cleaningtest::centreOf;
using cleaningtest::sound;
using cleaningtest::WashRig;
using engine::TouchPhase;
using gamestest::near;

namespace {

const Dirt kKinds[] = {Dirt::Leaves, Dirt::Stains, Dirt::Foam, Dirt::Drops};

struct GameRig : WashRig {
  explicit GameRig(std::function<void(apptest::TestPlatform&)> before = {})
      : WashRig(std::move(before)) {
    game()->on<GameEnd>([this](GameEnd& e) {
      ++ends;
      score = e.score;
    });
  }
  // Plays phases 1 to n-1 through, and the n-th up to its release.
  void playUpTo(int n) {
    for (int k = 1; k < n; ++k) playPhase(kKinds[k - 1]);
    cleanAll(kKinds[n - 1]);
  }
  int ends = 0, score = 0;
};

}  // namespace

TEST(Cleaning, LaysOutTheYardTheCharacterTheBarAndTheFirstTool) {
  struct Case {
    int w, h;
  };
  // 16:9, 4:3, and two phones wider still.
  for (const Case& c : {Case{1280, 720}, Case{1024, 768}, Case{2340, 1080}, Case{2560, 1080}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    apptest::TestPlatform tp(c.w, c.h);
    auto ctx = app::start(tp.platform);
    tp.runtime.step(100);
    ctx->director->animateBottomTo(scene::games::washing);
    tp.runtime.step(450);
    auto* s = dynamic_cast<GameScene*>(ctx->scenes.scene(scene::games::washing));
    ASSERT_TRUE(s);
    auto& game = dynamic_cast<Cleaning&>(*s->game());
    const engine::Display& d = tp.runtime.display();
    const float left = d.screenOriginX, top = d.screenOriginY;
    const float W = d.actualContentWidth, H = d.actualContentHeight;
    // The yard covers the screen, standing on its bottom edge, centred.
    const engine::Bounds yard = game.child(0)->contentBounds();
    EXPECT_LE(yard.xMin, left + 0.01f);
    EXPECT_GE(yard.xMax, left + W - 0.01f);
    EXPECT_LE(yard.yMin, top + 0.01f) << "no bare strip at the top";
    EXPECT_NEAR(yard.yMax, top + H, 0.01);
    EXPECT_NEAR((yard.xMin + yard.xMax) / 2, left + W / 2, 0.01);
    EXPECT_NEAR(std::min(yard.height() / H, yard.width() / W), 1, 0.001) << "no larger than that";
    // The character, the bar and the blower at their places.
    EXPECT_EQ(game.child(1), game.pony());
    EXPECT_FLOAT_EQ(game.pony()->x, left + 0.4f * W);
    EXPECT_FLOAT_EQ(game.pony()->y, top + 0.6f * H);
    EXPECT_EQ(game.child(2), game.bar());
    EXPECT_FLOAT_EQ(game.bar()->xScale, 1.25f);
    EXPECT_FLOAT_EQ(game.bar()->x, left + 0.25f * W);
    EXPECT_FLOAT_EQ(game.bar()->y, top + 30);
    ASSERT_TRUE(std::dynamic_pointer_cast<Wind>(game.tool()));
    EXPECT_FLOAT_EQ(game.tool()->x, left + 0.8f * W);
    EXPECT_FLOAT_EQ(game.tool()->y + game.tool()->height(), top + H);
  }
}

TEST(Cleaning, RegistersItsElevenSoundsAndTakesOverTheBubblePop) {
  WashRig r;
  EXPECT_EQ(std::size(Cleaning::kSoundFiles), 11u);
  // Registered app-wide: "bubble-pop" too is the washing clip from now on.
  for (const auto& [key, file] : Cleaning::kSoundFiles) {
    auto s = r.ctx->sound_controls->sound(key);
    ASSERT_TRUE(s) << key;
    EXPECT_NE(s->path().find("Assets/Pelmo/Games/Cleaning/Sounds/" + std::string(file)),
              std::string::npos)
        << key << ": " << s->path();
  }
}

TEST(Cleaning, EachPhaseComesWithItsToolIconAndAnEmptyBarAndEndsOnlyWhenItsToolIsLetGo) {
  struct Case {
    const char* tool;
    const char* icon;
    std::function<float(GameRig&)> restY;
  };
  const Case phases[] = {
      // The height of the whole tool as built, before its appearance.
      {"Wind", "bar-blow", [](GameRig& r) { return r.H() - Wind::construct(*r.ctx)->height(); }},
      {"Sponge", "bar-sponge",
       [](GameRig& r) { return r.H() - Sponge::construct(*r.ctx)->height(); }},
      {"Rain", "bar-rain", [](GameRig& r) { return r.H() - 68 - 100; }},
      {"Sun", "bar-sun", [](GameRig& r) { return r.H() - Sun::construct(*r.ctx)->height(); }}};
  GameRig r;
  for (int n = 1; n <= 4; ++n) {
    const Case& c = phases[n - 1];
    SCOPED_TRACE(c.tool);
    ASSERT_EQ(r.game()->phase(), n);
    EXPECT_EQ(r.tool().name, c.tool);
    EXPECT_FLOAT_EQ(r.tool().x, 0.8f * r.W());
    EXPECT_FLOAT_EQ(r.tool().y, c.restY(r));
    const auto& bar = *r.game()->bar();
    ASSERT_TRUE(bar.icon);
    EXPECT_EQ(bar.icon->sheetFrame(), *cleaningData(*r.ctx).sheet.getFrameIndex(c.icon));
    r.step(150);
    EXPECT_FLOAT_EQ(bar.container->width(), 0) << "the bar empties";
    EXPECT_FLOAT_EQ(bar.icon->x, 0);
    const size_t stars = r.plays(sound("Star.mp3"));

    // Its dirt gone: the phase still runs while the tool is held; a release
    // before a reported movement brought the end leaves it running.
    r.untilToolReady();
    r.hands.press(r.tool());
    const Dirt d = kKinds[n - 1];
    while (!r.pony().items(d).empty()) {
      r.hands.sensorTo(r.tool(), centreOf(*r.pony().items(d).front()));
      r.step(r.tool().throttleMs());
    }
    EXPECT_EQ(r.plays(sound("Star.mp3")), stars + 1) << "the full bar's star, once";
    EXPECT_FLOAT_EQ(bar.container->width(), bar.base->width());
    EXPECT_FALSE(r.pony().ended(d));
    r.hands.end();
    r.step(1000);
    EXPECT_EQ(r.game()->phase(), n);
    ASSERT_TRUE(r.tool().takesTouches()) << "it can be picked up again";
    // Picked up again and moved: the end; let go: the tool vanishes.
    r.hands.press(r.tool());
    r.hands.moveTo({r.hands.at.x + 5, r.hands.at.y});
    EXPECT_TRUE(r.pony().ended(d));
    EXPECT_TRUE(r.tool().held()) << "still held";
    const size_t vanish = r.plays(sound("vanish.mp3"));
    r.hands.end();
    EXPECT_EQ(r.plays(sound("vanish.mp3")), vanish + 1);
    EXPECT_FALSE(r.tool().takesTouches());
    auto gone = r.game()->tool();
    r.step(700 - 2 * gamestest::kFrame);
    EXPECT_FALSE(gone->isRemoved());
    r.step(3 * gamestest::kFrame);
    EXPECT_TRUE(gone->isRemoved()) << "removed 700 ms after the release";
    EXPECT_FALSE(r.game()->tool());
    EXPECT_EQ(r.plays(sound("Star.mp3")), stars + 1);
    if (n < 4) {
      const size_t appear = r.plays(sound("appear.mp3"));
      r.step(2000 - 3 * gamestest::kFrame);
      EXPECT_EQ(r.plays(sound("appear.mp3")), appear);
      r.step(3 * gamestest::kFrame);
      EXPECT_EQ(r.plays(sound("appear.mp3")), appear + 1) << "the next tool 2 s later";
    }
  }
}

TEST(Cleaning, AfterTheLastPhaseApplauseTheFinaleAndOnGameEndWithThreeAt9200Ms) {
  GameRig r;
  r.playUpTo(4);
  const double release = r.now() + gamestest::kFrame;
  r.hands.end();
  while (r.now() - release < 9300) r.frames(1);
  auto since = [&](const std::string& file) {
    std::vector<double> out;
    for (double t : r.played(file))
      if (t >= release) out.push_back(t - release);
    return out;
  };
  const auto applause = since("applause/aplauz-2sec.mp3");
  ASSERT_EQ(applause.size(), 1u);
  EXPECT_TRUE(near(applause[0], 700));
  const auto pops = since("fireworks-pop.mp3");
  ASSERT_EQ(pops.size(), 10u);
  EXPECT_TRUE(near(pops.front(), 4900));
  EXPECT_TRUE(near(pops.back(), 6700));
  EXPECT_EQ(r.ends, 1);
  EXPECT_EQ(r.score, 3);
  ASSERT_TRUE(r.scene()->gameOver()) << "the completed dialog";
  EXPECT_EQ(r.scene()->gameOver()->stars(), 3);
}

TEST(Cleaning, LeavingDuringAWaitBuildsNothingMoreThrowsNoFireworkAndSendsNoEnd) {
  // After the release that ends phase n, the screen is left `after` ms later:
  // during the vanishing, the wait for the next tool, the wait for the
  // finale and the finale itself.
  struct Case {
    int phase;
    double after;
  };
  for (const Case& c : {Case{1, 300}, Case{1, 1500}, Case{4, 2000}, Case{4, 5500}}) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " +" << c.after);
    GameRig r([](apptest::TestPlatform& tp) { tp.ads.loadsFill = false; });  // no interstitial
    r.playUpTo(c.phase);
    r.hands.end();
    r.step(c.after);
    auto game = r.game();
    const size_t from = r.trace.size();
    r.tapOn(*r.scene()->backButton()->off);  // the home route at once
    // The screen is left when the next scene comes (after the advertisement
    // overlay, when one is shown: the game runs on beneath it until then).
    int phase = 0;
    double left = -1;
    while (left < 0) {
      r.frames(1);
      for (size_t i = from; i < r.trace.size() && left < 0; ++i)
        if (r.trace[i].find(" scene ") != std::string::npos) left = std::atof(r.trace[i].c_str());
      phase = game->phase();
    }
    EXPECT_EQ(r.ctx->overlay.pending(), 0u) << "its waits end with the screen";
    r.step(12000);
    EXPECT_EQ(r.ctx->scenes.currentSceneName(), scene::landing);
    for (const std::string& l : r.trace) {
      if (std::atof(l.c_str()) < left || l.find(" sound play ") == std::string::npos) continue;
      for (const char* file :
           {"Cleaning/Sounds/appear.mp3", "fireworks-pop.mp3", "sounds/Sounds/rand", "ending.mp3"})
        EXPECT_EQ(l.find(file), std::string::npos) << "after leaving: " << l;
    }
    EXPECT_EQ(game->phase(), phase) << "no tool built into the gone game";
    EXPECT_EQ(r.ends, 0);
    EXPECT_FALSE(r.ctx->modules.loaded<CleaningData>()) << "its modules unloaded";
  }
}

TEST(Cleaning, LeavingWhileAToolIsHeldSilencesItsLoop) {
  GameRig r;
  r.untilToolReady();
  r.hands.press(r.tool());
  const int channel = r.tool().loop().channel;
  ASSERT_NE(channel, 0);
  EXPECT_TRUE(r.tp.audio.isChannelPlaying(channel));
  // The back key still works while a finger holds the tool: the pause
  // dialog (which pauses nothing), then home.
  r.backKey();
  r.step(600);
  EXPECT_TRUE(r.tp.audio.isChannelPlaying(channel)) << "the pause dialog pauses nothing";
  r.backKey();  // the screen's exit comes at once, its transition after
  EXPECT_EQ(r.ctx->scenes.currentSceneName(), scene::landing);
  EXPECT_FALSE(r.tp.audio.isChannelPlaying(channel));
  r.hands.end();
}

TEST(Cleaning, ACancelledTouchStopsTheLoopAndTheTick) {
  GameRig r;
  r.untilToolReady();
  r.hands.press(r.tool());
  r.step(3100);  // the tick has taken one leaf
  const int left = r.pony().left(Dirt::Leaves);
  EXPECT_EQ(left, 14);
  const int channel = r.tool().loop().channel;
  r.hands.end(TouchPhase::Cancelled);
  EXPECT_FALSE(r.tp.audio.isChannelPlaying(channel));
  r.step(5000);
  EXPECT_EQ(r.pony().left(Dirt::Leaves), left) << "no tick after the cancel";
}

TEST(Cleaning, CleanUnloadsItsModulesSoThatTheNextGameLoadsThemAfresh) {
  GameRig r;
  EXPECT_TRUE(r.ctx->modules.loaded<CleaningData>());
  r.game()->clean();
  EXPECT_FALSE(r.ctx->modules.loaded<CleaningData>());
  auto again = Cleaning::construct(*r.ctx);
  EXPECT_TRUE(r.ctx->modules.loaded<CleaningData>());
  EXPECT_EQ(again->phase(), 1);
  EXPECT_EQ(again->pony()->items(Dirt::Leaves).size(), 15u);
  again->clean();
}
