/*
 * Builds one screen of hand-placed nodes straight on the runtime's stage, with its pictures
 * computed in code instead of read from image files. The helpers make bitmaps, a small sprite
 * sheet and captions, and startShowcase lays the nodes out in rows, each with its own settings. It
 * runs once; after that the sprite's sequence, one tween and two listeners bring the changes. The
 * listeners hold the runtime by reference, so it has to outlive them.
 */
#include "desktop/Showcase.h"

#include "engine/core/Shapes.h"
#include "engine/render/Compose.h"
#include "engine/render/Container.h"
#include "engine/render/EffectGroup.h"
#include "engine/render/Image.h"
#include "engine/render/MaskGroup.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace desktop {
namespace {

using namespace engine;

// Colour channels come in as 0 to 255 and leave as 0 to 1, but alpha is already 0 to 1: rgb(255,
// 0, 51) gives 1, 0, 0.2, 1.
Color rgb(int r, int g, int b, float a = 1) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

// One tile of two by two cells. The != is an exclusive or, so a fills the top right and bottom
// left: with n = 32, (20, 3) gets a and (3, 3) gets b. Opposite edges differ in colour, so the
// pattern carries on when the tile is repeated. An even n keeps the cells equal.
Bitmap checker(int n, Rgba a, Rgba b) {
  Bitmap bm(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) bm.at(x, y) = ((x < n / 2) != (y < n / 2)) ? a : b;
  return bm;
}

Bitmap stripes(int w, int h) {
  Bitmap bm(w, h);
  const Rgba cols[] = {Rgba::of(rgb(229, 57, 53)), Rgba::of(rgb(253, 216, 53)),
                       Rgba::of(rgb(67, 160, 71)), Rgba::of(rgb(30, 136, 229))};
  // Pixels with the same x + y share a colour, which gives diagonal bands that change every 8
  // pixels and start over after 32. At (10, 15), 25 / 8 is 3, the blue one.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bm.at(x, y) = cols[((x + y) / 8) % 4];
  return bm;
}

// Four 32 x 32 frames of a bouncing ball and one trimmed frame (a 16 x 16
// square stored for a 32 x 32 picture, at (8, 8) inside it).
SheetPtr demoSheet() {
  Bitmap bm(176, 32);
  const Color cols[] = {rgb(239, 83, 80), rgb(255, 167, 38), rgb(102, 187, 106), rgb(66, 165, 245)};
  for (int f = 0; f < 4; ++f) {
    // The centre drops through 10, 14, 18 and 22. With radius 9 the ball covers at most 1 to 31,
    // so it never leaves its 32-pixel frame.
    const float cy = 10.0f + 4 * f, r = 9;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // The added 0.5 measures from the middle of the pixel, which keeps the disc symmetric
        // about x = 16.
        const float dx = x + 0.5f - 16, dy = y + 0.5f - cy;
        if (dx * dx + dy * dy <= r * r) bm.at(f * 32 + x, y) = Rgba::of(cols[f]);
      }
  }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bm.at(128 + x, y) = Rgba::of(rgb(126, 87, 194));
  SpriteSheetData d;
  d.contentWidth = 176;
  d.contentHeight = 32;
  for (int f = 0; f < 4; ++f)
    d.frames.push_back({"ball-" + std::to_string(f + 1), 32.0f * f, 0, 32, 32});
  SheetFrame trimmed{"square", 128, 0, 16, 16, true, 8, 8, 32, 32};
  d.frames.push_back(trimmed);
  // Frame numbers start at 1 while the vector starts at 0: "ball-1" is 1 and "square" is 5. The
  // sequence below uses the same numbers.
  for (int i = 0; i < 5; ++i) d.frameIndex[d.frames[i].name] = i + 1;
  // The way back stops at frame 2, so a repeat that starts again at 1 shows neither end frame
  // twice in a row.
  d.sequences.push_back({"bounce", {1, 2, 3, 4, 3, 2}, 600, 0});
  return std::make_shared<SpriteSheet>(std::move(d), SdlTexture::make(std::move(bm)));
}

// Captions sit 50 below the centre line of their row: 100 goes with 150, 230 with 280 and 345 with
// 395. Keep that distance when adding a node.
std::shared_ptr<Text> label(Group& g, const std::string& s, float x, float y, float size = 13) {
  auto t = g.add<Text>(s, "Roboto-Regular", size);
  t->x = x;
  t->y = y;
  t->setFillColor(rgb(60, 60, 70));
  return t;
}

}  // namespace

