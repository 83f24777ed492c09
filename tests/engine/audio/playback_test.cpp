// Real playback through SDL_mixer with SDL's dummy audio driver: the mixer
// runs on its own thread at the pace of real time, so these tests step the
// runtime and wait a little between steps until the plays have ended (with a
// generous bound, never a measure of speed).

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudioBackend.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using testing::writeWav;

class PlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto b = SdlAudioBackend::open();
    ASSERT_NE(b, nullptr) << "the dummy audio driver should always open";
    audio = std::make_unique<Audio>(runtime, std::move(b));
    writeWav(dir.path / "tone.wav", 0.15);
  }
  void TearDown() override { audio.reset(); }

  // Steps the runtime until `done` holds, for at most about ten seconds of waiting.
  bool stepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      runtime.step(Runtime::kFrameMs);
      SDL_Delay(5);
    }
    return done();
  }

  testing::TempFolder dir;
  Runtime runtime;
  std::unique_ptr<Audio> audio;
};

TEST_F(PlaybackTest, AWavAndAnMp3PlayToTheirEnd) {
  std::vector<fs::path> files = {dir.path / "tone.wav"};
  const bool haveLame = fs::exists("/usr/bin/lame");
  if (haveLame) {
    const std::string cmd = "/usr/bin/lame --quiet \"" + (dir.path / "tone.wav").string() +
                            "\" \"" + (dir.path / "tone.mp3").string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    files.push_back(dir.path / "tone.mp3");
  }
  const std::thread::id main = std::this_thread::get_id();
  for (const auto& file : files) {
    const SoundPtr s = audio->loadSound(file.string());
    ASSERT_NE(s, nullptr) << file;
    int completions = 0;
    bool completed = false, onMain = false;
    const Playback p = audio->play(s, {.channel = 8, .onComplete = [&](const SoundCompletion& c) {
                                         ++completions;
                                         completed = c.completed;
                                         onMain = std::this_thread::get_id() == main;
                                       }});
    ASSERT_TRUE(p) << file;
    EXPECT_TRUE(audio->isChannelPlaying(8));
    ASSERT_TRUE(stepUntil([&] { return completions > 0; })) << file << " never ended";
    EXPECT_TRUE(completed) << file;
    EXPECT_TRUE(onMain) << file;
    EXPECT_FALSE(audio->isChannelPlaying(8));
    for (int i = 0; i < 5; ++i) runtime.step(Runtime::kFrameMs);
    EXPECT_EQ(completions, 1) << file;
  }
  if (!haveLame) GTEST_SKIP() << "no /usr/bin/lame to make the MP3 fixture; the WAV case ran";
}

TEST_F(PlaybackTest, MusicStreamsToItsEndAndStopsAndCutsCompleteOnce) {
  writeWav(dir.path / "music.wav", 0.1);
  int musicEnds = 0;
  ASSERT_TRUE(audio->playMusic((dir.path / "music.wav").string(),
                               {.loops = 0, .onComplete = [&](const SoundCompletion& c) {
                                  musicEnds += c.completed ? 1 : 100;
                                }}));
  EXPECT_EQ(audio->musicChannel(), 1);
  ASSERT_TRUE(stepUntil([&] { return musicEnds > 0; }));
  EXPECT_EQ(musicEnds, 1);
  EXPECT_EQ(audio->musicChannel(), 0);

  // Music replaced by music, then stopped: each ends once, neither completed.
  std::vector<SoundCompletion> musics;
  auto recordMusic = [&](const SoundCompletion& c) { musics.push_back(c); };
  audio->playMusic((dir.path / "music.wav").string(), {.loops = -1, .onComplete = recordMusic});
  audio->pause(1);
  audio->playMusic((dir.path / "tone.wav").string(), {.loops = -1, .onComplete = recordMusic});
  EXPECT_TRUE(audio->isChannelPlaying(1));
  EXPECT_FALSE(audio->isChannelPaused(1));
  audio->stopMusic();
  ASSERT_TRUE(stepUntil([&] { return musics.size() >= 2; }));
  for (int i = 0; i < 5; ++i) runtime.step(Runtime::kFrameMs);
  ASSERT_EQ(musics.size(), 2u);
  EXPECT_FALSE(musics[0].completed);
  EXPECT_FALSE(musics[1].completed);
  EXPECT_EQ(audio->musicChannel(), 0);

  // A looping sound stopped, and one cut off by another play: one completion each, not completed.
  const SoundPtr tone = audio->loadSound((dir.path / "tone.wav").string());
  std::vector<SoundCompletion> ends;
  auto record = [&](const SoundCompletion& c) { ends.push_back(c); };
  audio->play(tone, {.channel = 3, .loops = -1, .onComplete = record});
  audio->play(tone, {.channel = 4, .loops = -1, .onComplete = record});
  audio->stop(3);
  audio->play(tone, {.channel = 4, .onComplete = record});
  ASSERT_TRUE(stepUntil([&] { return ends.size() >= 3; }));
  for (int i = 0; i < 5; ++i) runtime.step(Runtime::kFrameMs);
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_EQ(ends[0].channel, 3);
  EXPECT_FALSE(ends[0].completed);
  EXPECT_EQ(ends[1].channel, 4);
  EXPECT_FALSE(ends[1].completed);
  EXPECT_EQ(ends[2].channel, 4);
  EXPECT_TRUE(ends[2].completed);
}

TEST_F(PlaybackTest, ADroppedSoundAndAPitchedLoopKeepPlaying) {
  // The only holder lets go while it plays: it still plays to its end.
  SoundPtr tone = audio->loadSound((dir.path / "tone.wav").string());
  bool completed = false;
  audio->play(tone, {.channel = 5,
                     .onComplete = [&](const SoundCompletion& c) { completed = c.completed; }});
  const std::weak_ptr<Sound> weak = tone;
  tone.reset();
  EXPECT_FALSE(weak.expired());
  ASSERT_TRUE(stepUntil([&] { return completed; }));
  EXPECT_TRUE(weak.expired());

  // A looping voice whose pitch moves every frame, then a new play on its channel.
  writeWav(dir.path / "engine.wav", 0.05, 44100, 110);
  const SoundPtr engine = audio->loadSound((dir.path / "engine.wav").string());
  const Playback p = audio->play(engine, {.channel = 3, .loops = -1});
  ASSERT_TRUE(p);
  for (int i = 0; i < 30; ++i) {
    audio->setPitch(p, 0.8 + i / 20.0);
    runtime.step(Runtime::kFrameMs);
    SDL_Delay(2);
  }
  EXPECT_TRUE(audio->isChannelPlaying(3));
  const Playback q = audio->play(engine, {.channel = 3, .loops = -1});
  audio->setPitch(q, 1.5);
  SDL_Delay(20);
  audio->stop(3);
  EXPECT_TRUE(stepUntil([&] { return !audio->isChannelPlaying(3); }));
}

}  // namespace
}  // namespace engine
