// The cards game in its screen: its turns, the drop window and the wrong
// drop, the touch-blocking waits, pausing by tag, the stars by the seconds
// played, and what leaving the screen stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/Classes/Games/Cards/Cards.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "games_fixture.h"

using namespace app;
using gamestest::near;
using gamestest::Rig;

namespace {

std::string sound(const char* key) {
  return std::string("Cards/Sounds/") + key + ".mp3";
}

struct CardsRig : Rig {
  CardsRig() {
    ctx->director->animateBottomTo(scene::games::cards);
    t0 = now();
    game = std::dynamic_pointer_cast<Cards>(scene()->game());
    overs = 0;
    game->on<GameOver>([this](GameOver& e) {
      ++overs;
      stars = e.stars;
    });
  }
  GameScene* scene() { return dynamic_cast<GameScene*>(ctx->scenes.scene(scene::games::cards)); }
  // Steps to `ms` after the game's show().
  void until(double ms) {
    while (now() - t0 < ms) frames(1);
  }
  double since() { return now() - t0; }
  std::vector<double> playedSince(const char* key, double from = 0) {
    std::vector<double> out;
    for (double t : played(sound(key)))
      if (t - t0 >= from) out.push_back(t - t0);
    return out;
  }

  FieldCard& card(int n) { return *game->field()->card(n); }
  FieldCard& rightCard() { return card(game->target()->getIndex()); }
  FieldCard& aWrongCard() { return card(game->target()->getIndex() % 9 + 1); }
  static engine::Vec2 centre(const engine::DisplayObject& o) { return o.localToContent({0, 0}); }
  // The point the drop test measures from: 157.5 right of and 49 below the
  // target's top-left corner.
  engine::Vec2 dropPoint() { return {game->target()->x + 157.5f, game->target()->y + 49}; }

  void press(engine::Vec2 p) { touch(engine::TouchPhase::Began, p.x, p.y); }
  void dragTo(engine::Vec2 from, engine::Vec2 to,
              engine::TouchPhase end = engine::TouchPhase::Ended) {
    press(from);
    for (int i = 1; i <= 4; ++i)
      touch(engine::TouchPhase::Moved, from.x + (to.x - from.x) * i / 4,
            from.y + (to.y - from.y) * i / 4);
    touch(end, to.x, to.y);
  }
  void drop(FieldCard& c, engine::Vec2 to) { dragTo(centre(c), to); }
  // The right half onto its slot; then the 3 s until the next turn.
  void playTurn() {
    drop(rightCard(), dropPoint());
    step(3000);
  }
  // Plays the first `n` turns, each as soon as its field has flown in.
  void playTurns(int n) {
    until(4100);
    for (int i = 0; i < n; ++i) {
      playTurn();
      step(1400);
    }
  }

  std::shared_ptr<Cards> game;
  double t0 = 0;
  int overs = 0, stars = -1;
};

}  // namespace