void startShowcase(const Host& host) {
  // This comes first because the fixed positions below are written for a canvas of 960 by 540. The
  // ground alone takes its size from the display.
  host.setCanvas(960, 540);
  Runtime& rt = host.runtime();
  Group& stage = rt.stage();
  const Display& d = host.display();
  host.setSceneName([] { return std::string("showcase"); });

  // Ground: a pale rectangle over the whole screen, filled with a repeated image.
  auto ground = stage.add<Rect>(0, 0, d.actualContentWidth, d.actualContentHeight);
  // Anchored at its corner, so that the rectangle starts at (0, 0) and its full width and height
  // reach the far edges.
  ground->anchorX = ground->anchorY = 0;
  ground->fill.texture =
      SdlTexture::make(checker(32, Rgba::of(rgb(250, 247, 240)), Rgba::of(rgb(240, 236, 226))));
  ground->fill.tileWidth = ground->fill.tileHeight = 32;
  ground->name = "ground";

  auto title = stage.add<Text>("Pelmo: every node kind", "native.systemFontBold", 26);
  title->x = 480;
  title->y = 24;
  title->setFillColor(rgb(40, 53, 147));

  // Row 1: vector shapes.
  auto rr = stage.add<RoundedRect>(80, 100, 110, 70, 18);
  rr->setFillColor(rgb(129, 212, 250));
  rr->strokeWidth = 5;
  rr->setStrokeColor(rgb(2, 119, 189));
  label(stage, "rounded rect", 80, 150);

  auto circle = stage.add<Circle>(220, 100, 36);
  circle->setFillColor(rgb(255, 138, 101));
  circle->strokeWidth = 4;
  circle->setStrokeColor(rgb(191, 54, 12));
  label(stage, "circle", 220, 150);

  std::vector<Vec2> star;
  // Ten points, 36 degrees apart, start straight up and alternate between radius 38 and 16. Point
  // 0 is the tip (0, -38) and point 1 the notch near (9.4, -12.9). The blurred star in row 3 uses
  // the same points.
  for (int i = 0; i < 10; ++i) {
    const float a = -3.14159265f / 2 + i * 3.14159265f / 5, r = i % 2 ? 16.0f : 38.0f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  auto poly = stage.add<Polygon>(330, 100, star);
  poly->setFillColor(rgb(255, 213, 79));
  poly->strokeWidth = 3;
  poly->setStrokeColor(rgb(245, 127, 23));
  label(stage, "polygon", 330, 150);

  auto line = stage.add<Line>(400, 120, 430, 75);
  line->append(460, 120);
  line->append(490, 75);
  line->strokeWidth = 6;
  line->setStrokeColor(rgb(0, 137, 123));
  label(stage, "line", 445, 150);

  auto rope = stage.add<Line>(520, 115, 640, 85);
  rope->strokeWidth = 14;
  rope->stroke.texture = SdlTexture::make(stripes(16, 16));
  label(stage, "image stroke", 580, 150);

  auto tiled = stage.add<Polygon>(720, 100, std::vector<Vec2>{{0, -40}, {50, 30}, {-50, 30}});
  tiled->fill.texture =
      SdlTexture::make(checker(16, Rgba::of(rgb(121, 85, 72)), Rgba::of(rgb(188, 170, 164))));
  tiled->fill.tileWidth = tiled->fill.tileHeight = 14;
  label(stage, "tiled fill", 720, 150);

  // Children are placed relative to the group, so the base rectangle and the circles share its
  // centre at (860, 100).
  auto blends = stage.add<Group>();
  blends->x = 860;
  blends->y = 100;
  auto base = blends->add<Rect>(0, 0, 120, 70);
  base->setFillColor(rgb(255, 224, 178));
  const std::pair<BlendMode, Color> modes[] = {{BlendMode::Multiply, rgb(128, 203, 196)},
                                               {BlendMode::Add, rgb(120, 40, 40)},
                                               {BlendMode::Screen, rgb(63, 81, 181)}};
  for (int i = 0; i < 3; ++i) {
    // Centres at -34, 0 and 34 with radius 24 span -58 to 58, which stays on the base 120 wide, so
    // each circle has something to blend with. Neighbours also overlap by 14.
    auto c = blends->add<Circle>(-34.0f + 34 * i, 0, 24);
    c->setFillColor(modes[i].second);
    c->blendMode = modes[i].first;
  }
  label(stage, "multiply / add / screen", 860, 150);

  // Row 2: images, sheets, sprites, quads, clips, masks.
  auto face = SdlTexture::make(compose::radialGradient(
      64, 64, rgb(255, 241, 118), rgb(255, 112, 67), {0.4f, 0.35f}, 0.05f, 0.55f));
  auto img = stage.add<Image>(face, 70, 70);
  img->x = 80;
  img->y = 230;
  label(stage, "image", 80, 280);

  const SheetPtr sheet = demoSheet();
  // The box outlines the full 32 x 32 picture at twice its size. The stored square should appear
  // 32 wide and 16 in from each edge, which shows whether the trim offsets are honoured.
  auto frameBox = stage.add<Rect>(190, 230, 64, 64);
  frameBox->setFillColor(rgb(255, 255, 255, 0.6f));
  frameBox->strokeWidth = 1;
  frameBox->setStrokeColor(rgb(120, 120, 120));
  auto trimmed = stage.add<Image>(sheet, sheet->frameNumber("square"), 64, 64);
  trimmed->x = 190;
  trimmed->y = 230;
  label(stage, "trimmed frame", 190, 280);

  auto sprite = stage.add<Sprite>(sheet);
  sprite->x = 300;
  sprite->y = 230;
  sprite->xScale = sprite->yScale = 2;
  sprite->setSequence("bounce");
  sprite->play();
  label(stage, "sprite", 300, 280);

  auto quad = stage.add<Image>(SdlTexture::make(stripes(64, 64)), 70, 70);
  quad->x = 410;
  quad->y = 230;
  quad->path.x1 = 14;
  quad->path.x4 = -14;
  TweenParams bend;
  // Only the third corner is tweened, to offsets of 10 and 12. The first and fourth keep the 14
  // and -14 set above.
  bend.props = {{Prop::PathY3, 12.0f}, {Prop::PathX3, 10.0f}};
  bend.time = 1200;
  bend.transition = easing::byName("inOutQuad");
  rt.tweens().to(quad, bend);
  label(stage, "quad corners", 410, 280);

  auto clip = stage.add<Container>(90, 70);
  clip->x = 530;
  clip->y = 230;
  // The circle is 120 across and the bar 120 long, both larger than the 90 x 70 container, so its
  // clipping can be seen on them.
  auto big = clip->add<Circle>(0, 0, 60);
  big->setFillColor(rgb(186, 104, 200));
  auto inner = clip->add<Rect>(0, 0, 20, 120);
  inner->setFillColor(rgb(74, 20, 140));
  inner->rotation = 30;
  label(stage, "container", 530, 280);

  auto masked = stage.add<MaskGroup>();
  masked->x = 650;
  masked->y = 230;
  auto photo = masked->add<Image>(SdlTexture::make(stripes(96, 96)), 96, 96);
  (void)photo;
  masked->setMask(SdlTexture::make(
      compose::radialGradient(80, 80, {1, 1, 1, 1}, {0, 0, 0, 1}, {0.5f, 0.5f}, 0.25f, 0.5f)));
  label(stage, "image mask", 650, 280);

  auto snap = stage.add<Snapshot>(120, 50);
  snap->x = 790;
  snap->y = 230;
  // The text is added first and is what the paint is composed with. Source-in keeps the paint only
  // where something is already drawn, so the stripes show inside the letters.
  auto word = snap->group().add<Text>("Source", "native.systemFontBold", 34);
  auto paint = snap->group().add<Image>(SdlTexture::make(stripes(120, 50)), 120, 50);
  snap->setSourceIn(paint);
  (void)word;
  label(stage, "snapshot, source-in", 790, 280);

  // Row 3: effects.
  auto blurred = stage.add<EffectGroup>();
  blurred->x = 80;
  blurred->y = 345;
  auto bstar = blurred->add<Polygon>(0, 0, star);
  bstar->setFillColor(rgb(63, 81, 181));
  blurred->setBlur({6, 0, true, true});
  label(stage, "gaussian blur", 80, 395);

  auto hblur = stage.add<EffectGroup>();
  hblur->x = 200;
  hblur->y = 345;
  auto hb = hblur->add<Rect>(0, 0, 60, 40);
  hb->setFillColor(rgb(0, 150, 136));
  // The two flags choose the axes: both for the star above, x alone here.
  hblur->setBlur({8, 0, true, false});
  label(stage, "blur along x", 200, 395);

  auto wipe = stage.add<EffectGroup>();
  wipe->x = 330;
  wipe->y = 345;
  auto wr = wipe->add<Rect>(0, 0, 110, 60);
  wr->setFillColor(rgb(11, 75, 160));
  wipe->setLinearWipe({{1, 1}, 0.3f});
  // Held halfway, so that one picture shows the kept part, the soft edge and the wiped part
  // together. Nothing here advances it.
  wipe->progress = 0.5f;
  label(stage, "linear wipe", 330, 395);

  auto grad = stage.add<Rect>(460, 345, 110, 60);
  grad->fill.texture =
      SdlTexture::make(compose::radialGradient(110, 60, rgb(255, 255, 255), rgb(233, 30, 99)));
  label(stage, "radial gradient", 460, 395);

  auto tinted = stage.add<Image>(face, 60, 60);
  tinted->x = 580;
  tinted->y = 345;
  tinted->setFillColor(rgb(100, 181, 246));
  label(stage, "tint", 580, 395);

  auto faded = stage.add<Image>(face, 60, 60);
  faded->x = 670;
  faded->y = 345;
  faded->alpha = 0.4f;
  faded->rotation = 20;
  label(stage, "alpha, rotation", 670, 395);

  // Row 4: text in many scripts, and a wrapped box.
  const char* names[] = {"Hello", "مرحبا", "שלום", "नमस्ते", "নমস্কার", "สวัสดี", "你好", "こんにちは"};
  for (int i = 0; i < 8; ++i) {
    // The same font is asked for throughout, though Roboto has no glyphs for several of these
    // scripts, so the row depends on fallback fonts. It also covers right-to-left text and joined
    // or stacked letters. The names run from x = 70 to 735.
    auto t = stage.add<Text>(names[i], "Roboto-Regular", 22);
    t->x = 70.0f + i * 95;
    t->y = 440;
    t->setFillColor(rgb(33, 33, 33));
  }
  auto para = stage.add<Text>("A box of text that wraps onto more lines and is centred.",
                              "DejaVuSans", 13, 170, Text::Align::Center);
  para->x = 860;
  para->y = 360;
  para->setFillColor(rgb(93, 64, 55));

  // Something to drag, and dots where the ground is tapped.
  auto handle = stage.add<RoundedRect>(860, 460, 70, 44, 12);
  handle->setFillColor(rgb(255, 152, 0));
  handle->name = "handle";
  // The handle owns its listener, so a shared pointer captured there would be a cycle that keeps
  // the handle alive for good.
  WeakObject weakHandle = handle;
  handle->on<TouchEvent>([&rt, weakHandle](TouchEvent& e) {
    auto h = weakHandle.lock();
    if (!h) return true;
    // Focus is taken for this touch's id, so the drag goes on when the pointer gets ahead of the
    // handle. Both Ended and Cancelled must give it back, or the handle would keep the touch.
    if (e.phase == TouchPhase::Began) rt.input().setFocus(h, e.id);
    if (e.phase == TouchPhase::Moved) {
      // No grab offset is kept: press at x = 870, move to 875, and the handle's x becomes 875.
      h->x = e.x;
      h->y = e.y;
    }
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled)
      rt.input().setFocus(nullptr, e.id);
    return true;
  });
  auto dots = stage.add<Group>();
  WeakObject weakDots = dots;
  rt.events().on<TapEvent>([&rt, weakDots](TapEvent& e) {
    // The listener belongs to the runtime's events and may outlast the group, hence the weak
    // pointer. The cast holds because weakDots was made from a Group.
    auto g = std::static_pointer_cast<Group>(weakDots.lock());
    if (!g) return;
    auto dot = g->add<Circle>(e.x, e.y, 8 + static_cast<float>(rt.random().integer(0, 8)));
    // Four random numbers go into a dot, the radius (8 to 16) first. Braces evaluate from left to
    // right, so red, green and blue are drawn in a fixed order and the same seed and taps give the
    // same dots. Another draw in between would change the later ones.
    dot->setFillColor({static_cast<float>(rt.random().real()),
                       static_cast<float>(rt.random().real()),
                       static_cast<float>(rt.random().real()), 0.9f});
    rt.trace().line("event", "dot " + std::to_string(g->numChildren()));
  });
}

}  // namespace desktop
