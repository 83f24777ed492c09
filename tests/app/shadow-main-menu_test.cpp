/*
 * Tests the chooser of the shadow game, a slider with eight slide previews, on a clock and touches
 * that the tests control. Chooser opens the scene, on a given slide where one is passed, and the
 * results are read from its pages, the logged events, the sounds and the current scene.
 * CountingSdl stands in as the renderer in the first test alone, where it shows when preview
 * images are composed anew.
 */
#include <gtest/gtest.h>

#include "activity_fixture.h"
#include "app/Classes/Shadow/Slide.h"
#include "app/Classes/Slider.h"
#include "app/Scenes/Shadow/main-menu.h"
#include "app/Scenes/Shadow/shadow.h"
#include "engine/render/SdlRenderer.h"

using namespace app;

namespace {

struct Chooser : activitytest::Activity {
  ShadowMainMenu& menu() { return *scene<ShadowMainMenu>(scene::shadow::main_menu); }
  // Searches all events recorded so far, so it tells that an item was logged at some time, not
  // that it came last.
  bool logged(const std::string& item) const {
    for (const auto& e : tp.ads.events)
      for (const auto& [k, v] : e.fields)
        if (k == "item_id" && v == item) return true;
    return false;
  }
};

// The headless backend, counting the images it composes offscreen.
class CountingSdl : public engine::SdlRenderer {
 public:
  using SdlRenderer::SdlRenderer;
  bool drawOffscreen(engine::Texture& target, const engine::Bounds& rect, float scale,
                     const std::function<void()>& draw) override {
    // Counted before the work is passed on, so a failed attempt counts as well. The base class
    // still composes the image, and its answer goes back to the caller.
    ++composed;
    return SdlRenderer::drawOffscreen(target, rect, scale, draw);
  }
  int composed = 0;
};

}  // namespace

TEST(ShadowMainMenu, ThePreviewsAreComposedOnceAndThenDrawnFromTheirImages) {
  Chooser f;
  CountingSdl screen(1280, 720);
  screen.setCanvas(f.rt().display().contentWidth, f.rt().display().contentHeight);
  // Set before the scene opens, so that the first composing of the previews is counted too.
  f.rt().setRenderer(&screen);
  f.open(scene::shadow::main_menu);
  f.run(600);  // the neighbours have settled where they peek in
  // Without this, the zeros below would also hold if nothing ever reached this renderer.
  EXPECT_GT(screen.composed, 0);
  screen.composed = 0;
  f.run(2000);
  EXPECT_EQ(screen.composed, 0) << "a still page is not masked again every frame";
  // Turning the page composes while the pages move and scale, then stops.
  const engine::Vec2 at = activitytest::Activity::centre(*f.menu().page(1));
  f.drag(at, {at.x - 200, at.y}, 4);
  f.run(800);
  EXPECT_EQ(f.menu().slider()->current(), 2);
  screen.composed = 0;
  f.run(1000);
  EXPECT_EQ(screen.composed, 0);
  // The renderer was declared after the fixture and is destroyed before it, so the runtime must
  // let go of the pointer first.
  f.rt().setRenderer(nullptr);
}

TEST(ShadowMainMenu, ShowsEverySlideAsAStillFramedPreview) {
  Chooser f;
  f.open(scene::shadow::main_menu);
  ASSERT_EQ(f.menu().pageCount(), 8);
  EXPECT_EQ(f.menu().slider()->pageCount(), 8);
  f.run(10000);
  for (int i = 1; i <= 8; ++i) {
    ShadowPage& page = *f.menu().page(i);
    EXPECT_EQ(page.index, i);
    // The shown page at its own scale, its neighbour peeking in smaller.
    if (i <= 2) {
      EXPECT_FLOAT_EQ(page.xScale, i == 1 ? 1.45f : 0.8f);
    }
    EXPECT_TRUE(page.mask());
    EXPECT_FLOAT_EQ(page.maskScaleX, 0.57f);
    // The mask sits in the middle of the 297 by 223 frame: 297 / 2 = 148.5 and 223 / 2 = 111.5.
    EXPECT_FLOAT_EQ(page.maskX, 148.5f);
    EXPECT_FLOAT_EQ(page.maskY, 111.5f);
    const Slide& preview = *page.preview;
    // The preview is not scaled evenly: about 0.2555 across and 0.2755 down, so one factor for
    // both would fail here.
    EXPECT_NEAR(preview.xScale * 1104, 282.0937f, 1e-3);
    EXPECT_NEAR(preview.yScale * 768, 211.5702f, 1e-3);
    auto* frame = dynamic_cast<const engine::Image*>(page.children().back().get());
    ASSERT_TRUE(frame) << "the frame lies on top";
    EXPECT_FLOAT_EQ(frame->width(), 297);
    EXPECT_FLOAT_EQ(frame->height(), 223);
    EXPECT_EQ(preview.getItems().size(), i == 3 ? 4u : 3u);
    for (const std::string& key : preview.getItems()) {
      const SlideTarget& t = *preview.target(key);
      EXPECT_FLOAT_EQ(t.alpha, 0.6f) << "slide " << i << " " << key;
      EXPECT_FLOAT_EQ(t.xScale, 1) << "never blinking";
      EXPECT_FALSE(t.centred());
    }
  }
}

TEST(ShadowMainMenu, ATapOpensTheSlideAndASwipeDoesNot) {
  struct Case {
    float dx, dy;
    bool opens;
  };
  // Only the sideways way counts: 19 across with 60 down still opens the slide, while 20 across
  // with nothing down does not.
  for (const Case& c :
       {Case{19, 0, true}, Case{-19, 60, true}, Case{20, 0, false}, Case{-25, 0, false}}) {
    Chooser f;
    SceneParams p;
    p.slide_index = 2;
    f.open(scene::shadow::main_menu, p);
    f.forgetSounds();
    const engine::Vec2 at = activitytest::Activity::centre(*f.menu().page(2));
    f.drag(at, {at.x + c.dx, at.y + c.dy}, 3);
    f.run(600);
    EXPECT_EQ(f.current(), c.opens ? scene::shadow::shadow : scene::shadow::main_menu) << c.dx;
    EXPECT_EQ(f.logged("Shadow Slide Selected 2"), c.opens);
    EXPECT_EQ(f.plays("effects/button.mp3"), c.opens ? 1 : 0);
    if (c.opens) {
      EXPECT_EQ(f.scene<ShadowScene>(scene::shadow::shadow)->slideNumber(), 2);
    }
  }
}

TEST(ShadowMainMenu, OpensOnTheGivenSlidesPageAtOnce) {
  for (int n : {1, 5, 8}) {
    Chooser f;
    SceneParams p;
    p.slide_index = n;
    f.ctx->director->animateBottomTo(scene::shadow::main_menu, p);
    // After a single frame a strip that slides would still be on its way, so the exact position
    // proves it was placed there. Page 5 stands at minus four screen widths, page 1 at 0.
    f.run(engine::Runtime::kFrameMs);
    EXPECT_EQ(f.menu().slider()->current(), n);
    EXPECT_FLOAT_EQ(f.menu().slider()->strip().x, -(n - 1) * f.rt().display().actualContentWidth)
        << "no sliding to page " << n;
  }
}
