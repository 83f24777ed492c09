// The seeded monkey on the two screens with ways out of the app, the parents'
// area and the more-apps screen, twenty simulated minutes a run: whatever a
// child taps there, the parental gate lets no link, mail or rating popup
// through. CI runs two seeds; PELMO_MONKEY_SEEDS=FIRST:COUNT runs others
// (scripts/monkey-gate.sh runs 100, spread over the cores).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/main.h"
#include "main_test_platform.h"
#include "random_input.h"
#include "tests/engine/data/ConsoleCapture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr double kMinutes = 4;
#else
constexpr double kMinutes = 20;
#endif
constexpr double kVisitMs = 60000;  // on one screen, before the other

}  // namespace

TEST(MonkeyGate, RandomInputOverTheWaysOutOpensNothing) {
  uint64_t first = 1, count = 2;
  if (const char* seeds = std::getenv("PELMO_MONKEY_SEEDS"))
    std::sscanf(seeds, "%lu:%lu", &first, &count);
  for (uint64_t seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    apptest::TestPlatform p(1280, 720, seed);
    auto ctx = app::start(p.platform);
    ASSERT_TRUE(ctx);
    engine::testing::ConsoleCapture console;
    engine::Random r(seed);
    const float w = p.runtime.display().actualContentWidth,
                h = p.runtime.display().actualContentHeight;
    const std::string screens[] = {app::scene::parents, app::scene::more_apps};
    const double end = p.runtime.now() + kMinutes * 60000;
    for (size_t visit = 0; p.runtime.now() < end; ++visit) {
      const std::string& name = screens[visit % 2];
      const double until = std::min(end, p.runtime.now() + kVisitMs);
      while (p.runtime.now() < until) {
        if (ctx->scenes.currentSceneName() != name && ctx->scenes.overlayName() != name &&
            !ctx->scenes.isTransitioning())
          ctx->director->animateFadeTo(name);
        apptest::randomAction(p.runtime, r, w, h);
      }
    }
    size_t refused = 0;
    for (const auto& l : console.lines)
      refused += l.find("the action is refused") != std::string::npos;
    std::printf("seed %lu: %zu links, %zu mails, %zu ratings; %zu actions refused by a shut gate\n",
                static_cast<unsigned long>(seed), p.native.links.size(), p.native.mails.size(),
                p.native.ratings.size(), refused);
    EXPECT_TRUE(p.native.links.empty()) << p.native.links.size() << " links";
    EXPECT_TRUE(p.native.mails.empty()) << p.native.mails.size() << " mails";
    EXPECT_TRUE(p.native.ratings.empty()) << p.native.ratings.size() << " rating popups";
  }
}
