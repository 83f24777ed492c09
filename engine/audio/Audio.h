#pragma once
// The audio service: numbered channels 1 to 32, each with its own volume
// (0 to 1, kept across plays), timed fades to any level, loops, pause and
// stop, one streamed music bound to a channel number, a completion callback
// per play, and a pitch control for a looping voice.
//
// Everything timed runs on the runtime's clock from a Phase::Input hook:
// fades advance there, and completions are delivered there, on the main
// thread, once per play. A play that is stopped or cut off by a new play on
// its channel completes too, with `completed` false.
//
// Sounds are loaded once per path and shared. A play holds its sound until
// the play has ended, so a sound that its owner replaces or drops while it
// plays sounds to its end and is freed after.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Runtime.h"

namespace engine {

struct SoundCompletion {
  int channel = 0;
  bool completed = true;  // false: stopped or cut off before its end
};

struct PlayOptions {
  int channel = 0;      // 0: the first free channel above the reserved ones
  int loops = 0;        // times played again after the first; -1 for ever
  double fadeInMs = 0;  // rises from silence to the channel's volume
  std::function<void(const SoundCompletion&)> onComplete = nullptr;
};

// One play: its channel and the handle of the playing source (for setPitch).
struct Playback {
  int channel = 0;
  uint64_t source = 0;
  explicit operator bool() const { return channel != 0; }
};

class Audio {
 public:
  static constexpr int kChannels = AudioBackend::kChannels;
  static constexpr int kMusicChannel = 1;  // where music plays unless told otherwise

  Audio(Runtime& runtime, std::unique_ptr<AudioBackend> backend);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loads a short sound whole, or a stream; the same path gives the same
  // sound while anyone holds it. Nothing (with a console line) on failure.
  SoundPtr loadSound(const std::string& path);
  SoundPtr loadStream(const std::string& path);

  // Plays a sound; a stream plays as the music on options.channel (default
  // kMusicChannel). Nothing for no sound, a bad channel or no free channel.
  Playback play(const SoundPtr& sound, PlayOptions options = {});
  // Loads and plays a stream as the music (looping for ever unless told otherwise).
  Playback playMusic(const std::string& path, PlayOptions options = {.loops = -1});
  void stopMusic();

  // Channel 0 means every channel (the music's included).
  void stop(int channel = 0);
  // Stops one play, if it still sounds; a later play on its channel goes on.
  void stop(const Playback& playback);
  void pause(int channel = 0);
  void resume(int channel = 0);
  // Sets a channel's volume at once, ending a fade on it; 0 sets every channel.
  void setVolume(int channel, double volume);
  double getVolume(int channel) const;
  // Moves a channel's volume linearly to `level`, reaching it `ms` from now.
  void fade(int channel, double ms, double level);

  bool isChannelPlaying(int channel) const;
  bool isChannelPaused(int channel) const;
  // The lowest free channel above the reserved ones, or 0 when all are busy.
  int findFreeChannel() const;
  // Channels 1 to n are left out of the automatic choice.
  void reserveChannels(int n);
  // The channel the music is bound to, or 0 when no music is playing.
  int musicChannel() const { return musicChannel_; }

  // Speed of the source's playback (pitch with it); ignored once that play has ended.
  void setPitch(const Playback& playback, double factor);

  AudioBackend& backend() { return *backend_; }

 private:
  struct Voice {
    uint64_t id = 0;
    SoundPtr sound;
    std::function<void(const SoundCompletion&)> onComplete;
    int channel = 0;  // the app's channel number
    bool cut = false;
  };
  struct Channel {
    double volume = 1;
    bool paused = false;
    // A fade of the volume in progress.
    bool fading = false;
    double fadeFrom = 0, fadeTo = 0, fadeStart = 0, fadeMs = 0;
    // The rise of a play from silence, applied on top of the volume.
    double gain = 1;
    bool rising = false;
    double riseStart = 0, riseMs = 0;
  };

  bool valid(int channel, const char* what) const;
  int backendChannel(int channel) const { return channel == musicChannel_ ? 0 : channel; }
  Voice* current(int backendCh);
  void endCurrent(int backendCh);
  void applyVolume(int channel);
  void update();
  double due() const;  // when update() next has work (see Runtime::addHook)
  void trace(const char* kind, const std::string& details);

  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
  HookId hook_ = 0;
  Channel channels_[kChannels + 1];
  std::deque<Voice> voices_[kChannels + 1];  // by backend channel: plays waiting for their end
  std::map<std::string, std::weak_ptr<Sound>> cache_;
  int musicChannel_ = 0;
  int reserved_ = 0;
  uint64_t nextSource_ = 0;
};

}  // namespace engine
