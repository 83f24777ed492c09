/*
 * Checks that the two kinds of background cover screens of many shapes, then draws real frames and
 * inspects their pixels. The first test compares bounds and never calls drawing(); the other two
 * call it before stepping one frame and read the screen back afterwards. Each screen shape gets
 * its own Components, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Classes/BackButton.h"
#include "app/Classes/Background.h"
#include "app/Classes/Button.h"
#include "app/Classes/MoreAppsButton.h"
#include "app/Classes/Text.h"
#include "components_fixture.h"

using namespace app;

namespace {

// w and h are the screen's size in pixels; what only labels a failure.
struct Screen {
  const char* what;
  int w, h;
};
// From the widest phone to a square tablet.
const Screen kScreens[] = {{"20:9", 2400, 1080}, {"2:1", 2000, 1000}, {"16:9", 1280, 720},
                           {"16:10", 1280, 800}, {"3:2", 1500, 1000}, {"4:3", 1024, 768},
                           {"1.4", 1400, 1000},  {"square", 900, 900}};

}  // namespace

TEST(Background, CoversTheWholeScreenOnEveryShape) {
  for (const Screen& s : kScreens) {
    comptest::Components c(s.w, s.h);
    const engine::Display& d = c.display();
    for (auto bg : {Background::construct(*c.ctx), Background::constructLanding(*c.ctx)}) {
      ASSERT_EQ(bg->children().size(), 1u);
      auto img = std::dynamic_pointer_cast<engine::Image>(bg->children()[0]);
      ASSERT_TRUE(img);
      ASSERT_TRUE(img->texture()) << s.what << ": the picture is missing";
      c.p.runtime.stage().insert(bg);
      const engine::Bounds b = bg->contentBounds();
      EXPECT_LE(b.xMin, d.screenOriginX) << s.what;
      EXPECT_LE(b.yMin, d.screenOriginY) << s.what;
      EXPECT_GE(b.xMax, d.screenOriginX + d.actualContentWidth - 1e-3f) << s.what;
      EXPECT_GE(b.yMax, d.screenOriginY + d.actualContentHeight - 1e-3f) << s.what;
      // 1024 / 576 is about 1.78. A picture stretched to fit the square screen would give 1 and
      // fail here.
      EXPECT_NEAR((b.xMax - b.xMin) / (b.yMax - b.yMin), 1024.0f / 576, 1e-3)
          << s.what << ": keeps its shape";
      if (d.actualContentWidth <= 1024 && d.actualContentHeight <= 576) {
        EXPECT_FLOAT_EQ(b.xMax - b.xMin, 1024)
            << s.what << ": drawn at 1024 x 576 where that covers";
      }
      // Taken off again so that the stage holds one background at a time.
      bg->removeSelf();
    }
  }
}

TEST(Background, LeavesNoBarePixelWhenDrawn) {
  // Picked by position: 20:9, 16:9 and square. Reordering kScreens changes what is drawn here.
  for (const Screen& s : {kScreens[0], kScreens[2], kScreens[7]}) {
    comptest::Components c(s.w, s.h);
    // Magenta marks any pixel that the background leaves uncovered. These components run from 0 to
    // 1, while the Rgba compared below runs from 0 to 255.
    c.p.renderer.setClearColor({1, 0, 1, 1});
    c.p.drawing();
    c.p.runtime.stage().insert(Background::construct(*c.ctx));
    c.p.runtime.step(engine::Runtime::kFrameMs);
    const engine::Bitmap shot = c.p.renderer.readScreen();
    ASSERT_EQ(shot.width(), s.w);
    const engine::Rgba magenta{255, 0, 255, 255};
    int bare = 0;
    // Samples every seventh pixel of the last row, then of the last column; a width of 1280 gives
    // 183 samples. Each match adds 1 to bare.
    for (int x = 0; x < shot.width(); x += 7) bare += shot.at(x, shot.height() - 1) == magenta;
    for (int y = 0; y < shot.height(); y += 7) bare += shot.at(shot.width() - 1, y) == magenta;
    EXPECT_EQ(bare, 0) << s.what << ": the clear colour shows at the screen's right or bottom edge";
  }
}

// A shell screen as it looks: background, buttons and texts on a 1280 x 720
// screen; written to the build folder for a look (pelmo-shell-components.png).
TEST(Background, ShellScreenRendersHeadless) {
  comptest::Components c(1280, 720);
  c.p.drawing();
  engine::Group& stage = c.p.runtime.stage();
  // The background goes in before the title, and the red count at the end relies on the title
  // showing on top of it.
  stage.insert(Background::construct(*c.ctx));
  BackButton::construct(*c.ctx, stage, kHomeScene);
  MoreAppsButton::construct(*c.ctx, stage, "Scenes.scene-more-apps");
  const char* frames[] = {"button-back", "button-info", "button-like", "button-music-on",
                          "button-next"};
  float x = 20;
  for (const char* f : frames) {
    ButtonOptions o;
    // Nothing is touched in this test, so one frame serves for both looks.
    o.off = o.on = f;
    o.sc = 1;
    o.parent = &stage;
    auto b = Button::constructFromSheet(*c.ctx, o);
    b->x = x;
    b->y = 20;
    x += 70;
  }
  TextStyle title;
  title.color = "fe0030";
  title.font = "ZuvedoVuzeZiza.rov";
  title.ax = 0.5f;
  title.ay = 1;
  auto t = Text::renderWithStyle(*c.ctx, "Pelmo's Puzzles", 60, title);
  t->x = c.display().contentWidth / 2;
  t->y = t->mainText()->height() + 100;
  stage.insert(t);
  TextStyle glossy;
  glossy.color = "1c80c3";
  glossy.gradient = true;
  auto g = Text::renderWithStyle(*c.ctx, "level 3", 40, glossy);
  g->x = c.display().contentWidth / 2;
  g->y = 260;
  stage.insert(g);
  TextStyle lang;
  lang.color = "ffffff";
  auto l = Text::renderWithStyle(*c.ctx, "English", 25, lang);
  l->x = 40;
  l->y = 300;
  stage.insert(l);
  c.p.runtime.step(engine::Runtime::kFrameMs);
  const engine::Bitmap shot = c.p.renderer.readScreen();
  // The title's red shows where it was drawn.
  const engine::Bounds tb = t->mainText()->contentBounds();
  // Bounds are in content units and the shot is in pixels, so k converts between them. The loop
  // walks one pixel row through the title's vertical middle.
  const float k = c.display().contentScale;
  int red = 0;
  for (int px = static_cast<int>(tb.xMin * k); px < static_cast<int>(tb.xMax * k); ++px) {
    const engine::Rgba p = shot.at(px, static_cast<int>((tb.yMin + tb.yMax) / 2 * k));
    // The title's fe0030 is 254, 0, 48. The looser limits also accept pixels slightly blended at
    // the letters' edges.
    red += p.r > 200 && p.g < 80 && p.b < 100;
  }
  EXPECT_GT(red, 20);
  // Without the variable no picture is written and the test still passes on the red count alone.
  if (const char* dir = std::getenv("PELMO_BUILD_DIR")) {
    EXPECT_TRUE(shot.savePng(std::string(dir) + "/pelmo-shell-components.png"));
  }
}
