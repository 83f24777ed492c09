// The synthesizer every sound is made with: oscillators, noise, envelopes,
// band-pass formants and mixing, on mono samples from -1 to 1.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "themegen/common/util.h"

namespace themegen {

using Samples = std::vector<float>;  // mono, -1 .. 1

inline constexpr int kEffectRate = 22050;  // effects and clips
inline constexpr int kMusicRate = 44100;   // music
inline constexpr double kTau = 2 * M_PI;

struct Biquad {  // band-pass or low-pass, coefficients set per sample when swept
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void bandpass(double f, double q, double rate) {
    const double w = kTau * f / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b1 = 0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  void lowpass(double f, double q, double rate) {
    const double w = kTau * f / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w),
                 a0 = 1 + alpha;
    b0 = (1 - c) / 2 / a0;
    b1 = (1 - c) / a0;
    b2 = b0;
    a1 = -2 * c / a0;
    a2 = (1 - alpha) / a0;
  }
  double step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Builds a sound of `seconds`, calling f(t) for each sample.
Samples make(double seconds, int rate, const std::function<double(double)>& f);
// Adds `s` into `into` from `at` seconds on, growing `into` as needed.
void mix(Samples& into, const Samples& s, double at, int rate, double gain = 1.0);
// Adds `s` into a loop of fixed length from `at` seconds on; what rings past
// the end wraps to the start, so the loop plays without a seam.
void mix_looped(Samples& loop, const Samples& s, double at, int rate, double gain = 1.0);

double env(double t, double attack, double decay);  // quick rise, exponential fall
// Linear attack and release over a note of `len` seconds.
double adsr(double t, double len, double a, double r);
double midi(double note);  // the frequency of a MIDI note number

// A tone whose pitch follows `freq(t)`; waveform 0 sine, 1 triangle, 2 square, 3 saw.
Samples tone(double seconds, int rate, const std::function<double(double)>& freq, int wave,
             const std::function<double(double)>& amp);
// A struck bell with two inharmonic partials.
Samples bell(double f, double seconds, int rate, double decay);
// Band-passed noise whose centre sweeps from f0 to f1.
Samples noise_burst(double seconds, int rate, Rng& rng, double f0, double f1, double q,
                    const std::function<double(double)>& amp);

// A voice: a buzzing source through vowel formants that move over time.
struct Vowel {
  double f1, f2, f3;
};
Samples voice(double seconds, int rate, const std::function<double(double)>& pitch,
              const std::function<Vowel(double)>& vowel, const std::function<double(double)>& amp,
              double breath = 0.05, uint64_t seed = 7);
Vowel lerp(Vowel x, Vowel y, double k);

namespace vowels {
inline constexpr Vowel kA{750, 1250, 2600}, kO{450, 850, 2600}, kU{320, 800, 2300},
    kI{300, 2300, 3000}, kE{500, 1800, 2600}, kM{250, 900, 2200};
}  // namespace vowels

// Scales to the given peak and fades the ends over `fade_ms` (0: a loop, no fade).
void finish(Samples& s, int rate, float peak = 0.85f, double fade_ms = 4.0);

}  // namespace themegen
