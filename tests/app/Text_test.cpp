/*
 * Checks rendered text, a group that stacks a black shadow, the coloured main text and, for the
 * glossy style, an additive canvas on top. Each test fills a TextStyle, hands it to
 * Text::renderWithStyle and reads back both the objects and the style, because the call writes its
 * chosen values into that record. The remaining checks cover changing the text later, turning
 * numbers into text and parsing hex colours.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Classes/Text.h"
#include "components_fixture.h"

using namespace app;

namespace {

// Compares the colour channels and leaves out transparency.
bool isBlack(engine::Color c) {
  return c.r == 0 && c.g == 0 && c.b == 0;
}

}  // namespace

TEST(Text, PlainStyleIsBoldTextWithAFaintShadowOffByOne) {
  comptest::Components c;
  TextStyle style;
  style.color = "ffffff";
  auto t = Text::renderWithStyle(*c.ctx, "Hello", 25, style);
  // The defaults land in the caller's record.
  EXPECT_EQ(style.font, "Roboto-Bold.ttf");
  EXPECT_EQ(style.ax, 0.0f);
  EXPECT_EQ(style.ay, 0.0f);
  EXPECT_EQ(style.shadow, true);
  EXPECT_EQ(style.gradient, false);

  ASSERT_EQ(t->children().size(), 2u) << "shadow, then the main text";
  EXPECT_EQ(t->children()[0], t->shadowText());
  EXPECT_EQ(t->children()[1], t->mainText());
  auto& main = *t->mainText();
  EXPECT_EQ(main.text(), "Hello");
  EXPECT_EQ(main.fillColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(main.size(), 25);
  EXPECT_GT(main.width(), 0);
  const engine::Bounds b = main.contentBounds();
  // With ax and ay at 0 the top left corner of the text lies on the origin, so the shadow's box
  // has to start at 1,1.
  EXPECT_NEAR(b.xMin, 0, 1e-4);
  EXPECT_NEAR(b.yMin, 0, 1e-4);

  auto& sh = *t->shadowText();
  EXPECT_TRUE(isBlack(sh.fillColor()));
  EXPECT_FLOAT_EQ(sh.alpha, 0.2f);
  const engine::Bounds sb = sh.contentBounds();
  EXPECT_NEAR(sb.xMin, 1, 1e-4);
  EXPECT_NEAR(sb.yMin, 1, 1e-4);

  t->setTextColor("ff0000");
  EXPECT_EQ(main.fillColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(isBlack(sh.fillColor())) << "the shadow stays black";
}

TEST(Text, WithoutAColourEachCallDrawsFromThePalette) {
  comptest::Components c;
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    // The record must be new in each pass: the drawn colour is stored in it, and a record that
    // already has a colour keeps it.
    TextStyle style;
    auto t = Text::renderWithStyle(*c.ctx, "x", 20, style);
    ASSERT_TRUE(style.color.has_value());
    bool inPalette = false;
    for (auto hex : colors) inPalette = inPalette || hex == *style.color;
    EXPECT_TRUE(inPalette) << *style.color;
    EXPECT_EQ(t->mainText()->fillColor(), Text::hexColor(*style.color));
    seen.insert(*style.color);
  }
  // Draws may repeat, so the bound is loose: 40 draws need to show only five different colours.
  EXPECT_GE(seen.size(), 5u) << "the colour is drawn afresh each time";
}

TEST(Text, NumbersAndSetText) {
  comptest::Components c;
  for (bool shadow : {true, false}) {
    TextStyle style;
    style.color = "00d000";
    style.shadow = shadow;
    auto t = Text::renderWithStyle(*c.ctx, 12, 30, style);
    EXPECT_EQ(t->mainText()->text(), "12");
    EXPECT_EQ(t->children().size(), shadow ? 2u : 1u);
    // Both copies of the text have to change together, or the old number would show behind the new
    // one.
    t->setText(13);
    EXPECT_EQ(t->mainText()->text(), "13");
    if (shadow)
      EXPECT_EQ(t->shadowText()->text(), "13");
    else
      EXPECT_EQ(t->shadowText(), nullptr);
  }
  EXPECT_EQ(Text::textOf(1.5), "1.5");
  EXPECT_EQ(Text::textOf(-3), "-3");
}

TEST(Text, AnchorAndGlossyOverlay) {
  comptest::Components c;
  TextStyle title;
  title.color = "fe0030";
  title.ax = 0.5f;
  title.ay = 1;
  auto t = Text::renderWithStyle(*c.ctx, "Pelmo", 50, title);
  const engine::Bounds b = t->mainText()->contentBounds();
  EXPECT_NEAR((b.xMin + b.xMax) / 2, 0, 1e-3) << "bottom centre at the origin";
  EXPECT_NEAR(b.yMax, 0, 1e-3);
  const engine::Bounds sb = t->shadowText()->contentBounds();
  // The main text ends at y 0, so the shadow, one unit lower, ends at 1.
  EXPECT_NEAR(sb.yMax, 1, 1e-3);

  TextStyle glossy;
  glossy.color = "1c80c3";
  // No anchor is set here, yet the text below is centred on x 0 with its bottom at y 0. The glossy
  // style therefore has other anchor defaults than the plain one, which starts at its top left
  // corner.
  glossy.gradient = true;
  auto g = Text::renderWithStyle(*c.ctx, "level 3", 28, glossy);
  ASSERT_EQ(g->children().size(), 3u) << "shadow, main text, canvas";
  ASSERT_TRUE(g->canvas());
  EXPECT_EQ(g->children()[2], g->canvas());
  EXPECT_EQ(g->canvas()->blendMode, engine::BlendMode::Add);
  EXPECT_FLOAT_EQ(g->canvas()->alpha, 0.5f);
  EXPECT_NEAR(g->canvas()->width(), g->mainText()->width(), 1e-3);
  const engine::Bounds gb = g->mainText()->contentBounds();
  EXPECT_NEAR((gb.xMin + gb.xMax) / 2, 0, 1e-3);
  EXPECT_NEAR(gb.yMax, 0, 1e-3);
  const engine::Bounds cb = g->canvas()->contentBounds();
  // The canvas ends a quarter of a unit above the bottom of the text.
  EXPECT_NEAR(cb.yMax, -0.25f, 1e-3);
}

TEST(Text, HexColours) {
  struct Case {
    const char* hex;
    engine::Color want;
  };
  // Capital digits are accepted, and d0 is 13 * 16 = 208. Five digits, letters outside the hex
  // range and an empty string all give white instead of an error.
  for (const Case& c :
       {Case{"ffffff", {1, 1, 1, 1}}, Case{"000000", {0, 0, 0, 1}}, Case{"FF0000", {1, 0, 0, 1}},
        Case{"00d000", {0, 208 / 255.f, 0, 1}}, Case{"12345", {1, 1, 1, 1}},
        Case{"zzzzzz", {1, 1, 1, 1}}, Case{"", {1, 1, 1, 1}}}) {
    const engine::Color got = Text::hexColor(c.hex);
    EXPECT_NEAR(got.r, c.want.r, 1e-6) << c.hex;
    EXPECT_NEAR(got.g, c.want.g, 1e-6) << c.hex;
    EXPECT_NEAR(got.b, c.want.b, 1e-6) << c.hex;
  }
}
