#include "themegen/character/voices.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "themegen/character/pelmo_moves.h"
#include "themegen/common/sound_files.h"
#include "themegen/common/synth.h"
#include "themegen/sounds/sounds.h"
#include "themegen/speech/speech.h"

namespace themegen::character {

namespace {

constexpr int kRate = kEffectRate;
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

// Pelmo speaking: espeak-ng's voice, bright and quick, raised a little more
// so it sounds like a small fellow; silence trimmed off both ends.
Samples say(const std::string& text, ScratchDir& scratch, int pitch = 82, double raise = 1.12) {
  int rate = 0;
  size_t first = 0, last = 0;
  const Samples s = espeak("en-us", 150, pitch, text, scratch, &rate, &first, &last);
  return resample(
      Samples(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last)), rate,
      raise);
}

// A hand clap: a short, bright burst of noise.
Samples clap(Rng& rng) {
  return noise_burst(0.09, kRate, rng, 2600, 1400, 0.7,
                     [](double t) { return env(t, 0.001, 0.02); });
}

// A soft drum: a falling low tone with a tick on top.
Samples drum(Rng& rng) {
  Samples s = tone(
      0.18, kRate, [](double t) { return 55 + 110 * std::exp(-t * 30); }, 0,
      [](double t) { return env(t, 0.002, 0.07); });
  mix(s,
      noise_burst(0.03, kRate, rng, 5000, 3000, 1.0, [](double t) { return env(t, 0.001, 0.008); }),
      0, kRate, 0.4);
  return s;
}

// A closed-mouth hum that rises and falls, like someone thinking.
Samples hum() {
  return voice(
      1.1, kRate, [](double t) { return 230 + 40 * std::sin(M_PI * t / 1.1) - 30 * t; },
      [](double) { return vowels::kM; }, [](double t) { return adsr(t, 1.1, 0.08, 0.3); }, 0.02);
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
  auto at = [&](double beat) { return std::max(0.0, beat - c.event) / kPlaySpeed; };
  Rng rng("voice " + animation);
  Samples s;
  if (animation == "clapping") {
    mix(s, say("Yay!", scratch), 0, kRate, 0.8);
    for (double b : c.beats) mix(s, clap(rng), at(b), kRate, 0.9);
  } else if (animation == "dancing") {
    for (double b : c.beats) mix(s, drum(rng), at(b), kRate, 0.7);
    mix(s, say("Dance, dance!", scratch, 88), at(c.beats[1]), kRate, 0.9);
  } else if (animation == "hooray") {
    mix(s, say("Hooray!", scratch, 90), 0, kRate);
  } else if (animation == "jumping 1") {
    mix(s, synth_effect("fun1"), 0, kRate, 0.6);
    mix(s, say("Wheee!", scratch, 95), 0.12, kRate);
  } else if (animation == "jumping 2") {
    mix(s, synth_effect("fun9"), 0, kRate, 0.6);
    mix(s, say("Yippee!", scratch, 92), 0.1, kRate);
  } else if (animation == "singing") {
    const Samples la = say("laa", scratch, 70, 1.0);
    const int melody[] = {0, 4, 7, 4, 12};  // a little rising tune, in semitones
    for (size_t i = 0; i < c.beats.size(); ++i) {
      Samples note = resample(la, kRate, std::pow(2.0, melody[i % 5] / 12.0));
      mix(s, note, at(c.beats[i]), kRate);
    }
  } else if (animation == "smilling") {
    mix(s, synth_effect("fun4"), 0, kRate);
  } else if (animation == "thank you") {
    mix(s, say("Thank you!", scratch), 0, kRate);
  } else if (animation == "yes1") {
    mix(s, say("Yes!", scratch, 88), 0, kRate);
  } else if (animation == "yes 2") {
    mix(s, say("Yes! Yes!", scratch, 90), 0, kRate);
  } else if (animation == "hello") {
    mix(s, say("Hello!", scratch, 85), 0, kRate);
  } else if (animation == "hmm") {
    mix(s, hum(), 0, kRate);
  } else {
    throw std::runtime_error("no voice for " + animation);
  }
  finish(s, kRate, 0.88f, 6.0);
  return encode_mp3(s, kRate, 64, scratch);
}

}  // namespace themegen::character
