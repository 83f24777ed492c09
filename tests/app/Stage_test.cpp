/*
 * Builds racing stages from small JSON levels and from two theme levels, then checks the display
 * tree and the physics bodies that come out. Track hands the JSON to the racing fixture on
 * construction, and a test then reads the layers by name or by position. Expected bounds are
 * written as left, top, width and height, so most can be worked out from an element's size and its
 * standing point. Further tests feed in elements that cannot be made, a level with no layers, and
 * a background move.
 */
#include "app/Classes/Games/Racing/Stage.h"

#include <gtest/gtest.h>

#include "racing_fixture.h"

using engine::Vec2;
using racingtest::elementJson;
using racingtest::levelJson;
using racingtest::parallaxJson;

namespace {

// Keeps the children's order, which is the drawing order from back to front, and gives an empty
// string for a child without a name.
std::vector<std::string> names(const engine::Group& g) {
  std::vector<std::string> out;
  for (const auto& c : g.children()) out.push_back(c->name);
  return out;
}

struct Track : racingtest::Race {
  explicit Track(const std::string& level = levelJson()) { track(parallaxJson(), level); }
  // The result is dereferenced unchecked, so the name has to be one of the stage's layers.
  engine::Group& layer(const char* n) { return *stage->layer(n); }
  bool isStaticSensor(const engine::DisplayObject& o) {
    // The null check comes first, so an object without a body answers false instead of being
    // dereferenced.
    auto b = ctx->physics.bodyOf(&o);
    return b && b->type() == engine::BodyType::Static && b->isSensor();
  }
};

}  // namespace

TEST(Stage, LayersBackToFrontWithTheGroundAndTheFrontObstacles) {
  Track t;
  t.drive("Car2");
  EXPECT_EQ(names(*t.stage),
            (std::vector<std::string>{"clouds", "hills", "pattern", "back", "coins", "sensors",
                                      "endflag", "ending", "obsticles", "", "", "fobsticles"}));
  // Positions 9 and 10 are the two nameless entries in the list above, so they are told apart by
  // identity: the car first, then the ground in front of it.
  EXPECT_EQ(t.stage->child(9), t.car);
  EXPECT_EQ(t.stage->child(10), t.stage->poly_layer);
  // The hills band leaves the file's elements out.
  ASSERT_EQ(t.layer("hills").numChildren(), 1u);
  const auto& band = *t.layer("hills").child(0);
  EXPECT_EQ(band.contentBounds(), engine::Bounds::of(0, 150, 20000, 512));
  EXPECT_EQ(t.layer("clouds").numChildren(), 1u);
  EXPECT_EQ(t.layer("pattern").child(0)->name, "hedge");
}

TEST(Stage, CoinsAndFlagsBecomeSensors) {
  Track t;
  EXPECT_EQ(t.stage->getCoinsCount(), 2) << "five images less three";
  const auto& coins = t.layer("coins");
  ASSERT_EQ(coins.numChildren(), 5u);
  for (const auto& c : coins.children()) EXPECT_TRUE(t.isStaticSensor(*c)) << c->name;
  // A coin at twice its size, standing on its point; a big coin by its corner.
  const auto& coin = *coins.child(1);
  EXPECT_EQ(coin.name, "coin");
  // The 12 x 15 coin doubles to 24 x 30. Standing on (1000, 378), it reaches from 1000 - 12 = 988
  // across and from 378 - 30 = 348 down.
  EXPECT_EQ(coin.contentBounds(), engine::Bounds::of(988, 348, 24, 30));
  EXPECT_EQ(coins.child(3)->contentBounds(), engine::Bounds::of(1200, 330, 40, 50));
  // The end flag hides behind its tall sensor and the finish picture.
  const auto& end = *coins.child(4);
  EXPECT_FALSE(end.isVisible);
  EXPECT_EQ(end.name, "endflag");
  ASSERT_TRUE(t.stage->endSensor);
  EXPECT_EQ(t.stage->endSensor->name, "endflag");
  EXPECT_FALSE(t.stage->endSensor->isVisible);
  EXPECT_TRUE(t.isStaticSensor(*t.stage->endSensor));
  // The sensor is 1000 tall and runs from -600 down to 400, so a car that flies high over the
  // flag's place still meets it.
  EXPECT_EQ(t.stage->endSensor->contentBounds(), engine::Bounds::of(2370, -600, 30, 1000));
  EXPECT_EQ(t.stage->ending->contentBounds(),
            engine::Bounds::of(2425, 400 - 136.5f, 116.5f, 136.5f));
  // The start flag hides and gives the start point; the start wall hangs by
  // its bottom centre 250 left of the flag's right edge and 300 above its top,
  // its middle 200 above that.
  EXPECT_FALSE(coins.child(0)->isVisible);
  EXPECT_EQ(t.stage->getStartPoint(), (Vec2{740, 310}));
  t.frame();
  const Vec2 wall = t.ctx->physics.bodyOf(t.stage->poly_layer->startWall().get())->position();
  // With the flag's right edge at 750 and its top at 310, the wall's middle comes to 750 - 250 =
  // 500 across and 310 - 300 - 200 = -190 down.
  EXPECT_NEAR(wall.x, 500, 1e-3);
  EXPECT_NEAR(wall.y, 310 - 300 - 200, 1e-3);
}

