// The stepping-stone game: its row and steps on the grid, the dino's hops,
// the lives, the progress bar and the scenery; then the game in its screen:
// the layout on two screen shapes, the buttons, a fall and the way back, the
// third fall, a win with a star for each life left, pausing by tag, and what
// leaving the screen stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../components_fixture.h"
#include "app/Classes/Games/Jumping/Jumping.h"
#include "app/Classes/Games/Jumping/JumpingSheet.h"
#include "app/Classes/Games/Jumping/Splash.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "games_fixture.h"

using namespace app;
using namespace app::jumping;
using gamestest::kFrame;
using gamestest::near;
using gamestest::Rig;

namespace {

// The figures alone on a context (the screen 1280 x 720 unless given).
struct Figures : comptest::Components {
  using comptest::Components::Components;
  engine::Runtime& rt() { return p.runtime; }
  void step(double ms) { p.runtime.step(ms); }
  // Puts an object on the screen, so that its sprites run.
  template <class T>
  std::shared_ptr<T> shown(std::shared_ptr<T> o) {
    p.runtime.stage().insert(o);
    return o;
  }
};

bool stoneAt(const Stage& s, int field) {
  return s.stones().count(field) > 0;
}

// The game in its screen, opened as the home card opens it.
struct JumpRig : Rig {
  JumpRig() {
    ctx->director->animateBottomTo(scene::games::jumping);
    step(500);
    game = std::dynamic_pointer_cast<Jumping>(scene()->game());
    game->on<GameOver>([this](GameOver& e) {
      overs.push_back(e.stars);
      overAt = now();
    });
    game->dino()->on<Landed>([this](Landed&) { landedAt = now(); });
  }
  GameScene* scene() { return dynamic_cast<GameScene*>(ctx->scenes.scene(scene::games::jumping)); }
  Stage& stage() { return *game->stage(); }
  int field() { return stage().currentField(); }
  bool stone(int f) { return stoneAt(stage(), f); }
  // A hop, and its time to come down.
  void hop(bool two) {
    game->release(two);
    step(two ? 700 : 400);
  }
  // Hops on until the next field is a gap, never into one.
  void toTheNextGap() {
    while (stone(field() + 1)) hop(stone(field() + 2));
  }
  // Into the gap after the current stone with a short hop, and back.
  void fallIn() {
    game->release(false);
    step(2000);
  }
  // Hops to the first finish stone, falling into the first `falls` gaps on
  // the way; returns when the dino has landed there.
  void playToFinish(int falls) {
    while (!game->finished()) {
      if (!stone(field() + 1) && falls > 0) {
        --falls;
        fallIn();
      } else {
        hop(stone(field() + 2));
      }
    }
  }
  std::string file(const char* key) { return std::string("Jumping/Sounds/") + key + ".mp3"; }

  std::shared_ptr<Jumping> game;
  std::vector<int> overs;
  double overAt = -1, landedAt = -1;
};

}  // namespace

