/*
 * Computes sounds sample by sample as float vectors. tone, bell, noise_burst and voice each
 * produce a separate sound, mix and mix_looped add such sounds into a longer one, and finish sets
 * the final level. Sums are not clamped on the way and may pass 1, so finish belongs after the
 * last mix.
 */
#include "themegen/common/synth.h"

#include <algorithm>

namespace themegen {

// Builds a sound of `seconds`, calling f(t, i) for each sample.
Samples make(double seconds, int rate, const std::function<double(double)>& f) {
  // The length is cut to whole samples. `f` runs once per sample in rising time, which noise_burst
  // and voice rely on because their filters and phase carry over from one call to the next.
  Samples s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(f(static_cast<double>(i) / rate));
  return s;
}

// `at` must not be negative, since it becomes an unsigned index. A gap between the old end and the
// new start is filled with silence.
void mix(Samples& into, const Samples& s, double at, int rate, double gain) {
  const size_t start = static_cast<size_t>(at * rate);
  if (into.size() < start + s.size()) into.resize(start + s.size());
  for (size_t i = 0; i < s.size(); ++i) into[start + i] += static_cast<float>(s[i] * gain);
}

double env(double t, double attack, double decay) {  // quick rise, exponential fall
  if (t < 0) return 0;
  // The decay counts from the end of the attack, so the exponential is 1 while the level rises.
  // With attack 0.003 and decay 0.5, the level at 0.503 s is 1/e, about 0.37. An attack of 0
  // starts at full level without dividing.
  return (t < attack ? t / attack : 1.0) * std::exp(-(t - std::min(t, attack)) / decay);
}

// A tone whose pitch follows `freq(t)`; waveform 0 sine, 1 triangle, 2 square, 3 saw.
Samples tone(double seconds, int rate, const std::function<double(double)>& freq, int wave,
             const std::function<double(double)>& amp) {
  double phase = 0;
  Samples s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Adding up the phase, instead of multiplying frequency by time, keeps the wave continuous
    // when the pitch changes.
    phase += freq(t) / rate;
    const double p = phase - std::floor(phase);
    double v = 0;
    switch (wave) {
      case 0:
        v = std::sin(kTau * p);
        break;
      case 1:
        v = 4 * std::fabs(p - 0.5) - 1;
        break;
      case 2:
        v = p < 0.5 ? 0.7 : -0.7;
        break;
      default:
        v = 2 * p - 1;
        break;
    }
    s[i] = static_cast<float>(v * amp(t));
  }
  return s;
}

Samples bell(double f, double seconds, int rate, double decay) {
  return make(seconds, rate, [=](double t) {
    const double e = env(t, 0.003, decay);
    // The upper partials get an extra decay and die away before the fundamental. Together the
    // three can reach 1.6.
    return e * (std::sin(kTau * f * t) +
                0.4 * std::sin(kTau * f * 2.76 * t) * std::exp(-t / (decay * 0.4)) +
                0.2 * std::sin(kTau * f * 5.4 * t) * std::exp(-t / (decay * 0.2)));
  });
}

Samples noise_burst(double seconds, int rate, Rng& rng, double f0, double f1, double q,
                    const std::function<double(double)>& amp) {
  Biquad bp;
  return make(seconds, rate, [&](double t) {
    // New coefficients leave the filter's past samples in place, so the sweep runs on without
    // restarting. Each sample draws one number from the caller's `rng`.
    bp.bandpass(f0 + (f1 - f0) * t / seconds, q, rate);
    return bp.step(rng.range(-1, 1)) * amp(t);
  });
}

// A voice: a buzzing source through vowel formants that move over time.

Samples voice(double seconds, int rate, const std::function<double(double)>& pitch,
              const std::function<Vowel(double)>& vowel, const std::function<double(double)>& amp,
              double breath, uint64_t seed) {
  Rng rng(seed);
  Biquad a, b, c;
  double phase = 0;
  return make(seconds, rate, [&](double t) {
    phase += pitch(t) / rate;
    const double p = phase - std::floor(phase);
    // A sawtooth with a short pulse at the start of each cycle, plus noise for breath. The fixed
    // seed makes that noise repeat exactly.
    const double src = (2 * p - 1) * 0.7 + (p < 0.08 ? 0.6 : 0) + rng.range(-breath, breath);
    const Vowel v = vowel(t);
    a.bandpass(v.f1, 6, rate);
    b.bandpass(v.f2, 8, rate);
    c.bandpass(v.f3, 10, rate);
    return (a.step(src) * 1.0 + b.step(src) * 0.6 + c.step(src) * 0.3) * amp(t) * 3.0;
  });
}

// `loop` must already have its full length, as positions wrap at it: in a loop of 1000 samples, a
// sound of 300 starting at 900 puts its last 200 at the beginning.
void mix_looped(Samples& loop, const Samples& s, double at, int rate, double gain) {
  const size_t start = static_cast<size_t>(at * rate), total = loop.size();
  for (size_t i = 0; i < s.size(); ++i)
    loop[(start + i) % total] += static_cast<float>(s[i] * gain);
}

Vowel lerp(Vowel x, Vowel y, double k) {
  k = std::max(0.0, std::min(1.0, k));
  return {x.f1 + (y.f1 - x.f1) * k, x.f2 + (y.f2 - x.f2) * k, x.f3 + (y.f3 - x.f3) * k};
}

double adsr(double t, double len, double a, double r) {
  if (t < 0 || t > len) return 0;
  // The attack is tested first, so it wins where it overlaps the release. With len 1, a 0.1 and r
  // 0.2, the level is 0.5 at both 0.05 and 0.9.
  if (t < a) return t / a;
  if (t > len - r) return (len - t) / r;
  return 1;
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880; fractions lie in between.
double midi(double n) {
  return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

void finish(Samples& s, int rate, float peak, double fade_ms) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0) {
    for (float& v : s) v *= peak / m;
  }
  // Half the length is the limit, so the two fades cannot overlap. At rate 22050, 4 ms gives 88
  // samples; 0 ms gives none and leaves the ends as they are.
  const size_t n = std::min(s.size() / 2, static_cast<size_t>(rate * fade_ms / 1000.0));
  for (size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

}  // namespace themegen
