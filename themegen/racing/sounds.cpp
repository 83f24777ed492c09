// The racing sounds: the jump and its landing, the coins, the cheer at the
// finish, and the engine's loop (a WAV file that repeats without a seam).
#include <cmath>
#include <stdexcept>

#include "themegen/common/util.h"
#include "themegen/racing/manifest.h"

namespace themegen::racing {

namespace {

constexpr int R = kEffectRate;

Samples jump() {
  // A springy rise with a wobble.
  return tone(
      0.42, R, [](double t) { return 220 + 900 * t + 60 * std::sin(kTau * 18 * t); }, 1,
      [](double t) { return env(t, 0.01, 0.18); });
}

Samples land() {
  // A soft thud and a little squeak.
  Rng rng("racing land");
  Samples s = noise_burst(0.25, R, rng, 300, 90, 0.8, [](double t) { return env(t, 0.002, 0.05); });
  mix(s,
      tone(
          0.25, R, [](double t) { return 120 - 140 * t; }, 0,
          [](double t) { return env(t, 0.003, 0.07); }),
      0, R);
  mix(s,
      tone(
          0.16, R, [](double t) { return 900 + 700 * t; }, 0,
          [](double t) { return 0.25 * env(t, 0.005, 0.05); }),
      0.04, R);
  return s;
}

Samples coin() {
  Samples s = bell(987.8, 0.12, R, 0.08);
  mix(s, bell(1318.5, 0.37, R, 0.14), 0.08, R);
  return s;
}

Samples big_coin() {
  // A sparkling run up two octaves.
  Samples s;
  const double notes[] = {784, 988, 1175, 1568, 1976};
  for (int i = 0; i < 5; ++i) mix(s, bell(notes[i], 0.9 - i * 0.07, R, 0.18), i * 0.07, R);
  return s;
}

Samples cheer() {
  // A few children calling out together, rising, over a patter of claps.
  Rng rng("racing cheer");
  Samples s;
  for (int v = 0; v < 5; ++v) {
    const double base = rng.range(330, 480);
    mix(s,
        voice(
            1.3, R, [base](double t) { return base * (1 + 0.35 * std::min(t / 0.35, 1.0)); },
            [](double t) { return lerp(vowels::kE, vowels::kA, t / 0.4); },
            [](double t) { return 0.5 * env(t, 0.08, 0.6); }, 0.05, 70 + v),
        rng.range(0, 0.12), R);
  }
  for (int c = 0; c < 24; ++c)
    mix(s,
        noise_burst(0.03, R, rng, 1800, 1200, 1.2, [](double t) { return env(t, 0.001, 0.004); }),
        rng.range(0.05, 1.4), R, 0.8);
  return s;
}

}  // namespace

const std::vector<SoundSpec>& racing_sounds() {
  static const std::vector<SoundSpec> list = {
      {"jump", std::string(kFolder) + "Sounds/jump.mp3", "jump"},
      {"jumpend", std::string(kFolder) + "Sounds/jumpend.mp3", "land"},
      {"coin", std::string(kFolder) + "Sounds/coin.mp3", "coin"},
      {"bcoin", std::string(kFolder) + "Sounds/bigcoin.mp3", "big_coin"},
      {"cheer", std::string(kFolder) + "Sounds/cheer.mp3", "cheer"},
  };
  return list;
}

Samples synth_racing(const std::string& recipe) {
  Samples s;
  if (recipe == "jump")
    s = jump();
  else if (recipe == "land")
    s = land();
  else if (recipe == "coin")
    s = coin();
  else if (recipe == "big_coin")
    s = big_coin();
  else if (recipe == "cheer")
    s = cheer();
  else
    throw std::runtime_error("no racing sound " + recipe);
  finish(s, R);
  return s;
}

Samples synth_engine_loop() {
  // One second of a small engine idling: firing pulses 24 times a second over
  // a low hum. Every part repeats a whole number of times a second, so the
  // loop has no seam.
  Samples s = make(1.0, R, [](double t) {
    const double firing = std::fmod(t * 24, 1.0);
    const double pulse = std::exp(-firing * 7) * (0.8 + 0.2 * std::sin(kTau * 3 * t));
    const double hum = 0.5 * std::sin(kTau * 48 * t) + 0.3 * std::sin(kTau * 96 * t) +
                       0.15 * std::sin(kTau * 144 * t) + 0.08 * std::sin(kTau * 240 * t);
    return hum * (0.35 + 0.65 * pulse);
  });
  finish(s, R, 0.7f, 0);
  return s;
}

}  // namespace themegen::racing