TEST(Stage, ObstaclesGoToTheFrontLayerAndSensorsAreNamed) {
  Track t;
  EXPECT_EQ(t.layer("obsticles").numChildren(), 0u) << "the level's obstacle layer is left empty";
  ASSERT_EQ(t.stage->fobsticles->numChildren(), 1u);
  // The cast also checks the type, and the assertion after it stops the test before a null pointer
  // is read.
  auto* o = dynamic_cast<app::Obsticle*>(t.stage->fobsticles->child(0).get());
  ASSERT_TRUE(o);
  EXPECT_EQ(o->name, "obsticle");
  EXPECT_EQ(o->oname, "o4");
  auto body = t.ctx->physics.bodyOf(o);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->type(), engine::BodyType::Static);
  EXPECT_FALSE(body->isSensor());
  const auto& mud = *t.layer("sensors").child(0);
  EXPECT_EQ(mud.name, "ssinkhole");
  EXPECT_TRUE(t.isStaticSensor(mud));
  EXPECT_EQ(t.stage->getBounds(), (std::pair<float, float>{0, 3600}));
}

TEST(Stage, ElementsItCannotMakeAreLeftOut) {
  racingtest::Console console;
  // Each layer mixes one element that can be made with ones that cannot. Among the coins, the
  // second has no width and the third has no picture; among the obstacles, o99 and tree1 fail and
  // o2 remains.
  const std::string layers =
      R"([{"name": "coins", "elements": [)" + elementJson("coin.png", 12, 15, 1000, 378) + "," +
      R"({"name": "coin.png", "src": "Assets/Pelmo/Games/Racing/Scenes/River/coin.png", "x": 1, "y": 2},)" +
      elementJson("nothing.png", 12, 15, 1100, 378) + R"(]}, {"name": "obsticles", "elements": [)" +
      elementJson("o99.png", 40, 40, 1500, 360) + "," +
      elementJson("tree1.png", 120, 170, 1600, 240) + "," +
      elementJson("o2.png", 54, 29, 1700, 371) + "]}]";
  Track t(levelJson(layers));
  EXPECT_EQ(t.layer("coins").numChildren(), 1u);
  // The three is taken off whatever the layer holds, with no floor at zero: one image made gives 1
  // - 3 = -2.
  EXPECT_EQ(t.stage->getCoinsCount(), -2) << "counted from the images made";
  ASSERT_EQ(t.stage->fobsticles->numChildren(), 1u);
  EXPECT_EQ(dynamic_cast<app::Obsticle&>(*t.stage->fobsticles->child(0)).oname, "o2");
  EXPECT_EQ(console.lines.size(), 3u) << "the missing picture, o99 and tree1, one line each; "
                                         "an element without width is skipped silently";
  EXPECT_TRUE(console.mentions("nothing.png"));
  EXPECT_TRUE(console.mentions("o99"));
  EXPECT_TRUE(console.mentions("tree1"));
}

TEST(Stage, WithoutAStartFlagTheCarStartsAtItsDefault) {
  Track t(levelJson("[]"));
  EXPECT_EQ(t.stage->getStartPoint(), (Vec2{150, 300}));
  // With no coins layer the count is 0, not the -3 that an empty layer would give by the same
  // subtraction.
  EXPECT_EQ(t.stage->getCoinsCount(), 0);
  t.frame();
  EXPECT_EQ(t.stage->poly_layer->startWall()->contentBounds(), engine::Bounds::of(0, 0, 10, 400));
}

TEST(Stage, MoveToScrollsTheBackgroundLayersAtTheirRates) {
  Track t;
  for (const char* l : {"clouds", "hills", "pattern"}) {
    EXPECT_EQ(t.layer(l).x, 0) << "at rest until the first move";
    EXPECT_EQ(t.layer(l).y, 0);
  }
  t.stage->moveTo(-1000, -200);
  EXPECT_EQ(t.stage->getXY(), (Vec2{-1000, -200}));
  // A background layer shifts against the track's move, and the larger its shift, the slower it
  // seems to pass. For a move of -1000 the clouds shift 1000 / 1.05 = 952.381, leaving about -48,
  // while the pattern shifts 800, leaving -200. Downwards the shares of 200 are 0.2, 0.18 and
  // 0.15.
  EXPECT_NEAR(t.layer("clouds").x, 952.381, 1e-3);
  EXPECT_NEAR(t.layer("clouds").y, 40, 1e-3);
  EXPECT_NEAR(t.layer("hills").x, 909.091, 1e-3);
  EXPECT_NEAR(t.layer("hills").y, 36, 1e-3);
  EXPECT_NEAR(t.layer("pattern").x, 800, 1e-3);
  EXPECT_NEAR(t.layer("pattern").y, 30, 1e-3);
  EXPECT_EQ(t.layer("back").x, 0) << "the level's own layers move with the track";
}

TEST(Stage, TheThemeLevelsBuild) {
  for (int n : {1, 9}) {
    // The console capture is built before the race, so lines printed while the level loads are
    // caught too.
    racingtest::Console console;
    racingtest::Race r;
    r.level(n);
    EXPECT_GE(r.stage->getCoinsCount(), 70) << n;
    EXPECT_EQ(r.stage->getBounds().first, 0) << n;
    // 150 is the x of the default start point, so a larger value shows that a flag supplied it.
    EXPECT_GT(r.stage->getStartPoint().x, 150) << "a start flag";
    EXPECT_TRUE(r.stage->endSensor) << n;
    // The streamed message is evaluated only when the check fails, and then there is at least one
    // line, so front() is not called on an empty list.
    EXPECT_TRUE(console.lines.empty()) << n << ": " << console.lines.front();
  }
}
