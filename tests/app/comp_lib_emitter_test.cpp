/*
 * Checks the particle emitter and the star burst built on it: where particles start, how far and
 * which way they fly, their colours, and that nothing outlives them. Most tests emit straight into
 * a group, step the clock and read the particles; the StarBurst ones let a timer do the emitting,
 * three stars every 10 ms. Emitter tests that need repeatable draws seed the shared generator
 * after createEmitter, because the first creation reseeds it from the clock. Particles remove
 * themselves from the group, so tests that look at them after the flight copy the pointers first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "app/common/comp_lib_emitter.h"
#include "emitter_fixture.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

using namespace app;
using emitter_test::App;

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;
const char* kStar = "common/Images/star.png";

// Copies the children as owning pointers, so the particles stay readable after they leave the
// group.
std::vector<engine::ObjectPtr> kids(engine::Group& g) {
  return {g.children().begin(), g.children().end()};
}

// Tells whether v is a multiple of step within rounding; 0.7 with a step of 0.1 gives about 7 and
// passes.
bool wholeStep(float v, float step) {
  const float k = v / step;
  return std::fabs(k - std::round(k)) < 1e-3f;
}

}  // namespace

TEST(LibEmitter, VecFromAngleFixedPointsDownAtZeroAndLeftAtNinety) {
  App a;
  auto e = LibEmitter::createEmitter(a.ctx, 60, 1, 800, 1, 0.3f, std::nullopt, 8, 8);
  // Columns are angle, length, x and y, with y growing downwards. The result is (-sin, cos) times
  // the length, and a length left out counts as 1: 90 degrees at 2.5 gives (-2.5, 0).
  const std::tuple<double, std::optional<double>, float, float> cases[] = {
      {0, {}, 0, 1},   {90, {}, -1, 0}, {180, {}, 0, -1},
      {270, {}, 1, 0}, {0, 10, 0, 10},  {90, 2.5, -2.5, 0}};
  for (const auto& [angle, length, x, y] : cases) {
    const auto v = e->VecFromAngleFixed(angle, length);
    EXPECT_NEAR(v.x, x, 1e-5) << angle;
    EXPECT_NEAR(v.y, y, 1e-5) << angle;
  }
}

TEST(LibEmitter, FirstUseSeedsTheSharedGeneratorFromTheClockOnce) {
  App a;
  a.rt.step(2500);
  // This seed is there to be overridden: the creation below replaces it with the clock's whole
  // seconds.
  a.rt.random().seed(99);
  LibEmitter::createEmitter(a.ctx, 60, 1, 800, 1, 0.3f, std::nullopt, 8, 8);
  engine::Random two(2);  // 2.5 s in whole seconds
  // Equal first draws from the shared generator and a fresh one seeded with 2 show which seed was
  // used.
  EXPECT_EQ(a.rt.random().integer(0, 1 << 30), two.integer(0, 1 << 30));
  a.rt.random().seed(99);
  LibEmitter::createEmitter(a.ctx, 60, 1, 800, 1, 0.3f, std::nullopt, 8, 8);
  engine::Random ninetyNine(99);
  EXPECT_EQ(a.rt.random().integer(0, 1 << 30), ninetyNine.integer(0, 1 << 30))
      << "only the first use seeds";
}

// Distance, direction, the end of the flight and the particle's removal, for
// picture and square particles alike.
TEST(LibEmitter, ParticlesFlyFortyTwoToSeventyEightPointsInWholeDegreeDirections) {
  for (const bool picture : {true, false}) {
    SCOPED_TRACE(picture ? "picture" : "square");
    App a;
    auto e =
        LibEmitter::createEmitter(a.ctx, 60, 1, 800, 1, 0.3f,
                                  picture ? std::optional<std::string>(kStar) : std::nullopt, 8, 8);
    a.rt.random().seed(7);
    auto group = a.rt.stage().add<engine::Group>();
    // Many particles with a fixed seed, so that both ends of the distance range turn up in every
    // run.
    for (int i = 0; i < 600; ++i) e->emit(*group, 100, 200);
    auto particles = kids(*group);
    ASSERT_EQ(particles.size(), 600u);
    std::vector<float> startRotation;
    // Noted before the flight, because the rotation changes on the way and ends at an unrelated
    // angle.
    for (auto& p : particles) startRotation.push_back(p->rotation);
    a.rt.step(800 + kFrame);
    EXPECT_EQ(group->numChildren(), 0u) << "every particle removes itself when its flight ends";
    EXPECT_EQ(a.rt.tweens().count(), 0u);

    std::set<int> distances;
    for (size_t i = 0; i < particles.size(); ++i) {
      const auto& p = *particles[i];
      const double dx = p.x - 100, dy = p.y - 200;
      const double d = std::hypot(dx, dy);
      // The distance is a whole number of points, from 42 to 78, which is 0.7 to 1.3 times the 60
      // passed to createEmitter.
      ASSERT_NEAR(d, std::round(d), 1e-3);
      distances.insert(static_cast<int>(std::round(d)));
      // The direction: VecFromAngleFixed turns it by 90 degrees.
      double deg = std::atan2(dy, dx) * 180 / 3.14159265358979323846 - 90;
      // Adding 720 keeps the value positive for fmod. A particle that flew straight left has an
      // atan2 of 180, less 90 gives 90, the angle VecFromAngleFixed maps to the left.
      deg = std::fmod(deg + 720, 360);
      ASSERT_NEAR(deg, std::round(deg), 1e-3) << "a whole number of degrees";
      if (picture) {
        // The outer fmod turns 360 into 0: a direction of 0 may be measured as 359.9999, which
        // rounds to 360.
        EXPECT_NEAR(std::fmod(std::round(deg), 360), startRotation[i], 1e-3)
            << "turned to its direction";
      }
      // The emitter was given 0.3 as its final alpha, yet particles of both kinds end at 0.8.
      EXPECT_FLOAT_EQ(p.alpha, 0.8f) << "whatever endAlpha says";
      EXPECT_TRUE(wholeStep(p.rotation, 1) && p.rotation >= 0 && p.rotation <= 255) << p.rotation;
    }
    EXPECT_EQ(*distances.begin(), 42);
    EXPECT_EQ(*distances.rbegin(), 78);
  }
}

TEST(LibEmitter, TintsAndLooksOfPictureAndSquareParticles) {
  struct Case {
    const char* what;
    bool picture;
    std::optional<std::tuple<float, float, float>> color;  // setColor, when called
    bool random;                                           // a colour of its own per particle
    std::optional<engine::Color> fixed;
  };
  // Pictures get a random tint whether or not setColor was called. Squares are white by default,
  // random after -1, and otherwise take the colour set.
  const Case cases[] = {
      {"picture, fixed colour", true, std::tuple{1.f, 0.f, 0.f}, true, {}},
      {"picture, no colour", true, {}, true, {}},
      {"square, no colour", false, {}, false, engine::Color{1, 1, 1, 1}},
      {"square, random", false, std::tuple{-1.f, -1.f, -1.f}, true, {}},
      {"square, fixed", false, std::tuple{0.2f, 0.4f, 0.6f}, false,
       engine::Color{0.2f, 0.4f, 0.6f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    App a;
    auto e = LibEmitter::createEmitter(a.ctx, 60, 3, 800, 0.6f, 0.3f,
                                       c.picture ? std::optional<std::string>(kStar) : std::nullopt,
                                       8, 9);
    a.rt.random().seed(11);
    if (c.color) {
      const auto [r, g, b] = *c.color;
      if (r == -1)
        e->setColor(-1);
      else
        e->setColor(r, g, b);
    }
    auto group = a.rt.stage().add<engine::Group>();
    // No frame is stepped after this, so the particles are still at their start with their first
    // looks.
    for (int i = 0; i < 40; ++i) e->emit(*group, 50, 60);
    std::set<std::tuple<float, float, float>> colours;
    for (auto& p : kids(*group)) {
      EXPECT_FLOAT_EQ(p->x, 50);
      EXPECT_FLOAT_EQ(p->y, 60);
      const auto col = p->fillColor();
      colours.insert({col.r, col.g, col.b});
      // Holds for the fixed colour too: 0.2, 0.4 and 0.6 are 51, 102 and 153 parts of 255.
      EXPECT_TRUE(wholeStep(col.r, 1 / 255.f) && wholeStep(col.g, 1 / 255.f) &&
                  wholeStep(col.b, 1 / 255.f));
      if (c.fixed) {
        EXPECT_EQ(col, *c.fixed);
      }
      if (c.picture) {
        auto* img = dynamic_cast<engine::Image*>(p.get());
        ASSERT_NE(img, nullptr);
        EXPECT_NE(img->texture(), nullptr) << "the star picture loads";
        EXPECT_EQ(p->blendMode, engine::BlendMode::Add);
        EXPECT_FLOAT_EQ(p->alpha, 1) << "initAlpha is for squares";
        // Pictures take the last two arguments, 8 and 9, as width and height, while squares use
        // the 3 for both sides.
        EXPECT_FLOAT_EQ(p->width(), 8);
        EXPECT_FLOAT_EQ(p->height(), 9);
        EXPECT_FLOAT_EQ(p->xScale, p->yScale);
        EXPECT_TRUE(wholeStep(p->xScale, 0.1f) && p->xScale >= 0.5f - 1e-4f &&
                    p->xScale <= 1.5f + 1e-4f);
      } else {
        ASSERT_NE(dynamic_cast<engine::Rect*>(p.get()), nullptr);
        EXPECT_FLOAT_EQ(p->alpha, 0.6f);
        EXPECT_FLOAT_EQ(p->width(), 3);
        EXPECT_FLOAT_EQ(p->height(), 3);
        EXPECT_FLOAT_EQ(p->xScale, 1);
        EXPECT_EQ(p->blendMode, engine::BlendMode::Normal);
      }
    }
    if (c.random) {
      // Slightly fewer than 40 is allowed, as two particles may draw the same colour by chance.
      EXPECT_GT(colours.size(), 35u) << "each particle gets its own colour";
    } else {
      EXPECT_EQ(colours.size(), 1u);
    }
  }
}

TEST(LibEmitter, InactiveOrWithoutXAddsNothingAndZeroIsAPlace) {
  App a;
  auto e = LibEmitter::createEmitter(a.ctx, 60, 1, 800, 1, 0.3f, kStar, 8, 8);
  EXPECT_TRUE(e->isactive);
  EXPECT_FALSE(e->colorR.has_value()) << "no colour until setColor";
  auto group = a.rt.stage().add<engine::Group>();
  e->emit(*group);
  EXPECT_EQ(group->numChildren(), 0u);
  // An x of zero must not be mistaken for a missing one, which is what made the call above add
  // nothing.
  e->emit(*group, 0, 40);
  ASSERT_EQ(group->numChildren(), 1u);
  EXPECT_FLOAT_EQ(group->children().front()->x, 0) << "at the left edge";
  e->Deactivate();
  e->emit(*group, 10, 10);
  EXPECT_EQ(group->numChildren(), 1u);
  e->Activate();
  e->emit(*group, 10, 10);
  EXPECT_EQ(group->numChildren(), 2u);
  e->Destroy();
  // Destroy switches the emitter off but leaves the object usable: emit does nothing, and setColor
  // still stores its values.
  EXPECT_FALSE(e->isactive);
  e->emit(*group, 10, 10);
  EXPECT_EQ(group->numChildren(), 2u);
  e->setColor(0.5f);
  EXPECT_EQ(e->colorR, 0.5f);
  EXPECT_EQ(e->colorG, -1.f) << "a component not given becomes -1";
  EXPECT_EQ(e->colorB, -1.f);
}

TEST(StarBurst, ThirtyStarsWithinAHundredMsAllGoneAfterAboutNineTenths) {
  App a;
  a.rt.random().seed(3);
  auto parent = a.rt.stage().add<engine::Group>();
  auto burst = StarBurst::start(a.ctx, *parent, 300, 200);
  // The burst must carry on without this pointer, although its timer has not fired yet.
  burst.reset();  // callers need not keep it
  ASSERT_EQ(parent->numChildren(), 1u);
  auto group = std::dynamic_pointer_cast<engine::Group>(parent->children().front());
  ASSERT_TRUE(group);
  // Ten firings of three stars each make the 30.
  a.rt.step(100 + 1);  // whole frames up to 100 ms
  EXPECT_EQ(group->numChildren(), 30u);
  for (auto& p : kids(*group)) {
    EXPECT_NE(dynamic_cast<engine::Image*>(p.get()), nullptr) << "star pictures";
    EXPECT_FLOAT_EQ(p->width(), 8);
  }
  EXPECT_EQ(a.rt.timers().count(), 0u);
  // The first stars leave at 10 ms and fly for 800, so none can land before about 810.
  a.rt.step(800 - 100 - kFrame);  // just before the first star lands
  EXPECT_EQ(group->numChildren(), 30u);
  // The last stars leave at 100 ms and land at 900; one more frame lets their removal run.
  a.rt.step(900 - a.rt.now() + kFrame);
  EXPECT_EQ(group->numChildren(), 0u);
  EXPECT_EQ(a.rt.tweens().count(), 0u);
  EXPECT_EQ(parent->numChildren(), 1u) << "the empty group stays with the caller";
}

// Switching the emitter off while the burst's timer still fires.
TEST(StarBurst, DeactivateActivateAndDestroyMidVolley) {
  struct Case {
    const char* what;
    bool reactivate;  // Activate again before the firing at 70 ms
    // Three firings of three stars give 9. After reactivation the firings at 70, 80, 90 and 100 ms
    // add 4 * 3 more.
    size_t total;
  } cases[] = {{"Destroy", false, 9}, {"Deactivate, then Activate", true, 9 + 4 * 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    App a;
    auto parent = a.rt.stage().add<engine::Group>();
    auto burst = StarBurst::start(a.ctx, *parent, 300, 200);
    // The burst refers to its group weakly, so the test locks it to keep a group to count in.
    auto group = burst->group.lock();
    a.rt.step(35);  // firings at 10, 20 and 30 ms
    ASSERT_EQ(group->numChildren(), 9u);
    if (c.reactivate) {
      burst->emitter->Deactivate();
    } else {
      burst->emitter->Destroy();
    }
    a.rt.step(70 - a.rt.now());
    // The firings at 40, 50 and 60 ms came while the emitter was off. They are lost, not made up
    // for later.
    EXPECT_EQ(group->numChildren(), 9u);
    if (c.reactivate) burst->emitter->Activate();
    a.rt.step(120 - a.rt.now());
    EXPECT_EQ(group->numChildren(), c.total);
    a.rt.step(1000);
    EXPECT_EQ(group->numChildren(), 0u) << "the stars already out finish their flight";
  }
}

// The owner may end a burst at once, and a burst whose caller's group goes
// mid-volley never reaches it again.
TEST(StarBurst, EndedByItsOwnerOrWithItsParentLeavesNothingBehind) {
  for (const bool byClean : {true, false}) {
    SCOPED_TRACE(byClean ? "clean" : "parent removed");
    App a;
    auto parent = a.rt.stage().add<engine::Group>();
    auto burst = StarBurst::start(a.ctx, *parent, 300, 200);
    // Half of the 100 ms volley, so stars are in flight and firings are still due.
    a.rt.step(50);
    if (byClean) {
      burst->clean();
      burst->clean();
      EXPECT_EQ(parent->numChildren(), 0u);
    } else {
      parent->removeSelf();
      // Drops the last pointer the test holds to the parent, so that the burst's own group can be
      // freed with it.
      parent.reset();  // the screen's group is freed
    }
    a.rt.step(kFrame);
    EXPECT_EQ(a.rt.timers().count(), 0u);
    EXPECT_EQ(a.rt.tweens().count(), 0u);
    a.rt.step(1000);
    // Cleaning must also be harmless after the group has gone. The weak pointer then shows that
    // the burst did not keep the group alive.
    burst->clean();
    EXPECT_TRUE(burst->group.expired());
  }
}
