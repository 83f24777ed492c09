/*
 * Puts the more-apps screen in a Shell and judges it by stored preferences, logged items, native
 * links and sounds. The first two tests call bannersForVisit straight on the context, so the visit
 * count and the run's memory are seen without a scene. The MoreAppsScreen tests open the scene
 * from home in SetUp and then tap, drag and go back. The last test builds its own Shell because
 * the screen to return to varies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/Scenes/scene-more-apps.h"
#include "app/common/comp_slideView_info.h"

using namespace app;
using shelltest::Shell;

namespace {

std::vector<std::string> apks(const std::vector<AppBanner>& banners) {
  std::vector<std::string> out;
  for (const auto& b : banners) out.push_back(b.apk);
  return out;
}

TEST(MoreApps, KeepsTheOrderForThreeVisitsThenShufflesOnceARun) {
  Shell s;
  const auto configured = apks(s.ctx->themeConf->app_banners);
  ASSERT_EQ(configured.size(), 8u);
  for (int visit = 1; visit <= 3; ++visit) {
    EXPECT_EQ(apks(bannersForVisit(*s.ctx)), configured) << "visit " << visit;
    EXPECT_EQ(s.prefs.get("more_apps_count").asNumber(0), visit) << "stored at once";
  }
  const auto fourth = apks(bannersForVisit(*s.ctx));
  EXPECT_NE(fourth, configured) << "the seeded shuffle moves the banners";
  EXPECT_TRUE(
      std::is_permutation(fourth.begin(), fourth.end(), configured.begin(), configured.end()));
  EXPECT_EQ(apks(bannersForVisit(*s.ctx)), fourth) << "the order holds for the run";

  // The next run starts from the configured order and shuffles at its first visit.
  s.ctx->modules.unload<MoreAppsMemory>();
  s.rt.random().seed(99);
  const auto nextRun = apks(bannersForVisit(*s.ctx));
  EXPECT_NE(nextRun, configured);
  // The count lives in the preferences and outlives the run's memory: five visits came before the
  // unload and this one makes 6, already past the three that keep the order.
  EXPECT_EQ(s.prefs.get("more_apps_count").asNumber(0), 6);
}

TEST(MoreApps, AStoredCountThatIsNoNumberCountsAsNone) {
  Shell s;
  s.prefs.set("more_apps_count", engine::Value("lots"));
  bannersForVisit(*s.ctx);
  // The text is taken as 0, this visit makes 1, and the number replaces the text in the store.
  EXPECT_EQ(s.prefs.get("more_apps_count").asNumber(0), 1);
}

struct MoreAppsScreen : ::testing::Test {
  Shell s;
  SceneMoreApps* screen = nullptr;
  void SetUp() override {
    s.add<SceneMoreApps>(SceneMoreApps::kName);
    s.openFromHome(SceneMoreApps::kName);
    screen = s.scene<SceneMoreApps>(SceneMoreApps::kName);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use screen
    // unchecked.
    ASSERT_TRUE(screen);
  }
};

TEST_F(MoreAppsScreen, EnteringLogsAndShowsTheBannersInTheSlideView) {
  EXPECT_EQ(s.items(), std::vector<std::string>{"More Apps Show"});
  EXPECT_EQ(screen->slideView()->count(), 8);
  EXPECT_EQ(screen->banners().size(), 8u);
  EXPECT_EQ(s.ctx->backbutton->size(), 1u);
}

TEST_F(MoreAppsScreen, ABannerOpensItsStorePageOnlyPastTheGate) {
  const auto& first = screen->bannerPictures()[0];
  const std::string apk = screen->banners()[0].apk;

  s.tapOn(first, 9);  // a finger that moved 9 sideways is still a tap
  ASSERT_TRUE(s.gate());
  EXPECT_TRUE(s.native.links.empty()) << "nothing leaves the app before the gate";
  s.cancelGate();
  EXPECT_FALSE(s.gate());
  EXPECT_TRUE(s.native.links.empty());

  // The second tap also shows that a dismissed gate leaves the banner working.
  s.tapOn(first);
  s.passGate();
  EXPECT_EQ(s.native.links, std::vector<std::string>{"market://details?id=" + apk});
  EXPECT_EQ(s.items().back(), "App Link Open " + apk);

  s.tapOn(first, 10);  // 10 sideways is no tap
  EXPECT_FALSE(s.gate());
}

TEST_F(MoreAppsScreen, ADragOnABannerTurnsThePageAndOpensNothing) {
  const auto b = screen->bannerPictures()[0]->contentBounds();
  const float y = (b.yMin + b.yMax) / 2;
  s.drag(b.xMin + 300, y, b.xMin + 200, y);
  EXPECT_EQ(screen->slideView()->current(), 2);
  EXPECT_EQ(s.effects(), std::vector<std::string>{"swipe"});
  EXPECT_FALSE(s.gate());
}

TEST_F(MoreAppsScreen, TheBackMarkGoesBackOnlyWhenTheFingerStays) {
  s.tapOn(screen->backMark(), 15);
  // The same 500 ms bring the home scene after the good tap below, so still being here means no
  // change was started.
  s.rt.step(500);
  EXPECT_EQ(s.current(), SceneMoreApps::kName);
  EXPECT_EQ(screen->backMark()->fillColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(s.effects().empty());
  s.tapOn(screen->backMark());
  EXPECT_EQ(s.effects(), std::vector<std::string>{"button"});
  s.rt.step(500);
  EXPECT_EQ(s.current(), kHomeScene);
  EXPECT_EQ(s.ctx->backbutton->size(), 0u) << "the mark pops the screen's back handler";
}

TEST(MoreAppsBack, GoesBackToTheScreenThatOpenedIt) {
  for (const std::string opener : {"Scenes.Jigsaw.main-menu", kHomeScene}) {
    Shell s;
    s.add<SceneMoreApps>(SceneMoreApps::kName);
    // The opener has to be the current scene before the director moves on, as it is the one the
    // back key must find again.
    s.ctx->scenes.gotoScene(opener);
    s.ctx->director->animateTopTo(SceneMoreApps::kName);
    s.rt.step(500);
    s.back();
    EXPECT_EQ(s.current(), opener);
  }
}

}  // namespace
