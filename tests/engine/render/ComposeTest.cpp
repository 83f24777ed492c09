/*
 * Checks the pixel operations on small bitmaps whose results can be worked out by hand. Most tests
 * paint a bitmap, pass it to one operation that changes it in place, and compare a few pixels on
 * either side of an expected edge; the gradient instead returns a new bitmap. Colours are
 * straight, not multiplied by alpha, so colour and coverage are checked separately. The last test
 * takes a bitmap through a PNG file and back.
 */
#include "engine/render/Compose.h"

#include "RenderFixture.h"

namespace engine::testing {
namespace {

TEST(Compose, SourceInTakesSourceColourAndBothCoverages) {
  // dst: left half opaque red, right half transparent; row 3 half covered.
  Bitmap dst(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) dst.at(x, y) = px(255, 0, 0, y == 3 ? 128 : 255);
  // src: a 3x3 blue square at (1, 1), half transparent in its last column.
  Bitmap src(3, 3, px(0, 0, 255, 255));
  // Placed at (1, 1), this column lands on dst x = 3, where dst is transparent, so its half
  // coverage still gives 0 there.
  for (int y = 0; y < 3; ++y) src.at(2, y) = px(0, 0, 255, 128);
  compose::sourceIn(dst, src, 1, 1);
  EXPECT_EQ(dst.at(0, 0), px(0, 0, 0, 0)) << "outside src nothing is left";
  EXPECT_EQ(dst.at(0, 2).a, 0) << "covered but outside src";
  EXPECT_EQ(dst.at(1, 1), px(0, 0, 255, 255));
  EXPECT_EQ(dst.at(2, 1).a, 0) << "inside src but dst uncovered";
  // Pixel (0, 2) of src is opaque and dst has 128 here: 255 * 128 / 255 = 128, with the colour
  // wholly from src.
  EXPECT_TRUE(near(dst.at(1, 3), px(0, 0, 255, 128), 1)) << "dst coverage carries over";
  EXPECT_EQ(dst.at(3, 2).a, 0);
}

TEST(Compose, OverBlendsByAlpha) {
  Bitmap dst(1, 1, px(0, 0, 255, 255));
  compose::over(dst, Bitmap(1, 1, px(255, 0, 0, 128)));
  // Red is 255 * 128 / 255 = 128 and the blue beneath keeps the other 127; the opaque ground keeps
  // alpha at 255.
  EXPECT_TRUE(near(dst.at(0, 0), px(128, 0, 127, 255)));
  Bitmap clear(1, 1);
  compose::over(clear, Bitmap(1, 1, px(10, 20, 30, 100)));
  // The blend has to divide by the resulting alpha: left multiplied, the 10 would come out near 10
  // * 100 / 255, about 4.
  EXPECT_EQ(clear.at(0, 0), px(10, 20, 30, 100)) << "over nothing keeps straight colours";
}

TEST(Compose, LuminanceMaskEdge) {
  // Mask 8 wide: white up to x = 4, black after, grey in column 4.
  Bitmap mask(8, 2, px(0, 0, 0));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) mask.at(x, y) = px(255, 255, 255);
    mask.at(4, y) = px(128, 128, 128);
  }
  Bitmap target(8, 2, px(10, 200, 30, 255));
  compose::applyMask(target, mask, Affine{});
  EXPECT_EQ(target.at(3, 0).a, 255);
  EXPECT_TRUE(near(target.at(4, 0), px(10, 200, 30, 128), 1));
  EXPECT_EQ(target.at(5, 0).a, 0);
  EXPECT_EQ(target.at(3, 0).g, 200) << "colours stay";
  // Shifted by two mask pixels: the edge moves with it; outside the mask is hidden.
  Bitmap shifted(8, 2, px(10, 200, 30, 255));
  // The transform takes target pixels to mask pixels, not the other way round: target x = 5 reads
  // mask x = 3 (white), and x = 7 reads x = 5 (black).
  compose::applyMask(shifted, mask, Affine{1, 0, 0, 1, -2, 0});
  EXPECT_EQ(shifted.at(5, 0).a, 255);
  EXPECT_EQ(shifted.at(7, 0).a, 0);
  Bitmap alpha(2, 1, px(1, 2, 3, 255));
  Bitmap amask(2, 1);
  amask.at(0, 0) = px(0, 0, 0, 255);  // black but opaque: an alpha mask shows it
  compose::applyMask(alpha, amask, Affine{}, compose::MaskKind::Alpha);
  EXPECT_EQ(alpha.at(0, 0).a, 255);
  EXPECT_EQ(alpha.at(1, 0).a, 0);
}

