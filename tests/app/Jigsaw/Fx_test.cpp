#include <gtest/gtest.h>

#include "app/Classes/Jigsaw/Fx.h"
#include "jigsaw_fixture.h"

using namespace jigsawtest;

// The balloon layer goes on the stage: brought to the front when it plays, it
// lies above a touch blocker made before, so a child can pop its balloons.
TEST(JigsawFx, BalloonsFlyAboveTheCelebrationsBlockerAndPop) {
  Play app;
  auto fx = Fx::construct(*app.ctx, app.tp.runtime.stage());
  auto blocker = app.ctx->overlay.overlayAndWait(10000);
  fx->play_smily();
  app.step(400);
  EXPECT_EQ(app.tp.runtime.stage().children().back().get(), fx.get());
  ASSERT_EQ(fx->volley()->alive(), 30u) << "thirty balloons within 300 ms";
  // A balloon drifts down: touch one where it is now.
  app.step(2000);
  engine::DisplayObject* balloon = nullptr;
  for (const auto& b : fx->children())
    if (centre(b->contentBounds()).y > 20) balloon = b.get();
  ASSERT_TRUE(balloon);
  const int pops = plays(app.tp, "baloon_pop");
  app.touch(engine::TouchPhase::Began, centre(balloon->contentBounds()));
  EXPECT_EQ(plays(app.tp, "baloon_pop"), pops + 1);
  EXPECT_EQ(fx->volley()->alive(), 29u);
  app.ctx->overlay.clean(blocker);
}

// "onFXEnded" comes 7500 ms after the release, whatever the balloons do; a
// layer removed before reports nothing and takes its balloons with it.
TEST(JigsawFx, TheEndIsReportedAfterSevenAndAHalfSecondsUnlessTheLayerWent) {
  for (const bool removed : {false, true}) {
    Play app;
    auto fx = Fx::construct(*app.ctx, app.tp.runtime.stage());
    int ended = 0;
    fx->addEventListener("onFXEnded", [&](engine::Event&) {
      ++ended;
      return true;
    });
    fx->play_baloons();
    app.step(7400);
    EXPECT_EQ(ended, 0);
    if (removed) {
      auto volley = fx->volley();
      fx->clean();
      fx->removeSelf();
      EXPECT_EQ(volley->alive(), 0u);
    }
    app.step(200);
    EXPECT_EQ(ended, removed ? 0 : 1) << (removed ? "removed" : "kept");
  }
}
