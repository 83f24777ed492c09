/*
 * Plays the memory game on a simulated clock: a level is opened, boxes are tapped, time is run
 * forward, and then the board, the finale, the back key's lock and the current scene are read.
 * Game adds the level opening and a solver to the shared activity fixture. Most tests follow one
 * order: openLevel(), solve(), then a run just long enough for the step under test, because the
 * finale is timed from the finishing match.
 */
#include <gtest/gtest.h>

#include <map>

#include "activity_fixture.h"
#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Memory/Memory.h"
#include "app/Scenes/Memory/memory.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "damaged_theme.h"

using namespace app;

namespace {

struct Game : activitytest::Activity {
  using Activity::Activity;
  MemoryScene& memory() { return *scene<MemoryScene>(scene::memory::memory); }
  void openLevel(std::optional<int> level) {
    SceneParams p;
    p.level = level;
    open(scene::memory::memory, p);
  }
  // Matches every pair in play, the last one just now.
  void solve() {
    // Boxes are grouped by picture rather than by position, so the solver also works on a shuffled
    // board. Boxes a level's limit keeps out of play are invisible and are skipped.
    std::map<std::string, std::vector<const MemoryBox*>> pairs;
    for (const auto& b : memory().board()->boxes())
      if (b->isVisible) pairs[b->data].push_back(b.get());
    bool first = true;
    for (const auto& [picture, boxes] : pairs) {
      // Each further pair waits for the previous match to finish. Nothing is run after the last
      // pair, so a caller that reads the clock straight after solve() counts from the finishing
      // match.
      if (!first) run(1600);
      first = false;
      tap(centre(*boxes[0]->thumbnail()));
      tap(centre(*boxes[1]->thumbnail()));
    }
  }
  static void inSimulator(apptest::TestPlatform& tp) { tp.native.environmentAnswer = "simulator"; }
};

}  // namespace

TEST(MemoryScene, PlaysTheLevelAskedForUpToTheFifth) {
  struct Case {
    std::optional<int> level;
    int played, columns, rows;
    bool shuffle;
    std::optional<int> limit;
  };
  for (const Case& c :
       {Case{{}, 1, 3, 2, false, {}}, Case{2, 2, 4, 2, false, 6}, Case{3, 3, 4, 2, false, {}},
        Case{4, 4, 4, 3, false, 10}, Case{5, 5, 4, 3, true, {}}, Case{7, 5, 4, 3, true, {}}}) {
    Game f;
    f.openLevel(c.level);
    EXPECT_EQ(f.memory().level(), c.played);
    const Memory& board = *f.memory().board();
    EXPECT_EQ(board.columns(), c.columns) << c.played;
    EXPECT_EQ(board.rows(), c.rows);
    int shown = 0;
    for (const auto& b : board.boxes()) shown += b->isVisible;
    // A limit leaves part of the grid out of play: level 4 has 4 x 3 = 12 boxes but shows 10,
    // while level 3 has no limit and shows all 8.
    EXPECT_EQ(shown, c.limit.value_or(c.columns * c.rows)) << "level " << c.played;
    const MemoryLevel& row = MemoryScene::levelTable(c.played);
    EXPECT_EQ(row.shuffle, c.shuffle);
    EXPECT_EQ(row.limit, c.limit);
  }
}

