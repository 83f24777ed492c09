/*
 * Plays sounds on channels numbered from 1, over a backend whose channel 0 is kept for music.
 * Music still takes up one public number, musicChannel_, so calls translate a channel before they
 * reach the backend. A started play is queued as a Voice on its backend channel and stays there
 * until the backend reports its end. Stopping only marks the voice and halts the backend;
 * update(), run as an input-phase hook, moves the fades, takes ended voices off their queues and
 * calls the completions.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/Mp3Frames.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {
// Frame times are sums of 1000/60: a fade that is due at a frame's time must
// not miss it by a rounding error.
constexpr double kTimeTolerance = 1e-6;

// NaN and both infinities become 0, so an infinite volume is silence, not full volume. The test
// comes first because std::clamp would let NaN through.
double clampVolume(double v) {
  if (!std::isfinite(v)) return 0;
  return std::clamp(v, 0.0, 1.0);
}
}  // namespace

Audio::Audio(Runtime& runtime, std::unique_ptr<AudioBackend> backend)
    : runtime_(runtime), backend_(std::move(backend)) {
  hook_ = runtime_.addHook(
      Phase::Input, [this] { update(); }, [this] { return due(); });
}

Audio::~Audio() {
  // The hook captured this, so it goes before anything else is torn down.
  runtime_.removeHook(hook_);
  // Nothing is delivered any more: the plays end with their owners.
  for (int bc = 0; bc <= kChannels; ++bc)
    if (backend_->isPlaying(bc)) backend_->stop(bc);
  // Ends caused by the stops above are thrown away, so no completion runs during destruction.
  backend_->takeFinished();
  for (auto& v : voices_) v.clear();
}

// Channel 0 is refused here. Methods that take 0 to mean all channels deal with it before they
// call this.
bool Audio::valid(int channel, const char* what) const {
  if (channel >= 1 && channel <= kChannels) return true;
  console(std::string("audio: ") + what + " on channel " + std::to_string(channel) +
          ", which does not exist (1 to " + std::to_string(kChannels) + ")");
  return false;
}

void Audio::trace(const char* kind, const std::string& details) {
  if (runtime_.trace().enabled()) runtime_.trace().line(kind, details);
}

namespace {

// A sound that loads may still be cut short: the decoder plays it to where it
// ends. Said once per load.
void sayIfCutShort(const std::string& path) {
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".mp3") != 0) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (const auto why = mp3CutShort(bytes))
    console("audio: " + path + " is cut short (" + *why + "); it plays as far as it goes");
}

}  // namespace

SoundPtr Audio::loadSound(const std::string& path) {
  const std::string key = "sound:" + path;
  // The cache holds weak pointers: a sound is shared while someone keeps it and loaded again after
  // that. The lookup itself creates an empty entry, which is why a failed load erases it.
  if (auto cached = cache_[key].lock()) return cached;
  std::string error;
  SoundPtr s = backend_->load(path, false, error);
  if (!s) {
    console("cannot load the sound " + path + ": " + error);
    cache_.erase(key);
    return nullptr;
  }
  sayIfCutShort(path);
  cache_[key] = s;
  return s;
}

SoundPtr Audio::loadStream(const std::string& path) {
  // The prefix keeps the two kinds apart, so one file can be cached both as a stream and as a
  // sound.
  const std::string key = "stream:" + path;
  if (auto cached = cache_[key].lock()) return cached;
  std::string error;
  SoundPtr s = backend_->load(path, true, error);
  if (!s) {
    console("cannot load the music " + path + ": " + error);
    cache_.erase(key);
    return nullptr;
  }
  sayIfCutShort(path);
  cache_[key] = s;
  return s;
}

// The newest voice is at the back. Those before it have ended but wait for update(), so a queue
// with voices in it doesn't mean that something is playing.
Audio::Voice* Audio::current(int bc) {
  if (voices_[bc].empty() || !backend_->isPlaying(bc)) return nullptr;
  return &voices_[bc].back();
}

void Audio::endCurrent(int bc) {
  if (Voice* v = current(bc)) {
    // The mark has to be set while the voice is still current. It makes the completion report that
    // the sound didn't finish.
    v->cut = true;
    backend_->stop(bc);
  }
}

Playback Audio::play(const SoundPtr& sound, PlayOptions options) {
  if (!sound) return {};
  int c = options.channel;
  int bc = 0;
  if (sound->isStream()) {
    if (c == 0) c = kMusicChannel;
    if (!valid(c, "music")) return {};
    endCurrent(0);
    endCurrent(c);  // a short sound there gives way to the music
    musicChannel_ = c;
    bc = 0;
  } else {
    if (c == 0) {
      c = findFreeChannel();
      if (c == 0) {
        console("audio: no free channel for " + sound->path());
        return {};
      }
    }
    if (!valid(c, "a sound")) return {};
    // A short sound on the music's number replaces the music. Clearing musicChannel_ before
    // applyVolume matters: with music on 1, the new sound's volume would otherwise go to backend
    // channel 0 instead of 1.
    if (c == musicChannel_) {
      endCurrent(0);
      musicChannel_ = 0;
    }
    endCurrent(c);
    bc = c;
  }

  Channel& ch = channels_[c];
  ch.paused = false;
  ch.rising = options.fadeInMs > 0;
  // Gain and volume are set before the backend starts, so a fade-in begins silent instead of with
  // a burst at full level. The channel's own volume carries over from earlier sounds.
  ch.gain = ch.rising ? 0 : 1;
  ch.riseStart = runtime_.now();
  ch.riseMs = options.fadeInMs;
  applyVolume(c);
  backend_->setPitch(bc, 1);
  if (!backend_->play(bc, sound, options.loops < 0 ? -1 : options.loops)) {
    console("audio: cannot play " + sound->path() + " on channel " + std::to_string(c));
    ch.rising = false;
    // If older music still waits for its completion, the number stays taken and update() frees it.
    if (bc == 0 && voices_[0].empty()) musicChannel_ = 0;
    return {};
  }
  // The id is new for each play. A Playback kept from an earlier sound therefore no longer matches
  // once another has taken the channel, and stop and setPitch ignore it.
  voices_[bc].push_back({++nextSource_, sound, std::move(options.onComplete), c, false});
  if (bc == 0)
    trace("music", "play " + std::to_string(c) + " " + sound->path());
  else
    trace("sound", "play " + std::to_string(c) + " " + sound->path());
  return {c, nextSource_};
}

Playback Audio::playMusic(const std::string& path, PlayOptions options) {
  SoundPtr s = loadStream(path);
  if (!s) return {};
  return play(s, std::move(options));
}

void Audio::stopMusic() {
  if (musicChannel_ != 0) stop(musicChannel_);
}

void Audio::stop(int channel) {
  if (channel == 0) {
    for (int c = 1; c <= kChannels; ++c) stop(c);
    return;
  }
  if (!valid(channel, "stop")) return;
  const int bc = backendChannel(channel);
  // These are cleared even when nothing is playing, so no old pause or fade-in is left on the
  // channel.
  channels_[channel].rising = false;
  channels_[channel].paused = false;
  if (!current(bc)) return;
  endCurrent(bc);
  trace(bc == 0 ? "music" : "sound", "stop " + std::to_string(channel));
}

void Audio::stop(const Playback& playback) {
  if (!playback || playback.channel > kChannels) return;
  const Voice* v = current(backendChannel(playback.channel));
  if (v && v->id == playback.source) stop(playback.channel);
}

void Audio::pause(int channel) {
  if (channel == 0) {
    for (int c = 1; c <= kChannels; ++c)
      if (isChannelPlaying(c)) pause(c);
    return;
  }
  if (!valid(channel, "pause")) return;
  const int bc = backendChannel(channel);
  if (!current(bc) || channels_[channel].paused) return;
  channels_[channel].paused = true;
  backend_->pause(bc);
  trace(bc == 0 ? "music" : "sound", "pause " + std::to_string(channel));
}

void Audio::resume(int channel) {
  if (channel == 0) {
    for (int c = 1; c <= kChannels; ++c)
      if (channels_[c].paused) resume(c);
    return;
  }
  if (!valid(channel, "resume")) return;
  const int bc = backendChannel(channel);
  if (!channels_[channel].paused) return;
  channels_[channel].paused = false;
  backend_->resume(bc);
  trace(bc == 0 ? "music" : "sound", "resume " + std::to_string(channel));
}

void Audio::setVolume(int channel, double volume) {
  if (channel == 0) {
    for (int c = 1; c <= kChannels; ++c) setVolume(c, volume);
    return;
  }
  if (!valid(channel, "a volume")) return;
  // A running fade is dropped, or the next update() would overwrite this volume.
  channels_[channel].fading = false;
  channels_[channel].volume = clampVolume(volume);
  applyVolume(channel);
}

double Audio::getVolume(int channel) const {
  if (!valid(channel, "a volume")) return 0;
  return channels_[channel].volume;
}

void Audio::fade(int channel, double ms, double level) {
  if (!valid(channel, "a fade")) return;
  Channel& ch = channels_[channel];
  // Written as a negation so that NaN also takes the immediate path.
  if (!(ms > 0)) {
    setVolume(channel, level);
    return;
  }
  ch.fading = true;
  // Starting from the present volume lets a new fade take over from a running one without a jump.
  ch.fadeFrom = ch.volume;
  ch.fadeTo = clampVolume(level);
  ch.fadeStart = runtime_.now();
  ch.fadeMs = ms;
}

bool Audio::isChannelPlaying(int channel) const {
  if (channel < 1 || channel > kChannels) return false;
  return backend_->isPlaying(channel == musicChannel_ ? 0 : channel);
}

bool Audio::isChannelPaused(int channel) const {
  return isChannelPlaying(channel) && channels_[channel].paused;
}

int Audio::findFreeChannel() const {
  // With 2 reserved, the search starts at 3. The music's number is skipped explicitly because its
  // sound is on backend channel 0 and the backend would call that number free.
  for (int c = reserved_ + 1; c <= kChannels; ++c)
    if (c != musicChannel_ && !backend_->isPlaying(c)) return c;
  return 0;
}

void Audio::reserveChannels(int n) {
  reserved_ = std::clamp(n, 0, kChannels);
}

void Audio::setPitch(const Playback& playback, double factor) {
  if (!playback || playback.channel > kChannels || !std::isfinite(factor) || factor <= 0) return;
  const int bc = backendChannel(playback.channel);
  Voice* v = current(bc);
  if (v && v->id == playback.source) backend_->setPitch(bc, factor);
}

void Audio::applyVolume(int channel) {
  const Channel& ch = channels_[channel];
  // The two factors are independent: volume 0.5 halfway through a fade-in plays at 0.25.
  backend_->setVolume(backendChannel(channel), ch.volume * ch.gain);
}

double Audio::due() const {
  // Fades move every frame; ends are delivered as soon as the backend has
  // them, or at the time a backend on the runtime's clock says one falls.
  for (int c = 1; c <= kChannels; ++c)
    if (channels_[c].fading || channels_[c].rising) return runtime_.now();
  return backend_->hasFinished() ? runtime_.now() : backend_->nextEnd();
}

void Audio::update() {
  const double now = runtime_.now();
  for (int c = 1; c <= kChannels; ++c) {
    Channel& ch = channels_[c];
    if (!ch.fading && !ch.rising) continue;
    if (ch.fading) {
      const double t = now - ch.fadeStart;
      if (t >= ch.fadeMs - kTimeTolerance) {
        ch.volume = ch.fadeTo;
        ch.fading = false;
      } else {
        // From 1 to 0.2 over 400 ms, 100 ms in: 1 - 0.8 * 100 / 400 = 0.8.
        ch.volume = ch.fadeFrom + (ch.fadeTo - ch.fadeFrom) * std::max(0.0, t) / ch.fadeMs;
      }
    }
    if (ch.rising) {
      const double t = now - ch.riseStart;
      if (t >= ch.riseMs - kTimeTolerance) {
        ch.gain = 1;
        ch.rising = false;
      } else {
        ch.gain = std::max(0.0, t) / ch.riseMs;
      }
    }
    applyVolume(c);
  }

  std::vector<Voice> ended;
  for (int bc : backend_->takeFinished()) {
    if (bc < 0 || bc > kChannels || voices_[bc].empty()) continue;
    // The oldest voice goes first. If B cut A short on channel 3, the queue is A, B and the first
    // reported end removes A while B plays on.
    ended.push_back(std::move(voices_[bc].front()));
    voices_[bc].pop_front();
    if (bc == 0 && voices_[0].empty()) musicChannel_ = 0;
  }
  // Completions run only after the queues are settled, because one may call play() and change
  // voices_ and musicChannel_.
  for (Voice& v : ended) {
    // The sound goes first: a completion that replaces it sees it freed.
    v.sound.reset();
    if (v.onComplete) v.onComplete(SoundCompletion{v.channel, !v.cut});
  }
}

}  // namespace engine
