// Groups composed offscreen (masks, effects, snapshots): drawn from their
// image until what it shows changes, through the renderer's contract.
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Shapes.h"
#include "engine/render/EffectGroup.h"
#include "engine/render/MaskGroup.h"
#include "engine/render/Snapshot.h"

namespace engine::testing {
namespace {

// The headless backend, counting what it composes offscreen.
class CountingSdl : public SdlRenderer {
 public:
  using SdlRenderer::SdlRenderer;
  bool drawOffscreen(Texture& target, const Bounds& rect, float scale,
                     const std::function<void()>& draw) override {
    ++composed;
    return SdlRenderer::drawOffscreen(target, rect, scale, draw);
  }
  int composed = 0;
};

// A renderer that only records: no offscreen drawing.
class Recording : public Renderer {
 public:
  void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const int> idx,
                     BlendMode) override {
    triangles += idx.size() / 3;
  }
  void pushClip(const Bounds&) override {}
  void popClip() override {}
  size_t triangles = 0;
};

TexturePtr leftHalfMask() {
  Bitmap mask(20, 20, px(0, 0, 0));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) mask.at(x, y) = px(255, 255, 255);
  return SdlTexture::make(mask);
}

// stage > holder > masked {a rect, a group with a rect}; a sibling beside.
struct Scene {
  explicit Scene(float groupX = 30) {
    rt.setRenderer(&renderer);
    holder = rt.stage().add<Group>();
    masked = holder->add<MaskGroup>();
    masked->x = groupX;
    masked->y = 30;
    child = masked->add<Rect>(0, 0, 30, 30);
    child->setFillColor({1, 0, 1, 1});
    inner = masked->add<Group>();
    grandchild = inner->add<Rect>(-5, 5, 6, 6);
    grandchild->setFillColor({0, 1, 0, 1});
    masked->setMask(leftHalfMask());
    sibling = rt.stage().add<Rect>(70, 70, 10, 10);
  }
  std::vector<Rgba> frame() {
    rt.render();
    return renderer.readScreen().pixels();
  }
  Runtime rt;
  CountingSdl renderer{90, 90};
  GroupPtr holder, inner;
  std::shared_ptr<MaskGroup> masked;
  std::shared_ptr<Rect> child, grandchild, sibling;
};

TEST(Offscreen, AMaskedGroupIsComposedAgainOnlyWhenWhatItShowsChanges) {
  struct Case {
    std::string what;
    std::function<void(Scene&)> change;
    bool recomposes;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Scene&) {}, false},
      {"the group moved", [](Scene& s) { s.masked->x += 7; }, false},
      {"a group above moved", [](Scene& s) { s.holder->y -= 4; }, false},
      {"moved half off the screen", [](Scene& s) { s.masked->x = 5; }, false},
      {"the group faded", [](Scene& s) { s.masked->alpha = 0.5f; }, false},
      {"a sibling moved and recoloured",
       [](Scene& s) {
         s.sibling->x = 60;
         s.sibling->setFillColor({0, 0, 1, 1});
       },
       false},
      {"a child moved", [](Scene& s) { s.child->x = 4; }, true},
      {"a grandchild recoloured",
       [](Scene& s) {
         s.grandchild->setFillColor({1, 1, 0, 1});
       },
       true},
      {"a child added", [](Scene& s) { s.inner->add<Rect>(-8, -8, 4, 4); }, true},
      {"a child removed", [](Scene& s) { s.grandchild->removeSelf(); }, true},
      {"the mask moved", [](Scene& s) { s.masked->maskX = 6; }, true},
      {"another mask", [](Scene& s) { s.masked->setMask(leftHalfMask()); }, true},
      {"the group turned", [](Scene& s) { s.masked->rotation = 90; }, true},
      {"a group above scaled", [](Scene& s) { s.holder->xScale = 1.5f; }, true},
  };
  for (const Case& c : cases) {
    Scene s;
    s.frame();
    ASSERT_EQ(s.renderer.composed, 1) << c.what;
    c.change(s);
    const auto drawn = s.frame();
    EXPECT_EQ(s.renderer.composed, c.recomposes ? 2 : 1) << c.what;
    // Whether from its image or composed again, it looks as if composed there first.
    Scene fresh;
    c.change(fresh);
    EXPECT_TRUE(drawn == fresh.frame()) << c.what;
  }
  // A group larger than the screen is cut to it: moved, it is composed again.
  auto large = [](Scene& s) {
    s.masked->add<Rect>(0, 0, 120, 20)->setFillColor({0, 0, 1, 1});
    s.masked->setMask(SdlTexture::make(solid(120, 120, px(255, 255, 255))));
  };
  Scene s;
  large(s);
  s.frame();
  s.masked->x = 50;
  const auto drawn = s.frame();
  EXPECT_EQ(s.renderer.composed, 2);
  Scene fresh(50);
  large(fresh);
  EXPECT_TRUE(drawn == fresh.frame());
}

TEST(Offscreen, ARendererThatCannotDrawOffscreenGetsTheChildren) {
  Runtime rt;
  Recording rec;
  rt.setRenderer(&rec);
  auto masked = rt.stage().add<MaskGroup>();
  masked->setMask(leftHalfMask());
  masked->add<Rect>(0, 0, 10, 10);
  auto blurred = rt.stage().add<EffectGroup>();
  blurred->setBlur({4});
  blurred->add<Circle>(0, 0, 5);
  auto snap = rt.stage().add<Snapshot>(10, 10);
  snap->group().add<Rect>(0, 0, 10, 10);
  rt.render();
  EXPECT_GE(rec.triangles, 4u) << "the masked and blurred children, drawn directly";
  EXPECT_TRUE(snap->dirty()) << "nothing drawn into the snapshot yet";
  EXPECT_FALSE(snap->redraw(rec));

  // The same objects on the SDL backend compose.
  SdlRenderer sdl(20, 20);
  rt.setRenderer(&sdl);
  rt.render();
  EXPECT_FALSE(snap->dirty());
}

TEST(Offscreen, ASnapshotComposesTheMaskedGroupsInsideIt) {
  // The snapshot's group lies around its centre, partly at negative
  // coordinates: a mask inside it covers all of it, not what a screen there would.
  Headless h(40, 40);
  auto snap = h.runtime.stage().add<Snapshot>(20, 20);
  snap->x = snap->y = 10;  // its box (0, 0)-(20, 20)
  auto masked = snap->group().add<MaskGroup>();
  masked->setMask(SdlTexture::make(solid(20, 20, px(255, 255, 255))));
  masked->add<Rect>(0, 0, 20, 20)->setFillColor({1, 0, 0, 1});
  const Bitmap f = h.frame();
  EXPECT_EQ(f.at(3, 3), px(255, 0, 0)) << "the top-left quarter";
  EXPECT_EQ(f.at(16, 16), px(255, 0, 0));
  EXPECT_EQ(f.at(25, 25), px(0, 0, 0));
}

}  // namespace
}  // namespace engine::testing
