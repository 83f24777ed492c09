/*
 * Checks the older startup, start_old, on recording platforms: the scene it opens, side by side
 * with start, and its own grid sizes, sounds, ad calls and cheer lookup. Preferences go in before
 * startup, and the cheer list is written after it to show when it is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/comp_sound-control.h"
#include "app/main_old.h"
#include "engine/core/Trace.h"
#include "main_test_platform.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace app;
using apptest::TestPlatform;

namespace {

TEST(FirstScene, ARegisteredSceneOpensInsteadOfHomeAndAnUnknownOneFallsBack) {
  struct Case {
    std::string asked, opened;
    bool console;
  };
  const Case cases[] = {
      {"", "Scenes.landing", false},
      {"Scenes.scene-parents", "Scenes.scene-parents", false},
      {"Scenes.nowhere", "Scenes.landing", true},
  };
  for (const Case& c : cases) {
    TestPlatform tp;
    tp.platform.firstScene = c.asked;
    // Both startups use the same platform in turn: the first context is destroyed at the end of
    // its round, before the second is made. The console capture is also made per round, so a line
    // written by start cannot count for start_old.
    for (auto run : {start, start_old}) {
      engine::testing::ConsoleCapture console;
      auto ctx = run(tp.platform);
      EXPECT_EQ(ctx->scenes.currentSceneName(), c.opened) << c.asked;
      EXPECT_EQ(console.contains("no scene " + c.asked), c.console) << c.asked;
    }
  }
}

TEST(OlderStartup, GridsByLabelThirteenSoundsAndNoFacadeInit) {
  struct Case {
    engine::Value stored;
    std::string label;
  };
  const Case cases[] = {{engine::Value(), "3x2"},
                        {engine::Value("4x3"), "4x3"},
                        {engine::Value("9x9"), "3x2"},
                        {engine::Value(3.0), "3x2"}};
  for (const Case& c : cases) {
    TestPlatform tp;
    // A null case leaves the key absent, which is not the same as storing an unusable value such
    // as 9x9, though both end at 3x2.
    if (!c.stored.isNull()) tp.store("selected_size", c.stored);
    auto ctx = start_old(tp.platform);
    EXPECT_EQ(ctx->settings.selected_size.label, c.label) << engine::describe(c.stored);
    EXPECT_EQ(ctx->settings.possible_sizes.size(), 5u);
    // The older startup has its own numbers: 4x3 has node 27.5 and scale 0.55 here, against 30 and
    // 0.45 after start.
    if (c.label == "4x3") {
      EXPECT_FLOAT_EQ(ctx->settings.selected_size.node, 27.5f);
      EXPECT_FLOAT_EQ(ctx->settings.selected_size.lscalex, 0.55f);
    }
    EXPECT_EQ(tp.ads.calls.at(0), "ainit") << "the facade is used without init";
    // Presence goes by position: the first kOlderStartupSounds keys are there and the later ones
    // are not, so reordering StartupSoundKeys changes what this startup has.
    for (size_t i = 0; i < StartupSoundKeys.size(); ++i)
      EXPECT_EQ(ctx->sound_controls->hasSound(std::string(StartupSoundKeys[i].key)),
                i < kOlderStartupSounds)
          << StartupSoundKeys[i].key;
  }
}

TEST(OlderStartup, CheersComeFromTheSettledLanguagePath) {
  TestPlatform tp;
  tp.store("lang_dir", "temp");
  tp.store("lang_path", "Custom/");
  ASSERT_TRUE(tp.files.makeFolders(engine::Files::Root::Temporary, "Custom/cheer"));
  auto ctx = start_old(tp.platform);
  EXPECT_FALSE(ctx->get_random_cheer()) << "no list under the stored path";
  tp.files.write(engine::Files::Root::Temporary, "Custom/cheer/data.plist",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>1</"
                 "string></dict></plist>");
  const auto names = ctx->get_random_cheer();
  ASSERT_TRUE(names);
  // The names are the keys of the dict; the value 1 does not come back.
  EXPECT_EQ(*names, std::vector<std::string>{"a"});
  EXPECT_EQ(ctx->settings.lang_path, "Custom/") << "the path is not reset";
}

}  // namespace
