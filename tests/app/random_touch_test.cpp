// A long run of random touches, drags, back keys and system events over every
// screen of the app, with drawing on. It asserts little by itself: it is the
// sanitizer build's way to shake out use of freed objects, leaks and crashes
// on paths no script walks.
#include <gtest/gtest.h>

#include <string>

#include "app/Classes/Util/Director.h"
#include "app/main.h"
#include "main_test_platform.h"

namespace {

void shake(engine::Runtime& rt, engine::Random& r, float w, float h, int actions) {
  for (int i = 0; i < actions; ++i) {
    const float x = static_cast<float>(r.real(0, w)), y = static_cast<float>(r.real(0, h));
    switch (r.integer(0, 9)) {
      case 0:
      case 1:
      case 2:
      case 3:
        apptest::tap(rt, x, y);
        break;
      case 4:
      case 5:
        apptest::drag(rt, x, y, static_cast<float>(r.real(0, w)), static_cast<float>(r.real(0, h)),
                      static_cast<int>(r.integer(1, 8)));
        break;
      case 6:
        rt.input().key("back", true);
        rt.input().key("back", false);
        rt.step(engine::Runtime::kFrameMs);
        break;
      case 7:
        rt.input().system(r.integer(0, 1) ? "applicationSuspend" : "applicationResume");
        rt.step(engine::Runtime::kFrameMs);
        break;
      default:
        rt.step(static_cast<double>(r.integer(16, 1200)));
        break;
    }
  }
}

}  // namespace

TEST(RandomTouches, EveryScreenSurvivesALongRunOfRandomInput) {
  apptest::TestPlatform p;
  p.drawing();
  auto ctx = app::start(p.platform);
  ASSERT_TRUE(ctx);
  engine::Random r(2024);
  const float w = p.runtime.display().actualContentWidth,
              h = p.runtime.display().actualContentHeight;
  const auto scenes = ctx->scenes.registeredScenes();
  ASSERT_FALSE(scenes.empty());
  for (int round = 0; round < 2; ++round) {
    for (const auto& name : scenes) {
      SCOPED_TRACE(name);
      // Go there the way a change of screen goes, then let the child loose.
      if (ctx->scenes.currentSceneName() != name) ctx->director->animateFadeTo(name);
      p.runtime.step(1000);
      shake(p.runtime, r, w, h, 60);
    }
  }
  // Home again, with everything else discarded: nothing may have leaked onto
  // the stage beyond the scene layers and what stays above them.
  ctx->director->jumpToScene(app::kHomeScene);
  p.runtime.step(12000);
  EXPECT_EQ(ctx->scenes.currentSceneName(), app::kHomeScene);
}
