// The audio service over the recording backend: channels, fades on the
// runtime's clock, completions, music, sharing and freeing of sounds, pitch.

#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "tests/engine/data/ConsoleCapture.h"

namespace engine {
namespace {
using testing::ConsoleCapture;
constexpr double kFrame = Runtime::kFrameMs;
constexpr int kMusic = AudioBackend::kMusic;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto b = std::make_unique<RecordingAudioBackend>();
    backend = b.get();
    audio = std::make_unique<Audio>(runtime, std::move(b));
  }
  Runtime runtime;
  RecordingAudioBackend* backend = nullptr;
  std::unique_ptr<Audio> audio;
};

TEST_F(AudioTest, FadesReachTheirLevelAtTheirTime) {
  // A fade moves at every frame and stands at its level from the first frame
  // at or after its end; the frames before show the straight line towards it.
  struct Case {
    double from, ms, level;
  } cases[] = {{1, 500, 0},  {0.3, 500, 0.15}, {0.15, 500, 0.4},
               {0, 5000, 1}, {0.2, 70, 0.9},   {0.5, 10, 0.9}};
  for (const auto& c : cases) {
    Runtime rt;
    auto b = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& rec = *b;
    Audio a(rt, std::move(b));
    rt.step(5 * kFrame);  // fades start wherever the clock stands
    a.setVolume(4, c.from);
    a.play(a.loadSound("loop.wav"), {.channel = 4, .loops = -1});
    a.fade(4, c.ms, c.level);
    const int due = static_cast<int>(std::ceil(c.ms / kFrame - 1e-9));
    if (due > 1) {
      rt.step((due - 1) * kFrame);
      const double progress = (due - 1) * kFrame / c.ms;
      EXPECT_NEAR(a.getVolume(4), c.from + (c.level - c.from) * progress, 1e-9) << c.ms;
      EXPECT_NE(a.getVolume(4), c.level) << c.ms;
    }
    rt.step(kFrame);
    EXPECT_DOUBLE_EQ(a.getVolume(4), c.level) << c.from << " to " << c.level << " in " << c.ms;
    EXPECT_DOUBLE_EQ(rec.channel(4).volume, c.level);
    rt.step(10 * kFrame);
    EXPECT_DOUBLE_EQ(a.getVolume(4), c.level);
  }
}

TEST_F(AudioTest, AFadeInRisesToTheChannelVolumeAndComposesWithAFade) {
  // The music's start: channel 1 at 0.3, faded in from silence over 5 s.
  audio->setVolume(1, 0.3);
  ASSERT_TRUE(audio->playMusic("music.mp3", {.loops = -1, .fadeInMs = 5000}));
  EXPECT_EQ(audio->musicChannel(), 1);
  EXPECT_EQ(backend->channel(kMusic).file, "music.mp3");
  EXPECT_EQ(backend->channel(kMusic).loops, -1);
  EXPECT_DOUBLE_EQ(backend->channel(kMusic).volume, 0);
  runtime.step(2500);
  EXPECT_NEAR(backend->channel(kMusic).volume, 0.15, 1e-9);
  EXPECT_DOUBLE_EQ(audio->getVolume(1), 0.3);  // the channel's own volume is untouched
  runtime.step(2500);
  EXPECT_DOUBLE_EQ(backend->channel(kMusic).volume, 0.3);

  // Lowered and raised again, each over 500 ms: it ends louder than it began.
  audio->fade(1, 500, 0.15);
  runtime.step(500);
  EXPECT_DOUBLE_EQ(backend->channel(kMusic).volume, 0.15);
  audio->fade(1, 500, 0.4);
  runtime.step(250);
  EXPECT_NEAR(audio->getVolume(1), 0.275, 1e-9);
  audio->setVolume(1, 0.2);  // a set volume ends the fade
  runtime.step(500);
  EXPECT_DOUBLE_EQ(backend->channel(kMusic).volume, 0.2);
  // Volumes are clamped; fades with no time are immediate.
  audio->setVolume(9, 7);
  EXPECT_DOUBLE_EQ(audio->getVolume(9), 1);
  audio->fade(9, 0, -2);
  EXPECT_DOUBLE_EQ(audio->getVolume(9), 0);
}

