/*
 * Builds the button on four screen shapes and checks its size and its place: centred, with the
 * lower edge 10 units above the bottom. It is then tapped, and only the plain tap may open the
 * scene whose name it was built with.
 */
#include <gtest/gtest.h>

#include <utility>

#include "app/Classes/MoreAppsButton.h"
#include "components_fixture.h"

using namespace app;

TEST(MoreAppsButton, CentredAtTheBottomOnEveryShape) {
  for (auto [w, h] :
       {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}, std::pair{900, 900}}) {
    comptest::ChooserRig r(w, h);
    auto b = MoreAppsButton::construct(*r.ctx, r.view(), "Scenes.scene-more-apps");
    const engine::Bounds bb = comptest::ChooserRig::box(*b);
    const engine::Display& d = r.display();
    EXPECT_NEAR((bb.xMin + bb.xMax) / 2, d.actualContentWidth / 2, 1e-3) << w << "x" << h;
    EXPECT_NEAR(bb.yMax, d.actualContentHeight - 10, 1e-3) << w << "x" << h;
    EXPECT_NEAR(bb.xMax - bb.xMin, 123 * 1.35f, 1e-3);
    // This tap has to come first, because the plain one leaves the chooser.
    r.tapOn(*b, 300);
    EXPECT_EQ(r.ctx->scenes.currentSceneName(), "Scenes.chooser");
    r.tapOn(*b);
    EXPECT_EQ(r.ctx->scenes.currentSceneName(), "Scenes.scene-more-apps") << w << "x" << h;
  }
}
