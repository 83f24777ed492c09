#pragma once
// What the audio service needs of a sound system. Channels are 1 to
// kChannels for short sounds and 0 for the one music stream. The contract the
// service builds on: every play that succeeds ends exactly once (played out,
// stopped, or cut off by a new play on its channel), and each end is reported
// by takeFinished() in the order the plays ended on that channel. A backend
// may learn of ends on another thread; it only queues them there (and wakes a
// loop that sleeps until the next event).

#include <limits>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

class AudioBackend {
 public:
  static constexpr int kMusic = 0;
  static constexpr int kChannels = 32;

  virtual ~AudioBackend() = default;

  // A short sound (stream false) or a music stream; nothing, with the reason
  // in `error`, when the file cannot be loaded.
  virtual SoundPtr load(const std::string& path, bool stream, std::string& error) = 0;
  // Plays on a channel (a stream only on kMusic), ending what played there.
  // loops: times played again after the first, -1 for ever.
  virtual bool play(int channel, const SoundPtr& sound, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void setVolume(int channel, double volume) = 0;  // 0 to 1
  // Playback speed of the sound on a channel (1 normal, 2 an octave up).
  virtual void setPitch(int channel, double factor) = 0;
  // True from a play until it ends, paused or not.
  virtual bool isPlaying(int channel) const = 0;
  // The channels whose plays ended since the last call, oldest first.
  virtual std::vector<int> takeFinished() = 0;
  // Whether takeFinished() has anything to give.
  virtual bool hasFinished() const = 0;
  // When the next play ends by itself, as a time on the runtime's clock, for a
  // backend that keeps that clock; infinity for one that learns of its ends
  // as they happen.
  virtual double nextEnd() const { return std::numeric_limits<double>::infinity(); }
};

}  // namespace engine