TEST_F(AudioTest, ACompletionArrivesOnceDuringAStep) {
  std::vector<SoundCompletion> got;
  auto record = [&](const SoundCompletion& c) { got.push_back(c); };
  const SoundPtr click = audio->loadSound("click.mp3");
  ASSERT_TRUE(audio->play(click, {.channel = 8, .onComplete = record}));
  EXPECT_TRUE(audio->isChannelPlaying(8));
  backend->finish(8);
  EXPECT_FALSE(audio->isChannelPlaying(8));
  EXPECT_TRUE(got.empty());  // not from the mixer's side: only inside step
  runtime.step(kFrame);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].channel, 8);
  EXPECT_TRUE(got[0].completed);
  runtime.step(10 * kFrame);
  EXPECT_EQ(got.size(), 1u);

  // Stopped, and cut off by a new play on its channel: each completes once, not completed.
  got.clear();
  audio->play(click, {.channel = 9, .loops = -1, .onComplete = record});
  audio->stop(9);
  audio->stop(9);
  audio->play(click, {.channel = 10, .onComplete = record});
  audio->play(audio->loadSound("swipe.mp3"), {.channel = 10, .onComplete = record});
  runtime.step(kFrame);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].channel, 9);
  EXPECT_FALSE(got[0].completed);
  EXPECT_EQ(got[1].channel, 10);
  EXPECT_FALSE(got[1].completed);
  EXPECT_EQ(backend->channel(10).file, "swipe.mp3");
  backend->finish(10);
  runtime.step(kFrame);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_TRUE(got[2].completed);
}

TEST_F(AudioTest, ACompletionCanStartTheNextSoundOnItsChannel) {
  // A spoken cheer followed by applause on channel 7.
  int applauseDone = 0;
  const SoundPtr cheer = audio->loadSound("cheer.mp3");
  const SoundPtr applause = audio->loadSound("aplause.mp3");
  audio->play(cheer, {.channel = 7, .onComplete = [&](const SoundCompletion&) {
                        audio->play(applause,
                                    {.channel = 7, .onComplete = [&](const SoundCompletion& c) {
                                       applauseDone += c.completed;
                                     }});
                      }});
  backend->finish(7);
  runtime.step(kFrame);
  EXPECT_EQ(backend->channel(7).file, "aplause.mp3");
  EXPECT_TRUE(backend->channel(7).playing);
  backend->finish(7);
  runtime.step(kFrame);
  EXPECT_EQ(applauseDone, 1);
}

TEST_F(AudioTest, AReplacedSoundPlaysToItsEndAndIsFreedAfter) {
  // A registry that replaces its sound under a key while the old one plays.
  SoundPtr registered = audio->loadSound("bubble-pop.mp3");
  const std::weak_ptr<Sound> old = registered;
  audio->play(registered, {.channel = 12});
  registered = audio->loadSound("bubble-pop-2.mp3");
  runtime.step(10 * kFrame);
  EXPECT_FALSE(old.expired());
  EXPECT_TRUE(backend->channel(12).playing);
  EXPECT_EQ(backend->channel(12).file, "bubble-pop.mp3");
  for (const auto& line : backend->log) EXPECT_NE(line, "stop 12");
  backend->finish(12);
  runtime.step(kFrame);
  EXPECT_TRUE(old.expired());
}

TEST_F(AudioTest, SoundsAreLoadedOncePerPathAndBadLoadsAreSilent) {
  const SoundPtr a = audio->loadSound("a.mp3");
  EXPECT_EQ(audio->loadSound("a.mp3"), a);
  EXPECT_NE(audio->loadStream("a.mp3"), a);  // a stream is another thing
  EXPECT_EQ(backend->loads, 2);

  backend->failing.insert("missing.mp3");
  ConsoleCapture console;
  const SoundPtr missing = audio->loadSound("missing.mp3");
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(console.contains("missing.mp3"));
  EXPECT_FALSE(audio->play(missing, {.channel = 8}));
  EXPECT_FALSE(audio->playMusic("missing.mp3"));
  EXPECT_FALSE(backend->channel(8).playing);
}

TEST_F(AudioTest, FreeChannelsSkipTheReservedBusyAndMusicOnes) {
  audio->reserveChannels(7);
  EXPECT_EQ(audio->findFreeChannel(), 8);
  audio->playMusic("music.mp3", {.channel = 8, .loops = -1});
  const SoundPtr s = audio->loadSound("pop.mp3");
  const Playback p = audio->play(s);
  EXPECT_EQ(p.channel, 9);
  for (int c = 10; c <= Audio::kChannels; ++c) audio->play(s, {.channel = c});
  EXPECT_EQ(audio->findFreeChannel(), 0);
  ConsoleCapture console;
  EXPECT_FALSE(audio->play(s));
  EXPECT_TRUE(console.contains("no free channel"));
  backend->finish(20);
  EXPECT_EQ(audio->findFreeChannel(), 20);
  audio->reserveChannels(0);
  EXPECT_EQ(audio->findFreeChannel(), 1);
}

