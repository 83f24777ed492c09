// The silent backend on the runtime's clock: each play ends when its sound's
// length, times its plays, has passed, in the frame at or after that moment;
// pauses hold it, stops and new plays end it at once.

#include "engine/audio/ClockedAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundLength.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/engine/data/ConsoleCapture.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {
constexpr double kFrame = Runtime::kFrameMs;
// At 6000 samples a second a frame of the runtime is 100 samples.
constexpr int kRate = 6000;

// The time of the first frame at or after `t`.
double frameAtOrAfter(double t) {
  return std::ceil(t / kFrame - 1e-9) * kFrame;
}

class ClockedTest : public ::testing::Test {
 protected:
  ClockedTest() : audio(runtime, std::make_unique<ClockedAudioBackend>(runtime.clock())) {}

  // A sound of `ms` (a whole number of samples at kRate).
  SoundPtr tone(double ms, bool stream = false) {
    const auto file = dir.path / ("tone" + std::to_string(files++) + ".wav");
    testing::writeWav(file, ms / 1000, kRate);
    return stream ? audio.loadStream(file.string()) : audio.loadSound(file.string());
  }
  // Plays and records the time of each completion.
  Playback play(const SoundPtr& s, int channel, int loops = 0) {
    return audio.play(s, {.channel = channel, .loops = loops, .onComplete = [this](auto& c) {
                            ends.push_back({c.channel, c.completed, runtime.now()});
                          }});
  }
  void stepTo(double t) {
    while (runtime.now() < t - 1e-6) runtime.step(kFrame);
  }

  struct End {
    int channel;
    bool completed;
    double at;
  };
  testing::TempFolder dir;
  int files = 0;
  Runtime runtime;
  Audio audio;
  std::vector<End> ends;
};

TEST_F(ClockedTest, APlayEndsInTheFirstFrameAfterItsLengthTimesItsPlays) {
  struct Case {
    double ms;
    int loops;
    double startAt;
  } cases[] = {
      {200, 0, 0},
      {200, 2, 0},              // three plays: 600 ms
      {50, 0, 5 * kFrame},      // exactly three frames: ends on a frame's time
      {1234.5, 0, 7 * kFrame},  // between two frames
      {0, 0, 0},
      {0, -1, 0},  // nothing to play, looping or not: the next frame
  };
  for (const auto& c : cases) {
    ends.clear();
    stepTo(c.startAt + runtime.now());
    const double start = runtime.now();
    const SoundPtr s = tone(c.ms);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(ClockedAudioBackend::lengthMs(s), c.ms);
    ASSERT_TRUE(play(s, 8, c.loops));
    const double due =
        std::max(frameAtOrAfter(start + c.ms * (std::max(c.loops, 0) + 1)), start + kFrame);
    // A window would sleep until that frame.
    EXPECT_NEAR(runtime.msUntilDue(), due - start, 1e-6) << c.ms << " x" << c.loops + 1;
    stepTo(due - kFrame);
    EXPECT_TRUE(ends.empty()) << c.ms << " x" << c.loops + 1;
    EXPECT_EQ(audio.isChannelPlaying(8), due - kFrame < start + c.ms * (c.loops + 1) - 1e-6);
    stepTo(due + 10 * kFrame);
    ASSERT_EQ(ends.size(), 1u) << c.ms << " x" << c.loops + 1;
    EXPECT_TRUE(ends[0].completed);
    EXPECT_NEAR(ends[0].at, due, 1e-6) << c.ms << " x" << c.loops + 1;
    EXPECT_FALSE(audio.isChannelPlaying(8));
  }
}

