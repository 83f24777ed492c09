/*
 * Checks how fixture descriptions in JSON become shape tables: parse() reads a module,
 * physicsData() makes a table at a given scale, and get() turns a named entry into engine
 * fixtures. Small modules written in the test cover scaling, field mapping and the refusal of bad
 * fixtures, with a captured console to see that refusals are reported. The last test reads the
 * real theme files, so a change in their fixture counts shows up here.
 */
#include "app/Assets/PhysicsShapeData.h"

#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "engine/storage/Files.h"
#include "racing_fixture.h"
#include "test_resources.h"

using app::PhysicsShapeData;

namespace {

// A ball of radius 48.01 and a body of two polygons, the second a triangle.
const char* kModule = R"({"data": {
  "ball": [{"pe_fixture_id": "b", "density": 2, "friction": 0, "bounce": 0,
            "filter": {"categoryBits": 1, "maskBits": 65535, "groupIndex": 0}, "radius": 48.01}],
  "body": [{"pe_fixture_id": "p1", "density": 2, "friction": 0.7, "bounce": 0,
            "filter": {"categoryBits": 2, "maskBits": 4, "groupIndex": -1},
            "shape": [-10, -5, 10, -5, 10, 5, -10, 5]},
           {"pe_fixture_id": "p2", "density": 3, "friction": 0, "bounce": 0.5,
            "filter": {"categoryBits": 1, "maskBits": 65535, "groupIndex": 0},
            "shape": [0, -20, 8, -5, -8, -5]}]}})";

// The parse result is dereferenced without a check, so kModule has to stay valid JSON.
PhysicsShapeData module() {
  return PhysicsShapeData::parse(*engine::parseJson(kModule, "test"), "test");
}

}  // namespace

TEST(PhysicsShapeData, ScalesEveryLengthOnceIntoAFreshTable) {
  const PhysicsShapeData m = module();
  const auto plain = m.physicsData();
  const auto small = m.physicsData(0.625f);
  // The same module is asked again at the same scale. Were the stored lengths changed in place,
  // the ball would go from 48.01 to 30.00625 and then to about 18.75.
  const auto again = m.physicsData(0.625f);
  EXPECT_FLOAT_EQ(*plain.data.at("ball")[0].radius, 48.01f);
  EXPECT_FLOAT_EQ(*small.data.at("ball")[0].radius, 30.00625f);
  EXPECT_FLOAT_EQ(*again.data.at("ball")[0].radius, 30.00625f) << "scaled twice";
  // Each number times 0.625: -20 gives -12.5, 8 gives 5 and -5 gives -3.125.
  const std::vector<float> triangle = {0, -12.5f, 5, -3.125f, -5, -3.125f};
  EXPECT_EQ(small.data.at("body")[1].shape, triangle) << "corners in their order, scaled";
  EXPECT_EQ(plain.data.at("body")[1].shape, (std::vector<float>{0, -20, 8, -5, -8, -5}));
}

TEST(PhysicsShapeData, GetGivesEveryFixtureOfAShapeWithItsMaterialAndFilter) {
  const auto t = module().physicsData();
  const auto ball = t.get("ball");
  ASSERT_EQ(ball.size(), 1u);
  EXPECT_EQ(ball[0].shape, engine::FixtureDef::Shape::Circle);
  const auto body = t.get("body");
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0].shape, engine::FixtureDef::Shape::Polygon);
  // Eight numbers in twos make four corners.
  EXPECT_EQ(body[0].points.size(), 4u);
  EXPECT_EQ(body[1].points.size(), 3u);
  EXPECT_FLOAT_EQ(body[0].friction, 0.7f);
  EXPECT_FLOAT_EQ(body[1].density, 3);
  EXPECT_FLOAT_EQ(body[1].bounce, 0.5f);
  EXPECT_EQ(body[0].filter.categoryBits, 2);
  EXPECT_EQ(body[0].filter.maskBits, 4);
  EXPECT_EQ(body[0].filter.groupIndex, -1);
  // The index counts from 1, so 2 is the second fixture; 3 is past the end and gives an empty id,
  // not an error.
  EXPECT_EQ(t.getFixtureId("body", 2), "p2");
  EXPECT_EQ(t.getFixtureId("body", 3), "");
  racingtest::Console console;
  EXPECT_TRUE(t.get("nothing").empty());
  EXPECT_TRUE(console.mentions("nothing"));
}