TEST(Compose, BlurSpreadsAlongTheChosenAxesOnly) {
  auto dot = [] {
    Bitmap b(21, 21);
    b.at(10, 10) = px(255, 255, 255, 255);
    return b;
  };
  Bitmap both = dot();
  compose::blur(both, 4, 2);
  EXPECT_GT(both.at(12, 10).a, 0);
  EXPECT_GT(both.at(10, 12).a, 0);
  EXPECT_LT(both.at(10, 10).a, 255);
  // Colours must be weighted by alpha while averaging; a plain average with the empty pixels
  // around the dot would pull red below 255.
  EXPECT_EQ(both.at(12, 10).r, 255) << "transparent neighbours do not darken";
  Bitmap across = dot();
  compose::blur(across, 4, 2, true, false);
  EXPECT_GT(across.at(12, 10).a, 0);
  EXPECT_EQ(across.at(10, 12).a, 0);
  int sum = 0;
  for (int x = 0; x < 21; ++x) sum += across.at(x, 10).a;
  // With no vertical spread the whole dot stays in row 10, so this one row must add up to the
  // original 255, give or take the rounding of each pixel.
  EXPECT_NEAR(sum, 255, 6) << "coverage is kept, only spread";
}

TEST(Compose, LinearWipeRunsFromNothingToEverything) {
  struct Case {
    float progress;
    int shownLeft, shownRight;  // alpha at x = 0 and x = 9
  };
  for (const Case c : {Case{0, 0, 0}, Case{0.5f, 255, 0}, Case{1, 255, 255}}) {
    Bitmap b(10, 1, px(1, 2, 3, 255));
    // At 0.5 the edge lies near x = 5, so the two end pixels fall clearly on opposite sides of it.
    compose::linearWipe(b, {1, 0}, 0, c.progress);
    EXPECT_EQ(b.at(0, 0).a, c.shownLeft) << "progress " << c.progress;
    EXPECT_EQ(b.at(9, 0).a, c.shownRight) << "progress " << c.progress;
  }
  Bitmap back(10, 1, px(1, 2, 3, 255));
  compose::linearWipe(back, {-1, 0}, 0, 0.5f);
  EXPECT_EQ(back.at(0, 0).a, 0) << "direction -x starts at the right";
  EXPECT_EQ(back.at(9, 0).a, 255);
}

TEST(Compose, RadialGradientFromInnerToOuter) {
  const Bitmap g =
      compose::radialGradient(21, 21, {1, 1, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f}, 0, 0.5f);
  EXPECT_TRUE(near(g.at(10, 10), px(255, 255, 255)));
  // This pixel's centre is 10 pixels from the middle and the outer radius is 0.5 * 21 = 10.5, so
  // green and blue are 255 * (1 - 10 / 10.5), about 12.
  EXPECT_TRUE(near(g.at(0, 10), px(255, 12, 12), 14));
  EXPECT_EQ(g.at(0, 0), px(255, 0, 0)) << "beyond the outer radius: the outer colour";
}

TEST(Bitmap, PngRoundTripAndBadFile) {
  TempDir dir;
  Bitmap b(3, 2, px(1, 2, 3, 4));
  b.at(2, 1) = px(250, 128, 0, 255);
  ASSERT_TRUE(b.savePng(dir / "b.png"));
  const Bitmap back = Bitmap::load(dir / "b.png");
  ASSERT_EQ(back.width(), 3);
  EXPECT_EQ(back.pixels(), b.pixels());
  std::vector<std::string> lines;
  setConsoleSink([&](const std::string& l) { lines.push_back(l); });
  EXPECT_TRUE(Bitmap::load(dir / "none.png").empty());
  // The sink holds a reference to lines, so it must be taken out before that vector goes out of
  // scope.
  setConsoleSink({});
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
