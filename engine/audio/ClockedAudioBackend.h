#pragma once
// An audio backend that plays nothing and keeps time: each play ends when its
// sound's length (times its plays) has passed on the runtime's clock, so a
// run that nobody listens to (headless, or without a sound device) hears
// every end a window hears, at the same moments on every run. A paused play
// does not advance; stopping or cutting off a play ends it at once. Volume
// and pitch change nothing of when a play ends (in the mixer the pitch is an
// effect over the channel's sound, which ends after the sound's own length).
//
// A sound's length is read from its file when it loads (SoundLength.h): a WAV
// or an MP3; other files fail to load, as a file the mixer cannot read does.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Clock.h"

namespace engine {

class ClockedAudioBackend : public AudioBackend {
 public:
  explicit ClockedAudioBackend(const Clock& clock) : clock_(clock) {}

  SoundPtr load(const std::string& path, bool stream, std::string& error) override;
  bool play(int channel, const SoundPtr& sound, int loops) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int, double) override {}
  void setPitch(int, double) override {}
  bool isPlaying(int channel) const override;
  std::vector<int> takeFinished() override;
  bool hasFinished() const override;
  double nextEnd() const override;

  // The length in ms of a sound this backend loaded; 0 for any other.
  static double lengthMs(const SoundPtr& sound);

 private:
  struct Play {
    bool playing = false;
    bool paused = false;
    double end = 0;      // when it ends on the clock (infinity: never); while paused, the ms left
    uint64_t order = 0;  // of its end, among ends at the same time
  };
  static bool valid(int c) { return c >= 0 && c <= kChannels; }
  bool due(const Play& p) const;
  // Queues the ends of the plays whose time has come, in the order they came.
  void collect();
  void end(int c);

  const Clock& clock_;
  std::array<Play, kChannels + 1> plays_{};
  std::vector<int> finished_;
  uint64_t started_ = 0;
};

}  // namespace engine
