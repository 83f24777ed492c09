// The washed character: its picture and dirt from the spot table, the hit
// tests and the end of each kind, the progress it reports, the timed tick,
// the hop, the spot table's reader and the point marker.
#include <gtest/gtest.h>

#include <set>

#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/Classes/Games/Cleaning/Pony.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"
#include "games_fixture.h"

using namespace app;
using namespace app::cleaning;
using gamestest::near;
using gamestest::Rig;

namespace {

// A character on the stage at (400, 250), and a sensor over the whole screen.
struct PonyRig : Rig {
  // The default picture has spots; a test can pass another id, such as "99", to get a pony without
  // items. The listeners are attached after construction, so the two vectors record what the pony
  // reports from then on, in order.
  explicit PonyRig(std::optional<std::string> id = "05") {
    pony = Pony::construct(*ctx, id);
    pony->x = 400;
    pony->y = 250;
    rt.stage().insert(pony);
    everything = std::make_shared<engine::Rect>(0, 0, 2000, 2000);
    everything->isVisible = false;
    rt.stage().insert(everything);
    pony->on<Progress>([this](Progress& e) { progress.push_back(e.value); });
    for (const char* e : {"onLeavesEnd", "onDirtEnd", "onFoamEnd", "onDropsEnd"})
      pony->addEventListener(e, [this, e](engine::Event&) {
        // The loop pointer is captured by value and points to a string literal, so it stays valid
        // long after the loop has ended.
        ends.push_back(e);
        return false;
      });
  }
  // Runs before the base Rig is torn down, so the stage still exists when both objects leave it. A
  // test may already have removed the sensor itself, so a second removeSelf has to be harmless.
  ~PonyRig() {
    pony->removeSelf();
    everything->removeSelf();
  }
  // Runs the hit test of one kind against the big sensor. Since the sensor meets whatever is
  // there, a call takes one item while the kind has items left, and ends the kind once it has
  // none.
  void hit(Dirt d) {
    const engine::DisplayObject* s = everything.get();
    switch (d) {
      case Dirt::Leaves:
        return pony->checkCollisionWithLeaves(s);
      case Dirt::Stains:
        return pony->checkCollisionWithDirt(s);
      case Dirt::Foam:
        return pony->checkCollisionWithFoam(s);
      case Dirt::Drops:
        return pony->checkCollisionWithRain(s);
    }
  }
  std::shared_ptr<Pony> pony;
  std::shared_ptr<engine::Rect> everything;
  std::vector<double> progress;
  std::vector<std::string> ends;
};

}  // namespace

TEST(Pony, ShowsItsPictureWithEightDifferentStainsAndFifteenLeavesAtPointsOfItsRecord) {
  for (const char* id : Pony::kPictures) {
    SCOPED_TRACE(id);
    PonyRig r(id);
    // The lookup throws for a missing id, so each id in kPictures needs a record in the spot
    // table.
    const SpotRecord& record = cleaningData(*r.ctx).spots.at(id);
    auto onTable = [](const std::vector<SpotPoint>& list, const engine::DisplayObject& o) {
      // Compares coordinates exactly, without a tolerance: an item has to stand on a point of the
      // table unchanged, not merely near it.
      for (const SpotPoint& p : list)
        if (p.x == o.x && p.y == o.y) return true;
      return false;
    };
    const auto& picture = r.pony->picture();
    // The file is loaded again at its natural size as the measure. A picture 400 wide must be 220
    // inside the pony (400 * 0.55), which the pony's own scale of 1.25 then shows as 275.
    auto whole = engine::Image::load(r.ctx->platform.resources,
                                     std::string("Assets/Pelmo/Puzzles/") + id + "/Solution.png");
    EXPECT_FLOAT_EQ(picture->width(), whole->width() * 0.55f);
    EXPECT_FLOAT_EQ(picture->height(), whole->height() * 0.55f);
    EXPECT_FLOAT_EQ(picture->x, 0);
    EXPECT_FLOAT_EQ(r.pony->xScale, 1.25f);
    ASSERT_EQ(r.pony->items(Dirt::Stains).size(), 8u);
    // Sets drop duplicates, so a size of 8 after eight inserts proves that no look and no place
    // came twice. The leaves get no such check: two of them may share a point.
    std::set<int> looks;
    std::set<std::pair<float, float>> places;
    for (const auto& s : r.pony->items(Dirt::Stains)) {
      looks.insert(s->sheetFrame());
      places.insert({s->x, s->y});
      EXPECT_TRUE(onTable(record.stains, *s));
      EXPECT_FLOAT_EQ(s->xScale, 0.7f);
      EXPECT_FLOAT_EQ(s->alpha, 0.9f);
    }
    EXPECT_EQ(looks.size(), 8u) << "eight different stain pictures";
    EXPECT_EQ(places.size(), 8u) << "at eight different points";
    ASSERT_EQ(r.pony->items(Dirt::Leaves).size(), 15u);
    for (const auto& l : r.pony->items(Dirt::Leaves)) {
      EXPECT_TRUE(onTable(record.leafs, *l));
      EXPECT_NEAR(l->xScale, 0.63f, 1e-6);
      EXPECT_LE(std::abs(l->rotation), 90);
    }
    EXPECT_EQ(r.pony->total(Dirt::Leaves), 15);
    EXPECT_EQ(r.pony->total(Dirt::Stains), 8);
  }
}

