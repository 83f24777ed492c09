// The shell's screens as a window draws them: once settled, a screen left
// alone draws no new frame and waits for nothing; swiping the home page and
// scrolling the language list draw while they move and stop with them.
#include <gtest/gtest.h>

#include <vector>

#include "app/Classes/Util/Director.h"
#include "app/Scenes/SceneNames.h"
#include "app/Scenes/scene-languages.h"
#include "engine/widgets/ScrollView.h"
#include "main_test_platform.h"

using namespace apptest;

namespace {

class Counting : public engine::Renderer {
 public:
  void drawTriangles(const engine::Texture*, std::span<const engine::Vertex>, std::span<const int>,
                     engine::BlendMode) override {}
  void pushClip(const engine::Bounds&) override {}
  void popClip() override {}
};

struct Window : StartedApp {
  Counting renderer;
  engine::Runtime& rt = tp.runtime;
  Window() {
    rt.setRenderer(&renderer);
    rt.setDrawing(engine::Drawing::OnChange);
  }
  // Steps until nothing waits for time any more (music faded in, pages
  // settled); at most `ms`.
  void settle(double ms = 10'000) {
    for (double t = 0; t < ms && rt.msUntilDue() != engine::kNever; t += engine::Runtime::kFrameMs)
      rt.step(engine::Runtime::kFrameMs);
  }
  // Frames drawn while `act` runs.
  template <class F>
  uint64_t drawnDuring(F act) {
    const uint64_t before = rt.drawings();
    act();
    return rt.drawings() - before;
  }
  void expectStill() {
    EXPECT_EQ(rt.msUntilDue(), engine::kNever);
    EXPECT_EQ(drawnDuring([&] {
                for (int i = 0; i < 600; ++i) rt.step(engine::Runtime::kFrameMs);
              }),
              0u);
  }
};

}  // namespace

TEST(StillScreens, HomeDrawsNothingLeftAloneAndDrawsAPageSwipeUntilItSettles) {
  Window w;
  w.settle();
  w.expectStill();

  // Each move of the finger moves the page strip: a frame each, and more
  // while the strip slides on to the second page.
  const uint64_t swiped = w.drawnDuring([&] { drag(w.rt, 600, 200, 300, 200, 10); });
  EXPECT_GE(swiped, 10u);
  EXPECT_NE(w.rt.msUntilDue(), engine::kNever);
  EXPECT_GT(w.drawnDuring([&] { w.settle(); }), 0u);
  w.expectStill();
}

TEST(StillScreens, TheLanguageListDrawsWhileItScrolls) {
  Window w;
  w.ctx->director->animateTopTo(app::scene::languages);
  w.settle();
  auto* screen = dynamic_cast<app::SceneLanguages*>(w.ctx->scenes.scene(app::scene::languages));
  ASSERT_TRUE(screen);
  w.expectStill();

  const float before = screen->scroll()->scrollY();
  const uint64_t scrolled = w.drawnDuring([&] { drag(w.rt, 300, 400, 300, 150, 10); });
  EXPECT_GT(screen->scroll()->scrollY(), before);
  EXPECT_GE(scrolled, 8u);  // the moves after the list took the touch over
  w.settle();
  w.expectStill();
}