TEST(JumpingStage, RowsRunFromAStoneThroughSingleGapsToThreeFinishStones) {
  Figures f;
  std::vector<std::string> rows;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    f.rt().random().seed(seed);
    auto s = Stage::construct(*f.ctx, 650);
    const int n = s->fieldCount();
    std::string row;
    for (int i = 1; i <= n; ++i) row += stoneAt(*s, i) ? 'S' : '_';
    rows.push_back(row);
    SCOPED_TRACE(row);
    ASSERT_GE(n, Stage::kShortestRow);
    ASSERT_LE(n, Stage::kLongestRow);
    EXPECT_EQ(std::count(row.begin(), row.end(), '_'), 29);
    EXPECT_EQ(row.front(), 'S');
    EXPECT_EQ(row.find("__"), std::string::npos) << "single gaps";
    EXPECT_EQ(row.find("SSSSS"), std::string::npos) << "runs of one to four";
    EXPECT_EQ(row.substr(n - 4), "_SSS");
    for (const auto& [i, stone] : s->stones()) {
      EXPECT_EQ(stone->finish, i > n - 3) << i;
      EXPECT_FLOAT_EQ(stone->x, 95.0f * (i - 1) - 15);
      EXPECT_FLOAT_EQ(stone->y, -60);
      EXPECT_EQ(stone->anchorY, 0) << "by its top centre";
      // The stones of a run share their platform.
      if (stoneAt(*s, i - 1)) {
        EXPECT_EQ(stone->sheetFrame(), s->stones().at(i - 1)->sheetFrame()) << i;
      }
    }
    // The end unicorn stands on the last stone, in front of it.
    const auto& last = *s->stones().at(n);
    const auto& u = *s->endUnicorn();
    EXPECT_FLOAT_EQ(u.x, last.x - 10);
    EXPECT_NEAR(u.y, -91.1, 1e-4);
    EXPECT_FLOAT_EQ(u.xScale, 1.2f);
    EXPECT_EQ(s->children().back().get(), &u);
    EXPECT_EQ(s->currentField(), 1);
  }
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end()) << "every game its own row";
}

TEST(JumpingStage, StepsComeToRestOnTheGridHoweverQuicklyTheyFollow) {
  Figures f;
  auto s = f.shown(Stage::construct(*f.ctx, 650));
  s->x = 300;
  s->oneStep();
  EXPECT_EQ(s->currentField(), 2) << "the counter changes at once";
  f.step(325);  // the next short hop, the row still a few units short of its place
  EXPECT_GT(s->x, 300 - 95.0f);
  s->oneStep();
  f.step(700);
  EXPECT_FLOAT_EQ(s->x, 300 - 190.0f) << "on the grid, not 3 units beside it";
  s->twoStep();
  f.step(100);
  s->backOneStep();
  EXPECT_EQ(s->currentField(), 4);
  f.step(700);
  EXPECT_FLOAT_EQ(s->x, 300 - 285.0f);
  // The field check: a gap is a fall; a stone is the stone of that field.
  for (int i = s->currentField(); i <= s->fieldCount(); ++i) {
    while (s->currentField() < i) s->oneStep();
    const Stone* at = s->checkField();
    if (stoneAt(*s, i))
      EXPECT_EQ(at, s->stones().at(i).get()) << i;
    else
      EXPECT_EQ(at, nullptr) << i;
  }
}

TEST(JumpingPony, AHopReportsItsTopAndFreesTheDinoWhenItIsDown) {
  struct Case {
    bool two;
    double top, free;
    float height;
    const char* sequence;
    const char* sound;
  };
  for (const Case& c : {Case{false, 162.5, 325, 25, "single-jump", "JumpA1"},
                        Case{true, 325, 650, 50, "jump", "JumpA2"}}) {
    SCOPED_TRACE(c.sequence);
    Figures f;
    f.ctx->sound_controls->prepare_effect(
        {{c.sound, std::string(kFolder) + "Sounds/" + c.sound + ".mp3"}});
    auto dino = f.shown(Pony::construct(*f.ctx, 650));
    EXPECT_FLOAT_EQ(dino->width(), 113.75f);
    EXPECT_FLOAT_EQ(dino->height(), 93.75f);
    std::vector<double> tops;
    float yAtTop = 0;
    dino->on<Landed>([&](Landed&) {
      tops.push_back(f.rt().now());
      yAtTop = dino->sprite()->y;
    });
    const double t0 = f.rt().now();
    c.two ? dino->jumpLong() : dino->jumpShort();
    EXPECT_EQ(dino->sprite()->sequence(), c.sequence);
    EXPECT_TRUE(dino->sprite()->isPlaying());
    EXPECT_FALSE(dino->canJump());
    f.step(c.top / 2);
    dino->jumpLong();  // refused while the hop is under way
    dino->jumpShort();
    while (f.rt().now() - t0 < c.free - kFrame) f.step(kFrame);
    EXPECT_FALSE(dino->canJump());
    f.step(2 * kFrame);
    EXPECT_TRUE(dino->canJump());
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_TRUE(near(tops[0] - t0, c.top));
    EXPECT_FLOAT_EQ(yAtTop, -c.height);
    EXPECT_FLOAT_EQ(dino->sprite()->y, 0);
    EXPECT_FLOAT_EQ(dino->x, 0) << "it never moves sideways";
    int plays = 0;
    for (const auto& l : f.p.sound->log)
      if (l.rfind("play ", 0) == 0 && l.find(std::string(c.sound) + ".mp3") != std::string::npos)
        ++plays;
    EXPECT_EQ(plays, 1);
  }
}

