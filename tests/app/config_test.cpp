/*
 * Checks the canvas size worked out from a screen's pixels, the choice of a sound clip from an id,
 * a kind and a slide, and the colour tween. The random choices run on fixed seeds, and the tween
 * is read at chosen moments of a stepped clock.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace app;

TEST(Config, CanvasForEveryScreenShape) {
  // The ratio is long side over short side, cut to one decimal: 1280 / 720 = 1.77 gives 1.7. Up to
  // 1.5 the width stays 710.4 and the height is 710.4 / ratio rounded up, so 1.3 gives 546.5 and
  // then 547. From 1.6 the height stays 486.4 and the width is 486.4 x ratio rounded up, so 1.7
  // gives 826.9 and then 827.
  struct Case {
    int w, h;
    double ratio;
    float cw, ch;
    const char* aspect;
  } cases[] = {
      {1000, 1000, 1.0, 710.4f, 711, "sq"},  {1024, 768, 1.3, 710.4f, 547, "sq"},
      {1400, 1000, 1.4, 710.4f, 508, "sq"},  {1500, 1000, 1.5, 710.4f, 474, "sq"},
      {1920, 1280, 1.5, 710.4f, 474, "sq"},  {1600, 1000, 1.6, 779, 486.4f, "wi"},
      {1280, 720, 1.7, 827, 486.4f, "wi"},   {1770, 1000, 1.7, 827, 486.4f, "wi"},
      {2000, 1000, 2.0, 973, 486.4f, "wi"},  {2167, 1000, 2.1, 1022, 486.4f, "wi"},
      {2222, 1000, 2.2, 1071, 486.4f, "wi"}, {720, 1280, 1.7, 827, 486.4f, "wi"},
  };
  for (const auto& c : cases) {
    const auto cfg = computeContent(c.w, c.h);
    EXPECT_DOUBLE_EQ(cfg.aspectRatio, c.ratio) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(cfg.contentWidth, c.cw) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(cfg.contentHeight, c.ch) << c.w << "x" << c.h;
    EXPECT_EQ(cfg.aspect, c.aspect) << c.w << "x" << c.h;
  }
}

TEST(Config, DinoSoundFixedKeysAndTypedMismatches) {
  engine::Random r(3);
  // The type of an id counts as well as its value: the number 1 has a fixed jigsaw clip, while the
  // text "1" falls to the random rule.
  struct Case {
    SoundId id;
    const char* kind;
    SoundId slide;
    const char* clip;  // nullptr: the random rule
  } cases[] = {
      {std::string("28"), "memory", {}, "d3"},
      {std::string("12"), "puzzle", {}, "d19"},
      {std::string("d2"), "shadow", 1.0, "d12"},
      {std::string("d3"), "shadow", 5.0, "d3"},
      {std::string("d2"), "shadow", 8.0, "d4"},
      {1.0, "jigsaw", {}, "d4"},
      {7.0, "jigsaw", {}, "d19"},
      {std::string("d1"), "shadow", 1.0, nullptr},
      {std::string("d2"), "shadow", std::string("1"), nullptr},  // slide as text
      {2.0, "jigsaw", {}, nullptr},
      {std::string("1"), "jigsaw", {}, nullptr},  // picture number as text
      {28.0, "puzzle", {}, nullptr},              // puzzle id as a number
      {std::string("28"), "", {}, nullptr},
  };
  for (const auto& c : cases) {
    const std::string got = get_dino_sound(r, c.id, c.kind, c.slide);
    if (c.clip) {
      EXPECT_EQ(got, c.clip) << c.kind;
    } else {
      ASSERT_EQ(got.rfind("rand", 0), 0u) << c.kind << " gave " << got;
      // Reading the number and building the name again exposes padding: "rand07" would come back
      // as "rand7" and differ.
      const int n = std::stoi(got.substr(4));
      EXPECT_TRUE(n >= 1 && n <= 17) << got;
      EXPECT_EQ(got, "rand" + std::to_string(n)) << "no leading zeros";
    }
  }
}

TEST(Config, DinoSoundPairRuleAndRandomRuleSeeded) {
  engine::Random r(11);
  std::map<std::string, int> seen;
  for (int i = 0; i < 5000; ++i) seen[get_dino_sound(r, std::string("15"), "puzzle")]++;
  EXPECT_EQ(seen.size(), 2u);
  // The tolerance allows 1850 to 2150 of the 5000 draws.
  EXPECT_NEAR(seen["d13a"] / 5000.0, 0.4, 0.03);
  std::map<std::string, int> rand;
  for (int i = 0; i < 3000; ++i) rand[get_dino_sound(r, std::string("01"), "puzzle")]++;
  EXPECT_EQ(rand.size(), 17u) << "every one of rand1..rand17 comes up";
}

TEST(Config, FromToColorWaitsForItsDelayThenReachesTheTarget) {
  engine::Runtime rt;
  auto r = rt.stage().add<engine::Rect>(0, 0, 10, 10);
  // A colour of its own, so that a `from` applied before the delay would show.
  r->setFillColor({0.2f, 0.9f, 0.2f, 1});
  fromtocolor(rt.tweens(), r, {0, 0, 0, 1}, {0.5f, 0.25f, 0.25f, 1}, 1000, 1000,
              engine::easing::outExpo);
  rt.step(990);
  EXPECT_EQ(r->fillColor(), (engine::Color{0.2f, 0.9f, 0.2f, 1})) << "untouched during the delay";
  rt.step(20);  // just past the delay: from black, not from the colour it had
  // About 10 of 1000 ms in, outExpo has covered some 7 percent. From black that puts green near
  // 0.02; from the old 0.9 it would still be about 0.86.
  EXPECT_LT(r->fillColor().g, 0.25f);
  EXPECT_LT(r->fillColor().r, 0.2f);
  rt.step(1100);
  EXPECT_FLOAT_EQ(r->fillColor().r, 0.5f);
  EXPECT_FLOAT_EQ(r->fillColor().g, 0.25f);
}

TEST(Config, FromToColorStartsFromWhiteByDefault) {
  engine::Runtime rt;
  auto r = rt.stage().add<engine::Rect>(0, 0, 10, 10);
  r->setFillColor({0.3f, 0.6f, 0.1f, 1});
  fromtocolor(rt.tweens(), r);  // white to black in 1000 ms, linear
  rt.step(250);
  const engine::Color c = r->fillColor();
  // A quarter of the way from 1 to 0 leaves 0.75, and 0.02 allows for 20 ms of frame timing.
  EXPECT_NEAR(c.r, 0.75f, 0.02f);
  EXPECT_NEAR(c.g, 0.75f, 0.02f);
  EXPECT_NEAR(c.b, 0.75f, 0.02f);
  rt.step(800);
  EXPECT_EQ(r->fillColor(), (engine::Color{0, 0, 0, 1}));
}