TEST(Cards, ATurnLaysTheTargetAndTheFieldOutAndPlaysThemIn) {
  CardsRig r;
  const auto& target = r.game->target();
  const auto& field = r.game->field();
  ASSERT_TRUE(target && field);
  EXPECT_FLOAT_EQ(target->x, (r.W() - 232.5f) / 2) << "centred across";
  EXPECT_FLOAT_EQ(target->y + 132.5f, r.H() - 5) << "5 above the bottom";
  EXPECT_FLOAT_EQ(field->x, (r.W() - 726.25f) / 2 + 20);
  EXPECT_FLOAT_EQ(field->y, 0);
  EXPECT_FLOAT_EQ(target->shadow->x, 101.25f - 50) << "the slot waits 50 to the left";
  EXPECT_FLOAT_EQ(target->card->y, 50) << "the half waits 50 below";
  // The fly-in: one card every 75 ms from 75 to 675, each to its home.
  std::vector<double> shown(10, -1);
  while (r.since() < 1500) {
    r.frames(1);
    for (int n = 1; n <= 9; ++n)
      if (shown[n] < 0 && r.card(n).alpha > 0) shown[n] = r.since();
  }
  std::vector<double> steps(shown.begin() + 1, shown.end());
  std::sort(steps.begin(), steps.end());
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(near(steps[k], 75.0 * (k + 1), 20)) << "rank " << k + 1;
  for (int n = 1; n <= 9; ++n) {
    FieldCard& c = r.card(n);
    EXPECT_FLOAT_EQ(c.x, CardsField::kPlaces[n - 1].x) << n;
    EXPECT_FLOAT_EQ(c.y, CardsField::kPlaces[n - 1].y) << n;
    EXPECT_FLOAT_EQ(c.rotation, static_cast<float>(c.rt)) << n;
    EXPECT_LE(std::abs(c.rt), 25) << n;
    EXPECT_FLOAT_EQ(c.xScale, 0.8f) << n;
  }
  EXPECT_EQ(r.playedSince("cards-appearing"), std::vector<double>{0});
  // The target: its half rises at 1.5 s, the slot slides in at 2.2 s, the
  // pop starts at 2.7 s and the target is at rest at 4.1 s.
  r.until(2750);
  EXPECT_GT(target->xScale, 1) << "popping";
  r.until(4150);
  EXPECT_TRUE(near(r.playedSince("bottom-left-card-appearing").at(0), 1500));
  EXPECT_TRUE(near(r.playedSince("bottom-shadow-appearing").at(0), 2200));
  EXPECT_TRUE(near(r.playedSince("card-pop-on-off").at(0), 2700));
  EXPECT_FLOAT_EQ(target->xScale, 1);
  EXPECT_FLOAT_EQ(target->x, target->ox);
  EXPECT_FLOAT_EQ(target->card->y, 0);
  EXPECT_FLOAT_EQ(target->shadow->x, 101.25f);
}

TEST(Cards, NineTurnsTakeEveryCardOnceAndTheNinthRightDropEndsTheGame) {
  CardsRig r;
  r.until(4100);
  std::vector<int> targets;
  for (int turn = 1; turn <= 9; ++turn) {
    SCOPED_TRACE(turn);
    ASSERT_TRUE(r.game->target());
    targets.push_back(r.game->target()->getIndex());
    FieldCard& c = r.rightCard();
    r.drop(c, r.dropPoint());
    EXPECT_TRUE(c.isSolved);
    EXPECT_EQ(c.parent(), r.game->target().get()) << "the half joins the target";
    EXPECT_FLOAT_EQ(c.x, 166.875f);
    EXPECT_FLOAT_EQ(c.y, 66.25f);
    EXPECT_FALSE(c.takesTouches());
    EXPECT_EQ(r.game->children().back()->name, "burst") << "the stars above the target";
    r.step(400);
    EXPECT_FLOAT_EQ(c.xScale, 1) << "upright at full scale";
    EXPECT_FLOAT_EQ(c.rotation, 0);
    r.step(2600);
    EXPECT_EQ(r.overs, 0);
    r.step(1400);
  }
  std::vector<int> sorted = targets;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(r.plays(sound("right-placed")), 9u);
  EXPECT_EQ(r.plays(sound("wrong-placed")), 0u);
  EXPECT_EQ(r.plays("aplauz-2sec.mp3"), 1u);
  EXPECT_EQ(r.overs, 1) << "once";
  EXPECT_EQ(r.stars, 3);
  EXPECT_TRUE(r.scene()->gameOver()) << "the screen shows its completed dialog";
}

TEST(Cards, TheDropWindowIsStrictlyUnder60FromItsPointOnBothAxes) {
  struct Case {
    float dx, dy;
    bool rightCard, right;
  };
  const Case cases[] = {{0, 0, true, true},    {59.5f, 0, true, true}, {-59.5f, 59.5f, true, true},
                        {60, 0, true, false},  {-60, 0, true, false},  {0, 60, true, false},
                        {0, -60, true, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy) +
                 (c.rightCard ? "" : " (another card)"));
    CardsRig r;
    r.until(4100);
    FieldCard& card = c.rightCard ? r.rightCard() : r.aWrongCard();
    const engine::Vec2 p = r.dropPoint();
    r.drop(card, {p.x + c.dx, p.y + c.dy});
    EXPECT_EQ(r.plays(sound("right-placed")), c.right ? 1u : 0u);
    EXPECT_EQ(r.plays(sound("wrong-placed")), c.right ? 0u : 1u);
    EXPECT_EQ(card.isSolved, c.right);
    if (c.right) continue;
    // Back home, tilted, at the field's scale, and draggable still.
    r.step(350);
    EXPECT_EQ(card.parent(), r.game->field().get());
    EXPECT_FLOAT_EQ(card.x, card.ox);
    EXPECT_FLOAT_EQ(card.y, card.oy);
    EXPECT_FLOAT_EQ(card.xScale, 0.8f);
    EXPECT_FLOAT_EQ(card.rotation, static_cast<float>(card.rt));
    EXPECT_FLOAT_EQ(card.alpha, 1);
    r.drop(r.rightCard(), p);
    EXPECT_EQ(r.plays(sound("right-placed")), 1u) << "the turn goes on";
  }
}

