/*
 * Turns the passing of the clock into a queue of ended channels, with no timer of its own.
 * Starting, stopping, pausing and takeFinished() first run collect(), so ends already due are
 * queued in time order before the call changes a channel. Loading reads the whole file just to
 * measure it; the sound keeps its length and no samples.
 */
#include "engine/audio/ClockedAudioBackend.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/audio/SoundLength.h"

namespace engine {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Frame times are sums of 1000/60: an end that falls on a frame's time must
// not miss that frame by a rounding error.
constexpr double kTimeTolerance = 1e-6;

class ClockedSound : public Sound {
 public:
  ClockedSound(std::string path, bool stream, double lengthMs)
      : Sound(std::move(path), stream), lengthMs(lengthMs) {}
  const double lengthMs;
};

}  // namespace

double ClockedAudioBackend::lengthMs(const SoundPtr& sound) {
  const auto* s = dynamic_cast<const ClockedSound*>(sound.get());
  return s ? s->lengthMs : 0;
}

SoundPtr ClockedAudioBackend::load(const std::string& path, bool stream, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "the file cannot be read";
    return nullptr;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto ms = soundLengthMs(bytes, error);
  if (!ms) return nullptr;
  return std::make_shared<ClockedSound>(path, stream, *ms);
}

bool ClockedAudioBackend::due(const Play& p) const {
  return p.playing && !p.paused && p.end <= clock_.now() + kTimeTolerance;
}

void ClockedAudioBackend::collect() {
  std::vector<int> ended;
  for (int c = 0; c <= kChannels; ++c)
    if (due(plays_[c])) ended.push_back(c);
  // The scan goes by channel number, so it needs sorting: ends at 110 on channel 2 and 100 on
  // channel 5, collected together, queue 5 first. Equal ends go by start order.
  std::sort(ended.begin(), ended.end(), [&](int a, int b) {
    const Play &pa = plays_[a], &pb = plays_[b];
    return pa.end != pb.end ? pa.end < pb.end : pa.order < pb.order;
  });
  for (int c : ended) end(c);
}

void ClockedAudioBackend::end(int c) {
  if (!plays_[c].playing) return;
  // Clearing the slot makes a second end() do nothing, so a play is queued once.
  plays_[c] = {};
  finished_.push_back(c);
}

bool ClockedAudioBackend::play(int c, const SoundPtr& sound, int loops) {
  const auto* s = dynamic_cast<const ClockedSound*>(sound.get());
  if (!valid(c) || !s || s->isStream() != (c == kMusic)) return false;
  collect();
  end(c);
  const double now = clock_.now();
  // The slot is blank here, so a pause cannot carry over. A 500 ms sound with loops 2, started at
  // 1000, ends at 2500.
  Play& p = plays_[c];
  p.playing = true;
  // A sound of no length looping for ever would hold its channel for nothing.
  p.end = loops < 0 && s->lengthMs > 0 ? kForever : now + s->lengthMs * (std::max(loops, 0) + 1);
  p.order = ++started_;
  return true;
}

void ClockedAudioBackend::stop(int c) {
  if (!valid(c)) return;
  collect();
  end(c);
}

void ClockedAudioBackend::pause(int c) {
  if (!valid(c)) return;
  collect();
  Play& p = plays_[c];
  if (!p.playing || p.paused) return;
  p.paused = true;
  // From here `end` holds the time left: 2500 paused at 1800 leaves 700, and resuming at 3000
  // gives 3700. Infinity stays infinite.
  p.end -= clock_.now();
}

void ClockedAudioBackend::resume(int c) {
  if (!valid(c)) return;
  Play& p = plays_[c];
  if (!p.playing || !p.paused) return;
  p.paused = false;
  p.end += clock_.now();
}

bool ClockedAudioBackend::isPlaying(int c) const {
  return valid(c) && plays_[c].playing && !due(plays_[c]);
}

std::vector<int> ClockedAudioBackend::takeFinished() {
  collect();
  std::vector<int> out;
  out.swap(finished_);
  return out;
}

bool ClockedAudioBackend::hasFinished() const {
  // Being const, this cannot collect, so it tests the earliest end with the tolerance due() uses.
  return !finished_.empty() || nextEnd() <= clock_.now() + kTimeTolerance;
}

double ClockedAudioBackend::nextEnd() const {
  double next = kForever;
  for (const Play& p : plays_)
    if (p.playing && !p.paused) next = std::min(next, p.end);
  return next;
}

}  // namespace engine
