#include "themegen/character/voices.h"

#include <cmath>
#include <stdexcept>

#include "themegen/audio.h"
#include "themegen/character/pelmo_moves.h"

namespace themegen {

namespace {

constexpr int kRate = kEffectRate;
constexpr double kTau = 2 * M_PI;
// The app plays the mascot 1.2 times faster than its animations are authored.
constexpr double kPlaySpeed = 1.2;

// Resamples to kRate and by `factor` at once (above 1: higher and shorter).
Samples resample(const Samples& in, int rate, double factor) {
  const double step = factor * rate / kRate;
  Samples out(static_cast<size_t>(static_cast<double>(in.size()) / step));
  for (size_t i = 0; i < out.size(); ++i) {
    const double p = static_cast<double>(i) * step;
    const size_t a = static_cast<size_t>(p);
    const double f = p - static_cast<double>(a);
    const float x = in[a], y = a + 1 < in.size() ? in[a + 1] : x;
    out[i] = static_cast<float>(x + (y - x) * f);
  }
  return out;
}

void add(Samples& into, const Samples& s, double at, double gain = 1) {
  const size_t start = static_cast<size_t>(std::max(0.0, at) * kRate);
  if (into.size() < start + s.size()) into.resize(start + s.size());
  for (size_t i = 0; i < s.size(); ++i) into[start + i] += static_cast<float>(s[i] * gain);
}

// Pelmo speaking: espeak-ng's voice, bright and quick, raised a little more
// so it sounds like a small fellow; silence trimmed off both ends.
Samples say(const std::string& text, ScratchDir& scratch, int pitch = 82, double raise = 1.12) {
  const fs::path wav = scratch.file("pelmo.wav");
  const int rc = run_process({"espeak-ng", "-v", "en-us", "-s", "150", "-p", std::to_string(pitch),
                              "-a", "170", "-w", wav.string(), text});
  if (rc != 0) throw std::runtime_error("espeak-ng failed for \"" + text + "\"");
  int rate = 0;
  const Samples s = read_wav(wav, &rate);
  std::error_code ec;
  fs::remove(wav, ec);
  size_t first = 0, last = s.size();
  while (first < s.size() && std::fabs(s[first]) < 0.01f) ++first;
  while (last > first && std::fabs(s[last - 1]) < 0.01f) --last;
  if (first >= last) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
  return resample(Samples(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last)),
                  rate, raise);
}

// A hand clap: a short burst of noise, bright at first.
Samples clap(Rng& rng) {
  Samples s(static_cast<size_t>(0.09 * kRate));
  float low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float n = static_cast<float>(rng.range(-1, 1));
    low += (n - low) * 0.35f;  // takes off the harshest top
    s[i] = static_cast<float>((n - low) * std::exp(-t * 55) * (t < 0.002 ? t / 0.002 : 1));
  }
  return s;
}

// A soft drum: a falling low tone with a tick on top.
Samples drum(Rng& rng) {
  Samples s(static_cast<size_t>(0.18 * kRate));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += (55 + 110 * std::exp(-t * 30)) / kRate;
    s[i] = static_cast<float>(std::sin(kTau * phase) * std::exp(-t * 14) +
                              rng.range(-0.3, 0.3) * std::exp(-t * 120));
  }
  return s;
}

// A closed-mouth hum that rises and falls, like someone thinking.
Samples hum() {
  Samples s(static_cast<size_t>(1.1 * kRate));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 230 + 40 * std::sin(M_PI * t / 1.1) - 30 * t;
    phase += f / kRate;
    const double p = kTau * phase;
    const double v = std::sin(p) + 0.45 * std::sin(2 * p) + 0.2 * std::sin(3 * p);
    const double a = std::min(1.0, t / 0.08) * std::min(1.0, (1.1 - t) / 0.25);
    s[i] = static_cast<float>(v * a * (1 + 0.05 * std::sin(kTau * 5 * t)));
  }
  return s;
}

const VoiceCue& cue(const std::string& animation) {
  for (const VoiceCue& c : voice_cues())
    if (c.animation == animation) return c;
  throw std::runtime_error("no voice cue for " + animation);
}

}  // namespace

std::string character_voice(const std::string& animation, ScratchDir& scratch) {
  const VoiceCue& c = cue(animation);
  // Where a beat of the animation falls in the clip, which starts at the event.
  auto at = [&](double beat) { return (beat - c.event) / kPlaySpeed; };
  Rng rng("voice " + animation);
  Samples s;
  if (animation == "clapping") {
    add(s, say("Yay!", scratch), 0, 0.8);
    for (double b : c.beats) add(s, clap(rng), at(b), 0.9);
  } else if (animation == "dancing") {
    for (double b : c.beats) add(s, drum(rng), at(b), 0.7);
    add(s, say("Dance, dance!", scratch, 88), at(c.beats[1]), 0.9);
  } else if (animation == "hooray") {
    add(s, say("Hooray!", scratch, 90), 0);
  } else if (animation == "jumping 1") {
    add(s, synth_effect("fun1"), 0, 0.6);
    add(s, say("Wheee!", scratch, 95), 0.12);
  } else if (animation == "jumping 2") {
    add(s, synth_effect("fun9"), 0, 0.6);
    add(s, say("Yippee!", scratch, 92), 0.1);
  } else if (animation == "singing") {
    const Samples la = say("laa", scratch, 70, 1.0);
    const int melody[] = {0, 4, 7, 4, 12};  // a little rising tune, in semitones
    for (size_t i = 0; i < c.beats.size(); ++i) {
      Samples note = resample(la, kRate, std::pow(2.0, melody[i % 5] / 12.0));
      add(s, note, at(c.beats[i]));
    }
  } else if (animation == "smilling") {
    add(s, synth_effect("fun4"), 0);
  } else if (animation == "thank you") {
    add(s, say("Thank you!", scratch), 0);
  } else if (animation == "yes1") {
    add(s, say("Yes!", scratch, 88), 0);
  } else if (animation == "yes 2") {
    add(s, say("Yes! Yes!", scratch, 90), 0);
  } else if (animation == "hello") {
    add(s, say("Hello!", scratch, 85), 0);
  } else if (animation == "hmm") {
    add(s, hum(), 0);
  } else {
    throw std::runtime_error("no voice for " + animation);
  }
  finish(s, kRate, 0.88f, 6.0);
  return encode_mp3(s, kRate, 64, scratch);
}

}  // namespace themegen