TEST(JumpingPony, TheDinoAndTheSplashWriteTheirSequencesIntoTheSheet) {
  Figures f;
  auto dino = Pony::construct(*f.ctx, 650);
  const SheetModule& sheet = JumpingSheet::of(*f.ctx);
  const int d1 = *sheet.getFrameIndex("dino1"), d2 = *sheet.getFrameIndex("dino2");
  EXPECT_EQ(d1, 5);
  EXPECT_EQ(d2, 6);
  const auto& seqs = sheet.getSequenceData();
  ASSERT_EQ(seqs.size(), 2u);
  EXPECT_EQ(seqs[0].name, "jump");
  EXPECT_EQ(seqs[0].frames, (std::vector<int>{5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5}));
  EXPECT_EQ(seqs[1].name, "single-jump");
  EXPECT_EQ(seqs[1].frames, (std::vector<int>{5, 6, 5, 6, 5, 6, 5, 5, 5}));
  for (const auto& s : seqs) {
    EXPECT_DOUBLE_EQ(s.time, 450);
    EXPECT_EQ(s.loopCount, 1);
  }

  // A splash replaces them; the dino keeps the sequences it was made with.
  auto splash = f.shown(Splash::construct(*f.ctx));
  ASSERT_EQ(sheet.getSequenceData().size(), 1u);
  EXPECT_EQ(sheet.getSequenceData()[0].frames,
            (std::vector<int>{14, 18, 19, 20, 21, 22, 23, 24, 25, 15, 16, 17}));
  EXPECT_DOUBLE_EQ(sheet.getSequenceData()[0].time, 1000);
  EXPECT_TRUE(dino->sprite()->setSequence("single-jump"));
  bool ended = false;
  splash->on<engine::SpriteEvent>(
      [&](engine::SpriteEvent& e) { ended = ended || e.phase == "ended"; });
  f.step(900);
  EXPECT_FALSE(ended);
  f.step(200);
  EXPECT_TRUE(ended) << "played once, in 1000 ms";
}

TEST(JumpingFigures, LivesEmptyFromTheLeftAndTheBarOpensToItsShare) {
  Figures f;
  auto lives = Lives::construct(*f.ctx);
  const auto& slots = lives->slots();
  EXPECT_FLOAT_EQ(slots[1].full->x, 37);
  EXPECT_FLOAT_EQ(slots[2].full->x, 74);
  for (int lost = 1; lost <= 3; ++lost) {
    lives->decrease();
    EXPECT_EQ(lives->getLivesCount(), 3 - lost);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(slots[i].full->isVisible, i >= lost) << lost << " " << i;
      EXPECT_EQ(slots[i].empty->isVisible, i < lost) << lost << " " << i;
    }
  }

  auto bar = ProgressIndicator::construct(*f.ctx);
  EXPECT_FLOAT_EQ(bar->window()->width(), 100) << "at construction";
  for (auto [share, width] : {std::pair{0.f, 0.f}, {0.5f, 148.f}, {1.f, 296.f}}) {
    bar->setPC(share);
    EXPECT_FLOAT_EQ(bar->window()->width(), width);
    EXPECT_FLOAT_EQ(bar->marker()->x, width - 12.5f) << "rides the end of the fill";
  }
}