TEST(Cards, ACardFollowsTheFingerAndACancelledDragDropsWhereItEnded) {
  CardsRig r;
  r.until(4100);
  FieldCard& c = r.rightCard();
  const engine::Vec2 from = CardsRig::centre(c), to = r.dropPoint();
  r.press(from);
  EXPECT_EQ(r.plays(sound("pick-up")), 1u);
  EXPECT_EQ(r.game->field()->children().back().get(), &c) << "brought to the front";
  r.touch(engine::TouchPhase::Moved, 300, 300);
  EXPECT_TRUE(near(CardsRig::centre(c).x, 300, 0.01)) << "its centre under the finger";
  EXPECT_TRUE(near(CardsRig::centre(c).y, 300, 0.01));
  r.touch(engine::TouchPhase::Moved, to.x, to.y);
  r.touch(engine::TouchPhase::Cancelled, to.x, to.y);
  EXPECT_TRUE(c.isSolved) << "a cancel counts as a release where it was";
}

TEST(Cards, TouchesAreShutOutForTheFirst4sAndFrom1sTo3sAfterARightDrop) {
  CardsRig r;
  r.until(3900);
  FieldCard& first = r.rightCard();  // it goes with its turn
  const int index = first.index;
  const engine::Vec2 home = CardsRig::centre(first);
  r.drop(first, r.dropPoint());
  EXPECT_EQ(r.plays(sound("pick-up")), 0u) << "no card can be picked up yet";
  EXPECT_FLOAT_EQ(CardsRig::centre(first).x, home.x);
  r.until(4050);
  r.drop(first, r.dropPoint());
  ASSERT_EQ(r.plays(sound("right-placed")), 1u);
  const double dropped = r.since();

  // Within the first second the others can still be picked up, and are turned away.
  r.until(dropped + 900);
  r.drop(r.card(index % 9 + 1), r.dropPoint());
  EXPECT_EQ(r.plays(sound("wrong-placed")), 1u);
  // From 1 s to 3 s nothing reacts.
  r.until(dropped + 1100);
  const size_t picks = r.plays(sound("pick-up"));
  r.press(CardsRig::centre(r.card(index % 9 + 1)));
  r.touch(engine::TouchPhase::Ended, 10, 10);
  EXPECT_EQ(r.plays(sound("pick-up")), picks);
  r.until(dropped + 2950);
  EXPECT_EQ(r.game->target()->getIndex(), index) << "the turn is still clearing";
  // The next turn: a card can be dragged as soon as it shows, before the target is in.
  r.until(dropped + 3050 + 160);
  ASSERT_NE(r.game->target()->getIndex(), index);
  FieldCard* shown = nullptr;
  for (const auto& c : r.game->field()->cards())
    if (c->alpha > 0) shown = c.get();
  ASSERT_TRUE(shown);
  r.press(CardsRig::centre(*shown));
  EXPECT_EQ(r.plays(sound("pick-up")), picks + 1);
}

