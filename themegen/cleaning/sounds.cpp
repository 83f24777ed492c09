// The washing game's eleven sounds: a sparkle for a tool that comes, a poof
// for one that goes, the four held tools' loops (a fan's whirr, a sponge's
// scrubbing, a shower, the sun's warm hum), a leaf's rustle, a bubble's pop,
// two hisses of steam and a chime. A loop holds whole cycles of everything
// that repeats in it, and what rings past its end is mixed into its start,
// so it plays round without a seam.
#include <cmath>
#include <stdexcept>

#include "themegen/cleaning/cleaning.h"

namespace themegen::cleaning {

namespace {

constexpr int R = kEffectRate;

// Filtered noise that loops: `seconds` long, its last stretch faded into its
// first with equal power, so the seam neither clicks nor dips.
Samples noise_loop(double seconds, Rng& rng, const std::function<double(Biquad&, double)>& shape,
                   const std::function<double(double)>& amp) {
  constexpr double kCross = 0.25;
  Biquad f;
  Samples run = make(seconds + kCross, R, [&](double t) {
    const double v = shape(f, rng.range(-1, 1));
    const double tt = t < seconds ? t : t - seconds;
    double g = 1;
    if (t < kCross) g = std::sin(M_PI / 2 * t / kCross);
    if (t > seconds) g = std::cos(M_PI / 2 * (t - seconds) / kCross);
    return v * g * amp(tt);
  });
  Samples loop(static_cast<size_t>(seconds * R));
  mix_looped(loop, run, 0, R);
  return loop;
}

// A band of noise around f, for noise_loop.
std::function<double(Biquad&, double)> band(double f, double q) {
  return [=](Biquad& b, double x) {
    b.bandpass(f, q, R);
    return b.step(x);
  };
}

// A tone over a whole loop; its frequency must fill it with whole cycles.
Samples loop_tone(double seconds, double f, int wave, const std::function<double(double)>& amp) {
  return tone(
      seconds, R, [=](double) { return f; }, wave, amp);
}

Samples wind() {
  // Two seconds: air rushing through the fan, a motor's hum and the blades' flutter.
  const double L = 2;
  Rng rng("cleaning wind");
  Samples s = noise_loop(L, rng, band(700, 0.7),
                         [](double t) { return 0.9 + 0.1 * std::sin(kTau * 1.5 * t); });
  mix(s,
      loop_tone(L, 110, 1, [](double t) { return 0.12 * (0.8 + 0.2 * std::sin(kTau * 20 * t)); }),
      0, R);
  mix(s, loop_tone(L, 220, 0, [](double) { return 0.05; }), 0, R);
  return s;
}

Samples sponge() {
  // 1.6 seconds: four strokes, back and forth, each with a squelch of bubbles.
  const double L = 1.6, stroke = L / 4;
  Rng rng("cleaning sponge");
  Samples s(static_cast<size_t>(L * R));
  for (int k = 0; k < 4; ++k) {
    const bool forth = k % 2 == 0;
    Samples scrub = noise_burst(stroke * 1.1, R, rng, forth ? 900 : 2200, forth ? 2200 : 900, 1.2,
                                [=](double t) { return adsr(t, stroke * 1.1, 0.06, 0.14); });
    mix_looped(s, scrub, k * stroke, R, 0.9);
    for (int b = 0; b < 2; ++b) {
      const double f = rng.range(500, 900);
      Samples pop = tone(
          0.07, R, [=](double t) { return f + 6000 * t; }, 0,
          [](double t) { return env(t, 0.002, 0.02); });
      mix_looped(s, pop, k * stroke + rng.range(0.08, stroke - 0.05), R, 0.35);
    }
  }
  return s;
}

Samples rain() {
  // Two seconds of a shower: a bright hiss and drops pattering.
  const double L = 2;
  Rng rng("cleaning rain");
  Samples s = noise_loop(L, rng, band(4200, 0.6), [](double) { return 0.7; });
  for (int i = 0; i < 60; ++i) {
    const double f = rng.range(1500, 4500);
    Samples tick =
        noise_burst(0.03, R, rng, f, f * 0.7, 3, [](double t) { return env(t, 0.001, 0.006); });
    mix_looped(s, tick, rng.range(0, L), R, rng.range(0.3, 0.8));
  }
  return s;
}

Samples sun() {
  // Two seconds of warmth: a soft chord that swells twice and a faint shimmer.
  const double L = 2;
  Rng rng("cleaning sun");
  auto swell = [](double t) { return 0.8 + 0.2 * std::sin(kTau * 1 * t); };
  Samples s = loop_tone(L, 220, 0, [=](double t) { return 0.3 * swell(t); });
  mix(s, loop_tone(L, 330, 0, [=](double t) { return 0.18 * swell(t); }), 0, R);
  mix(s, loop_tone(L, 440, 1, [=](double t) { return 0.06 * swell(t); }), 0, R);
  mix(s, noise_loop(L, rng, band(6000, 1.0), [](double) { return 0.12; }), 0, R);
  const double notes[] = {88, 91, 95, 93};
  for (int i = 0; i < 4; ++i)
    mix_looped(s, bell(midi(notes[i]), 0.6, R, 0.2), 0.1 + i * 0.5, R, 0.1);
  return s;
}

Samples sound(const std::string& key) {
  Rng rng(key);
  if (key == "wind") return wind();
  if (key == "sponge-loop") return sponge();
  if (key == "rain") return rain();
  if (key == "sun") return sun();
  if (key == "appear") {
    Samples s = tone(
        0.3, R, [](double t) { return 400 + 2200 * t; }, 1,
        [](double t) { return adsr(t, 0.3, 0.02, 0.1) * 0.6; });
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) mix(s, bell(midi(notes[i]), 0.5, R, 0.15), 0.05 + i * 0.06, R, 0.5);
    return s;
  }
  if (key == "vanish") {
    Samples s = noise_burst(0.45, R, rng, 2400, 300, 0.9,
                            [](double t) { return adsr(t, 0.45, 0.01, 0.3); });
    mix(s,
        tone(
            0.35, R, [](double t) { return 900 - 1800 * t; }, 0,
            [](double t) { return adsr(t, 0.35, 0.01, 0.2) * 0.4; }),
        0, R);
    return s;
  }
  if (key == "leaf-detach") {
    Samples s;
    for (int i = 0; i < 6; ++i) {
      const double f = rng.range(2500, 5000);
      mix(s,
          noise_burst(0.06, R, rng, f, f * 0.8, 2.5, [](double t) { return env(t, 0.002, 0.015); }),
          i * 0.035 + rng.range(0, 0.015), R, rng.range(0.5, 1));
    }
    mix(s,
        noise_burst(0.3, R, rng, 1200, 3000, 1.5,
                    [](double t) { return adsr(t, 0.3, 0.05, 0.2) * 0.4; }),
        0, R);
    return s;
  }
  if (key == "bubble-pop") {
    Samples s = tone(
        0.08, R, [](double t) { return 450 + 12000 * t; }, 0,
        [](double t) { return env(t, 0.001, 0.025); });
    mix(s, noise_burst(0.02, R, rng, 3500, 3500, 2, [](double t) { return env(t, 0.0005, 0.004); }),
        0, R, 0.4);
    return s;
  }
  if (key == "water_fire1" || key == "water_fire2") {
    const bool second = key.back() == '2';
    const double len = second ? 0.75 : 0.55;
    Samples s = noise_burst(len, R, rng, second ? 7000 : 5500, second ? 4500 : 6500, 0.8,
                            [=](double t) { return adsr(t, len, 0.015, len * 0.7); });
    for (int i = 0; i < 5; ++i) {
      mix(s,
          noise_burst(0.015, R, rng, 3000, 3000, 4, [](double t) { return env(t, 0.0005, 0.003); }),
          rng.range(0.02, len * 0.6), R, 0.5);
    }
    return s;
  }
  if (key == "Star") {
    Samples s;
    const double notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) mix(s, bell(midi(notes[i]), 0.9, R, 0.3), i * 0.07, R, 0.6);
    return s;
  }
  throw std::out_of_range("no washing sound " + key);
}

}  // namespace

Samples synth_cleaning_sound(const std::string& key) {
  Samples s = sound(key);
  const bool loop = key == "wind" || key == "sponge-loop" || key == "rain" || key == "sun";
  finish(s, R, 0.85f, loop ? 0.0 : 4.0);
  return s;
}

}  // namespace themegen::cleaning
