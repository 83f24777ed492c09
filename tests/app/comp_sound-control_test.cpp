#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/common/comp_sound-control.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/Preferences.h"

using app::SoundControl;
using engine::RecordingAudioBackend;

namespace {

struct Rig {
  std::filesystem::path prefsFile = std::filesystem::temp_directory_path() /
                                    ("pelmo-sound-" + std::to_string(::getpid()) + ".json");
  engine::Runtime rt;
  RecordingAudioBackend* backend = new RecordingAudioBackend;
  engine::Audio audio{rt, std::unique_ptr<engine::AudioBackend>(backend)};
  engine::Preferences prefs{prefsFile};
  app::Settings settings{prefs};
  SoundControl sc{audio, &settings};
  int completions = 0;

  Rig() {
    sc.construct();
    sc.prepare_effect({{"button", "button.mp3"},
                       {"appear", "appear.mp3"},
                       {"vanish", "vanish.mp3"},
                       {"cheer", "cheer.mp3"},
                       {"aplause", "aplause.mp3"},
                       {"rain", "rain.mp3"},
                       {"engine", "engine.mp3"}});
    sc.on<app::SoundComplete>([this](app::SoundComplete&) { ++completions; });
  }
  ~Rig() { std::filesystem::remove(prefsFile); }
  void frame() { rt.step(engine::Runtime::kFrameMs); }
  // Ends the play on a channel as if played out, and delivers its completion.
  void finish(int channel) {
    backend->finish(channel);
    frame();
  }
  const RecordingAudioBackend::ChannelState& ch(int c) const { return backend->channel(c); }
  const RecordingAudioBackend::ChannelState& music() const {
    return backend->channel(RecordingAudioBackend::kMusic);
  }
};

}  // namespace

TEST(SoundControl, LoopRotationsShareOneCounter) {
  struct Case {
    bool second;  // play_loop2
    std::vector<int> channels;
  };
  for (const Case& c : {Case{false, {3, 4, 5, 6, 2, 3}}, Case{true, {3, 4, 5, 6, 3}}}) {
    Rig r;
    EXPECT_EQ(r.sc.get_channel(), 2);
    std::vector<int> got;
    for (size_t i = 0; i < c.channels.size(); ++i) {
      const engine::Playback pb = c.second ? r.sc.play_loop2("rain") : r.sc.play_loop("rain");
      got.push_back(pb.channel);
      EXPECT_EQ(r.sc.get_channel(), pb.channel);
      EXPECT_EQ(r.ch(pb.channel).loops, -1) << "a loop plays for ever";
      EXPECT_NE(pb.source, 0u);
    }
    EXPECT_EQ(got, c.channels) << (c.second ? "play_loop2" : "play_loop");
  }
  // Both operations move the same counter.
  Rig r;
  r.sc.play_loop("rain");
  r.sc.play_loop("rain");
  r.sc.play_loop("rain");
  r.sc.play_loop("rain");  // 6
  EXPECT_EQ(r.sc.play_loop2("rain").channel, 3);
  // Loops neither stop their channel first nor set its volume.
  r.audio.setVolume(4, 0.25);
  EXPECT_EQ(r.sc.play_loop("rain").channel, 4);
  EXPECT_DOUBLE_EQ(r.audio.getVolume(4), 0.25);
}

TEST(SoundControl, EffectsWalkChannels8To32AtNinetyPercent) {
  Rig r;
  std::vector<int> used;
  for (int i = 0; i < 26; ++i) {
    const int next = r.sc.effectCounter();
    r.audio.setVolume(next, 0.1);
    r.sc.play_effect("button");
    used.push_back(next);
    EXPECT_TRUE(r.ch(next).playing);
    EXPECT_EQ(r.ch(next).loops, 0);
    EXPECT_NEAR(r.audio.getVolume(next), 0.9, 1e-9);
  }
  std::vector<int> want;
  for (int c = 8; c <= 32; ++c) want.push_back(c);
  want.push_back(8);
  EXPECT_EQ(used, want);
  // The 26th cut the first off on channel 8: that play has ended too.
  r.frame();
  EXPECT_EQ(r.completions, 1);
  // Each effect that ends reports it; loops and music do not.
  r.completions = 0;
  r.sc.play_loop("rain");
  r.finish(9);
  r.finish(r.sc.get_channel());
  EXPECT_EQ(r.completions, 1);
}