TEST(MemoryScene, TheBoardFitsEveryScreenShapeAndIsCentred) {
  // 70 % of the height, unless that is wider than 90 % of the width.
  EXPECT_FLOAT_EQ(MemoryScene::fitScale(534, 407, 710.4f, 547), 0.7f * 547 / 407);
  // The height rule alone gives about 0.94 and a grid 502 wide. Only 0.9 * 400 = 360 is allowed
  // here, so 360 / 534, about 0.67, is expected.
  EXPECT_FLOAT_EQ(MemoryScene::fitScale(534, 407, 400, 547), 0.9f * 400 / 534)
      << "too wide: the width decides, never a scale of 1";
  struct Screen {
    int pw, ph;
  };
  for (const Screen& s : {Screen{1024, 768}, Screen{1280, 720}, Screen{2400, 1080}}) {
    for (int level : {1, 5}) {
      Game f(s.pw, s.ph);
      f.openLevel(level);
      const float W = f.rt().display().actualContentWidth;
      const float H = f.rt().display().actualContentHeight;
      const Memory& board = *f.memory().board();
      const float k = std::min(0.7f * H / board.gridHeight(), 0.9f * W / board.gridWidth());
      EXPECT_FLOAT_EQ(board.xScale, k) << s.pw << "x" << s.ph << " level " << level;
      EXPECT_FLOAT_EQ(board.yScale, k);
      const engine::Bounds b = board.grid().contentBounds();
      // Equal gaps on both sides mean centred, whatever the grid's size.
      EXPECT_NEAR(b.xMin, W - b.xMax, 0.01) << "centred across";
      EXPECT_NEAR(b.yMin, H - b.yMax, 0.01) << "centred down";
      EXPECT_LE(b.xMax - b.xMin, 0.9f * W + 0.01f);
      EXPECT_LE(b.yMax - b.yMin, 0.7f * H + 0.01f);
    }
  }
  Game square(1024, 768);
  square.openLevel(4);
  EXPECT_NEAR(square.memory().board()->xScale, 0.94, 0.005) << "4 x 3 boxes on a 547-high screen";
}

TEST(MemoryScene, BothBacksLeadHome) {
  struct Case {
    bool key, advert;
  };
  for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, true}}) {
    Game f([&c](apptest::TestPlatform& tp) { tp.ads.loadsFill = c.advert; });
    f.openLevel(3);
    // In the middle of play: a miss. Its wait blocks touches, not the key.
    const auto& boxes = f.memory().board()->boxes();
    // Any box with another picture than the first makes the miss. A level 3 board holds several
    // pictures, so one is found.
    const MemoryBox* other = nullptr;
    for (const auto& b : boxes)
      if (b->data != boxes[0]->data) other = b.get();
    f.tap(activitytest::Activity::centre(*boxes[0]->thumbnail()));
    f.tap(activitytest::Activity::centre(*other->thumbnail()));
    // The key is pressed while the miss is still waiting; the button is tapped only after that
    // wait, when touches count again.
    f.run(c.key ? 300 : 1100);
    // Only calls made from here on are searched, so adverts asked for while the level opened do
    // not count.
    const size_t calls = f.tp.ads.calls.size();
    if (c.key)
      f.backKey();
    else
      f.tap(activitytest::Activity::centre(*f.memory().backButton()->off));
    f.run(3600);
    const auto& ads = f.tp.ads.calls;
    // An advert is shown only for the button on the screen and only when one is loaded; the key
    // goes home without it.
    EXPECT_EQ(std::find(ads.begin() + calls, ads.end(), "showSAV") != ads.end(),
              c.advert && !c.key);
    EXPECT_EQ(f.current(), scene::landing);
    EXPECT_EQ(f.waits(), 0u);
  }
}

// The memory finale has no mascot: a theme whose mascot cannot be read
// changes nothing of it, the key works again with the next button.
TEST(MemoryScene, AMascotThatCannotBeReadLeavesTheFinaleWhole) {
  for (const auto& damage : apptest::kMascotDamages) {
    // The theme is damaged before the game is built and, being declared first, is destroyed after
    // it.
    apptest::DamagedTheme theme;
    apptest::damageMascot(theme, damage);
    Game f(Game::inSimulator);
    f.openLevel(1);
    f.solve();
    // The next button comes 9000 ms after the last match, so this is just past it.
    f.run(9100);
    EXPECT_TRUE(f.memory().nextButton()) << damage.file << " " << damage.how;
    EXPECT_FALSE(f.ctx->backbutton->isLocked()) << damage.file << " " << damage.how;
    f.backKey();
    f.run(600);
    EXPECT_EQ(f.current(), scene::landing) << damage.file << " " << damage.how;
  }
}