TEST(JumpingScenery, TheStripsMoveAtTheirRatesAndTheFrontOneOutlastsTheLongestGame) {
  Figures f;
  const float W = f.display().actualContentWidth, H = f.display().actualContentHeight;
  auto bg = f.shown(Background::construct(
      *f.ctx, {.length = 10000, .jumpTime = 650, .reach = Jumping::kLongestTravel}));
  EXPECT_FLOAT_EQ(bg->backStrip()->width(), 10000);
  EXPECT_FLOAT_EQ(bg->backStrip()->fill.tileWidth, H);
  EXPECT_FLOAT_EQ(bg->frontStrip()->fill.tileHeight, H);
  bg->moveFor(50);
  bg->moveFor(100);
  f.step(700);
  EXPECT_FLOAT_EQ(bg->backStrip()->x, -0.45f * 150);
  EXPECT_FLOAT_EQ(bg->frontStrip()->x, -300);
  EXPECT_FLOAT_EQ(bg->sky()->x, 0);
  // The farthest a game travels still leaves the front strip across the screen.
  bg->moveFor(Jumping::kLongestTravel - 150);
  f.step(700);
  EXPECT_GE(bg->frontStrip()->x + bg->frontStrip()->width(), W);
  EXPECT_GT(2 * Jumping::kLongestTravel + W, 10000 + 1500) << "the plain strip would end on screen";
}

TEST(Jumping, LaysItsFiguresOutAndKeepsTheDinosFeetAboveTheWaterOnEveryScreen) {
  for (auto [pw, ph] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
    SCOPED_TRACE(std::to_string(pw) + "x" + std::to_string(ph));
    Figures f(pw, ph);
    auto game = Jumping::construct(*f.ctx);
    const float W = f.display().actualContentWidth, H = f.display().actualContentHeight;
    const Pony& dino = *game->dino();
    EXPECT_FLOAT_EQ(dino.x, (W - 113.75f) / 2 - 7);
    EXPECT_FLOAT_EQ(dino.y, 0.75f * H - 93.75f);
    EXPECT_FLOAT_EQ(game->stage()->x, (W - 113.75f) / 2);
    EXPECT_FLOAT_EQ(game->stage()->y, 0.75f * H);
    const float feet = dino.y + 93.75f / 2;
    EXPECT_FLOAT_EQ(game->waterLine(), std::max(H / 2 + 80, feet));
    EXPECT_GE(game->waterLine(), feet);
    EXPECT_FLOAT_EQ(game->window()->width(), W);
    EXPECT_FLOAT_EQ(game->progress()->x, 0.25f * W);
    EXPECT_FLOAT_EQ(game->progress()->y, 30);
    EXPECT_FLOAT_EQ(game->progress()->xScale, 1.25f);
    EXPECT_FLOAT_EQ(game->lives()->x, W - 106 - 10);
    EXPECT_FLOAT_EQ(game->lives()->y, 36);
    // The buttons: 10 from the sides, 5 above the bottom; each hit area the
    // picture, as much again above it and half a picture toward the middle.
    const auto& one = *game->oneJump();
    const auto& two = *game->twoJumps();
    EXPECT_FLOAT_EQ(one.parent()->y, H - 56 - 5);
    EXPECT_FLOAT_EQ(one.x, 10);
    EXPECT_FLOAT_EQ(two.x, W - 99 - 10);
    const engine::Bounds a = one.hit->contentBounds(), b = two.hit->contentBounds();
    EXPECT_FLOAT_EQ(a.xMin, 10);
    EXPECT_FLOAT_EQ(a.xMax, 10 + 148.5f);
    EXPECT_FLOAT_EQ(a.yMin, H - 61 - 56);
    EXPECT_FLOAT_EQ(a.yMax, H - 5);
    EXPECT_FLOAT_EQ(b.xMin, W - 109 - 49.5f);
    EXPECT_FLOAT_EQ(b.xMax, W - 10);
    // Back to front: scenery, progress bar, lives, stone row, the dino's window, buttons.
    const auto& kids = game->children();
    ASSERT_EQ(kids.size(), 6u);
    EXPECT_EQ(kids[0], game->scenery());
    EXPECT_EQ(kids[1], game->progress());
    EXPECT_EQ(kids[2], game->lives());
    EXPECT_EQ(kids[3], game->stage());
    EXPECT_EQ(kids[4], game->window());
    EXPECT_EQ(kids[5].get(), one.parent());
  }
}

