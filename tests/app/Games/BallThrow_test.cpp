// The ball game in its screen: the set-up, the throw and its depth, which
// dino a ball may knock out, pausing by tag, a whole game of 25 knock-outs
// and what leaving the screen stops.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Classes/Games/Ball/BallThrow.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "games_fixture.h"

using namespace app;
using app::ball::Ball;
using app::ball::BallThrow;
using app::ball::Dino;
using app::ball::Stage;
using gamestest::Rig;

namespace {

struct BallRig : Rig {
  BallRig() {
    ctx->director->animateBottomTo(scene::games::ball);
    step(600);
    game = std::dynamic_pointer_cast<BallThrow>(scene()->game());
    game->on<GameOver>([this](GameOver& e) {
      ++overs;
      stars = e.stars;
    });
  }
  GameScene* scene() { return dynamic_cast<GameScene*>(ctx->scenes.scene(scene::games::ball)); }
  Stage& stage() { return *game->stage(); }
  Ball& ball() { return *stage().ball(); }
  float left() { return rt.display().screenOriginX; }
  float top() { return rt.display().screenOriginY; }

  // A flick from the ball's centre by (dx, dy).
  void flick(float dx, float dy) {
    const engine::Vec2 c = ball().localToContent({0, 0});
    touch(engine::TouchPhase::Began, c.x, c.y);
    touch(engine::TouchPhase::Moved, c.x + dx / 2, c.y + dy / 2);
    touch(engine::TouchPhase::Ended, c.x + dx, c.y + dy);
  }
  // Waits for a ball that has come in and a front dino that walks, puts the
  // ball under the dino a little ahead of it and taps it: straight up.
  bool aimAtFront(double within = 20000) {
    const double until = now() + within;
    while (now() < until) {
      const auto& dino = stage().front().dino;
      auto b = stage().ball();
      if (dino && !dino->isOut() && std::abs(dino->y - dino->oy) < 0.5f && b &&
          b->body->type() == engine::BodyType::Static && b->xScale == Ball::kOScale &&
          b->yScale == Ball::kOScale) {
        b->x = dino->x + (dino->xScale < 0 ? -12.0f : 12.0f);
        frames(1);
        flick(0, 0);
        return true;
      }
      frames(1);
    }
    return false;
  }

  std::shared_ptr<BallThrow> game;
  int overs = 0, stars = -1;
};

}  // namespace

TEST(BallThrow, TheStageIsLaidOutWithTwoRisingDinosAndAWaitingBall) {
  BallRig r;
  Stage& s = r.stage();
  EXPECT_EQ(r.game->walls()->b, nullptr) << "no wall at the bottom";
  ASSERT_TRUE(r.game->walls()->l && r.game->walls()->r && r.game->walls()->t);
  // The bar, scaled 1.25 about its top-left corner.
  EXPECT_FLOAT_EQ(s.progress()->x, r.left() + (r.W() - 296) / 2);
  EXPECT_FLOAT_EQ(s.progress()->y, r.top() + 30);
  EXPECT_FLOAT_EQ(s.progress()->xScale, 1.25f);
  EXPECT_FLOAT_EQ(s.progress()->window->width(), 0);
  // The wall's band and the bushes two wall heights up, as wide as the screen.
  EXPECT_FLOAT_EQ(s.front().rockWrap->y, r.top() + r.H() - 173);
  EXPECT_FLOAT_EQ(s.back().rockWrap->y, r.top() + r.H() - 346);
  EXPECT_NEAR(s.back().rockWrap->contentBounds().xMax - s.back().rockWrap->contentBounds().xMin,
              r.W(), 0.5);
  // The lines.
  EXPECT_FLOAT_EQ(s.high->y, s.back().rockWrap->y + 20);
  EXPECT_FLOAT_EQ(s.low->y, s.front().rockWrap->y - 60);
  EXPECT_FLOAT_EQ(s.zero->y, r.top() + r.H() + 50);
  EXPECT_FALSE(s.high->isVisible || s.low->isVisible);
  // One dino a row, mirrored only in the back row, at its home once risen.
  ASSERT_TRUE(s.front().dino && s.back().dino);
  EXPECT_GT(s.front().dino->xScale, 0);
  EXPECT_LT(s.back().dino->xScale, 0);
  EXPECT_FLOAT_EQ(s.front().dino->oy, s.front().rockWrap->y + 20);
  EXPECT_FLOAT_EQ(s.back().dino->oy, s.back().rockWrap->y + 60);
  r.step(700);
  EXPECT_NEAR(s.front().dino->y, s.front().dino->oy, 0.01);
  EXPECT_GE(s.front().dino->stepTime, 1500);
  EXPECT_LE(s.front().dino->stepTime, 2200);
  // The ball at the bottom centre, grown to 1.25, static.
  const engine::Vec2 c = r.ball().localToContent({0, 0});
  EXPECT_NEAR(c.x, r.left() + r.W() / 2, 0.01);
  EXPECT_NEAR(c.y, r.top() + 0.9f * r.H(), 0.01);
  EXPECT_FLOAT_EQ(r.ball().xScale, 1.25f);
  EXPECT_EQ(r.ball().body->type(), engine::BodyType::Static);
  EXPECT_EQ(r.plays("Ball/Sounds/dino-appear.mp3"), 2u);
  EXPECT_EQ(r.plays("Ball/Sounds/ball-in.mp3"), 1u);
}

