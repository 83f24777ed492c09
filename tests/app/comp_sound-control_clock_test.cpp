// The sound control over the silent backend on the runtime's clock, as a
// headless run plays it: the sequence's second sound follows the first's end
// on channel 7, and a single effect is free again once its sound has ended.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/common/comp_sound-control.h"
#include "engine/audio/ClockedAudioBackend.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;

struct ClockedRig {
  engine::testing::TempFolder dir;
  engine::Runtime rt;
  engine::Audio audio{rt, std::make_unique<engine::ClockedAudioBackend>(rt.clock())};
  app::SoundControl sc{audio};
  std::vector<std::string> plays;  // "<ms> <channel> <file>"
  int completions = 0;

  ClockedRig() {
    // Lengths in whole frames (6000 samples a second: 100 a frame).
    const std::pair<const char*, int> lengths[] = {
        {"cheer", 30}, {"aplause", 120}, {"appear", 12}, {"vanish", 12}};
    for (auto [name, frames] : lengths)
      engine::testing::writeWav(dir.path / (std::string(name) + ".wav"), frames * kFrame / 1000,
                                6000);
    sc.construct();
    sc.prepare_effect({{"cheer", file("cheer")},
                       {"aplause", file("aplause")},
                       {"appear", file("appear")},
                       {"vanish", file("vanish")}});
    sc.on<app::SoundComplete>([this](app::SoundComplete&) { ++completions; });
    rt.trace().setSink([this](const std::string& line) {
      const auto at = line.find(" sound play ");
      if (at == std::string::npos) return;
      const std::string rest = line.substr(at + 12);
      plays.push_back(line.substr(0, at) + " " + rest.substr(0, rest.find(' ')) + " " +
                      rest.substr(rest.rfind('/') + 1));
    });
  }
  std::string file(const std::string& name) const { return (dir.path / (name + ".wav")).string(); }
  void frames(int n) { rt.step(n * kFrame); }
};

TEST(SoundControlOnTheClock, TheSequencePlaysItsSecondSoundWhenTheFirstEnds) {
  ClockedRig r;
  r.frames(6);  // at 100 ms
  r.sc.play_effectseq({"cheer", "aplause"});
  r.frames(29);
  EXPECT_EQ(r.plays, (std::vector<std::string>{"100 7 cheer.wav"}));
  r.frames(1);  // the cheer's 30 frames are over: the applause follows there
  EXPECT_EQ(r.plays, (std::vector<std::string>{"100 7 cheer.wav", "600 7 aplause.wav"}));
  EXPECT_TRUE(r.audio.isChannelPlaying(7));
  r.frames(119);
  EXPECT_EQ(r.completions, 0);
  r.frames(1);
  EXPECT_EQ(r.completions, 1);
  EXPECT_FALSE(r.audio.isChannelPlaying(7));

  // A sequence started again while the first sounds: the first never goes on.
  r.plays.clear();
  r.sc.play_effectseq({"cheer", "aplause"});
  r.frames(10);
  r.sc.play_effectseq({"cheer", "aplause"});
  r.frames(200);
  EXPECT_EQ(r.plays.size(), 3u);
  EXPECT_EQ(r.completions, 2);
}

TEST(SoundControlOnTheClock, ASingleEffectIsFreeAgainOnceItsSoundHasEnded) {
  ClockedRig r;
  r.sc.play_effect_single("appear");
  r.frames(11);
  r.sc.play_effect_single("appear");  // still sounding: held back
  EXPECT_EQ(r.plays.size(), 1u);
  r.frames(1);
  EXPECT_FALSE(r.sc.lastSingleKey());
  r.sc.play_effect_single("appear");
  EXPECT_EQ(r.plays.size(), 2u);

  // Any single sound that ends forgets the key held, even another's.
  r.frames(6);
  r.sc.play_effect_single("vanish");
  r.frames(6);  // the second "appear" ends, forgetting "vanish"
  r.sc.play_effect_single("vanish");
  EXPECT_EQ(r.plays.size(), 4u);
  r.frames(20);
  EXPECT_EQ(r.completions, 4);
}

}  // namespace