TEST(Jumping, AButtonHopsWhenATouchEndsOnItAndOnlyWhileTheGameTakesAHop) {
  JumpRig r;
  const engine::Bounds one = r.game->oneJump()->image->contentBounds();
  const engine::Bounds hit = r.game->twoJumps()->hit->contentBounds();
  const float x = (one.xMin + one.xMax) / 2, y = (one.yMin + one.yMax) / 2;
  r.touch(engine::TouchPhase::Began, x, y);
  r.step(500);
  EXPECT_EQ(r.field(), 1) << "a press does nothing";
  r.touch(engine::TouchPhase::Ended, x, y);
  EXPECT_EQ(r.field(), 2);
  // A release during the hop is dropped, not kept for later.
  r.tapOn(*r.game->twoJumps()->image);
  r.step(700);
  EXPECT_EQ(r.field(), 2);
  EXPECT_EQ(r.plays(r.file("JumpA1")), 1u);
  // A touch that begins elsewhere and ends above the right button, toward the
  // middle, hops two fields, as long as the field after next is a stone.
  r.toTheNextGap();
  const int before = r.field();
  r.touch(engine::TouchPhase::Began, 400, 100);
  r.touch(engine::TouchPhase::Moved, hit.xMin + 5, hit.yMin + 5);
  r.touch(engine::TouchPhase::Cancelled, hit.xMin + 5, hit.yMin + 5);
  EXPECT_EQ(r.field(), before + 2);
  EXPECT_TRUE(r.stone(r.field()));
}

TEST(Jumping, AFallCostsALifeAndPutsTheDinoBackOnTheStoneBeforeTheGap) {
  for (bool longHop : {false, true}) {
    SCOPED_TRACE(longHop ? "a long hop into the gap" : "a short hop into the gap");
    JumpRig r;
    if (longHop) {
      // To a stone with a stone after it and a gap after that.
      while (!(r.stone(r.field() + 1) && !r.stone(r.field() + 2))) r.hop(!r.stone(r.field() + 1));
    } else {
      r.toTheNextGap();
    }
    const int gap = r.field() + (longHop ? 2 : 1);
    const int stoneBefore = gap - 1;
    const float travelled = r.game->scenery()->travelled();
    r.game->release(longHop);
    r.step(longHop ? 360 : 200);  // past the top of the hop
    ASSERT_GT(r.landedAt, 0);
    const double t0 = r.landedAt;
    EXPECT_EQ(r.game->lives()->getLivesCount(), 2);
    EXPECT_FALSE(r.game->inputAllowed());
    EXPECT_EQ(r.plays(r.file("dino-fall-in-water")), 1u);
    // The splash on the gap, centred on its field, moving with the row.
    auto splash = std::dynamic_pointer_cast<Splash>(r.stage().children().back());
    ASSERT_TRUE(splash);
    EXPECT_FLOAT_EQ(splash->x, 95.0f * (gap - 1) - 15);
    EXPECT_FLOAT_EQ(splash->xScale, 1.75f);
    const float restY = r.game->lastY();
    while (r.now() - t0 < 200 + kFrame) r.step(kFrame);
    EXPECT_FALSE(r.game->dino()->isVisible);
    EXPECT_FLOAT_EQ(r.game->dino()->y, restY + 100) << "sunk below the water line";
    EXPECT_GT(r.game->dino()->y - 93.75f / 2, r.game->waterLine());
    r.game->release(true);  // refused while falling
    while (!r.game->dino()->isVisible) r.step(kFrame);
    const double back = r.now();
    EXPECT_TRUE(near(back - t0, 200 + 500 + 50));
    ASSERT_EQ(r.played(r.file("dino-go-back-from-water")).size(), 1u);
    EXPECT_TRUE(near(r.played(r.file("dino-go-back-from-water"))[0] - t0, 700))
        << "as the move back starts";
    EXPECT_FLOAT_EQ(r.game->dino()->y, restY);
    EXPECT_EQ(r.field(), stoneBefore);
    while (r.now() - back < 600 - 1.5 * kFrame) r.step(kFrame);
    EXPECT_FALSE(r.game->inputAllowed()) << "for 600 ms after the dino is back";
    r.step(2 * kFrame);
    EXPECT_TRUE(r.game->inputAllowed());
    r.step(100);
    EXPECT_FLOAT_EQ(r.stage().x, r.stage().restingX(stoneBefore));
    EXPECT_FLOAT_EQ(r.game->scenery()->travelled(), travelled + (longHop ? 100 : 50))
        << "never moved back";
    EXPECT_EQ(r.stage().numChildren(), r.stage().stones().size() + 1) << "the splash has gone";
    EXPECT_TRUE(r.overs.empty());
  }
}