TEST(BallThrow, AFlickGivesAnImpulseWithinItsReachAndATapThrowsStraightUp) {
  struct Case {
    float dx, dy, ix, iy;
  } cases[] = {
      {300, -400, 100, -150}, {-20, -12, -10, -6}, {50, 40, 25, 20}, {-250, 310, -100, 150}};
  for (const Case& c : cases) {
    const engine::Vec2 i = Ball::impulseFor(c.dx, c.dy);
    EXPECT_FLOAT_EQ(i.x, c.ix) << c.dx;
    EXPECT_FLOAT_EQ(i.y, c.iy) << c.dy;
  }

  BallRig r;
  r.step(1000);
  r.flick(0, 0);
  ASSERT_EQ(r.ball().body->type(), engine::BodyType::Dynamic);
  const float mass = r.ball().body->mass();
  EXPECT_EQ(r.plays("Ball/Sounds/throw.mp3"), 1u);
  // The gravity of one frame aside, the velocity is the impulse over the mass.
  const engine::Vec2 v = r.ball().body->linearVelocity();
  const float scale = r.app().physics.scale();
  EXPECT_NEAR(v.x, -5 / mass * scale, 0.5);
  EXPECT_GE(-v.y, 75 / mass * scale - 10);
  EXPECT_LE(-v.y, 110 / mass * scale + 1);
}

// The depth is the image's alone: the circle keeps its radius of 30 while
// the ball shrinks, so what a throw hits does not
// depend on how far away the ball looks.
TEST(BallThrow, AnUpwardThrowShrinksTheBallOverItsVerticalSpeedInMsAndNotItsCircle) {
  BallRig r;
  r.step(1000);
  r.flick(0, 0);
  const double t = std::abs(r.ball().body->linearVelocity().y);  // about 400 to 550
  const double t0 = r.now();
  r.step(t / 2);
  const float mid = r.ball().xScale;
  EXPECT_LT(mid, 1.25f) << "shrinking";
  EXPECT_GT(mid, 0.85f * 1.25f) << "not there yet half-way";
  EXPECT_FLOAT_EQ(r.ball().body->circleRadius(), 30);
  while (r.now() - t0 < t + gamestest::kFrame) r.frames(1);
  EXPECT_LE(r.ball().xScale, 0.85f * 1.25f + 0.001f);
  while (r.now() - t0 < 2 * t + gamestest::kFrame) r.frames(1);
  EXPECT_NEAR(r.ball().xScale, 0.7f * 1.25f, 0.001);
  EXPECT_FLOAT_EQ(r.ball().body->circleRadius(), 30);
}

