// The ball game's four sounds: a whoosh for a throw, a rubbery bonk for a
// hit, a bubbly pop as a new ball comes in and a little chirp as a dino
// rises.
#include <cmath>
#include <stdexcept>

#include "themegen/ball/ball.h"

namespace themegen::ball {

namespace {

Samples sound(const std::string& key) {
  const int R = kEffectRate;
  Rng rng("ball " + key);
  if (key == "throw") {
    return noise_burst(0.42, R, rng, 500, 2600, 2.0,
                       [](double t) { return adsr(t, 0.42, 0.12, 0.25); });
  }
  if (key == "hit") {
    Samples s = tone(
        0.32, R, [](double t) { return 260 * std::exp(-3 * t) + 90; }, 0,
        [](double t) { return env(t, 0.002, 0.09); });
    mix(s,
        tone(
            0.45, R, [](double t) { return 520 + 140 * std::sin(kTau * 9 * t) * std::exp(-4 * t); },
            1, [](double t) { return env(t, 0.01, 0.14) * 0.5; }),
        0.02, R);
    mix(s, noise_burst(0.05, R, rng, 1800, 900, 1.5, [](double t) { return env(t, 0.001, 0.015); }),
        0, R, 0.6);
    return s;
  }
  if (key == "ball-in") {
    Samples s;
    for (int i = 0; i < 3; ++i) {
      const double f0 = 420 + 180 * i;
      mix(s,
          tone(
              0.12, R, [f0](double t) { return f0 + 2600 * t; }, 0,
              [](double t) { return env(t, 0.003, 0.04); }),
          i * 0.07, R, 0.8);
    }
    mix(s, bell(midi(84), 0.5, R, 0.18), 0.2, R, 0.5);
    return s;
  }
  if (key == "dino-appear") {
    using namespace vowels;
    return voice(
        0.5, R, [](double t) { return 330 + 260 * t - 300 * t * t; },
        [](double t) { return lerp(kA, kO, std::min(1.0, t * 2.2)); },
        [](double t) { return adsr(t, 0.5, 0.05, 0.2); }, 0.08, 23);
  }
  throw std::out_of_range("no ball sound " + key);
}

}  // namespace

Samples synth_ball_sound(const std::string& key) {
  Samples s = sound(key);
  finish(s, kEffectRate);
  return s;
}

}  // namespace themegen::ball