TEST(Jumping, TheThirdFallEndsTheGameWithNoStarsAtOnce) {
  JumpRig r;
  for (int i = 0; i < 2; ++i) {
    r.toTheNextGap();
    r.fallIn();
  }
  r.toTheNextGap();
  r.game->release(false);
  r.step(200);
  const double t0 = r.landedAt;
  while (r.overs.empty() && r.now() - t0 < 1000) r.step(kFrame);
  ASSERT_EQ(r.overs, std::vector<int>{0});
  EXPECT_TRUE(near(r.overAt - t0, 200));
  EXPECT_FALSE(r.game->dino()->isVisible);
  EXPECT_EQ(r.game->lives()->getLivesCount(), 0);
  r.step(8000);
  EXPECT_EQ(r.plays("dino-go-back-from-water.mp3"), 2u) << "only after the first two falls";
  EXPECT_EQ(r.plays("happy.mp3") + r.plays("fireworks-pop.mp3"), 0u) << "no dance, no finale";
  ASSERT_TRUE(r.scene()->gameOver());
  EXPECT_EQ(r.scene()->gameOver()->stars(), 0);
  const int field = r.field();
  r.game->release(false);
  EXPECT_EQ(r.field(), field) << "the buttons stay off";
}

TEST(Jumping, AWinDancesThenCheersAndGivesAStarForEachLifeLeft) {
  for (int falls : {0, 1, 2}) {
    SCOPED_TRACE(std::to_string(falls) + " falls");
    JumpRig r;
    r.playToFinish(falls);
    const double t0 = r.landedAt;
    EXPECT_TRUE(r.stage().checkField()->finish);
    EXPECT_EQ(r.field(), r.stage().fieldCount() - 2) << "only the first finish stone is reached";
    EXPECT_FLOAT_EQ(r.game->progress()->window()->width(), 296) << "full at the finish";
    // Each field takes a move of 50, each fall one more.
    EXPECT_FLOAT_EQ(r.game->scenery()->travelled(), 50.0f * (r.stage().fieldCount() - 3 + falls));
    EXPECT_LE(r.game->scenery()->travelled(), Jumping::kLongestTravel);
    const int field = r.field();
    r.game->release(true);
    EXPECT_EQ(r.field(), field) << "the buttons never act again";
    while (r.overs.empty() && r.now() - t0 < 8000) r.step(kFrame);
    ASSERT_EQ(r.overs, std::vector<int>{3 - falls});
    EXPECT_TRUE(near(r.overAt - t0, 1000 + 1000 + 4500));
    ASSERT_EQ(r.played("happy.mp3").size(), 1u);
    EXPECT_TRUE(near(r.played("happy.mp3")[0] - t0, 1000));
    ASSERT_EQ(r.played("aplauz-2sec.mp3").size(), 1u);
    EXPECT_TRUE(near(r.played("aplauz-2sec.mp3")[0] - t0, 2000));
    EXPECT_EQ(r.plays("fireworks-pop.mp3"), 10u);
    r.step(100);
    ASSERT_TRUE(r.scene()->gameOver());
    EXPECT_EQ(r.scene()->gameOver()->stars(), 3 - falls);
  }
}

