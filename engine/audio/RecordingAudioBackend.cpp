/*
 * Keeps the state of each channel in memory and makes no sound. play(), stop() and finish() all
 * end a play through end(), which queues the channel number in finished_ until takeFinished()
 * hands the list over. Nothing here runs on a clock, so a play that is left alone stays playing.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

SoundPtr RecordingAudioBackend::load(const std::string& path, bool stream, std::string& error) {
  ++loads;
  log.push_back(std::string(stream ? "load stream " : "load ") + path);
  if (failing.count(path)) {
    error = "no such file";
    return nullptr;
  }
  return std::make_shared<Sound>(path, stream);
}

// An idle channel is passed over, so a play is reported once even if stop() or finish() is called
// on it again.
void RecordingAudioBackend::end(int c) {
  if (!channels_[c].playing) return;
  channels_[c].playing = false;
  channels_[c].paused = false;
  finished_.push_back(c);
}

bool RecordingAudioBackend::play(int c, const SoundPtr& sound, int loops) {
  if (!valid(c) || !sound || sound->isStream() != (c == kMusic)) return false;
  // Ends the replaced play before the state is overwritten, so its end is queued although the
  // channel reads as playing again straight after. Volume and pitch are left as they were set.
  end(c);
  ChannelState& ch = channels_[c];
  ch.file = sound->path();
  ch.loops = loops;
  ch.playing = true;
  ch.paused = false;
  ++ch.plays;
  log.push_back("play " + std::to_string(c) + " " + sound->path() +
                " loops=" + std::to_string(loops));
  return true;
}

void RecordingAudioBackend::stop(int c) {
  if (!valid(c)) return;
  log.push_back("stop " + std::to_string(c));
  end(c);
}

void RecordingAudioBackend::pause(int c) {
  if (!valid(c) || !channels_[c].playing) return;
  log.push_back("pause " + std::to_string(c));
  channels_[c].paused = true;
}

void RecordingAudioBackend::resume(int c) {
  if (!valid(c) || !channels_[c].paused) return;
  log.push_back("resume " + std::to_string(c));
  channels_[c].paused = false;
}

void RecordingAudioBackend::setVolume(int c, double volume) {
  if (valid(c)) channels_[c].volume = volume;
}

void RecordingAudioBackend::setPitch(int c, double factor) {
  if (valid(c)) channels_[c].pitch = factor;
}

bool RecordingAudioBackend::isPlaying(int c) const {
  return valid(c) && channels_[c].playing;
}

std::vector<int> RecordingAudioBackend::takeFinished() {
  std::vector<int> out;
  out.swap(finished_);
  return out;
}

void RecordingAudioBackend::finish(int c) {
  if (valid(c)) end(c);
}

}  // namespace engine
