// The cards game's eight sounds: card flicks, whooshes, a pop, a pluck, a
// chime for a right drop and a soft "uh-oh" for a wrong one.
#include <cmath>
#include <stdexcept>

#include "themegen/cards/cards.h"

namespace themegen::cards {

namespace {

// One card flicked: a short bright noise tick with a little body.
Samples flick(Rng& rng, double pitch) {
  const int R = kEffectRate;
  Samples s = noise_burst(0.05, R, rng, 2400 * pitch, 1800 * pitch, 2.5,
                          [](double t) { return env(t, 0.001, 0.012); });
  // The body's pitch drops by 3000 a second, so at pitch 1 it slides from 900 to 780 within its
  // 0.04 s.
  mix(s,
      tone(
          0.04, R, [=](double t) { return 900 * pitch - 3000 * t; }, 1,
          [](double t) { return env(t, 0.001, 0.01) * 0.5; }),
      0, R);
  return s;
}

// Flicks one after the other, rising (or falling) in pitch.
Samples flurry(const std::string& name, int count, double gap, bool rising) {
  Rng rng(name);
  Samples s;
  for (int i = 0; i < count; ++i) {
    // count must be at least 2, since count - 1 is the divisor. k runs from 0 for the first flick
    // to 1 for the last, so the pitch climbs from 0.8 to 1.3 or falls from 1.3 to 0.7.
    const double k = static_cast<double>(i) / (count - 1);
    // The random delay of at most 0.01 s is well below both gaps in use, 0.06 and 0.075, so the
    // flicks keep their order.
    mix(s, flick(rng, rising ? 0.8 + 0.5 * k : 1.3 - 0.6 * k), i * gap + rng.range(0, 0.01),
        kEffectRate, 0.8);
  }
  return s;
}

Samples sound(const std::string& key) {
  const int R = kEffectRate;
  Rng rng(key);
  if (key == "cards-appearing") return flurry(key, 9, 0.06, true);
  if (key == "cards-falling") return flurry(key, 8, 0.075, false);
  if (key == "bottom-left-card-appearing") {
    return noise_burst(0.4, R, rng, 300, 2200, 2.2,
                       [](double t) { return adsr(t, 0.4, 0.12, 0.2); });
  }
  if (key == "bottom-shadow-appearing") {
    Samples s = noise_burst(0.28, R, rng, 1600, 700, 1.6,
                            [](double t) { return adsr(t, 0.28, 0.05, 0.16) * 0.7; });
    mix(s,
        tone(
            0.22, R, [](double t) { return 300 + 600 * t; }, 1,
            [](double t) { return adsr(t, 0.22, 0.02, 0.12) * 0.35; }),
        0.02, R);
    return s;
  }
  if (key == "card-pop-on-off") {
    return tone(
        0.34, R,
        [](double t) {
          // Two straight pieces that meet at 840 when t is 0.1, so the pitch has no jump: up from
          // 420, then down to 672 at 0.34 s. The second factor wobbles it by 3 percent, 22 times a
          // second.
          return (t < 0.1 ? 420 + 4200 * t : 840 - 700 * (t - 0.1)) *
                 (1 + 0.03 * std::sin(kTau * 22 * t));
        },
        0, [](double t) { return adsr(t, 0.34, 0.005, 0.2); });
  }
  if (key == "pick-up") {
    Samples s = bell(midi(88), 0.25, R, 0.06);
    mix(s,
        tone(
            0.06, R, [](double t) { return 700 + 5000 * t; }, 0,
            [](double t) { return env(t, 0.001, 0.02) * 0.6; }),
        0, R);
    return s;
  }
  if (key == "right-placed") {
    Samples s;
    const double notes[] = {72, 76, 79, 84};
    // The notes of a C major chord, rising. Each starts 0.09 s after the one before, the last at
    // 0.27 s.
    for (int i = 0; i < 4; ++i) mix(s, bell(midi(notes[i]), 0.9, R, 0.3), i * 0.09, R, 0.7);
    return s;
  }
  if (key == "wrong-placed") {
    Samples s;
    mix(s,
        tone(
            0.16, R, [](double) { return 330; }, 1,
            [](double t) { return adsr(t, 0.16, 0.01, 0.06); }),
        0, R);
    // The lower note starts at 0.15 s, just before the first one ends at 0.16, so no gap opens
    // between them. It sags from 247 to 232.
    mix(s,
        tone(
            0.3, R, [](double t) { return 247 - 50 * t; }, 1,
            [](double t) { return adsr(t, 0.3, 0.01, 0.15); }),
        0.15, R);
    return s;
  }
  throw std::out_of_range("no cards sound " + key);
}

}  // namespace

Samples synth_cards_sound(const std::string& key) {
  Samples s = sound(key);
  finish(s, kEffectRate);
  return s;
}

}  // namespace themegen::cards