TEST_F(ClockedTest, APauseHoldsAPlayAndAStopOrANewPlayEndsIt) {
  // Paused 100 ms in for a second: it ends 100 ms after it goes on.
  const SoundPtr s = tone(200);
  play(s, 8);
  stepTo(100);
  audio.pause(8);
  stepTo(1100);
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(audio.isChannelPaused(8));
  EXPECT_EQ(runtime.msUntilDue(), kNever);  // nothing waits for time while it is paused
  audio.resume(8);
  stepTo(1300);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0].at, frameAtOrAfter(1200), 1e-6);

  // The music too, and a loop for ever until it is stopped.
  ends.clear();
  const double t0 = runtime.now();
  play(tone(300, true), 1);
  play(tone(50), 4, -1);
  audio.pause(1);
  stepTo(t0 + 60000);
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(audio.isChannelPlaying(4));
  audio.resume(1);
  audio.stop(4);
  stepTo(runtime.now() + kFrame);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].channel, 4);
  EXPECT_FALSE(ends[0].completed);
  stepTo(runtime.now() + 300);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[1].channel, 1);
  EXPECT_TRUE(ends[1].completed);
  EXPECT_EQ(audio.musicChannel(), 0);

  // Cut off by a new play: the first ends at once, the second its own length later.
  ends.clear();
  const double t1 = runtime.now();
  play(s, 9);
  stepTo(t1 + 100);
  play(tone(500), 9);
  stepTo(t1 + 2000);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_FALSE(ends[0].completed);
  EXPECT_NEAR(ends[0].at, t1 + 100 + kFrame, 1e-6);
  EXPECT_TRUE(ends[1].completed);
  EXPECT_NEAR(ends[1].at, frameAtOrAfter(t1 + 100 + 500), 1e-6);
}

TEST_F(ClockedTest, EndsInOneFrameComeInTheOrderTheyFell) {
  // Both fall between the second and the third frame; the shorter came first.
  play(tone(40), 8);
  play(tone(35), 9);
  play(tone(40), 10);
  stepTo(3 * kFrame);
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_EQ(ends[0].channel, 9);
  EXPECT_EQ(ends[1].channel, 8);
  EXPECT_EQ(ends[2].channel, 10);
  for (const End& e : ends) EXPECT_NEAR(e.at, 3 * kFrame, 1e-6);
}

TEST_F(ClockedTest, AFileThatIsNoSoundDoesNotLoad) {
  testing::writeText(dir.path / "text.mp3", "not a sound at all");
  testing::writeText(dir.path / "empty.wav", "");
  testing::writeText(dir.path / "headless.wav", std::string("RIFF\x04\0\0\0WAVE", 12));
  testing::ConsoleCapture console;
  for (const char* name : {"missing.wav", "text.mp3", "empty.wav", "headless.wav"}) {
    console.lines.clear();
    EXPECT_FALSE(audio.loadSound((dir.path / name).string())) << name;
    EXPECT_TRUE(console.contains(name)) << name;
  }
}

TEST(SoundLength, AWavLastsItsDataOverItsBlockAndRate) {
  testing::TempFolder dir;
  struct Case {
    double seconds;
    int rate, channels;
  } cases[] = {{0.5, 44100, 2}, {2, 22050, 1}, {0.001, 8000, 1}, {0, 22050, 2}};
  for (const auto& c : cases) {
    testing::writeWav(dir.path / "t.wav", c.seconds, c.rate, 440, c.channels);
    std::ifstream in(dir.path / "t.wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const double ms = std::lround(c.seconds * c.rate) * 1000.0 / c.rate;
    EXPECT_NEAR(wavLengthMs(bytes).value_or(-1), ms, 1e-9) << c.seconds << " s at " << c.rate;
    // A chunk before the data is passed over; data cut short lasts as far as it goes.
    const std::string list = std::string("LIST\x03\0\0\0abc\0", 12);
    EXPECT_NEAR(wavLengthMs(bytes.substr(0, 36) + list + bytes.substr(36)).value_or(-1), ms, 1e-9);
    if (c.seconds >= 0.5) {
      const size_t block = 2 * c.channels;
      EXPECT_NEAR(wavLengthMs(bytes.substr(0, 44 + 100 * block)).value_or(-1),
                  100 * 1000.0 / c.rate, 1e-9);
    }
  }
  EXPECT_FALSE(wavLengthMs("RIFF----WAVEdata"));
}

}  // namespace
}  // namespace engine