TEST(Pony, EachHitTakesOneItemAndTheKindEndsAtTheTestAfterItsLast) {
  PonyRig r;
  // Leaves, then stains (each into five foam), foam (leaving drops), drops.
  struct Case {
    Dirt kind;
    const char* end;
  };
  // The order of the rows matters, because they share one pony: foam exists only once stains have
  // been hit, and drops only once foam has been hit.
  const Case kinds[] = {{Dirt::Leaves, "onLeavesEnd"},
                        {Dirt::Stains, "onDirtEnd"},
                        {Dirt::Foam, "onFoamEnd"},
                        {Dirt::Drops, "onDropsEnd"}};
  for (const Case& c : kinds) {
    SCOPED_TRACE(c.end);
    if (c.kind == Dirt::Foam) {
      EXPECT_EQ(r.pony->total(Dirt::Foam), 40) << "five from each stain";
    }
    // Read when the kind's turn comes, not before the loop, since the totals of foam and drops
    // grow out of the kinds before them.
    const int total = r.pony->total(c.kind);
    ASSERT_GT(total, 0);
    // Cleared for each kind, so that the size of the list equals the number of hits on this kind
    // alone.
    r.progress.clear();
    for (int k = 1; k <= total; ++k) {
      r.hit(c.kind);
      EXPECT_EQ(r.pony->left(c.kind), total - k);
      ASSERT_EQ(r.progress.size(), static_cast<size_t>(k));
      // The share is taken of the kind's own total: the third of 8 stains reports 3 / 8 = 0.375,
      // and the last one 1.
      EXPECT_NEAR(r.progress.back(), static_cast<double>(k) / total, 1e-12);
      if (c.kind == Dirt::Foam) r.step(30);  // foam grows in one by one; drops drip meanwhile
    }
    EXPECT_TRUE(r.ends.empty() || r.ends.back() != c.end) << "the last item does not end it";
    // The first of these calls finds nothing left and sends the end event; the second shows that
    // the event is not sent again.
    r.hit(c.kind);
    r.hit(c.kind);
    EXPECT_EQ(std::count(r.ends.begin(), r.ends.end(), c.end), 1) << "the next test does, once";
    EXPECT_EQ(r.progress.size(), static_cast<size_t>(total)) << "and reports nothing";
    r.step(3000);  // leaves fly off, foam falls
  }
  // What flew, fell and rose has gone; the picture stays.
  ASSERT_EQ(r.pony->numChildren(), 1u);
  EXPECT_EQ(r.pony->child(0), r.pony->picture());
}

TEST(Pony, AHitTestMissesWhatTheSensorDoesNotMeet) {
  PonyRig r;
  // A small square near the corner of the stage, far from the pony at (400, 250).
  auto far = std::make_shared<engine::Rect>(5, 5, 4, 4);
  r.rt.stage().insert(far);
  r.pony->checkCollisionWithLeaves(far.get());
  r.pony->checkCollisionWithDirt(far.get());
  EXPECT_EQ(r.pony->left(Dirt::Leaves), 15);
  EXPECT_EQ(r.pony->left(Dirt::Stains), 8);
  EXPECT_TRUE(r.progress.empty());
  // The rig knows nothing of this object, so the test takes it off the stage itself.
  far->removeSelf();
}

TEST(Pony, APictureWithoutSpotsIsCleanAndEachKindEndsAtItsFirstTestWithoutProgress) {
  // No record exists for this id. The pony is still built, and says so in one console line.
  PonyRig r("99");
  EXPECT_TRUE(r.pony->items(Dirt::Leaves).empty());
  EXPECT_TRUE(r.pony->items(Dirt::Stains).empty());
  for (Dirt d : {Dirt::Leaves, Dirt::Stains, Dirt::Foam, Dirt::Drops}) r.hit(d);
  EXPECT_EQ(r.ends,
            (std::vector<std::string>{"onLeavesEnd", "onDirtEnd", "onFoamEnd", "onDropsEnd"}));
  EXPECT_TRUE(r.progress.empty()) << "no share of nothing";
  const auto lines = r.lines("console");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "console no spots for the picture 99"),
            lines.end());
}

