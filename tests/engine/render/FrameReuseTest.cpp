// A software frame drawn from where it stops being the same as the last one
// is exactly the frame drawn whole, whatever changed and wherever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Shapes.h"
#include "engine/render/Container.h"
#include "engine/render/Image.h"
#include "engine/render/MaskGroup.h"

namespace engine::testing {
namespace {

// A node that draws a texture it alone holds, and can let it go right after
// handing the draw call over (while the renderer may still hold the call).
class Holder : public DisplayObject {
 public:
  std::shared_ptr<SdlTexture> texture;
  bool letGo = false;
  void draw(DrawContext& ctx) override {
    if (!texture) return;
    const Vec2 a = ctx.world.apply(Vec2{0, 0}), b = ctx.world.apply(Vec2{20, 20});
    const Color c{1, 1, 1, ctx.alpha};
    const Vertex v[] = {{{a.x, a.y}, c, {0, 0}},
                        {{b.x, a.y}, c, {1, 0}},
                        {{b.x, b.y}, c, {1, 1}},
                        {{a.x, b.y}, c, {0, 1}}};
    const int idx[] = {0, 1, 2, 0, 2, 3};
    ctx.renderer.draw(texture.get(), v, idx, BlendMode::Normal);
    if (letGo) texture.reset();
  }
};

Bitmap stripes(int n) {
  Bitmap b(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      b.at(x, y) = (x / 3 + y / 5) % 2 ? px(200, 40, 90, 160) : px(20, 180, 220);
  return b;
}

// Everything a frame can hold: an opaque ground, plain and see-through
// shapes, images, a clipped container, a masked group, a node of our own.
struct Scene {
  Runtime runtime{1};
  std::shared_ptr<Rect> ground, glass;
  std::shared_ptr<Circle> ball;
  std::shared_ptr<SdlTexture> picture = SdlTexture::make(stripes(24));
  std::shared_ptr<Image> image, second;
  std::shared_ptr<Container> box;
  std::shared_ptr<Rect> inBox;
  std::shared_ptr<MaskGroup> masked;
  std::shared_ptr<Holder> holder;

  explicit Scene(const Display& d) {
    runtime.display() = d;
    Group& s = runtime.stage();
    ground = s.add<Rect>(40, 30, 80, 60);
    ground->setFillColor({0.9f, 0.85f, 0.7f, 1});
    ball = s.add<Circle>(30, 30, 14);
    ball->setFillColor({0.2f, 0.5f, 0.9f, 0.6f});
    image = s.add<Image>(picture, 30, 30);
    image->x = 60;
    image->y = 25;
    image->rotation = 15;
    box = s.add<Container>(30, 20);
    box->x = 25;
    box->y = 50;
    inBox = box->add<Rect>(0, 0, 50, 8);
    inBox->setFillColor({0.1f, 0.7f, 0.2f, 1});
    masked = s.add<MaskGroup>();
    masked->x = 60;
    masked->y = 45;
    masked->add<Image>(picture, 24, 24);
    Bitmap mask(16, 16, px(0, 0, 0));
    for (int y = 4; y < 12; ++y)
      for (int x = 4; x < 12; ++x) mask.at(x, y) = px(255, 255, 255);
    masked->setMask(SdlTexture::make(mask));
    holder = s.add<Holder>();
    holder->x = 5;
    holder->y = 35;
    holder->texture = SdlTexture::make(stripes(8));
    second = s.add<Image>(picture, 16, 16);
    second->x = 70;
    second->y = 10;
    glass = s.add<Rect>(10, 10, 50, 40);
    glass->setFillColor({1, 1, 1, 0.3f});
  }
};

// The scene drawn whole, on a renderer of its own (*calls: its draw calls).
Bitmap drawnWhole(Scene& reference, int w, int h, Color clear, int* calls = nullptr) {
  SdlRenderer whole(w, h);
  whole.setCanvas(50, 40);
  whole.setClearColor(clear);
  reference.runtime.setRenderer(&whole);
  reference.runtime.render();
  reference.runtime.setRenderer(nullptr);
  if (calls) *calls = whole.stats().drawCalls;
  return whole.readScreen();
}

}  // namespace

TEST(FrameReuse, EachFrameIsExactlyTheFrameDrawnWhole) {
  struct Step {
    std::string what;
    std::function<void(Scene&, SdlRenderer&)> change;
    int calls = -1;  // the draw calls made, where it matters
  };
  const std::vector<Step> steps = {
      {"the first frame", [](Scene&, SdlRenderer&) {}},
      {"nothing changed", [](Scene&, SdlRenderer&) {}},
      {"the last node moved", [](Scene& s, SdlRenderer&) { s.glass->x = 12; }},
      // The picture kept from before the moved node: only it is drawn.
      {"the last node moved again", [](Scene& s, SdlRenderer&) { s.glass->x = 14; }, 1},
      {"the first node recoloured",
       [](Scene& s, SdlRenderer&) {
         s.ground->setFillColor({0.3f, 0.3f, 0.3f, 1});
       }},
      {"a middle node turned", [](Scene& s, SdlRenderer&) { s.image->rotation = 40; }},
      {"pixels written in place",
       [](Scene& s, SdlRenderer&) {
         s.picture->edit().at(3, 3) = px(255, 255, 0);
         s.image->invalidate();
       }},
      {"the clipped content moved", [](Scene& s, SdlRenderer&) { s.inBox->x = -12; }},
      {"the container moved, so its clip", [](Scene& s, SdlRenderer&) { s.box->y = 52; }},
      {"the masked content changed",
       [](Scene& s, SdlRenderer&) { s.masked->children().front()->x = 3; }},
      {"another clear colour",
       [](Scene&, SdlRenderer& r) {
         r.setClearColor({0.5f, 0.1f, 0.1f, 1});
       }},
      {"unchanged on that colour", [](Scene&, SdlRenderer&) {}},
      {"a node near the start removed", [](Scene& s, SdlRenderer&) { s.ball->removeSelf(); }},
      {"a node added at the end",
       [](Scene& s, SdlRenderer&) {
         s.runtime.stage().add<Circle>(80, 70, 9)->setFillColor({0.9f, 0.2f, 0.1f, 1});
       }},
      // The holder's call is held back while it matches, its texture goes,
      // and the call is drawn later, when the moved node ends the match.
      {"a texture let go while its call was held",
       [](Scene& s, SdlRenderer&) {
         s.holder->letGo = true;
         s.glass->x = 16;
       }},
      {"the node with no texture any more", [](Scene&, SdlRenderer&) {}},
  };
  const int w = 100, h = 80;
  SdlRenderer kept(w, h);
  kept.setCanvas(50, 40);  // two pixels a unit
  Scene scene(kept.display()), reference(kept.display());
  scene.runtime.setRenderer(&kept);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(scene, kept);
    step.change(reference, kept);
    // The reference draws every frame whole.
    const Bitmap want = drawnWhole(reference, w, h, kept.clearColor());
    scene.runtime.render();
    const Bitmap got = kept.readScreen();
    ASSERT_EQ(got.width(), want.width());
    EXPECT_TRUE(got.pixels() == want.pixels());
    if (step.calls >= 0) {
      EXPECT_EQ(kept.stats().drawCalls, step.calls);
    }
  }
  // Unchanged from then on, a frame draws no call at all.
  scene.runtime.render();
  scene.runtime.render();
  EXPECT_EQ(kept.stats().drawCalls, 0);
}

// A window drawn in software copies a rectangle it draws scaled frame after
// frame from a copy scaled once, which may round a blend by a step or two;
// otherwise it shows what headless draws. What lies wholly off the screen is
// not drawn at all.
TEST(FrameReuse, AWindowInSoftwareShowsTheHeadlessPicture) {
  const int w = 100, h = 80;
  HiddenWindow window(w, h);
  ASSERT_TRUE(window.get()) << SDL_GetError();
  {
    SdlRenderer shown(window.get(), SdlRenderer::WindowPlan{});
    ASSERT_TRUE(shown.ok());
    EXPECT_STREQ(shown.name(), "software");
    shown.setCanvas(50, 40);
    Scene scene(shown.display()), reference(shown.display());
    scene.runtime.setRenderer(&shown);
    struct Step {
      std::string what;
      std::function<void(Scene&)> change;
    };
    const std::vector<Step> steps = {
        {"the first frame", [](Scene& s) { s.image->rotation = 0; }},
        {"a scaled image moved: copied from now on", [](Scene& s) { s.second->x = 72; }},
        {"moved again", [](Scene& s) { s.second->x = 74; }},
        {"and again", [](Scene& s) { s.image->x = 58, s.second->x = 76; }},
        {"both moved", [](Scene& s) { s.image->x = 56, s.second->x = 78; }},
        {"flipped", [](Scene& s) { s.second->xScale = -1; }},
        {"half off the screen", [](Scene& s) { s.second->xScale = 1, s.second->x = 45; }},
        {"wider", [](Scene& s) { s.second->xScale = 1.5f; }},
        {"wider still", [](Scene& s) { s.second->xScale = 2; }},
        {"off the screen", [](Scene& s) { s.second->x = 300; }},
    };
    int lastCalls = 0;
    for (const auto& step : steps) {
      SCOPED_TRACE(step.what);
      step.change(scene);
      step.change(reference);
      int calls = 0;
      const Bitmap want = drawnWhole(reference, w, h, shown.clearColor(), &calls);
      scene.runtime.render();
      const Bitmap got = shown.readScreen();
      ASSERT_EQ(got.width(), want.width());
      int off = 0;
      for (size_t i = 0; i < got.pixels().size(); ++i)
        off += !near(got.pixels()[i], want.pixels()[i], 2);
      EXPECT_EQ(off, 0);
      if (step.what == "off the screen") {
        EXPECT_EQ(calls, lastCalls - 1);
      }
      lastCalls = calls;
    }
  }
}

}  // namespace engine::testing