TEST(PhysicsShapeData, LeavesOutFixturesThatAreNeitherCircleNorPolygon) {
  struct Case {
    const char* fixture;
    const char* why;
  };
  // The range cases sit just outside or far beyond a limit: an unsigned 16-bit mask ends at 65535,
  // so 65536 is one too many; a signed group ends at 32767, so 40000 is out; a float ends near
  // 3.4e38, so 1e40 does not fit.
  const Case cases[] = {
      {R"({"radius": 0})", "no positive radius"},
      {R"({"radius": 4, "shape": [0, 0, 1, 0, 0, 1]})", "both"},
      {R"({"density": 1})", "neither"},
      {R"({"shape": [0, 0, 1, 0]})", "two corners"},
      {R"({"shape": [0, 0, 1, 0, 1, 1, 0, 1, 0, 2, 1, 2, 2, 2, 3, 2, 4, 2]})", "nine corners"},
      {R"({"shape": [0, 0, 1, 0, 0]})", "an odd number"},
      {R"({"shape": [0, "a", 1, 0, 0, 1]})", "a corner that is not a number"},
      // Numbers beyond what the physics world's fields hold.
      {R"({"radius": 1e300})", "a radius beyond a float"},
      {R"({"shape": [0, 0, 1e60, 0, 0, 1]})", "a corner beyond a float"},
      {R"({"radius": 3, "density": 1e40})", "a density beyond a float"},
      {R"({"radius": 3, "filter": {"maskBits": 65536}})", "a mask beyond 16 bits"},
      {R"({"radius": 3, "filter": {"categoryBits": -1}})", "a negative category"},
      {R"({"radius": 3, "filter": {"groupIndex": 40000}})", "a group beyond 16 bits"},
      {R"({"radius": 3, "filter": {"categoryBits": 1.5}})", "a category that is not whole"},
  };
  for (const Case& c : cases) {
    racingtest::Console console;
    // A good circle follows the bad fixture in the same shape. One entry left then means that the
    // bad one alone was dropped and that parsing went on after it.
    const std::string doc =
        std::string(R"({"data": {"s": [)") + c.fixture + R"(, {"radius": 3}]}})";
    const auto t = PhysicsShapeData::parse(*engine::parseJson(doc, "case"), "case").physicsData();
    EXPECT_EQ(t.data.at("s").size(), 1u) << c.why;
    EXPECT_EQ(console.lines.size(), 1u) << c.why;
  }
  racingtest::Console console;
  // The JSON is valid, but its top level is an array rather than an object with "data". Such a
  // module counts as not loaded, with one line on the console.
  EXPECT_FALSE(PhysicsShapeData::parse(*engine::parseJson("[1]", "list"), "list").isLoaded());
  EXPECT_EQ(console.lines.size(), 1u);
}

TEST(PhysicsShapeData, TheThemeHoldsTheCarsAndTheObstacles) {
  engine::Files files(apptest::resourceDir(), "");
  const auto cars = app::AllCars(files).physicsData();
  const std::pair<const char*, size_t> counts[] = {
      {"Car2", 4}, {"Car6", 6}, {"Car8", 5}, {"Car10", 3}};
  for (const auto& [name, n] : counts) EXPECT_EQ(cars.get(name).size(), n) << name;
  const auto obstacles = app::o_farm(files).physicsData();
  for (int i = 1; i <= 10; ++i) {
    const auto f = obstacles.get("o" + std::to_string(i));
    // An assert, not an expect, because the next line indexes the first fixture; get() gives an
    // empty list for an unknown name.
    ASSERT_GE(f.size(), 2u);
    EXPECT_FLOAT_EQ(f[0].friction, 0.7f);
  }
}
