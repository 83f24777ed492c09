// The theme music: a cheerful tune that loops without a seam.
#include <cmath>

#include "themegen/common/synth.h"
#include "themegen/sounds/sounds.h"

namespace themegen {

Samples synth_music() {
  // 120 beats a minute, 16 bars of C - G - Am - F; melody, bass, chords and
  // soft drums. Notes that ring past the end wrap to the start, so the loop
  // has no seam.
  const int R = kMusicRate;
  const double beat = 0.5, bar = 4 * beat;
  const int bars = 16;
  const size_t total = static_cast<size_t>(bars * bar * R);
  Samples out(total, 0.0f);
  auto put = [&](const Samples& s, double at, double gain) { mix_looped(out, s, at, R, gain); };
  const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
  Rng rng("music");
  int last = 72;
  for (int b = 0; b < bars; ++b) {
    const int* ch = chords[b % 4];
    const double t0 = b * bar;
    // Bass: root on each beat, octave bounce.
    for (int k = 0; k < 4; ++k) {
      const int n = ch[0] - 12 + (k % 2 ? 12 : 0);
      put(tone(
              0.45, R, [=](double) { return midi(n); }, 1,
              [](double t) { return env(t, 0.005, 0.2); }),
          t0 + k * beat, 0.32);
    }
    // Chord stabs on the off-beats.
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < 3; ++i) {
        const int n = ch[i] + 12;
        put(tone(
                0.2, R, [=](double) { return midi(n); }, 0,
                [](double t) { return env(t, 0.005, 0.07); }),
            t0 + k * beat + beat / 2, 0.07);
      }
    }
    // Melody: eighth notes from the chord and its neighbours, with rests; the
    // last bar of each phrase lands on the chord's root.
    for (int k = 0; k < 8; ++k) {
      if (b % 4 == 3 && k > 4) break;
      if (rng.uniform() < 0.22 && k != 0) continue;
      int n;
      if (b % 4 == 3 && k == 4) {
        n = ch[0] + 12;
      } else {
        const int options[] = {ch[0] + 12, ch[1] + 12, ch[2] + 12, ch[0] + 24, ch[1] + 12 + 2};
        n = options[rng.integer(0, 4)];
        while (n - last > 7) n -= 12;
        while (last - n > 7) n += 12;
      }
      last = n;
      const double len = (b % 4 == 3 && k == 4) ? 1.4 : 0.5;
      put(bell(midi(n), len, R, len * 0.35), t0 + k * beat / 2, 0.2);
    }
    // Drums: kick on 1 and 3, a soft snare on 2 and 4, hats on eighths.
    for (int k = 0; k < 4; ++k) {
      if (k % 2 == 0) {
        put(tone(
                0.25, R, [](double t) { return 50 + 90 * std::exp(-t * 30); }, 0,
                [](double t) { return env(t, 0.002, 0.08); }),
            t0 + k * beat, 0.5);
      } else {
        put(noise_burst(0.15, R, rng, 1800, 1500, 0.7,
                        [](double t) { return env(t, 0.002, 0.05); }),
            t0 + k * beat, 0.22);
      }
    }
    for (int k = 0; k < 8; ++k) {
      put(noise_burst(0.05, R, rng, 8000, 8000, 1.5, [](double t) { return env(t, 0.001, 0.012); }),
          t0 + k * beat / 2, k % 2 ? 0.06 : 0.1);
    }
  }
  finish(out, R, 0.8f, 0.0);
  return out;
}

}  // namespace themegen
