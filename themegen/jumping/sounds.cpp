// The stepping-stone game's sounds: two springy hops, a splash into the
// water, a bubbly rise out of it and a happy little tune for the dance.
#include <cmath>
#include <stdexcept>

#include "themegen/jumping/jumping.h"

namespace themegen::jumping {

namespace {

// A springy hop: a tone that rises with a wobble.
Samples boing(double seconds, double from, double to) {
  return tone(
      seconds, kEffectRate,
      [=](double t) {
        const double k = t / seconds;
        return (from + (to - from) * std::sqrt(k)) * (1 + 0.06 * std::sin(kTau * 28 * t));
      },
      1, [=](double t) { return adsr(t, seconds, 0.005, seconds * 0.5); });
}

Samples sound(const std::string& key) {
  const int R = kEffectRate;
  Rng rng(key);
  if (key == "JumpA1") return boing(0.22, 260, 620);
  if (key == "JumpA2") {
    Samples s = boing(0.4, 200, 760);
    mix(s, boing(0.2, 500, 900), 0.18, R, 0.35);
    return s;
  }
  if (key == "dino-fall-in-water") {
    Samples s =
        noise_burst(0.55, R, rng, 2600, 500, 1.4, [](double t) { return env(t, 0.004, 0.16); });
    for (int i = 0; i < 5; ++i) {
      const double f = rng.range(380, 700);
      mix(s,
          tone(
              0.08, R, [=](double t) { return f + 2500 * t; }, 0,
              [](double t) { return adsr(t, 0.08, 0.005, 0.05) * 0.5; }),
          0.12 + i * 0.07 + rng.range(0, 0.03), R);
    }
    return s;
  }
  if (key == "dino-go-back-from-water") {
    Samples s = tone(
        0.3, R, [](double t) { return 300 + 1600 * t * t * 10; }, 0,
        [](double t) { return adsr(t, 0.3, 0.01, 0.12); });
    mix(s,
        noise_burst(0.2, R, rng, 900, 2400, 2,
                    [](double t) { return adsr(t, 0.2, 0.02, 0.1) * 0.4; }),
        0, R);
    return s;
  }
  if (key == "happy") {
    Samples s;
    const double notes[] = {72, 76, 79, 76, 79, 84};
    for (int i = 0; i < 6; ++i) mix(s, bell(midi(notes[i]), 0.45, R, 0.18), i * 0.11, R, 0.7);
    return s;
  }
  throw std::out_of_range("no jumping sound " + key);
}

}  // namespace

Samples synth_jumping_sound(const std::string& key) {
  Samples s = sound(key);
  finish(s, kEffectRate);
  return s;
}

}  // namespace themegen::jumping
