#pragma once
// The audio backend on SDL_mixer: channels 1 to 32 are mixer channels 0 to
// 31, the music is the mixer's music stream. The mixer tells of ended plays
// on its own thread; this backend only queues them there, and pushes an SDL
// event that wakes a window's loop, and the service takes them on the main
// thread. A sound stays loaded while a play of it
// may still sound, so freeing never cuts one off.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlSound;

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the sound device (SDL's audio subsystem, 44.1 kHz stereo); nothing,
  // with a console line, when it cannot. One may be open at a time.
  static std::unique_ptr<SdlAudioBackend> open();
  ~SdlAudioBackend() override;

  SoundPtr load(const std::string& path, bool stream, std::string& error) override;
  bool play(int channel, const SoundPtr& sound, int loops) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int channel, double volume) override;
  // Short sounds only: a resampling effect on the channel, for a looping voice.
  void setPitch(int channel, double factor) override;
  bool isPlaying(int channel) const override;
  std::vector<int> takeFinished() override;
  bool hasFinished() const override;

 private:
  SdlAudioBackend() = default;
  static void onChannelFinished(int mixerChannel);
  static void onMusicFinished();
  void queueFinished(int channel);

  // The resampler's state for one channel; the mixer thread reads it while
  // `active`, and the effect's end clears `active`.
  struct Pitch {
    std::atomic<double> speed{1};
    std::atomic<bool> active{false};
    const int16_t* samples = nullptr;
    size_t length = 0;
    double position = 0;
    int channels = 2;
  };
  static void pitchEffect(int mixerChannel, void* stream, int len, void* state);
  static void pitchDone(int mixerChannel, void* state);

  mutable std::mutex mutex_;
  std::vector<int> finished_;
  std::array<std::deque<SoundPtr>, kChannels + 1> playing_;  // held until their end is taken
  std::vector<std::weak_ptr<SdlSound>> loaded_;
  std::array<Pitch, kChannels + 1> pitch_;
  int outputChannels_ = 2;
  bool sixteenBit_ = true;
};

}  // namespace engine
