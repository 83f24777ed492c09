// Every effect, picture clip and the music, made from oscillators, noise,
// envelopes and a few filters.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "themegen/audio.h"

namespace themegen {

namespace {

// Builds sounds as buffers of mono samples: tone, bell, noise_burst and voice each return a
// buffer, and mix adds it into a clip at a time given in seconds. synth_effect tries the numbered
// fun clips by prefix, then animal, then fx, and passes the result through finish, which sets the
// level, so recipes need not keep their sums within -1 to 1. synth_music adds its notes into a
// buffer of fixed length that wraps round. Generators are seeded with a recipe's name or a number,
// and noise_burst draws from the one its caller passes.
constexpr double kTau = 2 * M_PI;

// The coefficients and the last two inputs and outputs are separate, so a sweep can call bandpass
// before every step without losing the filter's memory. Each instance serves one signal.
struct Biquad {  // band-pass or low-pass, coefficients set per sample when swept
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void bandpass(double f, double q, double rate) {
    // Dividing by a0 here spares step a division. The gain at the centre frequency is 1, and a
    // larger q narrows the band around it; q must not be 0, and f should lie between 0 and half
    // the rate.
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

// Builds a sound of `seconds`, calling f(t, i) for each sample.
Samples make(double seconds, int rate, const std::function<double(double)>& f) {
  // The length is cut to whole samples: 0.09 s at 22050 Hz gives 1984. f is called once for each
  // sample in rising time, which noise_burst and voice rely on, since their functions carry
  // filter, phase and generator state from call to call.
  Samples s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(f(static_cast<double>(i) / rate));
  return s;
}

// Adds without clipping and lengthens the target with silence when needed, so a clip can start as
// an empty buffer and layers may come in any order. `at` must not be negative, since it becomes an
// unsigned index.
void mix(Samples& into, const Samples& s, double at, int rate, double gain = 1.0) {
  const size_t start = static_cast<size_t>(at * rate);
  if (into.size() < start + s.size()) into.resize(start + s.size());
  for (size_t i = 0; i < s.size(); ++i) into[start + i] += static_cast<float>(s[i] * gain);
}

// With attack 0.004 and decay 0.04 the level reaches 1 at 4 ms and has dropped to about 0.37 at 44
// ms. The fall never reaches 0, so the buffer's length decides where the tail is cut.
double env(double t, double attack, double decay) {  // quick rise, exponential fall
  if (t < 0) return 0;
  return (t < attack ? t / attack : 1.0) * std::exp(-(t - std::min(t, attack)) / decay);
}

// A tone whose pitch follows `freq(t)`; waveform 0 sine, 1 triangle, 2 square, 3 saw.
Samples tone(double seconds, int rate, const std::function<double(double)>& freq, int wave,
             const std::function<double(double)>& amp) {
  double phase = 0;
  Samples s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Adding up the pitch sample by sample keeps the wave continuous while freq changes; computing
    // the phase as freq(t) * t would make a sweep run ahead of its stated pitch. A steady 441 Hz
    // at a rate of 22050 adds 0.02 of a cycle each time.
    phase += freq(t) / rate;
    const double p = phase - std::floor(phase);
    double v = 0;
    switch (wave) {
      case 0:
        v = std::sin(kTau * p);
        break;
      case 1:
        // Runs from 1 at p = 0 through 0 at 0.25 to -1 at 0.5 and back.
        v = 4 * std::fabs(p - 0.5) - 1;
        break;
      case 2:
        // At 0.7 the square has about the same power as a full sine, whose effective level is
        // 0.707.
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

// The partials at 2.76 and 5.4 times f are not whole multiples, which gives the metallic ring.
// Their own decay multiplies the shared envelope, so they die about 3.5 and 6 times as fast as the
// fundamental and leave a pure tone.
Samples bell(double f, double seconds, int rate, double decay) {
  return make(seconds, rate, [=](double t) {
    const double e = env(t, 0.003, decay);
    return e * (std::sin(kTau * f * t) +
                0.4 * std::sin(kTau * f * 2.76 * t) * std::exp(-t / (decay * 0.4)) +
                0.2 * std::sin(kTau * f * 5.4 * t) * std::exp(-t / (decay * 0.2)));
  });
}

// Takes one random number per sample from the caller's generator, so consecutive bursts differ and
// a change of length shifts every later draw from it. The band's centre moves evenly from f0 to
// f1; equal values hold it still.
Samples noise_burst(double seconds, int rate, Rng& rng, double f0, double f1, double q,
                    const std::function<double(double)>& amp) {
  Biquad bp;
  return make(seconds, rate, [&](double t) {
    bp.bandpass(f0 + (f1 - f0) * t / seconds, q, rate);
    return bp.step(rng.range(-1, 1)) * amp(t);
  });
}

// A voice: a buzzing source through vowel formants that move over time.
struct Vowel {
  double f1, f2, f3;
};
Samples voice(double seconds, int rate, const std::function<double(double)>& pitch,
              const std::function<Vowel(double)>& vowel, const std::function<double(double)>& amp,
              double breath = 0.05, uint64_t seed = 7) {
  // A generator of its own makes the breath noise depend on the seed alone; repeated syllables
  // pass different seeds so that their noise differs.
  Rng rng(seed);
  Biquad a, b, c;
  double phase = 0;
  return make(seconds, rate, [&](double t) {
    phase += pitch(t) / rate;
    const double p = phase - std::floor(phase);
    // A saw between -0.7 and 0.7, a pulse of 0.6 over the first 8% of each cycle, and breath
    // noise. The sharp edges supply the overtones that the three band-passes pick from.
    const double src = (2 * p - 1) * 0.7 + (p < 0.08 ? 0.6 : 0) + rng.range(-breath, breath);
    const Vowel v = vowel(t);
    a.bandpass(v.f1, 6, rate);
    b.bandpass(v.f2, 8, rate);
    c.bandpass(v.f3, 10, rate);
    return (a.step(src) * 1.0 + b.step(src) * 0.6 + c.step(src) * 0.3) * amp(t) * 3.0;
  });
}

// k is clamped, so callers can pass t / 0.3 for a longer sound: in moo the vowel arrives at kU
// after 0.3 s and stays there for the remaining second.
Vowel lerp(Vowel x, Vowel y, double k) {
  k = std::max(0.0, std::min(1.0, k));
  return {x.f1 + (y.f1 - x.f1) * k, x.f2 + (y.f2 - x.f2) * k, x.f3 + (y.f3 - x.f3) * k};
}

const Vowel kA{750, 1250, 2600}, kO{450, 850, 2600}, kU{320, 800, 2300}, kI{300, 2300, 3000},
    kE{500, 1800, 2600}, kM{250, 900, 2200};

// Straight rise over a, level 1, then a straight fall over r to 0 at len. a + r should not exceed
// len, or the level jumps where the rise ends. With len 0.2 and r 0.08 it is 0.5 at 0.16 s.
double adsr(double t, double len, double a, double r) {
  if (t < 0 || t > len) return 0;
  if (t < a) return t / a;
  if (t > len - r) return (len - t) / r;
  return 1;
}

// Twelve steps double the frequency: 69 is 440 Hz, 81 is 880 Hz and 72 about 523 Hz.
double midi(double n) {
  return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

// ---- Effects -----------------------------------------------------------------

Samples fx(const std::string& name) {
  const int R = kEffectRate;
  Rng rng(name);
  if (name == "click") {
    Samples s = make(0.09, R, [](double t) {
      return env(t, 0.001, 0.012) *
             (std::sin(kTau * 1900 * t) * 0.6 + std::sin(kTau * 950 * t) * 0.5);
    });
    mix(s,
        noise_burst(0.02, R, rng, 3000, 3000, 1.5, [](double t) { return env(t, 0.0005, 0.004); }),
        0, R, 0.6);
    return s;
  }
  if (name == "button") {
    return tone(
        0.11, R, [](double t) { return 620 + 2600 * t; }, 0,
        [](double t) { return env(t, 0.004, 0.04); });
  }
  if (name == "bubble_pop") {
    // The pitch grows with the square of time, from 380 Hz to about 1109 Hz, so most of the rise
    // falls in the fading tail.
    return tone(
        0.09, R, [](double t) { return 380 + 9000 * t * t * 10; }, 0,
        [](double t) { return env(t, 0.002, 0.03); });
  }
  if (name == "balloon_pop") {
    Samples s =
        noise_burst(0.25, R, rng, 1800, 400, 0.7, [](double t) { return env(t, 0.0008, 0.035); });
    mix(s,
        tone(
            0.12, R, [](double t) { return 140 - 200 * t; }, 0,
            [](double t) { return env(t, 0.001, 0.03); }),
        0, R, 0.7);
    return s;
  }
  if (name == "slide" || name == "appearing") {
    // slide climbs from 320 to about 890 Hz, appearing from 500 to about 1172 Hz; both tremble
    // between 0.6 and 1 of full level 18 times a second.
    const bool up = name == "slide";
    const double len = up ? 0.38 : 0.28;
    return tone(
        len, R, [=](double t) { return up ? 320 + 1500 * t : 500 + 2400 * t; }, 1,
        [=](double t) { return adsr(t, len, 0.03, 0.12) * (0.8 + 0.2 * std::sin(kTau * 18 * t)); });
  }
  if (name == "swipe") {
    return noise_burst(0.3, R, rng, 600, 3800, 2.0,
                       [](double t) { return adsr(t, 0.3, 0.08, 0.18); });
  }
  if (name == "wrong") {
    Samples s;
    mix(s,
        tone(
            0.2, R, [](double) { return 392; }, 1,
            [](double t) { return adsr(t, 0.2, 0.01, 0.08); }),
        0, R);
    mix(s,
        tone(
            0.32, R, [](double t) { return 311 - 40 * t; }, 1,
            [](double t) { return adsr(t, 0.32, 0.01, 0.15); }),
        0.2, R);
    return s;
  }
  if (name == "piece_place") {
    Samples s;
    mix(s, bell(midi(84), 0.6, R, 0.18), 0, R);
    mix(s, bell(midi(91), 0.7, R, 0.22), 0.08, R, 0.8);
    return s;
  }
  if (name == "piece_back") {
    return tone(
        0.42, R, [](double t) { return (300 - 380 * t) * (1 + 0.08 * std::sin(kTau * 22 * t)); }, 0,
        [](double t) { return env(t, 0.005, 0.15); });
  }
  if (name == "coverbox_open") {
    Samples s = tone(
        0.35, R, [](double t) { return 200 + 900 * t; }, 1,
        [](double t) { return adsr(t, 0.35, 0.02, 0.1); });
    for (int i = 0; i < 4; ++i)
      mix(s, bell(midi(88 + i * 3), 0.3, R, 0.08), 0.2 + i * 0.05, R, 0.4);
    return s;
  }
  if (name == "circle_come") {
    Samples s =
        noise_burst(0.5, R, rng, 400, 2500, 3.0, [](double t) { return adsr(t, 0.5, 0.3, 0.15); });
    mix(s,
        tone(
            0.5, R, [](double t) { return 300 + 700 * t; }, 0,
            [](double t) { return adsr(t, 0.5, 0.3, 0.12) * 0.6; }),
        0, R);
    return s;
  }
  if (name == "break") {
    Samples s =
        noise_burst(0.45, R, rng, 2500, 500, 1.0, [](double t) { return env(t, 0.002, 0.08); });
    for (int i = 0; i < 6; ++i)
      mix(s, bell(rng.range(1200, 3000), 0.12, R, 0.03), rng.range(0.02, 0.3), R, 0.35);
    return s;
  }
  if (name == "applause") {
    Samples s(static_cast<size_t>(2.0 * R));
    for (int i = 0; i < 140; ++i) {
      const double at = rng.range(0, 1.85);
      const double f = rng.range(900, 2600);
      Samples clap =
          noise_burst(0.05, R, rng, f, f, 1.2, [](double t) { return env(t, 0.0008, 0.01); });
      // Claps swell over the first 0.25 s and thin out over the last 0.6 s: one at 1.7 s is scaled
      // by 0.5. The latest starts at 1.85 s and lasts 0.05 s, so it fits the 2 s buffer.
      const double shape = std::min(1.0, at / 0.25) * std::min(1.0, (2.0 - at) / 0.6);
      mix(s, clap, at, R, rng.range(0.4, 1.0) * shape);
    }
    return s;
  }
  if (name == "ending") {
    Samples s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
      // Notes start 0.15 s apart and last 0.16 s, so they overlap slightly; the fourth is held for
      // 0.8 s.
      const double len = i == 3 ? 0.8 : 0.16;
      mix(s,
          tone(
              len, R, [=](double) { return midi(notes[i]); }, 2,
              [=](double t) { return adsr(t, len, 0.01, len * 0.5) * 0.5; }),
          i * 0.15, R);
      mix(s, bell(midi(notes[i]), len + 0.3, R, 0.2), i * 0.15, R, 0.5);
    }
    return s;
  }
  if (name == "fireworks_pop") {
    Samples s =
        noise_burst(0.6, R, rng, 300, 120, 0.8, [](double t) { return env(t, 0.002, 0.12); });
    for (int i = 0; i < 25; ++i) {
      mix(s,
          noise_burst(0.02, R, rng, 4000, 4000, 2, [](double t) { return env(t, 0.0005, 0.004); }),
          0.15 + rng.range(0, 0.7), R, rng.range(0.2, 0.5));
    }
    return s;
  }
  if (name == "star") {
    Samples s;
    const int notes[] = {88, 91, 95, 100};
    for (int i = 0; i < 4; ++i) mix(s, bell(midi(notes[i]), 0.35, R, 0.1), i * 0.06, R, 0.6);
    return s;
  }
  // fx is the last table tried, so a misspelt recipe ends here instead of giving a silent file.
  throw std::runtime_error("no effect recipe " + name);
}

// ---- Animal voices -------------------------------------------------------------

Samples animal(const std::string& name) {
  const int R = kEffectRate;
  if (name == "moo") {
    return voice(
        1.3, R, [](double t) { return 118 - 25 * t; },
        [](double t) { return lerp(kM, kU, t / 0.3); },
        [](double t) { return adsr(t, 1.3, 0.25, 0.4); });
  }
  if (name == "woof") {
    Samples s;
    for (int i = 0; i < 2; ++i) {
      mix(s,
          voice(
              0.2, R, [](double t) { return 330 - 500 * t; },
              [](double t) { return lerp(kA, kU, t / 0.2); },
              [](double t) { return env(t, 0.008, 0.07); }, 0.4, 11 + i),
          i * 0.32, R);
    }
    return s;
  }
  if (name == "meow") {
    return voice(
        0.85, R, [](double t) { return 520 + 260 * std::sin(M_PI * t / 0.85) - 120 * t; },
        [](double t) { return t < 0.3 ? lerp(kI, kA, t / 0.3) : lerp(kA, kU, (t - 0.3) / 0.5); },
        [](double t) { return adsr(t, 0.85, 0.05, 0.3); }, 0.05, 3);
  }
  if (name == "quack") {
    Samples s;
    for (int i = 0; i < 2; ++i) {
      mix(s,
          voice(
              0.24, R, [](double t) { return 330 - 120 * t; },
              [](double t) {
                return lerp(Vowel{900, 1500, 2600}, Vowel{700, 1200, 2400}, t / 0.24);
              },
              [](double t) { return env(t, 0.01, 0.09); }, 0.25, 21 + i),
          i * 0.3, R);
    }
    return s;
  }
  if (name == "baa") {
    return voice(
        1.0, R, [](double t) { return 330 * (1 + 0.07 * std::sin(kTau * 7.5 * t)); },
        [](double t) { return lerp(kE, kA, t / 0.15); },
        [](double t) { return adsr(t, 1.0, 0.06, 0.35); }, 0.12, 5);
  }
  if (name == "oink") {
    Samples s;
    for (int i = 0; i < 2; ++i) {
      mix(s,
          voice(
              0.26, R, [](double t) { return 160 - 100 * t + 20 * std::sin(kTau * 35 * t); },
              [](double t) { return lerp(kO, kU, t / 0.26); },
              [](double t) { return adsr(t, 0.26, 0.02, 0.1); }, 0.5, 31 + i),
          i * 0.33, R);
    }
    return s;
  }
  if (name == "neigh") {
    return voice(
        1.3, R, [](double t) { return (950 - 450 * t) * (1 + 0.12 * std::sin(kTau * 11 * t)); },
        [](double t) { return lerp(kI, kA, t / 0.6); },
        [](double t) { return adsr(t, 1.3, 0.05, 0.5); }, 0.1, 9);
  }
  if (name == "beep") {
    Samples s;
    for (int i = 0; i < 2; ++i) {
      // Both pitches start together and form one two-note beep; at 0.35 each, their sum stays
      // within 0.7.
      for (double f : {415.0, 523.0}) {
        mix(s,
            tone(
                0.2, R, [=](double) { return f; }, 2,
                [](double t) { return adsr(t, 0.2, 0.01, 0.04) * 0.5; }),
            i * 0.28, R);
      }
    }
    return s;
  }
  if (name == "honk") {
    Samples s;
    for (double f : {220.0, 277.0, 330.0}) {
      mix(s,
          tone(
              0.7, R, [=](double) { return f; }, 3,
              [](double t) { return adsr(t, 0.7, 0.03, 0.15) * 0.4; }),
          0, R);
    }
    return s;
  }
  // An empty result means the name is not an animal, and synth_effect then tries fx.
  return {};
}

// ---- Fun random clips ------------------------------------------------------------

Samples fun(int n) {
  const int R = kEffectRate;
  Rng rng(static_cast<uint64_t>(n) * 7919);
  switch (n) {
    case 1:  // boing
      return tone(
          0.7, R, [](double t) { return 180 + 250 * std::exp(-t * 6) * std::sin(kTau * 9 * t); }, 0,
          [](double t) { return env(t, 0.005, 0.25); });
    case 2:  // slide whistle up
      return tone(
          0.8, R, [](double t) { return 400 + 1400 * t * t; }, 0,
          [](double t) { return adsr(t, 0.8, 0.05, 0.1) * (1 + 0.1 * std::sin(kTau * 6 * t)); });
    case 3:  // slide whistle down
      return tone(
          0.8, R, [](double t) { return 1600 - 1200 * t; }, 0,
          [](double t) { return adsr(t, 0.8, 0.05, 0.15); });
    case 4: {  // giggle "hee hee hee"
      Samples s;
      for (int i = 0; i < 4; ++i) {
        mix(s,
            voice(
                0.14, R, [=](double t) { return 520 + i * 40 - 300 * t; },
                [](double) { return kI; }, [](double t) { return adsr(t, 0.14, 0.01, 0.06); }, 0.3,
                40 + i),
            i * 0.17, R);
      }
      return s;
    }
    case 5: {  // bubbles
      Samples s;
      for (int i = 0; i < 7; ++i) {
        const double f = rng.range(300, 700);
        mix(s,
            tone(
                0.09, R, [=](double t) { return f + 6000 * t; }, 0,
                [](double t) { return env(t, 0.003, 0.03); }),
            rng.range(0, 0.6), R, rng.range(0.5, 1));
      }
      return s;
    }
    case 6: {  // twinkle run up
      Samples s;
      for (int i = 0; i < 8; ++i) mix(s, bell(midi(79 + i * 2), 0.4, R, 0.12), i * 0.07, R, 0.6);
      return s;
    }
    case 7: {  // kazoo tune
      Samples s;
      const int notes[] = {67, 72, 72, 74, 76};
      for (int i = 0; i < 5; ++i) {
        mix(s,
            voice(
                0.18, R, [=](double) { return midi(notes[i]); },
                [](double) {
                  return Vowel{600, 1700, 2800};
                },
                [](double t) { return adsr(t, 0.18, 0.01, 0.04); }, 0.2, 50 + i),
            i * 0.19, R);
      }
      return s;
    }
    case 8: {  // squeaky toy
      Samples s;
      for (int i = 0; i < 2; ++i) {
        mix(s,
            tone(
                0.18, R, [](double t) { return 1100 + 900 * std::sin(M_PI * t / 0.18); }, 1,
                [](double t) { return adsr(t, 0.18, 0.02, 0.05); }),
            i * 0.26, R);
      }
      return s;
    }
    case 9:  // spring
      return tone(
          0.9, R, [](double t) { return 250 + 600 * t + 120 * std::sin(kTau * 28 * t); }, 1,
          [](double t) { return env(t, 0.005, 0.35); });
    case 10: {  // bird tweets
      Samples s;
      for (int i = 0; i < 5; ++i) {
        mix(s,
            tone(
                0.08, R, [](double t) { return 2600 + 12000 * t; }, 0,
                [](double t) { return adsr(t, 0.08, 0.01, 0.03); }),
            i * 0.12, R);
      }
      return s;
    }
    case 11: {  // drum roll and a cymbal
      Samples s;
      for (int i = 0; i < 18; ++i) {
        // Hits come every 0.04 s and swell from 0.3 to 0.81; the last ends at about 0.73 s, just
        // before the cymbal at 0.75 s.
        mix(s,
            noise_burst(0.05, R, rng, 1800, 1800, 0.8,
                        [](double t) { return env(t, 0.001, 0.015); }),
            i * 0.04, R, 0.3 + i * 0.03);
      }
      mix(s,
          noise_burst(0.7, R, rng, 6000, 5000, 0.6, [](double t) { return env(t, 0.002, 0.25); }),
          0.75, R);
      return s;
    }
    case 12: {  // xylophone up and down
      Samples s;
      const int notes[] = {72, 76, 79, 84, 79, 76, 72};
      for (int i = 0; i < 7; ++i) mix(s, bell(midi(notes[i]), 0.3, R, 0.07), i * 0.1, R);
      return s;
    }
    case 13: {  // cuckoo
      Samples s;
      for (int i = 0; i < 2; ++i) {
        mix(s,
            tone(
                0.25, R, [](double) { return midi(79); }, 0,
                [](double t) { return adsr(t, 0.25, 0.02, 0.1); }),
            i * 0.6, R);
        mix(s,
            tone(
                0.3, R, [](double) { return midi(75); }, 0,
                [](double t) { return adsr(t, 0.3, 0.02, 0.15); }),
            i * 0.6 + 0.25, R);
      }
      return s;
    }
    case 14:  // wobble
      return tone(
          0.9, R, [](double t) { return 300 + 150 * std::sin(kTau * 5 * t); }, 3,
          [](double t) { return adsr(t, 0.9, 0.03, 0.2) * 0.5; });
    case 15:  // zip down
      return tone(
          0.35, R, [](double t) { return 2400 * std::exp(-t * 8) + 150; }, 2,
          [](double t) { return adsr(t, 0.35, 0.005, 0.1) * 0.5; });
    case 16: {  // ta-da
      Samples s;
      for (int n2 : {72, 76, 79})
        mix(s,
            tone(
                0.12, R, [=](double) { return midi(n2); }, 2,
                [](double t) { return adsr(t, 0.12, 0.005, 0.03) * 0.4; }),
            0, R);
      for (int n2 : {77, 81, 84})
        mix(s,
            tone(
                0.6, R, [=](double) { return midi(n2); }, 2,
                [](double t) { return adsr(t, 0.6, 0.005, 0.3) * 0.4; }),
            0.15, R);
      return s;
    }
    // Takes every number outside 1 to 16, so a mistyped number still yields this clip.
    default: {  // "yoo-hoo" voice
      Samples s;
      mix(s,
          voice(
              0.35, R, [](double t) { return 300 + 200 * t; }, [](double) { return kU; },
              [](double t) { return adsr(t, 0.35, 0.03, 0.1); }, 0.05, 60),
          0, R);
      mix(s,
          voice(
              0.5, R, [](double t) { return 450 - 150 * t; },
              [](double t) { return lerp(kO, kU, t / 0.5); },
              [](double t) { return adsr(t, 0.5, 0.03, 0.2); }, 0.05, 61),
          0.38, R);
      return s;
    }
  }
}

}  // namespace

Samples synth_effect(const std::string& recipe) {
  Samples s;
  // Any recipe starting with fun must go on with a number, since std::stoi throws otherwise: fun12
  // calls fun(12).
  if (recipe.rfind("fun", 0) == 0) {
    s = fun(std::stoi(recipe.substr(3)));
  } else {
    s = animal(recipe);
    if (s.empty()) s = fx(recipe);
  }
  finish(s, kEffectRate);
  return s;
}

Samples synth_music() {
  // 120 beats a minute, 16 bars of C - G - Am - F; melody, bass, chords and
  // soft drums. Notes that ring past the end wrap to the start, so the loop
  // has no seam.
  const int R = kMusicRate;
  const double beat = 0.5, bar = 4 * beat;
  const int bars = 16;
  // 16 bars of 2 s at 44100 Hz make 1411200 samples.
  const size_t total = static_cast<size_t>(bars * bar * R);
  Samples out(total, 0.0f);
  // Wraps where mix would grow the buffer. The closing melody note starts at 31 s and lasts 1.4 s,
  // so its last 0.4 s is added to the start of the loop.
  auto put = [&](const Samples& s, double at, double gain) {
    const size_t start = static_cast<size_t>(at * R);
    for (size_t i = 0; i < s.size(); ++i)
      out[(start + i) % total] += static_cast<float>(s[i] * gain);
  };
  const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
  Rng rng("music");
  int last = 72;
  for (int b = 0; b < bars; ++b) {
    const int* ch = chords[b % 4];
    const double t0 = b * bar;
    // Bass: root on each beat, octave bounce.
    for (int k = 0; k < 4; ++k) {
      // Alternates between the octave below the chord's first note and that note: 48, 60, 48, 60
      // on C.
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
      // The number is drawn before k is tested, so the first note of a bar uses one up too but is
      // never a rest.
      if (rng.uniform() < 0.22 && k != 0) continue;
      int n;
      if (b % 4 == 3 && k == 4) {
        n = ch[0] + 12;
      } else {
        const int options[] = {ch[0] + 12, ch[1] + 12, ch[2] + 12, ch[0] + 24, ch[1] + 12 + 2};
        // The loops below move the pick by octaves until it is at most 7 semitones from the
        // previous note: after 64, a pick of 77 becomes 65.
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
        // The pitch falls from 140 Hz toward 50 Hz and is near 83 Hz after 33 ms, which gives the
        // thump.
        put(tone(
                0.25, R, [](double t) { return 50 + 90 * std::exp(-t * 30); }, 0,
                [](double t) { return env(t, 0.002, 0.08); }),
            t0 + k * beat, 0.5);
      } else {
        // The drums share rng with the melody and take one number per sample, so changing the
        // length or number of these bursts changes the melody of the following bars.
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
  // No fade here: fading the ends would leave a dip each time the music loops.
  finish(out, R, 0.8f, 0.0);
  return out;
}

}  // namespace themegen