TEST(Jumping, PauseHoldsTheHopsAndTheFinishButNotTheFinale) {
  JumpRig r;
  r.game->release(true);
  r.step(100);
  r.tapOn(*r.scene()->backButton()->off);
  EXPECT_TRUE(r.game->isPaused());
  const float y = r.game->dino()->sprite()->y;
  const float x = r.stage().x;
  r.step(2000);
  EXPECT_FLOAT_EQ(r.game->dino()->sprite()->y, y);
  EXPECT_FLOAT_EQ(r.stage().x, x);
  EXPECT_FALSE(r.game->dino()->canJump());
  r.game->resume();
  r.game->pause();
  r.game->pause();  // a second pause does nothing
  r.game->resume();
  EXPECT_FALSE(r.game->isPaused());
  r.step(700);
  EXPECT_TRUE(r.game->dino()->canJump());
  EXPECT_FLOAT_EQ(r.stage().x, r.stage().restingX(3));

  // Paused before the dance: nothing follows until it goes on.
  JumpRig w;
  w.playToFinish(0);
  w.game->pause();
  w.step(3000);
  EXPECT_EQ(w.plays("happy.mp3"), 0u);
  w.game->resume();
  w.step(2200);
  EXPECT_EQ(w.plays("aplauz-2sec.mp3"), 1u);
  // Paused in the finale: its bursts and its end go on; the completed dialog
  // opens over the pause dialog.
  w.backKey();
  ASSERT_TRUE(w.scene()->pauseDialog());
  w.step(4600);
  EXPECT_EQ(w.overs, std::vector<int>{3});
  EXPECT_EQ(w.plays("fireworks-pop.mp3"), 10u);
  ASSERT_TRUE(w.scene()->gameOver());
  const auto& kids = w.scene()->view().children();
  EXPECT_GT(std::find(kids.begin(), kids.end(), w.scene()->gameOver()),
            std::find(kids.begin(), kids.end(), w.scene()->pauseDialog()));
}

TEST(Jumping, LeavingDuringAFallOrTheFinaleStopsItAndUnloadsTheSheet) {
  for (bool inFinale : {false, true}) {
    SCOPED_TRACE(inFinale ? "in the finale" : "in a fall");
    JumpRig r;
    if (inFinale) {
      r.playToFinish(0);
      r.step(2500);
      EXPECT_EQ(r.plays("aplauz-2sec.mp3"), 1u);
    } else {
      r.toTheNextGap();
      r.game->release(false);
      r.step(250);
    }
    ASSERT_TRUE(r.ctx->modules.loaded<JumpingSheet>());
    r.leaveByTheBackKey();
    EXPECT_EQ(r.ctx->scenes.currentSceneName(), scene::landing);
    EXPECT_FALSE(r.ctx->modules.loaded<JumpingSheet>()) << "loaded afresh next time";
    r.step(6000);
    EXPECT_TRUE(r.overs.empty());
    EXPECT_LT(r.plays("fireworks-pop.mp3"), 10u);
  }
}
