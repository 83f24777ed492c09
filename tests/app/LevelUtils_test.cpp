#include "app/Classes/Games/Racing/LevelUtils.h"

#include <gtest/gtest.h>

#include "racing_fixture.h"
#include "test_resources.h"

namespace lu = app::LevelUtils;
using engine::Vec2;

namespace {

lu::Points line(size_t n, float bottom = 900) {
  lu::Points p{{0, bottom}};
  for (size_t i = 1; i < n; ++i) p.push_back({static_cast<float>(i), 300});
  return p;
}

}  // namespace

TEST(LevelUtils, SplitsAtTheSeparatorWithoutEmptyEnds) {
  struct Case {
    const char* text;
    std::vector<std::string> fields;
  };
  const Case cases[] = {{"1,2,3", {"1", "2", "3"}},
                        {",1,2,", {"1", "2"}},
                        {"1,,2", {"1", "", "2"}},
                        {"", {}},
                        {"7", {"7"}}};
  for (const Case& c : cases) EXPECT_EQ(lu::split(c.text, ","), c.fields) << c.text;
}

TEST(LevelUtils, ReadsThePolygonTextInTwos) {
  EXPECT_EQ(lu::pointsOf("0,900,5,300,10"), (lu::Points{{0, 900}, {5, 300}})) << "odd last field";
  EXPECT_EQ(lu::pointsOf(",0,900,5,300,"), (lu::Points{{0, 900}, {5, 300}}));
  racingtest::Console console;
  EXPECT_EQ(lu::pointsOf("0,900,x,300,10,310"), (lu::Points{{0, 900}, {10, 310}}));
  EXPECT_EQ(console.lines.size(), 1u) << "a point that is not numbers is left out, with a line";
}

TEST(LevelUtils, TheSmoothingPassesAndTheirDriver) {
  // Three-point pass: a quarter, half and three quarters of each edge, then
  // the last x at the last but one y.
  EXPECT_EQ(lu::smooth_vertices({{0, 0}, {4, 8}}),
            (lu::Points{{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 0}}));
  EXPECT_EQ(lu::smooth_vertices_simple({{0, 0}, {4, 8}, {8, 8}}),
            (lu::Points{{0, 0}, {2, 4}, {6, 8}, {8, 8}}));
  for (size_t n : {2u, 3u, 40u, 1111u}) {
    lu::Points p{{0, 900}};
    for (size_t i = 1; i < n; ++i) p.push_back({5.0f * i, 300.0f + (i % 7) * 9});
    const auto s = lu::smooth_vertices_pow(p, 2, 5);
    EXPECT_EQ(s.size(), 9 * n + 1) << n;
    EXPECT_EQ(s.front(), p.front()) << "the first point never moves";
    EXPECT_EQ(s.back().x, p.back().x) << "nor the last x";
  }
}

TEST(LevelUtils, CutsTheOutlineIntoPiecesClosedAlongTheBottom) {
  EXPECT_EQ(lu::split_polygons(line(9999)).size(), 1u);
  const auto one = lu::split_polygons(line(9999), 900);
  EXPECT_EQ(one[0].size(), 10000u);
  EXPECT_EQ(one[0].back(), (Vec2{9998, 900}));

  const auto two = lu::split_polygons(line(10001), 900);
  ASSERT_EQ(two.size(), 2u);
  // Piece 1: points 1 to 9,999, then 0.1 above the cut point and down to the bottom.
  ASSERT_EQ(two[0].size(), 10001u);
  EXPECT_EQ(two[0][9998], (Vec2{9998, 300}));
  EXPECT_EQ(two[0][9999], (Vec2{9999, 300 - 0.1f}));
  EXPECT_EQ(two[0][10000], (Vec2{9999, 900}));
  // Piece 2 rises from the bottom under the cut point.
  EXPECT_EQ(two[1], (lu::Points{{9999, 900}, {9999, 300}, {10000, 300}, {10000, 900}}));
  EXPECT_EQ(lu::split_polygons(line(3)).back().back().y, 480) << "the bottom line when none given";
}

TEST(LevelUtils, APieceWithNoAreaIsNotMade) {
  // 1,111 points of text smooth to exactly 10,000: the cut falls on the last
  // point and would leave a piece of three points on one vertical line.
  const auto pieces = lu::split_polygons(line(10000), 900);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].back(), (Vec2{9999, 900}));
  EXPECT_EQ(lu::split_polygons(line(20000), 900).size(), 2u);
}

TEST(LevelUtils, FlattensPointsAndReadsWholeFiles) {
  EXPECT_EQ(lu::simplify_vertices({{1, 2}, {3, 4}}), (std::vector<float>{1, 2, 3, 4}));
  engine::Files files(apptest::resourceDir(), "");
  racingtest::Console console;
  EXPECT_FALSE(lu::jsonFile(files, "Assets/Pelmo/Games/Racing/Levels/99.json"));
  EXPECT_TRUE(console.lines.empty()) << "a file that is not there reports nothing itself";
  const auto level = lu::jsonFile(files, "Assets/Pelmo/Games/Racing/Levels/1.json");
  ASSERT_TRUE(level);
  EXPECT_NE(level->find("\"polygon\""), std::string::npos);
}