TEST(BallThrow, WhichDinoABallKnocksOutGoesByTheLinesItCrossed) {
  // (lines crossed, row, already hit) -> a hit, else the ball passes through.
  struct Case {
    int passed, row;
    bool hasHit, hits;
  } cases[] = {{0, 1, false, true}, {1, 1, false, true}, {2, 1, false, false}, {0, 2, false, false},
               {1, 2, false, true}, {2, 2, false, true}, {0, 1, true, false},  {1, 2, true, false}};
  BallRig r;
  r.step(1000);
  for (const Case& c : cases) {
    auto ball = Ball::construct(r.app(), 0, 0);
    r.stage().insert(ball);
    ball->passedLevel = c.passed;
    ball->hasHit = c.hasHit;
    auto dino = Dino::construct(r.app(), c.row);
    r.stage().insert(dino);
    int hits = 0;
    ball->on<app::ball::BallHit>([&](app::ball::BallHit&) { ++hits; });
    engine::PreCollisionEvent e;
    e.other = dino.get();
    ball->dispatchEvent(e);
    EXPECT_EQ(hits, c.hits ? 1 : 0) << c.passed << " " << c.row << " " << c.hasHit;
    EXPECT_EQ(e.disabled, !c.hits) << c.passed << " " << c.row << " " << c.hasHit;
    EXPECT_EQ(dino->isOut(), c.hits);
    EXPECT_EQ(ball->hasHit, c.hits || c.hasHit);
    ball->removeSelf();
    dino->removeSelf();
  }
}

TEST(BallThrow, PauseHoldsTheRisesButNotTheWalk) {
  BallRig r;
  r.step(400);  // the first two have risen and walk
  auto walker = r.stage().front().dino;
  r.game->pause();
  const float x0 = walker->x;
  r.step(1000);
  EXPECT_NE(walker->x, x0) << "the walk goes on";
  const float rot = walker->rotation;
  r.step(200);
  EXPECT_EQ(walker->rotation, rot) << "the sway is held";
  r.game->resume();
  r.step(300);
  EXPECT_NE(walker->rotation, rot);
}

TEST(BallThrow, TwentyFiveKnockOutsEndTheGameWithThreeStars) {
  BallRig r;
  int thrown = 0;
  while (r.stage().knockOuts() < Stage::kGoal && thrown < 60) {
    ASSERT_TRUE(r.aimAtFront()) << "after " << r.stage().knockOuts();
    ++thrown;
    r.step(1500);
  }
  EXPECT_EQ(r.stage().knockOuts(), Stage::kGoal);
  r.step(1000);
  EXPECT_EQ(r.overs, 1);
  EXPECT_EQ(r.stars, 3);
  EXPECT_EQ(r.plays("aplauz-2sec.mp3"), 1u);
  EXPECT_NEAR(r.stage().progress()->window->width(), 296 * 24.0f / 25, 0.01);
  EXPECT_TRUE(r.scene()->gameOver()) << "the completed dialog";
  EXPECT_LE(thrown, 40) << "most throws under a dino hit it";
}

TEST(BallThrow, ADownwardThrowFallsOutAndANewBallComesInUnlessTheScreenHasGone) {
  BallRig r;
  r.step(1000);
  auto first = r.stage().ball();
  r.flick(30, 100);
  EXPECT_GT(first->body->linearVelocity().y, 0);
  r.step(1500);
  EXPECT_TRUE(first->isRemoved());
  ASSERT_NE(r.stage().ball(), first);
  EXPECT_EQ(r.plays("Ball/Sounds/ball-in.mp3"), 2u);

  // Leaving during a gesture: the screen-wide watcher stops, nothing new is made.
  r.step(1500);
  const engine::Vec2 c = r.ball().localToContent({0, 0});
  r.touch(engine::TouchPhase::Began, c.x, c.y);
  r.ctx->director->animateBottomTo(scene::landing);
  r.step(2000);
  r.touch(engine::TouchPhase::Ended, c.x, c.y - 200);
  r.step(3000);
  EXPECT_EQ(r.plays("Ball/Sounds/throw.mp3"), 1u);
  EXPECT_EQ(r.plays("Ball/Sounds/ball-in.mp3"), 2u);
}
