// Pixels drawn by the SDL backend, headless.
#include "RenderFixture.h"
#include "engine/core/Shapes.h"
#include "engine/render/Container.h"
#include "engine/render/EffectGroup.h"
#include "engine/render/Image.h"
#include "engine/render/MaskGroup.h"
#include "engine/render/Snapshot.h"

namespace engine::testing {
namespace {

// What a pixel holds where nothing was drawn; comparisons with it are exact.
const Rgba kBlack = px(0, 0, 0);

// The scale is the smaller of width and height ratios, so the canvas fits whole. For 1280 x 720
// and 827 x 486.4 the ratios are 1.548 and 1.480; the second wins, and the actual width grows to
// 1280 / 1.480, about 864.7 units. The spare space goes to the right or the bottom, which is why
// the origin stays 0.
TEST(SdlRenderer, LetterboxesTheCanvasTopLeft) {
  struct Case {
    int pw, ph;
    float cw, ch;
    float scale, actualW, actualH;
  };
  const Case cases[] = {{1280, 720, 827, 486.4f, 720 / 486.4f, 1280 / (720 / 486.4f), 486.4f},
                        {1024, 768, 710.4f, 547, 768 / 547.0f, 1024 / (768 / 547.0f), 547},
                        {800, 800, 400, 200, 2, 400, 400},
                        {640, 480, 640, 480, 1, 640, 480}};
  for (const Case& c : cases) {
    SdlRenderer r(c.pw, c.ph);
    r.setCanvas(c.cw, c.ch);
    const Display& d = r.display();
    EXPECT_NEAR(d.contentScale, c.scale, 1e-4) << c.pw << "x" << c.ph;
    EXPECT_NEAR(d.actualContentWidth, c.actualW, 1e-2);
    EXPECT_NEAR(d.actualContentHeight, c.actualH, 1e-2);
    EXPECT_EQ(d.screenOriginX, 0);
    EXPECT_EQ(d.contentWidth, c.cw);
  }
  Headless h(40, 20);
  h.canvas(10, 10);  // scale 2, aligned left: the strip x >= 20 px is beyond the canvas
  auto r = h.runtime.stage().add<Rect>(0, 0, 10, 10);
  // Shapes are centred on their position by default; a zero anchor puts the top left corner there,
  // so the rectangle covers exactly the canvas.
  r->anchorX = r->anchorY = 0;
  r->setFillColor({1, 0, 0, 1});
  const Bitmap f = h.frame();
  EXPECT_EQ(f.at(19, 19), px(255, 0, 0));
  EXPECT_EQ(f.at(20, 0), kBlack);
}

// Expected values follow from the blend formulas in 0 to 255. Multiply: 50 * 0.25 = 12.5, drawn as
// 13. Screen: 100 + 127.5 * (1 - 100 / 255) = 177.5, drawn as 178. White screened at half alpha
// adds the same 127.5 as opaque mid grey, so both screen cases want the same pixel.
TEST(SdlRenderer, TintAlphaAndBlendModesOnKnownColours) {
  struct Case {
    const char* what;
    Color base;
    BlendMode mode;
    Color top;
    Rgba want;
  };
  const Case cases[] = {
      {"normal alpha", {0, 0, 0, 1}, BlendMode::Normal, {1, 0, 0, 0.5f}, px(128, 0, 0)},
      {"multiply",
       {200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1},
       BlendMode::Multiply,
       {0.5f, 1, 0.25f, 1},
       px(100, 100, 13)},
      {"add",
       {100 / 255.0f, 50 / 255.0f, 0, 1},
       BlendMode::Add,
       {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1},
       px(200, 150, 100)},
      {"screen",
       {100 / 255.0f, 50 / 255.0f, 0, 1},
       BlendMode::Screen,
       {0.5f, 0.5f, 0.5f, 1},
       px(178, 153, 128)},
      {"screen at half alpha",
       {100 / 255.0f, 50 / 255.0f, 0, 1},
       BlendMode::Screen,
       {1, 1, 1, 0.5f},
       px(178, 153, 128)},
  };
  for (const Case& c : cases) {
    // A new stage for each case, since shapes from the previous one would otherwise still lie
    // under the new pair.
    Headless h(8, 8);
    auto base = h.runtime.stage().add<Rect>(4, 4, 8, 8);
    base->setFillColor(c.base);
    auto top = h.runtime.stage().add<Rect>(4, 4, 8, 8);
    top->setFillColor(c.top);
    top->blendMode = c.mode;
    EXPECT_TRUE(near(h.frame().at(4, 4), c.want)) << c.what;
  }
  // A tinted white image shows the tint; a tinted image multiplies its colours.
  Headless h(8, 8);
  // The two images are 4 wide and centred at x = 2 and x = 6, so they fill the left and right
  // halves without overlapping.
  auto white = h.runtime.stage().add<Image>(SdlTexture::make(solid(2, 2, px(255, 255, 255))), 4, 8);
  white->x = 2;
  white->y = 4;
  white->setFillColor({0.5f, 0.25f, 1, 1});
  auto grey = h.runtime.stage().add<Image>(SdlTexture::make(solid(2, 2, px(200, 100, 40))), 4, 8);
  grey->x = 6;
  grey->y = 4;
  grey->setFillColor({0.5f, 0.5f, 0.5f, 1});
  const Bitmap f = h.frame();
  EXPECT_TRUE(near(f.at(1, 4), px(128, 64, 255)));
  EXPECT_TRUE(near(f.at(6, 4), px(100, 50, 20)));
}

// A sheet of 4 x 2 pixels: frame 1 is the red left half, frame 2 the green
// right half, stored trimmed from a 4 x 4 picture at (1, 2).
SheetPtr trimmedSheet(int pixelsPerUnit = 1) {
  // Only the bitmap grows with pixelsPerUnit. The frame rectangles below stay in content units,
  // and the texture is told its density so that the two still match.
  Bitmap b(4 * pixelsPerUnit, 2 * pixelsPerUnit);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      b.at(x, y) = x < 2 * pixelsPerUnit ? px(255, 0, 0) : px(0, 255, 0);
  SpriteSheetData d;
  d.contentWidth = 4;
  d.contentHeight = 2;
  d.frames.push_back({"red", 0, 0, 2, 2});
  d.frames.push_back({"green", 2, 0, 2, 2, true, 1, 2, 4, 4});
  // Frame numbers start at 1, in the order the frames were pushed; the tests pick frames by these
  // numbers.
  d.frameIndex = {{"red", 1}, {"green", 2}};
  return std::make_shared<SpriteSheet>(
      std::move(d), SdlTexture::make(std::move(b), static_cast<float>(pixelsPerUnit)));
}

TEST(SdlRenderer, TrimmedFrameDrawsAtItsOffsetForEveryVariant) {
  // The variants differ only in texel density, so the same screen pixels must come out for each.
  for (int ppu : {1, 2, 4}) {
    Headless h(16, 16);
    auto img =
        h.runtime.stage().add<Image>(trimmedSheet(ppu), 2, 8, 8);  // untrimmed 4x4 at scale 2
    EXPECT_FLOAT_EQ(img->width(), 8);
    img->anchorX = img->anchorY = 0;
    img->x = img->y = 4;
    const Bitmap f = h.frame();
    // Box (4, 4)-(12, 12); the stored pixels at (4 + 2, 4 + 4), 4 x 4.
    EXPECT_EQ(f.at(6, 8), px(0, 255, 0)) << ppu;
    // The green part covers x 6 to 9 and y 8 to 11, so this is its last pixel. The three checks
    // below sit just left of, above and right of it.
    EXPECT_EQ(f.at(9, 11), px(0, 255, 0)) << ppu;
    EXPECT_EQ(f.at(5, 8), kBlack) << ppu;
    EXPECT_EQ(f.at(6, 7), kBlack) << ppu;
    EXPECT_EQ(f.at(10, 9), kBlack) << ppu;
  }
  Headless h(8, 8);
  // Given no size, the image takes that of its frame, 2 x 2 units.
  auto red = h.runtime.stage().add<Image>(trimmedSheet(), 1);
  red->anchorX = red->anchorY = 0;
  EXPECT_FLOAT_EQ(red->width(), 2);
  const Bitmap f = h.frame();
  EXPECT_EQ(f.at(1, 1), px(255, 0, 0));
  EXPECT_EQ(f.at(2, 1), kBlack);
}

TEST(SdlRenderer, RepeatedImagesLeaveNoSeams) {
  // Tiles of 7 units at a scale of 4/3 put tile edges between pixels.
  Headless h(96, 96);
  h.canvas(72, 72);
  // Red left half, blue right half. (Wide enough that the software
  // rasterizer's texel mapping, spread over width - 1, is not what is tested.)
  Bitmap two(16, 1);
  for (int x = 0; x < 16; ++x) two.at(x, 0) = x < 8 ? px(255, 0, 0) : px(0, 0, 255);
  auto tiled = h.runtime.stage().add<Rect>(0, 0, 72, 72);
  tiled->anchorX = tiled->anchorY = 0;
  tiled->fill.texture = SdlTexture::make(two);
  // A tile is 7 * 4 / 3 = 9.33 pixels wide, so neighbouring tiles meet inside a pixel, where a gap
  // could open.
  tiled->fill.tileWidth = tiled->fill.tileHeight = 7;
  Bitmap f = h.frame();
  int holes = 0;
  // The texture holds no black, so a black pixel here is background showing between tiles.
  for (const Rgba& p : f.pixels()) holes += p == kBlack;
  EXPECT_EQ(holes, 0);
  // The image repeats: red in the first half of each tile, blue in the second.
  EXPECT_EQ(f.at(static_cast<int>(1.5f * 4 / 3), 2), px(255, 0, 0));
  // Unit 5.5 is past the tile's middle at 3.5, hence blue; unit 8.5 is 1.5 into the second tile,
  // hence red again.
  EXPECT_EQ(f.at(static_cast<int>(5.5f * 4 / 3), 2), px(0, 0, 255));
  EXPECT_EQ(f.at(static_cast<int>(8.5f * 4 / 3), 2), px(255, 0, 0));

  // A line stroked with an image repeats it every stroke width along the line.
  Headless l(64, 16);
  auto line = l.runtime.stage().add<Line>(0, 8, 60, 8);
  // The image therefore repeats every 10 pixels, red for 5 and blue for 5: x = 57 is 7 into its
  // tile, so blue. Across the line the stroke covers y 3 to 13.
  line->strokeWidth = 10;
  line->stroke.texture = SdlTexture::make(two);
  f = l.frame();
  EXPECT_EQ(f.at(2, 8), px(255, 0, 0));
  EXPECT_EQ(f.at(7, 8), px(0, 0, 255));
  EXPECT_EQ(f.at(12, 8), px(255, 0, 0));
  EXPECT_EQ(f.at(57, 8), px(0, 0, 255));
  EXPECT_EQ(f.at(30, 2), kBlack) << "half the width each side";
}

TEST(SdlRenderer, ContainerClipsDrawingAndTouches) {
  Headless h(40, 40);
  auto box = h.runtime.stage().add<Container>(20, 20);
  box->x = box->y = 20;  // box (10, 10)-(30, 30)
  // Larger than the whole frame, so any black pixel is the work of the clip and not the child's
  // own edge.
  auto big = box->add<Rect>(0, 0, 60, 60);
  big->setFillColor({0, 1, 0, 1});
  Bitmap f = h.frame();
  EXPECT_EQ(f.at(10, 10), px(0, 255, 0));
  EXPECT_EQ(f.at(29, 29), px(0, 255, 0));
  EXPECT_EQ(f.at(9, 20), kBlack);
  EXPECT_EQ(f.at(30, 20), kBlack);
  // These points are in the container's own units around its centre, where its half width is 10;
  // hitTest below takes stage positions instead.
  EXPECT_TRUE(box->childrenHitAt({9, 0}));
  EXPECT_FALSE(box->childrenHitAt({11, 0}));
  EXPECT_TRUE(h.runtime.input().hitTest({12, 12}).size() >= 1);
  EXPECT_TRUE(h.runtime.input().hitTest({35, 35}).empty()) << "the child lies there, but clipped";
  // The size is a tweenable property.
  ASSERT_TRUE(box->setProperty(Prop::Width, 10));
  // The container shrinks around its centre, from x 10 to 30 down to 15 to 25.
  f = h.frame();
  EXPECT_EQ(f.at(14, 20), kBlack);
  EXPECT_EQ(f.at(16, 20), px(0, 255, 0));
}

TEST(SdlRenderer, QuadCornerOffsetsMoveTheCorners) {
  Headless h(40, 40);
  auto img = h.runtime.stage().add<Image>(SdlTexture::make(solid(2, 2, px(255, 255, 0))), 20, 20);
  img->x = img->y = 20;  // box (10, 10)-(30, 30)
  float v = 0;
  // Corner 3 is the bottom right, and the values are offsets from its normal place: (30, 30) goes
  // to (38, 36).
  ASSERT_TRUE(img->setProperty(Prop::PathX3, 8));
  ASSERT_TRUE(img->setProperty(Prop::PathY3, 6));
  ASSERT_TRUE(img->getProperty(Prop::PathX3, v));
  EXPECT_EQ(v, 8);
  const Bitmap f = h.frame();
  EXPECT_EQ(f.at(35, 34), px(255, 255, 0)) << "beyond the old bottom-right corner";
  EXPECT_EQ(f.at(11, 11), px(255, 255, 0)) << "the top left stays";
  // The right edge now slants from (30, 10) to (38, 36) and is only near x = 31 at this height, so
  // x = 32 is still outside.
  EXPECT_EQ(f.at(32, 12), kBlack) << "the top right stays";
}

TEST(SdlRenderer, MaskShowsWhereTheMaskIsWhite) {
  Headless h(40, 40);
  auto g = h.runtime.stage().add<MaskGroup>();
  g->x = g->y = 20;
  auto r = g->add<Rect>(0, 0, 30, 30);
  r->setFillColor({1, 0, 1, 1});
  Bitmap mask(20, 20, px(0, 0, 0));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) mask.at(x, y) = px(255, 255, 255);
  g->setMask(SdlTexture::make(mask));  // centred: white over x in [10, 20), black over [20, 30)
  Bitmap f = h.frame();
  EXPECT_EQ(f.at(10, 20), px(255, 0, 255));
  EXPECT_EQ(f.at(19, 20), px(255, 0, 255));
  EXPECT_EQ(f.at(20, 20), kBlack) << "the mask's edge";
  // The rectangle reaches up to y = 5 but the mask starts at y = 10; beyond its bitmap a mask
  // hides.
  EXPECT_EQ(f.at(15, 8), kBlack) << "outside the mask";
  // In the group's own units, so -5 is stage x = 15 in the white half and 5 is x = 25 in the black
  // half.
  EXPECT_GT(g->coverageAt({-5, 0}), 0.99f);
  EXPECT_EQ(g->coverageAt({5, 0}), 0);
  // The rectangle does lie at this point, but masked content takes no touches where it is hidden.
  EXPECT_FALSE(g->childrenHitAt({5, 0}));
  // The mask moves with maskX.
  g->maskX = 10;
  // White now covers x 20 to 30, and x = 15 has fallen off the mask's left side.
  f = h.frame();
  EXPECT_EQ(f.at(25, 20), px(255, 0, 255));
  EXPECT_EQ(f.at(15, 20), kBlack);
}

TEST(SdlRenderer, OffscreenGroupsComposeAsOne) {
  Headless h(20, 10);
  // Two overlapping half-transparent children of a half-transparent group:
  // drawn through an image, the overlap is no darker than the rest.
  auto g = h.runtime.stage().add<EffectGroup>();
  // A finished wipe hides nothing, so the first frame tests only how the group's alpha is applied.
  g->setLinearWipe({{1, 0}, 0});
  g->progress = 1;
  g->alpha = 0.5f;
  for (float x : {6.0f, 14.0f}) {
    auto r = g->add<Rect>(x, 5, 12, 10);
    r->setFillColor({1, 1, 1, 1});
  }
  Bitmap f = h.frame();
  // The children overlap from x = 8 to 12. If each were faded by itself, this pixel would reach
  // about 191 instead of 128.
  EXPECT_TRUE(near(f.at(10, 5), px(128, 128, 128)));
  EXPECT_TRUE(near(f.at(2, 5), px(128, 128, 128)));
  // The children span x 0 to 20, so half way the edge is near x = 10, between the two pixels
  // checked.
  g->progress = 0.5f;
  f = h.frame();
  EXPECT_TRUE(near(f.at(2, 5), px(128, 128, 128)));
  EXPECT_EQ(f.at(17, 5), kBlack) << "the wipe has not reached the right yet";
  g->progress = 0;
  EXPECT_EQ(h.frame().at(2, 5), kBlack);
  EXPECT_TRUE(g->setProperty(Prop::EffectProgress, 0.25f));
  EXPECT_EQ(g->progress, 0.25f);
}

TEST(Snapshot, SourceInChildAndPngFile) {
  TempDir dir;
  Headless h(20, 20);
  auto snap = h.runtime.stage().add<Snapshot>(10, 10);
  snap->x = snap->y = 10;                           // its box (5, 5)-(15, 15)
  auto shape = snap->group().add<Circle>(0, 0, 3);  // covers the centre only
  shape->setFillColor({1, 0, 0, 1});
  auto paint = snap->group().add<Rect>(0, 0, 10, 10);
  paint->setFillColor({0, 0, 1, 1});
  // The paint must come after the circle: it takes its coverage from what the group has drawn
  // before it.
  snap->setSourceIn(paint);
  Bitmap f = h.frame();
  EXPECT_EQ(f.at(10, 10), px(0, 0, 255)) << "the paint where the circle covers";
  EXPECT_EQ(f.at(6, 6), kBlack) << "nothing where it does not";
  ASSERT_TRUE(snap->save(dir / "snap.png"));
  const Bitmap saved = Bitmap::load(dir / "snap.png");
  ASSERT_EQ(saved.width(), 10);
  // The saved picture starts at the snapshot's box, so (5, 5) here is (10, 10) on screen.
  // Uncovered pixels are saved transparent, not black.
  EXPECT_EQ(saved.at(5, 5), px(0, 0, 255));
  EXPECT_EQ(saved.at(0, 0).a, 0);
  // Drawn once: changing the group shows only after invalidate().
  paint->setFillColor({0, 1, 0, 1});
  // The snapshot still shows its stored picture, so the new fill has no effect yet.
  EXPECT_EQ(h.frame().at(10, 10), px(0, 0, 255));
  snap->invalidate();
  EXPECT_EQ(h.frame().at(10, 10), px(0, 255, 0));
}

TEST(SdlRenderer, EmptyImagesAndScreenshots) {
  TempDir dir;
  Headless h(8, 8);
  // An image without a texture keeps the size it was given and must not disturb the drawing of
  // what follows.
  auto empty = h.runtime.stage().add<Image>(TexturePtr(), 4, 4);
  EXPECT_EQ(empty->width(), 4);
  auto r = h.runtime.stage().add<Rect>(2, 2, 4, 4);
  r->setFillColor({0, 0.5f, 1, 1});
  h.runtime.render();
  ASSERT_TRUE(h.renderer.saveScreenshot(dir / "shot.png"));
  const Bitmap shot = Bitmap::load(dir / "shot.png");
  ASSERT_EQ(shot.width(), 8);
  // Green 0.5 * 255 = 127.5 is drawn as 128. The rectangle covers (0, 0) to (4, 4), so (5, 5)
  // below stays background.
  EXPECT_EQ(shot.at(1, 1), px(0, 128, 255));
  EXPECT_EQ(shot.at(5, 5), kBlack);
}

}  // namespace
}  // namespace engine::testing
