/*
 * Builds a back button on the chooser screen, checks where it sits, then shows that a tap dragged
 * off it does nothing while a plain tap clicks once and goes to the home screen.
 */
#include <gtest/gtest.h>

#include "app/Classes/BackButton.h"
#include "components_fixture.h"

using namespace app;

TEST(BackButton, SitsBottomLeftAndSlidesUpWithItsOptions) {
  comptest::ChooserRig r;
  BackButtonOptions o;
  o.name = "button-home";
  o.bobject_index = 4;
  auto b = BackButton::construct(*r.ctx, r.view(), kHomeScene, o);
  EXPECT_EQ(b->parent(), &r.view());
  const engine::Bounds bb = comptest::ChooserRig::box(*b);
  EXPECT_NEAR(bb.xMin, 10, 1e-3);
  EXPECT_NEAR(bb.yMax, r.display().actualContentHeight - 5, 1e-3);
  // The button's frame is 42 wide and drawn at scale 1.35, so its box measures 56.7.
  EXPECT_NEAR(bb.xMax - bb.xMin, 42 * 1.35f, 1e-3);

  // Sliding off before the release changes nothing.
  r.tapOn(*b, 200);
  EXPECT_EQ(r.ctx->scenes.currentSceneName(), "Scenes.chooser");
  EXPECT_EQ(r.clicks(), 0);

  r.tapOn(*b);
  EXPECT_EQ(r.ctx->scenes.currentSceneName(), kHomeScene);
  EXPECT_EQ(r.ctx->director->previousScene, "Scenes.chooser");
  EXPECT_EQ(r.clicks(), 1);
  ASSERT_EQ(comptest::received.size(), 1u);
  EXPECT_EQ(comptest::received[0].bobject_index, 4) << "the options travel as the parameters";
}
