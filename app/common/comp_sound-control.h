#pragma once
// The app's one sound service: a registry of short sounds by key, the theme
// music on channel 1, looping sounds on channels 2 to 6, one effect loop on
// channel 3 whose volume the caller steers, a two-sound sequence on channel 7
// and short effects spread over channels 8 to 32. A flag switches all of it
// off except the music. Screens play every sound through it by key.
//
// It is an event target: "onSoundComplete" follows the end of a short
// effect, of a single effect and of the second sound of a sequence.
//
// It also has an on-screen sound switch, the footer's music button (the
// frames "button-music-on" and "button-music-off" over the stored `music`
// option): a screen raises it with showToFront, which puts it on top of that
// screen's view (so it leaves with the screen), and places it with position.
// A release on it switches the theme music off or on, as the footer does.
// Its two faces are buttons of the interface, which play their click through
// this service: the context's factory hands in how to make one
// (setSwitchFace), so the service itself knows no button.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "engine/core/Group.h"

namespace app {

// The app's music.
inline constexpr std::string_view kMusicFile = "Assets/Pelmo/sounds/music.mp3";

class AppContext;

struct SoundComplete : engine::Event {
  static constexpr const char* kName = "onSoundComplete";
  SoundComplete() : engine::Event(kName) {}
};

class SoundControl : public engine::EventDispatcher {
 public:
  static constexpr int kMusicChannel = 1;
  static constexpr int kFirstLoopChannel = 2, kLastLoopChannel = 6;
  static constexpr int kEffectLoopChannel = 3;
  static constexpr int kSequenceChannel = 7;
  static constexpr int kFirstEffectChannel = 8, kLastEffectChannel = 32;
  static constexpr double kMusicVolume = 0.3, kMusicFadeInMs = 5000;
  static constexpr double kMusicLow = 0.15, kMusicHigh = 0.4, kMusicFadeMs = 500;
  static constexpr double kEffectLoopVolume = 0.35;
  static constexpr double kEffectVolume = 0.9;

  // Turns a resource path into the file the audio loads.
  using Resolver = std::function<std::string(const std::string&)>;

  // The stored options hear the "sound" setting of enable_sounds and
  // disable_sounds (the store and the `sound` global); they may be left out.
  // Without a resolver, paths go to the audio as they are.
  SoundControl(engine::Audio& audio, Settings* settings = nullptr, Resolver resolve = {});
  // Over the app's audio, resource folder and stored options.
  explicit SoundControl(AppContext& ctx);
  ~SoundControl();
  SoundControl(const SoundControl&) = delete;
  SoundControl& operator=(const SoundControl&) = delete;

  // Makes the registry empty (dropping every registration).
  void construct();

  // Loops a key's sound for ever on the next loop channel (3, 4, 5, 6, 2, 3 ...).
  // Nothing (a false Playback) while sounds are disabled. A key without a
  // sound is silent but still answers with its channel (source 0).
  engine::Playback play_loop(const std::string& key);
  // The channel of the latest loop (2 before any).
  int get_channel() const { return loopCounter_; }
  // Stops a loop's channel; nothing for none.
  void stop_loop(std::optional<int> channel);
  void stop_loop(const engine::Playback& playback);

  // The steered effect loop on channel 3 (the racing car's engine).
  engine::Playback play_effect_loop(const std::string& key);
  void loop_volume(double factor);
  void stop_effect_loop();
  void mute_loop();
  void unmute_loop();

  // As play_loop, but the rotation skips channel 2 (3, 4, 5, 6, 3 ...).
  engine::Playback play_loop2(const std::string& key);
  void stop_loop2(std::optional<int> channel);

  // Loads each file (a resource path) and stores it under its key, replacing
  // what the key held. A sound still playing under the old file plays on.
  void prepare_effect(const std::map<std::string, std::string>& effects);
  // A short effect that does not start again while the latest single effect
  // is that same key and still sounds.
  void play_effect_single(const std::string& key);
  // A short effect on the next effect channel at 0.9; its play, so that an
  // owner can stop it (nothing while sounds are disabled).
  engine::Playback play_effect(const std::string& key);
  // The first key on channel 7, then the second.
  void play_effectseq(const std::vector<std::string>& keys);

  // Streams music on channel 1 (0.3, faded in over 5 s), stopping every other
  // sound; the same path again does nothing, none restarts the remembered one.
  void play_music(std::optional<std::string> path = std::nullopt);
  void set_stream(std::optional<std::string> path);
  void stop_music();
  void decrease_music();
  void increase_music();

  void enable_sounds();
  void disable_sounds();

  // The theme music switched as the footer's music button does: off stops
  // it and forgets its path (the next play starts it from the beginning),
  // on plays it; `music` is stored either way.
  void switch_music(bool on);

  // The on-screen switch (see above): made at the first call, on top of the
  // current screen's view, showing the music's state. Nothing without the
  // app's context and a way to make its faces.
  void showToFront();
  // Makes one face of the switch: the sheet's frame, inside parent.
  using SwitchFace = std::function<engine::ObjectPtr(engine::Group& parent, const char* frame)>;
  void setSwitchFace(SwitchFace make) { switchFace_ = std::move(make); }
  // Its left edge at x and its middle at y, in the view's units.
  void position(float x, float y);
  engine::Group* soundSwitch() const { return switch_.get(); }

  void dispose_sounds(const std::vector<std::string>& keys);
  void dispose_added_sounds();
  void dispose();

  // State, for owners and tests.
  bool isEnabled() const { return enabled_; }
  const std::optional<std::string>& musicPath() const { return musicPath_; }
  std::optional<int> musicChannel() const { return musicChannel_; }
  int effectCounter() const { return effectCounter_; }
  const std::optional<std::string>& lastSingleKey() const { return lastSingle_; }
  bool hasSound(const std::string& key) const;
  engine::SoundPtr sound(const std::string& key) const;

 private:
  engine::Playback loop(const std::string& key, int wrapTo);
  engine::Playback playShort(const std::string& key, bool single);
  void completed();

  void showMusicState();

  AppContext* ctx_ = nullptr;
  engine::GroupPtr switch_;
  SwitchFace switchFace_;
  engine::ObjectPtr switchOn_, switchOff_;
  engine::Audio& audio_;
  Settings* settings_;
  Resolver resolve_;
  std::optional<std::map<std::string, engine::SoundPtr>> registry_;
  bool enabled_ = true;
  std::optional<std::string> musicPath_;
  engine::SoundPtr musicStream_;
  std::optional<int> musicChannel_;
  int loopCounter_ = 2;
  int effectCounter_ = 8;
  std::optional<std::string> lastSingle_;
  // Completions that arrive after this object is gone find the token expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app
