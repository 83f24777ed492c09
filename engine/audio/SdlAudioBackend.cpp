/*
 * Plays sounds through SDL_mixer and reports when they end. A play goes from load() to play(),
 * which starts it and keeps a reference in its channel's queue; when it ends, a mixer callback
 * puts the channel number in finished_, and takeFinished() hands the numbers out and drops the
 * references. The mutex guards finished_ alone, so the callbacks touch nothing else of the
 * backend's bookkeeping. Pitch control is a mixer effect that shares one Pitch record per channel
 * with the main thread.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/PitchShift.h"
#include "engine/core/Trace.h"

namespace engine {

class SdlSound : public Sound {
 public:
  SdlSound(std::string path, Mix_Chunk* chunk, Mix_Music* music)
      : Sound(std::move(path), music != nullptr), chunk(chunk), music(music) {}
  ~SdlSound() override { release(); }
  // Nulling both pointers makes a second call harmless: a sound emptied by the backend's
  // destructor frees nothing when its last holder lets go.
  void release() {
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
    chunk = nullptr;
    music = nullptr;
  }
  Mix_Chunk* chunk;
  Mix_Music* music;
};

namespace {
// The mixer's end callbacks carry no user pointer, so they find the backend here. It also enforces
// the limit of one open device.
SdlAudioBackend* openBackend = nullptr;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
  if (openBackend) {
    console("audio: the sound device is already open");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    console(std::string("audio: no sound device: ") + SDL_GetError());
    return nullptr;
  }
  // Missing MP3 support is only reported; other formats can still play, so opening goes on.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    console(std::string("audio: no MP3 support: ") + Mix_GetError());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    console(std::string("audio: cannot open the sound device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with a different layout than asked for. setPitch() needs the real
  // channel count and format to read samples correctly.
  Mix_QuerySpec(&frequency, &format, &channels);
  b->outputChannels_ = channels > 0 ? channels : 2;
  b->sixteenBit_ = format == AUDIO_S16SYS;
  Mix_AllocateChannels(kChannels);
  // Set before the callbacks are registered, so the first one already finds the backend.
  openBackend = b.get();
  Mix_ChannelFinished(&SdlAudioBackend::onChannelFinished);
  Mix_HookMusicFinished(&SdlAudioBackend::onMusicFinished);
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Halting comes first, so that no channel is still reading the data released below.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  // Sounds that outlive the device become empty: their data goes with it.
  for (auto& w : loaded_)
    if (auto s = w.lock()) s->release();
  for (auto& p : playing_) p.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  openBackend = nullptr;
}

void SdlAudioBackend::onChannelFinished(int mixerChannel) {
  // Shifts to the engine's numbering: mixer channel 0 is reported as 1, which keeps the music's
  // number distinct.
  if (openBackend) openBackend->queueFinished(mixerChannel + 1);
}

void SdlAudioBackend::onMusicFinished() {
  if (openBackend) openBackend->queueFinished(kMusic);
}

void SdlAudioBackend::queueFinished(int channel) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back(channel);
  }
  // A window's loop asleep until the next event wakes to deliver the end.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  }
}

bool SdlAudioBackend::hasFinished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !finished_.empty();
}

std::vector<int> SdlAudioBackend::takeFinished() {
  std::vector<int> out;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping empties the queue in one short step, so the mixer thread hardly waits for the lock.
    out.swap(finished_);
  }
  // The ended plays no longer need their sounds.
  for (int c : out)
    if (c >= 0 && c <= kChannels && !playing_[c].empty()) playing_[c].pop_front();
  return out;
}

SoundPtr SdlAudioBackend::load(const std::string& path, bool stream, std::string& error) {
  std::shared_ptr<SdlSound> s;
  if (stream) {
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (m) s = std::make_shared<SdlSound>(path, nullptr, m);
  } else {
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (c) s = std::make_shared<SdlSound>(path, c, nullptr);
  }
  if (!s) {
    error = Mix_GetError();
    return nullptr;
  }
  // Drops entries of sounds already freed, so the list does not grow with each load. The pointers
  // are weak because the list must not keep a sound alive.
  std::erase_if(loaded_, [](const std::weak_ptr<SdlSound>& w) { return w.expired(); });
  loaded_.push_back(s);
  return s;
}

bool SdlAudioBackend::play(int channel, const SoundPtr& sound, int loops) {
  // A null sound or one from another backend gives null here and is refused.
  auto* s = dynamic_cast<SdlSound*>(sound.get());
  if (!s || channel < 0 || channel > kChannels) return false;
  if (channel == kMusic) {
    if (!s->music) return false;
    if (Mix_PlayingMusic()) Mix_HaltMusic();
    // The mixer counts a music's plays, not its repeats.
    if (Mix_PlayMusic(s->music, loops < 0 ? -1 : loops + 1) != 0) return false;
  } else {
    if (!s->chunk) return false;
    const int mc = channel - 1;
    // Halting queues the old play's end before the new sound is pushed below, which keeps ends and
    // queue entries in the same order.
    if (Mix_Playing(mc)) Mix_HaltChannel(mc);
    // A pitch effect belongs to the play it was set on.
    Mix_UnregisterAllEffects(mc);
    if (Mix_PlayChannel(mc, s->chunk, loops < 0 ? -1 : loops) < 0) return false;
  }
  // Only a play that started is recorded, since only that one will report an end to pop it.
  playing_[channel].push_back(sound);
  return true;
}

void SdlAudioBackend::stop(int channel) {
  if (channel == kMusic)
    Mix_HaltMusic();
  else if (channel >= 1 && channel <= kChannels)
    Mix_HaltChannel(channel - 1);
}

void SdlAudioBackend::pause(int channel) {
  if (channel == kMusic)
    Mix_PauseMusic();
  else if (channel >= 1 && channel <= kChannels)
    Mix_Pause(channel - 1);
}

void SdlAudioBackend::resume(int channel) {
  if (channel == kMusic)
    Mix_ResumeMusic();
  else if (channel >= 1 && channel <= kChannels)
    Mix_Resume(channel - 1);
}

void SdlAudioBackend::setVolume(int channel, double volume) {
  // Clamped to 0..1 and scaled to the mixer's steps: 0.5 of 128 gives 64.
  const int v = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
  if (channel == kMusic)
    Mix_VolumeMusic(v);
  else if (channel >= 1 && channel <= kChannels)
    Mix_Volume(channel - 1, v);
}

// A paused channel still counts as playing.
bool SdlAudioBackend::isPlaying(int channel) const {
  if (channel == kMusic) return Mix_PlayingMusic() != 0;
  return channel >= 1 && channel <= kChannels && Mix_Playing(channel - 1) != 0;
}

void SdlAudioBackend::setPitch(int channel, double factor) {
  if (channel < 1 || channel > kChannels || !std::isfinite(factor) || factor <= 0) return;
  Pitch& p = pitch_[channel];
  // With the effect already running only the atomic speed changes, so the resampler keeps its
  // place in the sound.
  if (p.active) {
    p.speed = factor;
    return;
  }
  if (factor == 1) return;
  const int mc = channel - 1;
  // The effect needs a chunk that is playing now, so a pitch set before play() has no effect.
  Mix_Chunk* chunk = Mix_Playing(mc) ? Mix_GetChunk(mc) : nullptr;
  if (!chunk || !sixteenBit_) return;
  p.samples = reinterpret_cast<const int16_t*>(chunk->abuf);
  p.channels = outputChannels_;
  // Length in frames, one sample per output channel: 176400 bytes of 16-bit stereo are 44100
  // frames.
  p.length = chunk->alen / (sizeof(int16_t) * static_cast<size_t>(p.channels));
  p.position = 0;
  p.speed = factor;
  // Set before registering, because the mixer thread may run and end the effect at once; set
  // afterwards, it could overwrite the false from pitchDone().
  p.active = true;
  if (Mix_RegisterEffect(mc, &SdlAudioBackend::pitchEffect, &SdlAudioBackend::pitchDone, &p) == 0) {
    p.active = false;
    console(std::string("audio: no pitch control on channel ") + std::to_string(channel) + ": " +
            Mix_GetError());
  }
}

// Runs on the mixer thread and overwrites the channel's buffer with resampled frames; 4096 bytes
// of stereo are 1024 frames.
void SdlAudioBackend::pitchEffect(int, void* stream, int len, void* state) {
  auto* p = static_cast<Pitch*>(state);
  const size_t frames =
      static_cast<size_t>(len) / (sizeof(int16_t) * static_cast<size_t>(p->channels));
  resampleLooping(p->samples, p->length, p->channels, p->speed.load(), p->position,
                  static_cast<int16_t*>(stream), frames);
}

void SdlAudioBackend::pitchDone(int, void* state) {
  static_cast<Pitch*>(state)->active = false;
}

}  // namespace engine
