/*
 * Plays memory games through taps and drags on a built board and checks what follows: which boxes
 * open, when the lids come back, what is heard and when the end is reported. The fixture puts a
 * board on the test stage and counts its GameFinished events; its helpers pick boxes by picture
 * and turn them into touch points. Waits and animations are played out with run(), so the
 * milliseconds add up within a test and the order of taps and runs matters. Boxes are handled as
 * raw pointers owned by the board, good only while it lives.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "activity_fixture.h"
#include "app/Classes/Memory/Memory.h"

using namespace app;

namespace {

struct Board : activitytest::Activity {
  std::shared_ptr<Memory> board;
  int finishes = 0;

  void build(int columns, int rows, bool shuffle, std::optional<int> limit = std::nullopt) {
    board = Memory::construct(*ctx, columns, rows, shuffle, limit);
    rt().stage().insert(board);
    board->on<GameFinished>([this](GameFinished&) { ++finishes; });
  }
  // Taps take content coordinates, so the box's own middle is converted at the moment of the call.
  // A box that has moved since is still hit.
  static engine::Vec2 middle(const MemoryBox& b) {
    return b.localToContent({MemoryBox::kWidth / 2, MemoryBox::kHeight / 2});
  }
  void open(const MemoryBox& b) { tap(middle(b)); }
  // The visible boxes by picture.
  std::map<std::string, std::vector<MemoryBox*>> pairs() const {
    // The filter is isVisible alone, not alpha. A caller that wants boxes still in play after the
    // shuffle variant has faded some must check alpha as well.
    std::map<std::string, std::vector<MemoryBox*>> out;
    for (const auto& b : board->boxes())
      if (b->isVisible) out[b->data].push_back(b.get());
    return out;
  }
  // Two visible boxes of different pictures.
  std::pair<MemoryBox*, MemoryBox*> unequal() const {
    // The first two keys of the map are different pictures, so their boxes can never match. At
    // least two pictures must be visible, or std::next would give the end.
    auto p = pairs();
    return {p.begin()->second[0], std::next(p.begin())->second[0]};
  }
  // The comparisons are exact, so a lid still on its way back does not count as shut.
  static bool shut(const MemoryBox& b) {
    const engine::Image& lid = *b.lid();
    return lid.alpha == 1 && lid.x == 0 && lid.rotation == 0 && lid.xScale == 1 &&
           lid.path.isZero();
  }
};

}  // namespace

TEST(Memory, EachLevelHidesEveryPictureInTwoBoxesAndFinishesAtItsLimit) {
  struct Case {
    int columns, rows;
    bool shuffle;
    std::optional<int> limit;
    size_t shown;  // boxes in play
  };
  for (const Case& c : {Case{3, 2, false, {}, 6}, Case{4, 2, false, 6, 6}, Case{4, 2, false, {}, 8},
                        Case{4, 3, false, 10, 10}, Case{4, 3, true, {}, 12}}) {
    Board f;
    f.build(c.columns, c.rows, c.shuffle, c.limit);
    const std::string where =
        std::to_string(c.columns) + "x" + std::to_string(c.rows) + (c.shuffle ? " shuffled" : "");
    ASSERT_EQ(f.board->boxes().size(), static_cast<size_t>(c.columns * c.rows)) << where;
    // The last column has no gap after it: 3 columns give 3 * 136 - 10 = 398.
    EXPECT_FLOAT_EQ(f.board->gridWidth(), c.columns * 136.0f - 10) << where;
    EXPECT_FLOAT_EQ(f.board->gridHeight(), c.rows * 139.0f - 10) << where;
    std::map<std::string, int> all, hidden;
    for (const auto& b : f.board->boxes()) {
      ++all[b->data];
      if (!b->isVisible) ++hidden[b->data];
      EXPECT_TRUE(Board::shut(*b));
      EXPECT_EQ(f.board->boxAt(b->cIndex), b.get());
      EXPECT_EQ(f.board->cellPlace(b->cIndex).x, b->x);
    }
    EXPECT_EQ(all.size(), c.columns * c.rows / 2u) << where;
    for (const auto& [picture, n] : all) EXPECT_EQ(n, 2) << where << " " << picture;
    // With 4x2 and a limit of 6 there are 4 pictures, 8 boxes, and 6 < 8, so exactly one picture
    // is hidden. Without a limit, shown equals the box count and none is.
    EXPECT_EQ(hidden.size(), c.shown < all.size() * 2 ? 1u : 0u) << "one whole pair sits out";
    for (const auto& [picture, n] : hidden) EXPECT_EQ(n, 2);

    // Matching pair after pair: the event comes once, at the finishing
    // match itself, before its wait is over.
    const auto pairs = f.pairs();
    EXPECT_EQ(pairs.size() * 2, c.shown) << where;
    size_t matched = 0;
    for (const auto& [picture, boxes] : pairs) {
      f.open(*boxes[0]);
      f.open(*boxes[1]);
      matched += 2;
      EXPECT_EQ(f.finishes, matched == c.shown ? 1 : 0) << where << " after " << matched;
      EXPECT_EQ(f.board->matched(), static_cast<int>(matched));
      // Letting the wait end before the next pair matters, because boxes do not open while a pair
      // is being judged.
      f.run(1700 + 900);  // the wait, and in the shuffle variant the swaps
    }
    EXPECT_EQ(f.finishes, 1) << where;
    EXPECT_EQ(f.waits(), 0u);
  }
}

TEST(Memory, AMissClosesBothAfterASecondAndNothingOpensMeanwhile) {
  Board f;
  f.build(4, 2, false);
  auto [a, b] = f.unequal();
  f.forgetSounds();
  f.open(*a);
  f.open(*a);  // a second release on the first box does nothing
  EXPECT_EQ(f.board->firstOpen(), a);
  EXPECT_EQ(f.plays("coverbox-open"), 1);
  // A swipe that ends over a box opens it.
  f.drag(Board::middle(*a), Board::middle(*b));
  EXPECT_EQ(f.plays("coverbox-open"), 2);
  // Long enough for the lid to finish opening, yet short of the second after which a miss closes.
  f.run(760);
  EXPECT_NEAR(a->lid()->alpha, 0, 1e-3);
  EXPECT_FLOAT_EQ(a->lid()->x, 100);
  EXPECT_FLOAT_EQ(a->lid()->rotation, -10);
  EXPECT_FLOAT_EQ(a->lid()->path.y2, 10);
  // Children are drawn in order, so the last one lies over its neighbours.
  EXPECT_EQ(f.board->grid().children().back().get(), b) << "the box opened last is on top";
  // The pair is being judged: a third box does not open.
  MemoryBox* third = nullptr;
  for (const auto& box : f.board->boxes())
    if (box.get() != a && box.get() != b) third = box.get();
  f.open(*third);
  EXPECT_EQ(f.plays("coverbox-open"), 2);
  f.run(300);  // past the second: the lids come back
  EXPECT_FALSE(f.board->firstOpen());
  f.run(800);
  EXPECT_TRUE(Board::shut(*a));
  EXPECT_TRUE(Board::shut(*b));
  f.open(*third);
  EXPECT_EQ(f.board->firstOpen(), third);
}

TEST(Memory, AMatchStaysOpenWithStarsAndTheSpokenName) {
  Board f;
  f.build(3, 2, false);
  auto pair = f.pairs().begin()->second;
  f.forgetSounds();
  const size_t before = f.board->children().size();
  f.open(*pair[0]);
  f.open(*pair[1]);
  EXPECT_EQ(f.board->children().size(), before + 2) << "a star burst on each box";
  EXPECT_EQ(f.plays("/sounds/Sounds/"), 1) << "the picture's name";
  EXPECT_EQ(f.waits(), 1u);
  f.run(1600);
  EXPECT_EQ(f.waits(), 0u);
  f.open(*pair[0]);
  // The two plays are those of the matching taps; the third tap added none.
  EXPECT_EQ(f.plays("coverbox-open"), 2) << "a matched box no longer reacts";
  EXPECT_FALSE(f.board->firstOpen());
  EXPECT_NEAR(pair[0]->lid()->alpha, 0, 1e-3);
}

TEST(Memory, TheShuffleVariantTakesThePairAwayAndSwapsTwoPairsOfClosedBoxes) {
  Board f;
  f.build(4, 3, true);
  for (int match = 1; match <= 6; ++match) {
    // Read afresh for each match, since the pair just taken has faded and has to be passed over
    // below.
    auto pairs = f.pairs();
    auto it = pairs.begin();
    while (it->second[0]->alpha < 1) ++it;  // a pair still on the board
    MemoryBox* a = it->second[0];
    MemoryBox* b = it->second[1];
    std::map<MemoryBox*, int> cells;
    for (const auto& box : f.board->boxes())
      if (box->alpha == 1 && box.get() != a && box.get() != b) cells[box.get()] = box->cIndex;
    f.open(*a);
    f.open(*b);
    // Checked before any time has run: the cells are given up at the match, not when the fade
    // ends.
    EXPECT_FALSE(f.board->boxAt(a->cIndex)) << "its cells are empty at once";
    f.run(900);
    EXPECT_FLOAT_EQ(a->alpha, 1);
    f.run(350);
    EXPECT_GT(a->alpha, 0.1f);
    EXPECT_LT(a->alpha, 0.9f);
    f.run(300);
    EXPECT_FLOAT_EQ(b->alpha, 0) << "gone 1500 ms after the match";
    f.run(100 + 900);  // the shuffle at 1600, the moves 100 ms later for 800 ms
    // Of 12 boxes, the matches leave 10, 8, 6, 4, 2 and 0, so the first four are followed by swaps
    // and the last two by none.
    std::vector<MemoryBox*> moved;
    for (auto [box, cell] : cells) {
      EXPECT_EQ(f.board->boxAt(box->cIndex), box);
      EXPECT_EQ(f.board->cellPlace(box->cIndex).x, box->x);
      EXPECT_EQ(f.board->cellPlace(box->cIndex).y, box->y);
      if (box->cIndex != cell) moved.push_back(box);
    }
    // Four distinct boxes, in two swaps, while four or more remain.
    EXPECT_EQ(moved.size(), cells.size() >= 4 ? 4u : 0u) << "after match " << match;
    for (MemoryBox* m : moved) {
      // The test goes both ways: o sits where m was and m where o was. Three boxes changing places
      // in a ring would fail it.
      const auto partner = std::find_if(moved.begin(), moved.end(), [&](MemoryBox* o) {
        return o->cIndex == cells[m] && cells[o] == m->cIndex;
      });
      EXPECT_NE(partner, moved.end()) << "each moved box took its partner's cell";
    }
  }
  EXPECT_EQ(f.finishes, 1);
}

TEST(Memory, ItsWaitsNeverReachABoardThatHasGone) {
  for (bool shuffle : {false, true}) {
    for (bool match : {false, true}) {
      Board f;
      f.build(4, 3, shuffle);
      auto pair = f.pairs().begin()->second;
      auto [a, b] = f.unequal();
      if (match) {
        f.open(*pair[0]);
        f.open(*pair[1]);
      } else {
        f.open(*a);
        f.open(*b);
      }
      f.run(300);
      f.board->removeSelf();
      // The stage's reference went with removeSelf; this one has to go too, or the boxes would
      // live on and a late callback would pass unnoticed.
      f.board.reset();  // the board is freed: a late callback would touch freed boxes
      f.run(3000);
      EXPECT_EQ(f.waits(), 0u) << "the blocker still ends at its time";
    }
  }
}