TEST(Cards, PauseHoldsTheMatchTweensAndTheSecondsButNotTheCuesAndWaits) {
  CardsRig r;
  r.until(1000);
  r.game->pause();
  r.game->pause();  // a second pause does nothing
  EXPECT_TRUE(r.game->isPaused());
  std::vector<float> alphas;
  for (const auto& c : r.game->field()->cards()) alphas.push_back(c->alpha);
  const int seconds = r.game->seconds();
  r.until(6000);
  for (size_t i = 0; i < alphas.size(); ++i)
    EXPECT_FLOAT_EQ(r.game->field()->cards()[i]->alpha, alphas[i]) << "the fly-in is held";
  EXPECT_FLOAT_EQ(r.game->target()->card->y, 50) << "the half has not risen";
  EXPECT_EQ(r.game->seconds(), seconds) << "paused seconds do not count";
  // The untagged sound cues keep their time; the pop, a tagged tween, waits.
  EXPECT_EQ(r.playedSince("bottom-left-card-appearing").size(), 1u);
  EXPECT_EQ(r.playedSince("bottom-shadow-appearing").size(), 1u);
  EXPECT_TRUE(r.playedSince("card-pop-on-off").empty());
  EXPECT_EQ(r.app().overlay.pending(), 0u) << "the 4-s wait ran out beneath the pause";
  r.game->resume();
  r.until(6000 + 1800);  // each held tween goes on from where it stood
  EXPECT_FLOAT_EQ(r.game->target()->card->y, 0);
  EXPECT_EQ(r.playedSince("card-pop-on-off").size(), 1u);
  EXPECT_GT(r.game->seconds(), seconds);

  // A clearing that ends during a pause: the next turn plays in behind it.
  r.until(10000);
  const int first = r.game->target()->getIndex();
  r.drop(r.rightCard(), r.dropPoint());
  r.step(1100);
  r.game->pause();
  r.step(2000 + 1500);
  ASSERT_NE(r.game->target()->getIndex(), first) << "the next turn came";
  for (const auto& c : r.game->field()->cards()) EXPECT_FLOAT_EQ(c->alpha, 1);
}

TEST(Cards, StarsGoByTheSecondsPlayedUnpaused) {
  struct Case {
    int seconds;
    double pausedMs;  // a pause between the fourth and fifth turns
    int stars;
  };
  for (const Case c :
       {Case{90, 0, 3}, Case{91, 0, 2}, Case{120, 0, 2}, Case{121, 0, 1}, Case{90, 40000, 3}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s, " + std::to_string(c.pausedMs) + " ms paused");
    CardsRig r;
    r.playTurns(4);
    r.game->pause();
    r.step(c.pausedMs);
    r.game->resume();
    r.playTurns(4);
    // The last drop halfway through a second, 3 s before the counted end.
    while (r.game->seconds() < c.seconds - 3) r.frames(1);
    r.step(500);
    r.playTurn();
    r.step(600);
    EXPECT_EQ(r.game->seconds(), c.seconds);
    EXPECT_EQ(r.overs, 1);
    EXPECT_EQ(r.stars, c.stars);
    if (c.pausedMs > 0) {
      EXPECT_GT(r.since() / 1000, c.seconds + 39) << "the paused time went by uncounted";
    }
  }
}

TEST(Cards, LeavingTheScreenStopsItsCuesItsSecondsAndItsWaits) {
  struct Case {
    const char* when;
    bool afterADrop;  // else during the first turn's show
  };
  for (const Case c :
       {Case{"during the first turn's show", false}, Case{"while a turn clears", true}}) {
    SCOPED_TRACE(c.when);
    CardsRig r;
    if (c.afterADrop) {
      r.until(4100);
      r.drop(r.rightCard(), r.dropPoint());
      r.step(1200);  // the field falls; its sound cue and the 2-s wait are pending
    } else {
      r.until(1000);  // the half, the slot and the pop to come, touches shut out for 3 s more
    }
    // Any way out of the screen: its exit cancels every tween and cleans the game.
    r.ctx->director->animateTopTo(r.ctx->director->home);
    const double left = r.since();
    const int seconds = r.game->seconds();
    EXPECT_EQ(r.app().overlay.pending(), 0u) << "no wait outlives the game";
    // The home screen takes touches at once: its first card opens the puzzles.
    r.step(500);
    ASSERT_EQ(r.ctx->scenes.currentSceneName(), scene::landing);
    r.tap(200, 250);
    EXPECT_EQ(r.ctx->scenes.currentSceneName(), scene::puzzle::main_menu);
    r.step(12000);
    for (const char* key : {"cards-appearing", "bottom-left-card-appearing",
                            "bottom-shadow-appearing", "card-pop-on-off", "cards-falling"})
      EXPECT_TRUE(r.playedSince(key, left).empty()) << key << " after the exit";
    EXPECT_EQ(r.game->seconds(), seconds) << "the counter stopped";
    EXPECT_EQ(r.overs, 0);
  }
}
