// The seeded monkey: twenty simulated minutes of random taps, drags, back
// keys and system events over every screen, with drawing off. A child let
// loose on the app must never reach a grown-up's world: no link, no mail and
// no rating popup may open, and nothing may crash. The sanitizer build walks
// the first twelve minutes of the same way, to stay within about a minute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/main.h"
#include "main_test_platform.h"
#include "random_input.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr double kMinutes = 12;
#else
constexpr double kMinutes = 20;
#endif
constexpr double kVisitMs = 20000;  // on each screen, before the walk goes on

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "\n  " + l;
  return out;
}

}  // namespace

TEST(Monkey, RandomInputOverEveryScreenNeverLeavesTheApp) {
  apptest::TestPlatform p;
  auto ctx = app::start(p.platform);
  ASSERT_TRUE(ctx);
  engine::Random r(20250101);
  const float w = p.runtime.display().actualContentWidth,
              h = p.runtime.display().actualContentHeight;
  const auto scenes = ctx->scenes.registeredScenes();
  ASSERT_FALSE(scenes.empty());
  // Every screen in turn, and between any two of them one of the screens
  // with a way out of the app, where the child is let loose longest. When
  // the input leaves the screen visited, the walk takes it back there (the
  // pass-through screens move on by themselves).
  const std::vector<std::string> waysOut = {app::scene::landing, app::scene::parents,
                                            app::scene::more_apps};
  auto shown = [&](const std::string& name) {
    return ctx->scenes.currentSceneName() == name || ctx->scenes.overlayName() == name;
  };
  auto go = [&](const std::string& name) {
    if (name == app::scene::privacy)
      ctx->director->showOverlay(name);
    else
      ctx->director->animateFadeTo(name);
  };
  const double end = p.runtime.now() + kMinutes * 60000;
  for (size_t visit = 0; p.runtime.now() < end; ++visit) {
    const std::string& name =
        visit % 2 ? waysOut[visit / 2 % waysOut.size()] : scenes[visit / 2 % scenes.size()];
    SCOPED_TRACE(name);
    const bool stays =
        name != app::scene::transition_helper && name != app::scene::transition_helper_ADS;
    if (!shown(name)) go(name);
    const double until = std::min(end, p.runtime.now() + kVisitMs);
    while (p.runtime.now() < until) {
      if (stays && !shown(name) && !ctx->scenes.isTransitioning()) go(name);
      apptest::randomAction(p.runtime, r, w, h);
    }
  }
  EXPECT_TRUE(p.native.links.empty()) << "links opened:" << joined(p.native.links);
  EXPECT_TRUE(p.native.mails.empty()) << p.native.mails.size() << " mails";
  EXPECT_TRUE(p.native.ratings.empty()) << p.native.ratings.size() << " rating popups";
}