TEST(SoundControl, SingleEffectWaitsForTheLatestSingleToEnd) {
  Rig r;
  r.sc.play_effect_single("appear");  // channel 8
  r.sc.play_effect_single("appear");  // held back
  EXPECT_EQ(r.ch(8).plays, 1);
  EXPECT_FALSE(r.ch(9).playing);
  r.finish(8);
  EXPECT_EQ(r.completions, 1);
  r.sc.play_effect_single("appear");  // channel 9
  EXPECT_EQ(r.ch(9).file, "appear.mp3");

  // appear (9) sounds; vanish (10) starts; appear ends and forgets the key,
  // so another vanish plays while the first still sounds.
  r.sc.play_effect_single("vanish");
  EXPECT_EQ(r.ch(10).file, "vanish.mp3");
  r.finish(9);
  EXPECT_FALSE(r.sc.lastSingleKey().has_value());
  r.sc.play_effect_single("vanish");
  EXPECT_EQ(r.ch(11).file, "vanish.mp3");
  EXPECT_TRUE(r.ch(10).playing);
  // play_effect of the same key is never held back.
  r.sc.play_effect("vanish");
  EXPECT_EQ(r.ch(12).file, "vanish.mp3");
  // A key without a sound: silent, the counter moves, and the key stays remembered.
  r.sc.play_effect_single("nothing");
  EXPECT_EQ(r.sc.effectCounter(), 14);
  EXPECT_EQ(r.sc.lastSingleKey(), "nothing");
}

TEST(SoundControl, SequencePlaysTheSecondKeyAfterTheFirstOnChannel7) {
  Rig r;
  r.sc.play_effectseq({"cheer", "aplause"});
  EXPECT_EQ(r.ch(7).file, "cheer.mp3");
  r.finish(7);
  EXPECT_EQ(r.ch(7).file, "aplause.mp3");
  EXPECT_TRUE(r.ch(7).playing);
  EXPECT_EQ(r.completions, 0);
  r.finish(7);
  EXPECT_EQ(r.completions, 1);
  // A new sequence stops channel 7 first; the cut-off one does not go on.
  r.sc.play_effectseq({"cheer", "aplause"});
  r.sc.play_effectseq({"button", "appear"});
  r.frame();
  EXPECT_EQ(r.ch(7).file, "button.mp3");
  r.finish(7);
  EXPECT_EQ(r.ch(7).file, "appear.mp3");
}

TEST(SoundControl, EffectLoopOnChannel3IsSteeredByTheCaller) {
  Rig r;
  const engine::Playback pb = r.sc.play_effect_loop("engine");
  EXPECT_EQ(pb.channel, 3);
  EXPECT_EQ(r.ch(3).loops, -1);
  EXPECT_NEAR(r.audio.getVolume(3), 0.35, 1e-9);
  r.sc.loop_volume(0.5);
  EXPECT_NEAR(r.audio.getVolume(3), 0.175, 1e-9);
  r.sc.mute_loop();
  EXPECT_DOUBLE_EQ(r.audio.getVolume(3), 0);
  r.sc.unmute_loop();
  EXPECT_NEAR(r.audio.getVolume(3), 0.35, 1e-9);
  r.sc.stop_effect_loop();
  EXPECT_FALSE(r.ch(3).playing);
}

TEST(SoundControl, MusicRules) {
  Rig r;
  r.sc.play_music();  // nothing named yet
  EXPECT_EQ(r.music().plays, 0);

  r.sc.play_effect("button");
  r.sc.play_loop("rain");
  r.sc.play_music("music.mp3");
  EXPECT_EQ(r.music().file, "music.mp3");
  EXPECT_EQ(r.music().loops, -1);
  EXPECT_FALSE(r.ch(8).playing) << "starting the music stops every other sound";
  EXPECT_FALSE(r.ch(3).playing);
  EXPECT_NEAR(r.audio.getVolume(1), 0.3, 1e-9);
  r.rt.step(2500);
  EXPECT_LT(r.music().volume, 0.3) << "faded in from silence over 5 s";
  EXPECT_GT(r.music().volume, 0.0);
  r.rt.step(3000);
  EXPECT_NEAR(r.music().volume, 0.3, 1e-6);

  // The same path again keeps the music where it is.
  r.sc.play_music("music.mp3");
  EXPECT_EQ(r.music().plays, 1);

  // The music switch: off (pause, forget the path), then on again: from the start.
  r.sc.stop_music();
  EXPECT_TRUE(r.music().paused);
  r.sc.set_stream(std::nullopt);
  r.sc.play_effect("button");
  r.sc.play_music("music.mp3");
  EXPECT_EQ(r.music().plays, 2);
  EXPECT_FALSE(r.music().paused);
  EXPECT_FALSE(r.ch(9).playing);
  r.frame();
  EXPECT_LT(r.music().volume, 0.05) << "the fade-in starts again";

  // Down for a name, then up: 0.4 in the end.
  r.rt.step(6000);
  r.sc.decrease_music();
  r.rt.step(600);
  EXPECT_NEAR(r.audio.getVolume(1), 0.15, 1e-6);
  r.sc.increase_music();
  r.rt.step(600);
  EXPECT_NEAR(r.audio.getVolume(1), 0.4, 1e-6);

  // None restarts the remembered music from its beginning; a new path switches.
  r.sc.play_music(std::nullopt);
  EXPECT_EQ(r.music().plays, 3);
  r.sc.play_music("other.mp3");
  EXPECT_EQ(r.music().file, "other.mp3");
}