TEST_F(AudioTest, TheMusicChannelStandsForTheStream) {
  audio->playMusic("music.mp3");
  EXPECT_TRUE(audio->isChannelPlaying(1));
  audio->pause(1);
  EXPECT_TRUE(backend->channel(kMusic).paused);
  EXPECT_TRUE(audio->isChannelPaused(1));
  EXPECT_FALSE(backend->channel(1).playing);
  // Music again: the old one is ended and the new one starts from the beginning.
  audio->playMusic("music.mp3", {.loops = -1, .fadeInMs = 5000});
  EXPECT_EQ(backend->channel(kMusic).plays, 2);
  EXPECT_FALSE(backend->channel(kMusic).paused);
  // A short sound on the music's channel ends the music.
  audio->play(audio->loadSound("effect.mp3"), {.channel = 1});
  EXPECT_FALSE(backend->channel(kMusic).playing);
  EXPECT_TRUE(backend->channel(1).playing);
  EXPECT_EQ(audio->musicChannel(), 0);
  // Stopping every channel stops the music too.
  audio->playMusic("music.mp3");
  audio->stop();
  EXPECT_FALSE(backend->channel(kMusic).playing);
  EXPECT_FALSE(backend->channel(1).playing);
  runtime.step(kFrame);
  EXPECT_EQ(audio->musicChannel(), 0);
}

TEST_F(AudioTest, PauseAndResumeEveryChannel) {
  const SoundPtr s = audio->loadSound("loop.wav");
  audio->play(s, {.channel = 2, .loops = -1});
  audio->play(s, {.channel = 5, .loops = -1});
  audio->pause();
  EXPECT_TRUE(backend->channel(2).paused);
  EXPECT_TRUE(backend->channel(5).paused);
  audio->resume(5);
  EXPECT_FALSE(backend->channel(5).paused);
  audio->resume();
  EXPECT_FALSE(backend->channel(2).paused);
  EXPECT_TRUE(backend->channel(2).playing);
}

TEST_F(AudioTest, PitchFollowsItsPlayOnly) {
  const SoundPtr engine = audio->loadSound("engine.wav");
  const Playback p = audio->play(engine, {.channel = 3, .loops = -1});
  audio->setPitch(p, 1.3);
  EXPECT_DOUBLE_EQ(backend->channel(3).pitch, 1.3);
  audio->setPitch(p, 0.8);
  EXPECT_DOUBLE_EQ(backend->channel(3).pitch, 0.8);
  // A later play on the channel starts at normal speed and an old handle no longer reaches it.
  const Playback q = audio->play(audio->loadSound("rain.wav"), {.channel = 3, .loops = -1});
  EXPECT_DOUBLE_EQ(backend->channel(3).pitch, 1);
  audio->setPitch(p, 2);
  EXPECT_DOUBLE_EQ(backend->channel(3).pitch, 1);
  audio->setPitch(q, 1.5);
  EXPECT_DOUBLE_EQ(backend->channel(3).pitch, 1.5);
}

TEST_F(AudioTest, ChannelsOutsideOneToThirtyTwoAreRefused) {
  const SoundPtr s = audio->loadSound("a.mp3");
  for (int c : {-1, 33, 100}) {
    ConsoleCapture console;
    EXPECT_FALSE(audio->play(s, {.channel = c}));
    audio->setVolume(c, 0.5);
    audio->fade(c, 100, 0.5);
    audio->stop(c);
    EXPECT_FALSE(audio->isChannelPlaying(c));
    EXPECT_EQ(console.lines.size(), 4u) << c;
  }
}

TEST_F(AudioTest, PlaysAreTraced) {
  std::vector<std::string> lines;
  runtime.trace().setSink([&](const std::string& l) { lines.push_back(l); });
  audio->playMusic("music.mp3");
  audio->play(audio->loadSound("click.mp3"), {.channel = 8});
  audio->stop(8);
  const std::vector<std::string> expected = {"0 music play 1 music.mp3", "0 sound play 8 click.mp3",
                                             "0 sound stop 8"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace engine
