/*
 * Maps string keys to loaded sounds and hands each play to a fixed range of audio channels.
 * Callers first fill the registry with prepare_effect; after that every play looks its key up at
 * the moment it starts, so a replaced file is heard from the next play on. Two counters carry the
 * channel rotation, one for loops and one for short effects. The enabled_ flag is tested when a
 * sound starts, so clearing it silences nothing that already plays except the music. Music is
 * driven by the remembered path, and the on-screen switch works through the same calls.
 */
#include "app/common/comp_sound-control.h"

#include "app/AppContext.h"
#include "engine/core/Input.h"

namespace app {

SoundControl::SoundControl(engine::Audio& audio, Settings* settings, Resolver resolve)
    : audio_(audio), settings_(settings), resolve_(std::move(resolve)) {}

SoundControl::SoundControl(AppContext& ctx)
    : SoundControl(ctx.platform.audio, &ctx.settings,
                   [&files = ctx.platform.files](const std::string& p) {
                     // The lambda holds the file service by reference, so the context must outlive
                     // this object. A path that does not resolve is passed on unchanged.
                     auto full = files.path(engine::Files::Root::Resources, p);
                     return full ? full->string() : p;
                   }) {
  // Set in the body because a delegating constructor takes no member initializers. The other
  // constructor leaves ctx_ null, which turns showToFront into a no-op.
  ctx_ = &ctx;
}

SoundControl::~SoundControl() = default;

void SoundControl::construct() {
  registry_.emplace();
}

bool SoundControl::hasSound(const std::string& key) const {
  return sound(key) != nullptr;
}

// Answers null for an unknown key and also while there is no registry, which is the case before
// the first prepare_effect and after dispose.
engine::SoundPtr SoundControl::sound(const std::string& key) const {
  if (!registry_) return nullptr;
  auto it = registry_->find(key);
  return it == registry_->end() ? nullptr : it->second;
}

// ---- loops

engine::Playback SoundControl::loop(const std::string& key, int wrapTo) {
  if (!enabled_) return {};
  // The counter moves before the play, so it names the channel in use. From 6 it goes to 7, passes
  // the limit and becomes wrapTo: 2 for play_loop, 3 for play_loop2.
  if (++loopCounter_ > kLastLoopChannel) loopCounter_ = wrapTo;
  // No stop first and no volume: the sound plays at the channel's volume.
  engine::Playback pb = audio_.play(sound(key), {.channel = loopCounter_, .loops = -1});
  // A key without a sound still answers with its channel, as the rotation moved.
  if (!pb) pb.channel = loopCounter_;
  return pb;
}

engine::Playback SoundControl::play_loop(const std::string& key) {
  return loop(key, kFirstLoopChannel);
}
engine::Playback SoundControl::play_loop2(const std::string& key) {
  return loop(key, kFirstLoopChannel + 1);
}

void SoundControl::stop_loop(std::optional<int> channel) {
  // Channel 0 would stop every channel; only real channels are stopped.
  if (channel && *channel >= 1 && *channel <= engine::Audio::kChannels) audio_.stop(*channel);
}

void SoundControl::stop_loop(const engine::Playback& playback) {
  // The empty playback that a disabled loop returns tests false and stops nothing.
  if (playback) stop_loop(playback.channel);
}

void SoundControl::stop_loop2(std::optional<int> channel) {
  stop_loop(channel);
}

engine::Playback SoundControl::play_effect_loop(const std::string& key) {
  if (!enabled_) return {};
  audio_.stop(kEffectLoopChannel);
  // Restores the full level before the start, so a mute or a factor from an earlier run does not
  // carry over.
  audio_.setVolume(kEffectLoopChannel, kEffectLoopVolume);
  engine::Playback pb = audio_.play(sound(key), {.channel = kEffectLoopChannel, .loops = -1});
  if (!pb) pb.channel = kEffectLoopChannel;
  return pb;
}

void SoundControl::loop_volume(double factor) {
  // The factor applies to the base volume and not to the last one set: 0.5 gives 0.175 however
  // often it is called.
  audio_.setVolume(kEffectLoopChannel, kEffectLoopVolume * factor);
}
void SoundControl::stop_effect_loop() {
  audio_.stop(kEffectLoopChannel);
}
void SoundControl::mute_loop() {
  audio_.setVolume(kEffectLoopChannel, 0);
}
void SoundControl::unmute_loop() {
  // Returns to the base 0.35; a factor set before the mute is not remembered.
  audio_.setVolume(kEffectLoopChannel, kEffectLoopVolume);
}

// ---- registry

void SoundControl::prepare_effect(const std::map<std::string, std::string>& effects) {
  // Creates the registry only when there is none, so repeated calls add to what is already loaded.
  if (!registry_) construct();
  for (const auto& [key, path] : effects) {
    // A sound still playing under the old file keeps it until its play ends.
    (*registry_)[key] = audio_.loadSound(resolve_ ? resolve_(path) : path);
  }
}

void SoundControl::dispose_sounds(const std::vector<std::string>& keys) {
  if (!registry_) return;
  for (const auto& k : keys) registry_->erase(k);
}

void SoundControl::dispose_added_sounds() {
  if (registry_) registry_->clear();
}

// Stops the channel before letting go of the stream it plays. The remembered path stays, so
// play_music without a path can load the stream again.
void SoundControl::dispose() {
  audio_.stop(kMusicChannel);
  musicStream_.reset();
  musicChannel_.reset();
  registry_.reset();
}

// ---- short effects

void SoundControl::completed() {
  SoundComplete e;
  dispatch(e);
}

engine::Playback SoundControl::playShort(const std::string& key, bool single) {
  // Takes the current channel and then advances, so effectCounter_ names the next one. Channel 32
  // is followed by 8, which means a channel comes round again after 25 effects.
  const int channel = effectCounter_;
  if (++effectCounter_ > kLastEffectChannel) effectCounter_ = kFirstEffectChannel;
  audio_.setVolume(channel, kEffectVolume);
  std::weak_ptr<int> alive = alive_;
  return audio_.play(
      sound(key),
      {.channel = channel, .onComplete = [this, alive, single](const engine::SoundCompletion&) {
         // This test must come first, because the captured this is dangling once the token has
         // expired.
         if (alive.expired()) return;
         // Cleared before the event goes out, so a listener may start the same single effect again
         // at once.
         if (single) lastSingle_.reset();
         completed();
       }});
}

engine::Playback SoundControl::play_effect(const std::string& key) {
  if (!enabled_) return {};
  return playShort(key, false);
}

void SoundControl::play_effect_single(const std::string& key) {
  if (!enabled_ || lastSingle_ == key) return;
  lastSingle_ = key;
  playShort(key, true);
}

void SoundControl::play_effectseq(const std::vector<std::string>& keys) {
  if (!enabled_ || keys.empty()) return;
  audio_.stop(kSequenceChannel);
  // Copied because the completion runs after the caller's list may be gone. Keys after the second
  // are ignored, and with one key no event follows.
  const std::string second = keys.size() > 1 ? keys[1] : std::string();
  std::weak_ptr<int> alive = alive_;
  audio_.play(sound(keys[0]),
              {.channel = kSequenceChannel,
               .onComplete = [this, alive, second](const engine::SoundCompletion& c) {
                 // A sequence cut off by a newer one does not go on to its second sound.
                 if (alive.expired() || !c.completed || second.empty()) return;
                 audio_.play(sound(second),
                             {.channel = kSequenceChannel,
                              .onComplete = [this, alive](const engine::SoundCompletion&) {
                                if (!alive.expired()) completed();
                              }});
               }});
}

// ---- music

void SoundControl::play_music(std::optional<std::string> path) {
  // Two empty optionals compare equal, so a call without a path does nothing when none is
  // remembered. Past this line musicPath_ therefore holds a value and can be dereferenced.
  if (path == musicPath_) return;
  if (path) musicPath_ = path;
  audio_.stop(0);
  musicStream_ = audio_.loadStream(resolve_ ? resolve_(*musicPath_) : *musicPath_);
  audio_.setVolume(kMusicChannel, kMusicVolume);
  const engine::Playback pb = audio_.play(
      musicStream_, {.channel = kMusicChannel, .loops = -1, .fadeInMs = kMusicFadeInMs});
  if (pb) musicChannel_ = kMusicChannel;
}

void SoundControl::set_stream(std::optional<std::string> path) {
  musicPath_ = std::move(path);
}

void SoundControl::stop_music() {
  // Pauses and keeps the path, so enable_sounds can start the same music again.
  if (musicChannel_) audio_.pause(*musicChannel_);
}

void SoundControl::decrease_music() {
  if (!enabled_) return;
  audio_.fade(kMusicChannel, kMusicFadeMs, kMusicLow);
}

// Rises to 0.4, above the 0.3 play_music starts with, and works while sounds are disabled too.
void SoundControl::increase_music() {
  audio_.fade(kMusicChannel, kMusicFadeMs, kMusicHigh);
}

// ---- the switch

void SoundControl::enable_sounds() {
  enabled_ = true;
  play_music(std::nullopt);
  if (settings_) settings_->setSound(true);
}

void SoundControl::disable_sounds() {
  enabled_ = false;
  stop_music();
  if (settings_) settings_->setSound(false);
}

void SoundControl::switch_music(bool on) {
  if (on) {
    play_music(std::string(kMusicFile));
  } else {
    stop_music();
    // Forgetting the path is what lets the next switch on pass the same-path test in play_music.
    set_stream(std::nullopt);
  }
  if (settings_) settings_->setMusic(on);
}

// ---- the on-screen switch

void SoundControl::showToFront() {
  if (!ctx_ || !switchFace_) return;
  engine::Scene* screen = ctx_->scenes.scene(ctx_->scenes.currentSceneName());
  if (!screen) return;
  // A switch that left with the view of an earlier screen is made anew.
  if (!switch_ || switch_->isRemoved()) {
    switch_ = std::make_shared<engine::Group>();
    switch_->name = "sound-switch";
    switch_->anchorX = switch_->anchorY = 0;
    switchOn_ = switchFace_(*switch_, "button-music-on");
    switchOff_ = switchFace_(*switch_, "button-music-off");
    switch_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
      if (e.phase != engine::TouchPhase::Ended) return;
      // The visible face is the state: with the "on" face showing, a release asks for off. The
      // faces are then redrawn from the stored option, so switch_music has to run first.
      switch_music(!switchOn_->isVisible);
      showMusicState();
    });
  }
  screen->view().insert(switch_);
  switch_->toFront();
  showMusicState();
}

// Works only after showToFront has made the switch. With local bounds of -20 to 20 across and 0 to
// 30 down, position(100, 50) sets x to 120 and y to 35.
void SoundControl::position(float x, float y) {
  if (!switch_) return;
  const engine::Bounds b = switch_->localBounds();
  switch_->x = x - b.xMin;
  switch_->y = y - (b.yMin + b.yMax) / 2;
}

void SoundControl::showMusicState() {
  const bool off = ctx_->settings.music == "off";
  switchOn_->isVisible = !off;
  switchOff_->isVisible = off;
}

}  // namespace app