TEST(SoundControl, DisabledSilencesEverythingButMusicAndStops) {
  Rig r;
  r.sc.play_music("music.mp3");
  r.rt.step(6000);
  r.sc.play_loop("rain");  // 3, playing on
  r.sc.disable_sounds();
  EXPECT_EQ(r.prefs.get("sound").asString(), "off");
  EXPECT_EQ(r.settings.sound, "off");
  EXPECT_TRUE(r.music().paused);
  EXPECT_TRUE(r.ch(3).playing) << "what already plays plays on";

  const auto logBefore = r.backend->log.size();
  EXPECT_FALSE(r.sc.play_loop("rain"));
  EXPECT_FALSE(r.sc.play_loop2("rain"));
  EXPECT_FALSE(r.sc.play_effect_loop("engine"));
  EXPECT_EQ(r.sc.get_channel(), 3) << "the rotation stays";
  r.sc.play_effect("button");
  r.sc.play_effect_single("appear");
  r.sc.play_effectseq({"cheer", "aplause"});
  EXPECT_EQ(r.sc.effectCounter(), 8);
  EXPECT_EQ(r.backend->log.size(), logBefore) << "nothing was played or stopped";
  r.sc.decrease_music();
  r.rt.step(600);
  EXPECT_NEAR(r.audio.getVolume(1), 0.3, 1e-6);

  // These still act.
  r.sc.increase_music();
  r.rt.step(600);
  EXPECT_NEAR(r.audio.getVolume(1), 0.4, 1e-6);
  r.sc.loop_volume(2);
  EXPECT_NEAR(r.audio.getVolume(3), 0.7, 1e-9);
  r.sc.mute_loop();
  EXPECT_DOUBLE_EQ(r.audio.getVolume(3), 0);
  r.sc.unmute_loop();
  EXPECT_NEAR(r.audio.getVolume(3), 0.35, 1e-9);
  r.sc.stop_loop(3);
  EXPECT_FALSE(r.ch(3).playing);
  r.sc.stop_loop(std::nullopt);  // what a disabled play gave back: nothing happens
  r.sc.play_music("other.mp3");
  EXPECT_EQ(r.music().file, "other.mp3");
  EXPECT_FALSE(r.music().paused);

  // Enabled again: the remembered music from its beginning; the stored setting is on.
  r.sc.disable_sounds();
  r.sc.enable_sounds();
  EXPECT_EQ(r.music().plays, 3);
  EXPECT_FALSE(r.music().paused);
  EXPECT_EQ(r.prefs.get("sound").asString(), "on");
  EXPECT_EQ(r.settings.sound, "on");
  // After the music switch cleared the path, enabling plays nothing.
  r.sc.stop_music();
  r.sc.set_stream(std::nullopt);
  r.sc.disable_sounds();
  r.sc.enable_sounds();
  EXPECT_EQ(r.music().plays, 3);
  EXPECT_TRUE(r.music().paused);
}

TEST(SoundControl, ReRegisteringAPlayingKeyLetsThatPlayEnd) {
  Rig r;
  r.sc.play_effect("button");  // channel 8, the old file
  r.sc.prepare_effect({{"button", "button2.mp3"}});
  EXPECT_TRUE(r.ch(8).playing);
  EXPECT_EQ(r.ch(8).file, "button.mp3");
  r.frame();
  EXPECT_TRUE(r.ch(8).playing) << "replacing the sound did not cut it off";
  r.finish(8);
  EXPECT_EQ(r.completions, 1);
  r.sc.play_effect("button");
  EXPECT_EQ(r.ch(9).file, "button2.mp3") << "every later play hears the new file";

  // Disposal removes keys; a playing sound still ends on its own.
  r.sc.dispose_sounds({"button", "never-registered"});
  EXPECT_FALSE(r.sc.hasSound("button"));
  EXPECT_TRUE(r.ch(9).playing);
  r.sc.dispose_added_sounds();
  EXPECT_FALSE(r.sc.hasSound("appear"));
  r.sc.prepare_effect({{"appear", "appear.mp3"}});
  EXPECT_TRUE(r.sc.hasSound("appear"));
  // A file that cannot be loaded leaves its key silent.
  r.backend->failing.insert("broken.mp3");
  r.sc.prepare_effect({{"broken", "broken.mp3"}});
  EXPECT_FALSE(r.sc.hasSound("broken"));
  r.sc.play_effect("broken");
  EXPECT_FALSE(r.ch(10).playing);
  EXPECT_EQ(r.sc.effectCounter(), 11);

  r.sc.play_music("music.mp3");
  r.sc.dispose();
  EXPECT_FALSE(r.music().playing);
  EXPECT_EQ(r.sc.musicPath(), "music.mp3");
  EXPECT_FALSE(r.sc.hasSound("appear"));
}