TEST(MemoryScene, TheCelebrationRunsItsStepsOnTheClock) {
  Game f(Game::inSimulator);
  f.openLevel(2);
  f.solve();
  const double t0 = f.rt().now();
  MemoryScene& s = f.memory();
  EXPECT_TRUE(f.ctx->backbutton->isLocked()) << "locked at the finishing match";
  // Runs up to a moment counted from the finishing match, not for a length of time, so small
  // overruns do not add up. The moments must rise: at(2010) after at(1990) runs about 20 ms.
  auto at = [&](double ms) { f.run(t0 + ms - f.rt().now()); };
  at(1990);
  EXPECT_EQ(f.plays("/cheer/"), 0);
  at(2010);
  EXPECT_EQ(f.plays("/cheer/"), 1);
  EXPECT_NE(f.tp.sound->channel(SoundControl::kSequenceChannel).file.find("/cheer/"),
            std::string::npos);
  at(2990);
  EXPECT_FALSE(s.celebration().baloonGroup());
  at(3010);
  ASSERT_TRUE(s.celebration().baloonGroup());
  const auto& stage = f.rt().stage().children();
  EXPECT_EQ(stage.back().get(), s.celebration().baloonGroup()) << "above every blocker";
  // Touches are shut out, the key is locked, until the next button shows.
  f.tap(activitytest::Activity::centre(*s.backButton()->off));
  f.backKey();
  at(8990);
  // The tap and the key press at 3010 ms have had almost six seconds to act, longer than a way
  // home takes, so still being here shows that both were ignored.
  EXPECT_EQ(f.current(), scene::memory::memory);
  EXPECT_FALSE(s.nextButton());
  EXPECT_TRUE(f.ctx->backbutton->isLocked());
  at(9010);
  ASSERT_TRUE(s.nextButton());
  EXPECT_FALSE(f.ctx->backbutton->isLocked());
  EXPECT_EQ(f.waits(), 0u);
  // The button appears at 9000 ms but needs this time to reach its resting place, which is
  // measured below.
  f.run(1200);
  const engine::Bounds next = s.nextButton()->contentBounds();
  const float W = f.rt().display().actualContentWidth, H = f.rt().display().actualContentHeight;
  EXPECT_NEAR(next.xMin, W - 70, 0.5);
  EXPECT_NEAR(next.yMin, (H - 30) / 2, 0.5);
}

TEST(MemoryScene, TheNextButtonOpensTheFollowingLevel) {
  struct Case {
    int from, to;
    size_t boxes;  // in play on the next board
    bool shuffle;
  };
  // Level 5 is the last, so its next button opens level 5 again.
  for (const Case& c : {Case{2, 3, 8, false}, Case{4, 5, 12, true}, Case{5, 5, 12, true}}) {
    Game f(Game::inSimulator);
    f.openLevel(c.from);
    f.solve();
    f.run(9000 + 1200);
    ASSERT_TRUE(f.memory().nextButton());
    f.tap(activitytest::Activity::centre(*f.memory().nextButton()->off));
    f.run(1500);
    ASSERT_EQ(f.current(), scene::memory::memory);
    // memory() looks the scene up at each call, so this reads the level opened by the button, not
    // the one just solved.
    EXPECT_EQ(f.memory().level(), c.to) << "from level " << c.from;
    size_t shown = 0;
    for (const auto& b : f.memory().board()->boxes()) shown += b->isVisible;
    EXPECT_EQ(shown, c.boxes);
    EXPECT_EQ(MemoryScene::levelTable(f.memory().level()).shuffle, c.shuffle);
  }
}

// The fault decided: leaving in the middle of the celebration (a resume or an
// advertisement can still change the screen) leaves no lock, no blocker and
// no balloon, and no step acts later.
TEST(MemoryScene, LeavingMidCelebrationUnlocksTheKeysAndEndsTheWaits) {
  Game f;
  f.openLevel(1);
  f.solve();
  // Between the balloons at 3000 ms and the next button at 9000 ms, so steps are still waiting
  // when the scene is left.
  f.run(3500);
  EXPECT_TRUE(f.ctx->backbutton->isLocked());
  ASSERT_TRUE(f.memory().celebration().baloonGroup());
  f.ctx->director->jumpToScene(scene::landing);
  f.run(engine::Runtime::kFrameMs);
  EXPECT_FALSE(f.ctx->backbutton->isLocked());
  EXPECT_EQ(f.waits(), 0u);
  for (const auto& o : f.rt().stage().children()) EXPECT_NE(o->name, "baloons");
  // Long enough for the remaining steps to come due, had any outlived the scene.
  f.run(10000);
  EXPECT_EQ(f.current(), scene::landing);
  f.backKey();
  // On the landing screen the back key quits the app, so one quit shows that the key works again.
  EXPECT_EQ(f.tp.native.quits, 1);
}
