// A long run of random touches, drags, back keys and system events over every
// screen of the app, with drawing on, on the screen shapes of children's
// devices (phones and tablets, landscape and portrait). It asserts little by
// itself: it is the sanitizer build's way to shake out use of freed objects,
// leaks and crashes on paths no script walks, and what a screen of another
// shape draws.
#include <gtest/gtest.h>
#include <malloc.h>

#include <ostream>
#include <string>

#include "app/Classes/Util/Director.h"
#include "app/main.h"
#include "main_test_platform.h"
#include "random_input.h"

namespace {

// What is running or held at a moment: a screen that leaks leaves more.
struct Held {
  size_t stageObjects = 0, tweens = 0, timers = 0, bodies = 0, joints = 0, busyChannels = 0;
  bool operator==(const Held&) const = default;
};

size_t countObjects(const engine::Group& g) {
  size_t n = 0;
  for (const auto& c : g.children()) {
    ++n;
    if (const auto* sub = c->asGroup()) n += countObjects(*sub);
  }
  return n;
}

Held held(apptest::TestPlatform& p, app::AppContext& ctx) {
  // Sounds played once have long ended by now on a real mixer; the recording
  // one ends a play only when told. What still plays after that loops.
  for (int c = 2; c <= engine::Audio::kChannels; ++c)
    if (p.sound->channel(c).playing && p.sound->channel(c).loops == 0) p.sound->finish(c);
  p.runtime.step(engine::Runtime::kFrameMs);
  Held h;
  h.stageObjects = countObjects(p.runtime.stage());
  h.tweens = p.runtime.tweens().count();
  h.timers = p.runtime.timers().count();
  h.bodies = ctx.physics.bodyCount();
  h.joints = ctx.physics.jointCount();
  for (int c = 2; c <= engine::Audio::kChannels; ++c)  // the music plays on 1
    if (p.audio.isChannelPlaying(c)) ++h.busyChannels;
  return h;
}

std::ostream& operator<<(std::ostream& os, const Held& h) {
  return os << h.stageObjects << " objects, " << h.tweens << " tweens, " << h.timers << " timers, "
            << h.bodies << " bodies, " << h.joints << " joints, " << h.busyChannels
            << " channels busy";
}

// A screen in pixels, and how many times the run walks every screen of the
// app on it: twice on the usual one, once on the others.
struct Screen {
  int width, height, rounds = 1;
};
void PrintTo(const Screen& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
}

class RandomTouches : public ::testing::TestWithParam<Screen> {};

}  // namespace

TEST_P(RandomTouches, EveryScreenSurvivesALongRunOfRandomInput) {
  // Large buffers in mappings of their own, as the launcher keeps them: a
  // read past the end of a pixel buffer (inside SDL, where the sanitizers do
  // not look) then faults here as it does in the app.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  apptest::TestPlatform p(GetParam().width, GetParam().height);
  p.drawing();
  auto ctx = app::start(p.platform);
  ASSERT_TRUE(ctx);
  engine::Random r(2024);
  const float w = p.runtime.display().actualContentWidth,
              h = p.runtime.display().actualContentHeight;
  p.runtime.step(12000);
  const Held fresh = held(p, *ctx);
  const auto scenes = ctx->scenes.registeredScenes();
  ASSERT_FALSE(scenes.empty());
  for (int round = 0; round < GetParam().rounds; ++round) {
    for (const auto& name : scenes) {
      SCOPED_TRACE(name);
      // Go there the way a change of screen goes, then let the child loose.
      if (ctx->scenes.currentSceneName() != name) ctx->director->animateFadeTo(name);
      p.runtime.step(1000);
      apptest::shake(p.runtime, r, w, h, 60);
    }
  }
  // Home again, with everything else discarded: nothing may have leaked onto
  // the stage, and nothing of the screens left may still run.
  ctx->director->jumpToScene(app::kHomeScene);
  p.runtime.step(12000);
  EXPECT_EQ(ctx->scenes.currentSceneName(), app::kHomeScene);
  EXPECT_EQ(held(p, *ctx), fresh) << "against a fresh home screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomTouches,
                         ::testing::Values(Screen{1280, 720, 2}, Screen{800, 480},
                                           Screen{1024, 768}, Screen{1366, 768}, Screen{2048, 1536},
                                           Screen{2400, 1080}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });
