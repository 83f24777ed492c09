/*
 * Checks how Device turns a model name, a screen size and the platform's answers into flags, and
 * how DownloadManager prepares and inspects speech folders. Device reads from a RecordingNative
 * whose canned answers are set before it is built. DownloadManager works on a Files object with a
 * temporary root of its own, and its messages are caught through the console sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/comp_device.h"
#include "app/common/comp_download_manager.h"
#include "engine/core/Trace.h"
#include "engine/native/RecordingNative.h"

using namespace app;

TEST(Device, ModelNamesGiveTheirFlags) {
  struct Case {
    const char* model;
    bool apple, ipad, android, google, kindle, nook;
  };
  // An Android model that is neither Kindle nor Nook falls through to isGoogle, even an empty or
  // misspelt name. An iPad sets both isApple and is_iPad.
  const Case cases[] = {
      {"iPhone5,2", true, false, false, false, false, false},
      {"iPad3,4", true, true, false, false, false, false},
      {"KFTHWI", false, false, true, false, true, false},
      {"Kindle Fire", false, false, true, false, true, false},
      {"WFJWI", false, false, true, false, true, false},
      {"BNRV200", false, false, true, false, false, true},
      {"NookColor", false, false, true, false, false, true},
      {"Nexus 7", false, false, true, true, false, false},
      {"iphone", false, false, true, true, false, false},          // case-sensitive
      {"Kindle Fire HD", false, false, true, true, false, false},  // exact name only
      {"", false, false, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    engine::RecordingNative native;
    native.modelAnswer = c.model;
    Device d(native, 1024, 768);
    EXPECT_EQ(d.isApple, c.apple);
    EXPECT_EQ(d.is_iPad, c.ipad);
    EXPECT_EQ(d.isAndroid, c.android);
    EXPECT_EQ(d.isGoogle, c.google);
    EXPECT_EQ(d.isKindleFire, c.kindle);
    EXPECT_EQ(d.isNook, c.nook);
  }
}

TEST(Device, ScreenAndEnvironmentFacts) {
  struct Case {
    int w, h;
    bool tall;
  };
  // 1.52 is tall although the aspect, rounded down to 1.5, is "sq".
  const Case cases[] = {{1216, 800, true},  {800, 1216, true}, {1200, 800, false},
                        {1024, 768, false}, {1280, 720, true}, {0, 0, false}};
  for (const auto& c : cases) {
    engine::RecordingNative native;
    EXPECT_EQ(Device(native, c.w, c.h).isTall, c.tall) << c.w << "x" << c.h;
  }
  engine::RecordingNative native;
  Device plain(native, 1024, 768);
  EXPECT_FALSE(plain.isSimulator);
  EXPECT_TRUE(plain.hasEffects);
  native.environmentAnswer = "simulator";
  native.highPrecisionAnswer = false;
  // Needs a new Device, built after the answers were changed.
  Device sim(native, 1024, 768);
  EXPECT_TRUE(sim.isSimulator);
  EXPECT_FALSE(sim.hasEffects);
}

TEST(DownloadManager, SpeechPackCheckMakesItsFoldersAndLooksForTheMarker) {
  engine::Files files({}, {});  // a fresh private temporary folder of its own
  DownloadManager dm(files);
  using Root = engine::Files::Root;
  // Answers false for want of the marker, yet leaves the folder behind for a later download.
  EXPECT_FALSE(dm.check_for_root("German"));
  EXPECT_TRUE(std::filesystem::is_directory(files.root(Root::Temporary) / "speech" / "German"));
  ASSERT_TRUE(files.write(Root::Temporary, "speech/German/pufferfish.mp3", "x"));
  EXPECT_TRUE(dm.check_for_root("German"));
  // The marker counts for its own language only.
  EXPECT_FALSE(dm.check_for_root("French"));

  std::vector<std::string> lines;
  engine::setConsoleSink([&](const std::string& l) { lines.push_back(l); });
  EXPECT_FALSE(dm.check_for_root("../../outside")) << "a language that climbs out is refused";
  dm.download_language("German");
  dm.download();
  dm.on_download_finished();
  // Drops the lines of the calls above, so that just the two unzip events are compared.
  lines.clear();
  dm.on_unzip_finished({.isError = true});
  // An event left at its defaults carries no error and is reported as finished.
  dm.on_unzip_finished({});
  engine::setConsoleSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"Error!", "un unpack finished"}));
}