TEST(Pony, TheTickTakesAnItemAfterTwoSecondsAndAnIntervalThenEveryIntervalUntilStopped) {
  struct Case {
    const char* name;
    std::optional<double> interval;
    Dirt kind;
    double first, every;
  };
  // The first item comes after 2000 ms plus one interval: 2000 + 2000 = 4000 for the stains, 2000
  // + 1000 = 3000 for the leaves. The last row leaves the interval out and expects the same times
  // as 1000.
  const Case cases[] = {{"dirt", 2000, Dirt::Stains, 4000, 2000},
                        {"laves", 1000, Dirt::Leaves, 3000, 1000},
                        {"laves", std::nullopt, Dirt::Leaves, 3000, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PonyRig r;
    const int total = r.pony->total(c.kind);
    const double t0 = r.now();
    r.pony->startTimedAction(c.name, c.interval);
    std::vector<double> taken;
    int left = total;
    // Long enough for three items and too short for a fourth. With stains the window is 4000 + 2 *
    // 2000 + 100 = 8100 ms: the third falls at 8000, the next would fall at 10000.
    while (r.now() - t0 < c.first + 2 * c.every + 100) {
      r.frames(1);
      // Looks once a frame, so two items taken in the same frame would count as one time here; the
      // check of total - 3 below would catch that.
      if (r.pony->left(c.kind) != left) {
        left = r.pony->left(c.kind);
        taken.push_back(r.now() - t0);
      }
    }
    ASSERT_EQ(taken.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(near(taken[k], c.first + k * c.every)) << k;
    r.pony->stopTimedAction();
    r.step(3 * c.every);
    EXPECT_EQ(r.pony->left(c.kind), total - 3) << "stopped";
    // A pick-up restarts it from a fresh two seconds; a name of no kind takes nothing.
    r.pony->startTimedAction("mud");
    r.step(8000);
    // The untouched kind is still whole and the ticked one is three short, so both ways the sum is
    // 20: 15 + 8 - 3 or 8 + 15 - 3.
    EXPECT_EQ(r.pony->left(Dirt::Leaves) + r.pony->left(Dirt::Stains),
              (c.kind == Dirt::Leaves ? 8 : 15) + total - 3);
  }
}

TEST(Pony, EachTickNameTakesFromItsOwnKind) {
  PonyRig r;
  struct Case {
    const char* name;
    Dirt kind;
    std::function<void()> prepare;  // makes the kind's items
  };
  const Case cases[] = {
      {"laves", Dirt::Leaves, [] {}},
      {"dirt", Dirt::Stains, [] {}},
      {"rain", Dirt::Foam,
       [&r] {
         while (r.pony->left(Dirt::Stains) > 0) r.hit(Dirt::Stains);
       }},
      {"sun", Dirt::Drops,
       [&r] {
         // Gives the foam time to grow in before it is hit. The loop ends only because each hit
         // takes one item.
         r.step(1000);
         while (r.pony->left(Dirt::Foam) > 0) r.hit(Dirt::Foam);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    // Indexed by the numeric value of Dirt, so the enum has to run from 0 to 3 in the order
    // leaves, stains, foam, drops. The check for "kind + 1" below relies on the same order.
    int before[4];
    for (int k = 0; k < 4; ++k) before[k] = r.pony->left(static_cast<Dirt>(k));
    // More than one, so that the single tick cannot empty the kind.
    ASSERT_GT(before[static_cast<int>(c.kind)], 1);
    r.pony->startTimedAction(c.name, 1000);
    // Time for exactly one tick: the first comes at 2000 + 1000 = 3000 ms, the second would come
    // at 4000.
    r.step(3000 + 100);
    r.pony->stopTimedAction();
    for (int k = 0; k < 4; ++k) {
      // Taking a stain makes five foam; taking foam may leave a drop.
      if (static_cast<Dirt>(k) == c.kind)
        EXPECT_EQ(r.pony->left(static_cast<Dirt>(k)), before[k] - 1) << k;
      else if (k == static_cast<int>(c.kind) + 1)
        EXPECT_GE(r.pony->left(static_cast<Dirt>(k)), before[k]) << k;
      else
        EXPECT_EQ(r.pony->left(static_cast<Dirt>(k)), before[k]) << k;
    }
  }
}

TEST(Pony, TheTickTakesTheLastItemsButNeverEndsAKind) {
  PonyRig r;
  r.pony->startTimedAction("laves", 1000);
  // The 15 leaves go at 3000, 4000 and so on up to 17000 ms. The tick at 18000 then finds none
  // left, and even that one must not send the end event, which is left to a hit test.
  r.step(2000 + 16 * 1000 + 100);
  EXPECT_EQ(r.pony->left(Dirt::Leaves), 0);
  EXPECT_EQ(r.progress.size(), 15u);
  EXPECT_TRUE(r.ends.empty());
  r.hit(Dirt::Leaves);
  EXPECT_EQ(r.ends, std::vector<std::string>{"onLeavesEnd"});
}

TEST(Pony, HappyHopsThreeTimesAndSaysARandomClipOfTheTheme) {
  PonyRig r;
  const double t0 = r.now();
  r.pony->happy();
  auto clip = r.ctx->sound_controls->sound("item_name");
  ASSERT_TRUE(clip);
  const std::string path = clip->path();
  const auto at = path.find("Assets/Pelmo/sounds/Sounds/rand");
  ASSERT_NE(at, std::string::npos) << path;
  // The searched text is 31 characters long, so the number starts right after it; stoi stops at
  // the dot, and "rand12.mp3" gives 12.
  const int n = std::stoi(path.substr(at + 31));
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 17);
  EXPECT_EQ(r.plays("Sounds/rand" + std::to_string(n) + ".mp3"), 1u);
  int ups = 0;
  bool up = false;
  while (r.now() - t0 < 1500 + 50) {
    r.frames(1);
    // Counts the moments when the pony rises past 4 units above its rest, not the frames it spends
    // there. Up is a smaller y, so the mark is 246.
    if (!up && r.pony->y < 250 - 4) ++ups;
    up = r.pony->y < 250 - 4;
  }
  EXPECT_EQ(ups, 3);
  EXPECT_FLOAT_EQ(r.pony->y, 250);
  EXPECT_FLOAT_EQ(r.pony->rotation, 0);
}

TEST(Pony, ATouchOnThePictureOnlyNamesItsPointInOneShortLine) {
  PonyRig r;
  // Leaves the pony as the rig's one object on the stage for the taps to meet.
  r.everything->removeSelf();
  const size_t children = r.pony->numChildren();
  // The taps are 10 apart on the stage, but the pony prints its own coordinates, which its scale
  // of 1.25 divides: 10 / 1.25 = 8 and 20 / 1.25 = 16.
  for (int i = 0; i < 3; ++i) r.tap(400 + 10 * i, 250);
  EXPECT_EQ(r.pony->numChildren(), children) << "no marks drawn";
  std::vector<std::string> marks;
  for (const auto& l : r.lines("console"))
    if (l.rfind("console {x=", 0) == 0) marks.push_back(l);
  EXPECT_EQ(marks, (std::vector<std::string>{"console {x=0,y=0}", "console {x=8,y=0}",
                                             "console {x=16,y=0}"}));
}

TEST(Pony, TheSpotTableReaderKeepsTheGoodRecordsAndSaysWhatItDrops) {
  struct Case {
    const char* text;
    std::vector<std::string> kept;
    size_t complaints;  // console lines
  };
  // One bad point or one missing list drops the whole record, with a line for each record dropped,
  // while its neighbours stay. Text that cannot be read, or whose top level is not an object,
  // gives one line and an empty table. Being whole is not enough for a coordinate: 1e10 is refused
  // too.
  const Case cases[] = {
      {R"({"02": {"stains": [{"x": 1, "y": -2}], "leafs": [{"x": 3, "y": 4}]}})", {"02"}, 0},
      {R"({"02": {"stains": [{"x": 1.5, "y": 2}], "leafs": []}, "05": {"stains": [], "leafs": []}})",
       {"05"},
       1},
      {R"({"02": {"stains": [{"x": 1, "y": 2}]}, "05": [1, 2]})", {}, 2},
      {R"({"02": {"stains": [{"x": 1e10, "y": 2}], "leafs": []}})", {}, 1},
      {R"([1, 2])", {}, 1},
      {R"({"02": )", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Rig r;
    // Drops what the rig logged while starting, so that the count below holds the reader's lines
    // alone.
    r.trace.clear();
    const auto spots = CleaningData::parseSpots(c.text, "Spots.json");
    std::vector<std::string> kept;
    for (const auto& [id, rec] : spots) kept.push_back(id);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(r.lines("console").size(), c.complaints);
    // Holds for the first row only, where the values themselves are checked, the negative one
    // included.
    if (!kept.empty() && kept[0] == "02") {
      EXPECT_EQ(spots.at("02").stains[0].y, -2);
      EXPECT_EQ(spots.at("02").leafs[0].x, 3);
    }
  }
}
