// The car race in its screen: the rotation of cars and levels and its stored
// values, the camera's and the zoom's rules, the pedals under two fingers,
// the coins to the total and the counter, the stars by the coins' share, the
// end flag to the celebration and the completed dialog with Next, pausing,
// and leaving mid-race and mid-celebration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../components_fixture.h"
#include "app/Classes/Games/Racing/GameConfig.h"
#include "app/Classes/Games/Racing/Racing.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/Scenes/Games/scene-racing.h"
#include "games_fixture.h"

using namespace app;
using engine::TouchPhase;
using gamestest::kFrame;
using gamestest::near;
using gamestest::Rig;

namespace {

// The race in its screen, opened as the home card opens it.
struct RaceRig : Rig {
  explicit RaceRig(std::function<void(apptest::TestPlatform&)> before = {})
      : Rig(std::move(before)) {
    open();
  }
  void open() {
    ctx->director->animateBottomTo(scene::games::racing);
    step(500);
    listen();
  }
  void listen() {
    game = std::dynamic_pointer_cast<Racing>(scene()->game());
    ASSERT_TRUE(game);
    game->on<GameOver>([this](GameOver& e) {
      overs.push_back(e.stars);
      overAt = now();
    });
    game->car()->addEventListener("onEndReached", [this](engine::Event&) {
      endAt = now();
      return false;
    });
  }
  GameScene* scene() { return dynamic_cast<GameScene*>(ctx->scenes.scene(scene::games::racing)); }
  Car& car() { return *game->car(); }
  static engine::Vec2 centre(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  void press(const engine::DisplayObject& o, int id) {
    const engine::Vec2 c = centre(o);
    touch(TouchPhase::Began, c.x, c.y, id);
  }
  void lift(const engine::DisplayObject& o, int id, TouchPhase how = TouchPhase::Ended) {
    const engine::Vec2 c = centre(o);
    touch(how, c.x, c.y, id);
  }
  // Holds the forward pedal until the end flag (or the time runs out).
  void driveToTheEnd(double maxMs = 180000) {
    press(*game->forward(), 1);
    const double t0 = now();
    while (endAt < 0 && now() - t0 < maxMs) step(100);
    lift(*game->forward(), 1);
  }

  std::shared_ptr<Racing> game;
  std::vector<int> overs;
  double overAt = -1, endAt = -1;
};

}  // namespace

TEST(RacingScene, RacesTheNextCarOnTheNextLevelEveryVisitAndStoresTheTurnAfter) {
  RaceRig r;  // a fresh install
  const std::vector<std::pair<std::string, int>> want = {
      {"Car2", 1}, {"Car6", 2}, {"Car8", 3},  {"Car10", 4}, {"Car2", 5},
      {"Car6", 6}, {"Car8", 7}, {"Car10", 8}, {"Car2", 9},  {"Car6", 1}};
  for (size_t visit = 0; visit < want.size(); ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    if (visit > 0) {
      // Home in between, or Next on a completed race: either builds the next race.
      if (visit % 2) {
        r.ctx->director->animateTopTo(r.ctx->director->home);
        r.step(600);
        r.open();
      } else {
        r.scene()->showGameOver(1);
        r.step(3000);
        r.tapOn(*r.scene()->gameOver()->button("Replay"));
        r.step(3500);
        ASSERT_EQ(r.ctx->scenes.currentSceneName(), scene::games::racing);
        r.listen();
      }
    }
    EXPECT_EQ(r.game->carName(), want[visit].first);
    EXPECT_EQ(r.game->level(), want[visit].second);
    EXPECT_EQ(r.tp.preferences.get("saved_car_index").asNumber(), (visit + 1) % 4 + 1);
    EXPECT_EQ(r.tp.preferences.get("saved_level_index").asNumber(), (visit + 1) % 9 + 1);
  }
}

TEST(RacingScene, AStoredTurnThatIsNotAWholeNumberInRangeCountsAsTheFirst) {
  struct Case {
    engine::Value car, level;
    const char* wantCar;
    int wantLevel;
    int nextCar, nextLevel;
  };
  for (const Case& c :
       {Case{4, 9, "Car10", 9, 1, 1}, Case{0, 10, "Car2", 1, 2, 2}, Case{2.5, -3, "Car2", 1, 2, 2},
        Case{"3", true, "Car2", 1, 2, 2}, Case{3, 4.0, "Car8", 4, 4, 5}}) {
    RaceRig r([&](apptest::TestPlatform& tp) {
      tp.store("saved_car_index", c.car);
      tp.store("saved_level_index", c.level);
    });
    SCOPED_TRACE(std::string(c.wantCar) + " " + std::to_string(c.wantLevel));
    EXPECT_EQ(r.game->carName(), c.wantCar);
    EXPECT_EQ(r.game->level(), c.wantLevel);
    EXPECT_EQ(r.tp.preferences.get("saved_car_index").asNumber(), c.nextCar);
    EXPECT_EQ(r.tp.preferences.get("saved_level_index").asNumber(), c.nextLevel);
  }
}

TEST(Racing, TheCameraHoldsTheCarAndStopsAtTheTracksEnds) {
  comptest::Components f;
  const float W = f.display().actualContentWidth;
  auto game = Racing::construct(*f.ctx, "Car2", 2);
  f.p.runtime.stage().insert(game);
  Stage& t = *game->track();
  const auto [minX, maxX] = t.getBounds();
  // The first frame puts the track at its target at once, at zoom 1.4: the
  // car's speed reads 0 until its fifth sample.
  const engine::Vec2 start{game->car()->body->x, game->car()->body->y};
  f.p.runtime.step(kFrame);
  EXPECT_FLOAT_EQ(t.x, std::max(std::min(minX, 200 - start.x) - 50, -(maxX - W)));
  EXPECT_FLOAT_EQ(t.y, 240 - (start.y + game->car()->body->height() / 2));
  EXPECT_FLOAT_EQ(game->zoom()->xScale, 1.4f);

  // Later frames go 5 % of the way: to hold the car's left edge 150 right of
  // the zoom group's, never past the track's start or end.
  game->pause();
  struct Case {
    float bodyX;
    float target;
  };
  for (const Case& c :
       {Case{3000, 200 - 3000 - 50}, Case{minX + 20, minX - 50}, Case{maxX + 500, -(maxX - W)}}) {
    game->car()->body->x = c.bodyX;
    t.lastX = -1000.0f;
    t.lastY = 0.0f;
    game->followCar();
    EXPECT_FLOAT_EQ(t.x, -1000 + (c.target + 1000) * 0.05f) << c.bodyX;
    EXPECT_FLOAT_EQ(*t.lastX, t.x);
  }
  // The zoom eases 1/150 of the way a frame towards 1.4 less the speed over
  // 500, never below 0.5; at rest it aims at 1.4.
  t.lastScale = 1.0f;
  game->car()->bodyBody->setLinearVelocity({0, 0});
  for (int i = 0; i < 5; ++i) game->followCar();  // the car's fifth reading samples its speed
  EXPECT_NEAR(game->zoom()->xScale, 1 + 0.4 * (1 - std::pow(1 - 1 / 150.0, 5)), 1e-5);
  game->car()->bodyBody->setLinearVelocity({0, 1000});  // falling fast
  t.lastScale = 1.0f;
  for (int i = 0; i < 5; ++i) game->followCar();
  EXPECT_NEAR(game->zoom()->xScale, 1 - 0.5 * (1 - std::pow(1 - 1 / 150.0, 5)), 1e-5)
      << "faster: zooms out, towards 0.5 at most";
  game->clean();
}

TEST(Racing, ACarAtRestMarksNoChangeSoTheScreenIsNotDrawnAgain) {
  RaceRig r;
  r.step(25000);  // fallen to the ground, the camera and the zoom settled
  const uint64_t still = r.rt.stage().revision();
  r.step(2000);
  EXPECT_EQ(r.rt.stage().revision(), still);
  // The forward pedal moves it all again.
  r.press(*r.game->forward(), 1);
  r.step(500);
  r.lift(*r.game->forward(), 1);
  EXPECT_NE(r.rt.stage().revision(), still);
}

TEST(Racing, PedalsDriveOneWayAtATimeUnderTwoFingers) {
  RaceRig r;
  Racing& g = *r.game;
  r.step(1500);  // the car has come down on the ground
  r.press(*g.forward(), 1);
  EXPECT_EQ(g.drive(), Racing::Drive::Forward);
  EXPECT_TRUE(g.forward()->on->isVisible);
  const float first = r.car().driveImpulse();
  r.frames(10);
  EXPECT_GT(r.car().driveImpulse(), first) << "accelerate every frame";
  // A second finger on the back pedal: reverse drive takes over.
  r.press(*g.rew(), 2);
  EXPECT_EQ(g.drive(), Racing::Drive::Reverse);
  EXPECT_EQ(r.car().dir, -1);
  EXPECT_TRUE(g.forward()->on->isVisible) << "still held";
  // Lifting the first finger stops both drives; the back pedal shows pressed
  // until its own finger lifts.
  r.lift(*g.forward(), 1);
  EXPECT_EQ(g.drive(), Racing::Drive::None);
  EXPECT_TRUE(r.car().isCoasting()) << "endAcceleration";
  EXPECT_FALSE(g.forward()->on->isVisible);
  EXPECT_TRUE(g.rew()->on->isVisible);
  r.lift(*g.rew(), 2);
  EXPECT_FALSE(g.rew()->on->isVisible);
  // A cancelled touch releases as an ended one does.
  r.press(*g.forward(), 3);
  EXPECT_FALSE(r.car().isCoasting());
  r.lift(*g.forward(), 3, TouchPhase::Cancelled);
  EXPECT_EQ(g.drive(), Racing::Drive::None);
  EXPECT_TRUE(r.car().isCoasting());
  // The jump pedal jumps once a press and shows pressed until any finger lifts.
  r.step(1000);
  const size_t jumps = r.plays("Racing/Sounds/jump.mp3");
  r.press(*g.jumpPedal(), 4);
  EXPECT_TRUE(g.jumpPedal()->on->isVisible);
  EXPECT_EQ(r.plays("Racing/Sounds/jump.mp3"), jumps + 1);
  r.lift(*g.jumpPedal(), 4);
  EXPECT_FALSE(g.jumpPedal()->on->isVisible);
  // Only a touch that begins strictly inside a pedal holds it.
  const engine::Bounds fw = g.forward()->contentBounds();
  r.touch(TouchPhase::Began, fw.xMin, fw.yMin + 20, 5);
  EXPECT_EQ(g.drive(), Racing::Drive::None) << "on its edge";
  r.touch(TouchPhase::Ended, fw.xMin, fw.yMin + 20, 5);
  r.touch(TouchPhase::Began, 400, 200, 6);
  r.touch(TouchPhase::Moved, fw.xMin + 40, fw.yMin + 40, 6);
  EXPECT_EQ(g.drive(), Racing::Drive::None) << "moved onto it";
  r.touch(TouchPhase::Ended, fw.xMin + 40, fw.yMin + 40, 6);
  // Paused, the physics world stands; a second pause does nothing.
  g.pause();
  g.pause();
  EXPECT_FALSE(r.ctx->physics.isRunning());
  g.resume();
  EXPECT_TRUE(r.ctx->physics.isRunning());
  g.resume();
  EXPECT_TRUE(r.ctx->physics.isRunning());
}

TEST(Racing, EveryCoinGoesToTheStoredTotalAndFliesFromWhereItStoodToTheCounter) {
  RaceRig r;
  Racing& g = *r.game;
  r.step(200);
  CoinCollected coin;
  BigCoinCollected bigCoin;
  struct Case {
    CoinCollected* event;
    int worth;
    float w, h;
  };
  double total = 0;
  for (const Case& c : {Case{&coin, 1, 24, 30}, Case{&bigCoin, 30, 46, 58}}) {
    SCOPED_TRACE(c.event->name);
    const float z = g.zoom()->xScale;
    ASSERT_NE(z, 1.0f) << "the zoom matters";
    CoinCollected& e = *c.event;
    e.x = 900;
    e.y = 300;
    g.car()->dispatchEvent(e);
    total += c.worth;
    EXPECT_DOUBLE_EQ(g.collected(), total);
    EXPECT_DOUBLE_EQ(r.ctx->modules.of<GameConfig>().global_coin_count, total);
    EXPECT_EQ(r.tp.preferences.get("game_config")["global_coin_count"].asNumber(), total)
        << "stored at once";
    ASSERT_EQ(g.flyingCoins()->numChildren(), 1u);
    const auto& coin = *g.flyingCoins()->child(0);
    EXPECT_FLOAT_EQ(coin.width(), c.w);
    EXPECT_FLOAT_EQ(coin.height(), c.h);
    // Its centre where the coin stood on the screen, through the zoom.
    EXPECT_NEAR(coin.x, z * (g.track()->x + 900), 1e-3);
    EXPECT_NEAR(coin.y, z * (g.track()->y + 300), 1e-3);
    r.step(360);
    EXPECT_EQ(g.flyingCoins()->numChildren(), 0u) << "landed on the counter";
    EXPECT_EQ(g.counter()->text->mainText()->text(), Text::textOf(total));
  }
}

TEST(Racing, StarsGoByTheShareOfTheLevelsCoinsAndALevelWithoutCoinsGivesAllOrNone) {
  struct Case {
    double collected;
    int count;
    int stars;
  };
  for (const Case& c :
       {Case{0, 20, 0}, Case{8.9, 20, 0}, Case{9, 20, 1}, Case{12.9, 20, 1}, Case{13, 20, 2},
        Case{15.9, 20, 2}, Case{16, 20, 3}, Case{31, 20, 3}, Case{31, 0, 3}, Case{1, 0, 3},
        Case{0, 0, 0}, Case{5, -4, 0}, Case{0, -4, 0}})
    EXPECT_EQ(Racing::starsFor(c.collected, c.count), c.stars) << c.collected << " of " << c.count;
}

TEST(Racing, TheEndFlagLeadsToTheCelebrationAndTheCompletedDialogWithNext) {
  RaceRig r;
  r.driveToTheEnd();
  ASSERT_GT(r.endAt, 0) << "the forward pedal alone reaches the end flag";
  const double t0 = r.endAt;
  EXPECT_FALSE(r.car().hasControl());
  EXPECT_EQ(r.plays("Racing/Sounds/cheer.mp3"), 1u);
  while (r.overs.empty() && r.now() - t0 < 10000) r.step(kFrame);
  ASSERT_EQ(r.overs.size(), 1u);
  EXPECT_EQ(r.overs[0], Racing::starsFor(r.game->collected(), r.game->coinCount()));
  EXPECT_GT(r.game->collected(), 0);
  // Three joy jumps a second apart, then applause and the finale: twenty
  // bursts, the end 4.5 s after its start.
  const auto applause = r.played("aplauz-2sec.mp3");
  ASSERT_EQ(applause.size(), 1u);
  EXPECT_TRUE(near(applause[0] - t0, 3000));
  EXPECT_EQ(r.plays("fireworks-pop.mp3"), 20u);
  EXPECT_TRUE(near(r.overAt - applause[0], 4500));
  r.step(100);
  ASSERT_TRUE(r.scene()->gameOver());
  EXPECT_EQ(r.scene()->gameOver()->stars(), r.overs[0]);
  EXPECT_TRUE(r.scene()->gameOver()->button("Replay")) << "Next, reporting Replay";
  // Next races the next car on the next level.
  r.step(3000);
  r.tapOn(*r.scene()->gameOver()->button("Replay"));
  r.step(3500);
  ASSERT_EQ(r.ctx->scenes.currentSceneName(), scene::games::racing);
  r.listen();
  EXPECT_EQ(r.game->carName(), "Car6");
  EXPECT_EQ(r.game->level(), 2);
}

TEST(Racing, LeavingMidRaceOrMidCelebrationStopsTheRaceAndDropsItsModules) {
  for (bool celebrating : {false, true}) {
    SCOPED_TRACE(celebrating ? "mid-celebration" : "mid-race");
    RaceRig r;
    if (celebrating) {
      r.driveToTheEnd();
      ASSERT_GT(r.endAt, 0);
      r.step(3500);  // the finale has begun
      EXPECT_EQ(r.plays("aplauz-2sec.mp3"), 1u);
    } else {
      r.step(1000);
      r.press(*r.game->forward(), 1);  // held while the screen goes
      r.step(2000);
      r.ctx->modules.of<GameConfig>();
    }
    const auto car = r.game->car();
    r.leaveByTheBackKey();
    EXPECT_EQ(r.ctx->scenes.currentSceneName(), scene::landing);
    EXPECT_FALSE(r.ctx->modules.loaded<GameConfig>()) << "read afresh next race";
    EXPECT_FALSE(r.ctx->runtime.input().multitouch());
    EXPECT_EQ(car->numChildren(), 0u) << "the car's parts and bodies are gone";
    EXPECT_FALSE(car->hasControl());
    EXPECT_EQ(r.ctx->physics.gravity().y, 9.8f);
    r.step(8000);
    EXPECT_TRUE(r.overs.empty());
    if (!celebrating) r.touch(TouchPhase::Ended, 700, 400, 1);
  }
}
