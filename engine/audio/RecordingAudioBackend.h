#pragma once
// An audio backend for tests: it plays nothing and remembers everything —
// what plays on each channel (file, loops), its volume and pitch, pauses, and
// a log of the calls. A play ends only when the test says so (finish), or
// when it is stopped or cut off, as the real mixer would.

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  struct ChannelState {
    std::string file;  // of the current or last play
    int loops = 0;
    bool playing = false;
    bool paused = false;
    double volume = 1;
    double pitch = 1;
    int plays = 0;  // plays started on the channel
  };

  SoundPtr load(const std::string& path, bool stream, std::string& error) override;
  bool play(int channel, const SoundPtr& sound, int loops) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int channel, double volume) override;
  void setPitch(int channel, double factor) override;
  bool isPlaying(int channel) const override;
  std::vector<int> takeFinished() override;
  bool hasFinished() const override { return !finished_.empty(); }

  // The play on a channel ends as if played out (kMusic for the music).
  void finish(int channel);
  const ChannelState& channel(int c) const { return channels_[valid(c) ? c : 0]; }

  // Loads of these paths fail, as a missing or broken file would.
  std::set<std::string> failing;
  // One line per load, play, stop, pause and resume, e.g. "play 8 a.mp3 loops=0".
  std::vector<std::string> log;
  int loads = 0;

 private:
  static bool valid(int c) { return c >= 0 && c <= kChannels; }
  void end(int channel);

  ChannelState channels_[kChannels + 1];
  std::vector<int> finished_;
};

}  // namespace engine
