// Every effect and picture clip, made from oscillators, noise, envelopes and
// a few filters.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "themegen/common/synth.h"
#include "themegen/sounds/sounds.h"

namespace themegen {

namespace {

using namespace vowels;

// ---- Effects -----------------------------------------------------------------

Samples fx(const std::string& name) {
  const int R = kEffectRate;
  // The generator is built from the recipe name, so a recipe's random values don't depend on which
  // other recipes ran before it. Within a recipe the order of the draws matters: adding or moving
  // one can change the values that come after it.
  Rng rng(name);
  // Two sines an octave apart, 1900 and 950 Hz, share one envelope; the 0.02 s noise burst only
  // colours the start of the 0.09 s clip.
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
  // The pitch climbs linearly from 620 Hz to 620 + 2600 * 0.11 = 906 Hz.
  if (name == "button") {
    return tone(
        0.11, R, [](double t) { return 620 + 2600 * t; }, 0,
        [](double t) { return env(t, 0.004, 0.04); });
  }
  // The squared time holds the pitch near 380 Hz at first and then bends it upwards: about 562 Hz
  // halfway through, 1109 Hz at 0.09 s.
  if (name == "bubble_pop") {
    return tone(
        0.09, R, [](double t) { return 380 + 9000 * t * t * 10; }, 0,
        [](double t) { return env(t, 0.002, 0.03); });
  }
  // The noise makes the crack, and a low tone falling from 140 to 116 Hz over 0.12 s gives it
  // body.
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
    // Two recipes share this branch. The slide climbs from 320 to 890 Hz in 0.38 s, the other from
    // 500 to 1172 Hz in 0.28 s. The 18 Hz tremolo moves the gain between 0.6 and 1.0.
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
    // The second note enters at 0.2 s, just as the first ends, so the length of the first and this
    // offset must change together. It sags from 311 to about 298 Hz.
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
  // The pitch falls from 300 to about 140 Hz while a factor of 1 ± 0.08, 22 times a second, makes
  // it wobble. The factor scales with the pitch, so the wobble narrows in Hz as the note drops.
  if (name == "piece_back") {
    return tone(
        0.42, R, [](double t) { return (300 - 380 * t) * (1 + 0.08 * std::sin(kTau * 22 * t)); }, 0,
        [](double t) { return env(t, 0.005, 0.15); });
  }
  if (name == "coverbox_open") {
    Samples s = tone(
        0.35, R, [](double t) { return 200 + 900 * t; }, 1,
        [](double t) { return adsr(t, 0.35, 0.02, 0.1); });
    // Four bells, three semitones apart from note 88 to 97, start at 0.2, 0.25, 0.3 and 0.35 s.
    // They ring on past the 0.35 s sweep, with the last one ending at 0.65 s.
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
    // The latest shard starts at 0.3 s and lasts 0.12 s, so all six end inside the 0.45 s noise.
    for (int i = 0; i < 6; ++i)
      mix(s, bell(rng.range(1200, 3000), 0.12, R, 0.03), rng.range(0.02, 0.3), R, 0.35);
    return s;
  }
  if (name == "applause") {
    // The buffer is sized up front to two seconds. The latest clap starts at 1.85 s and lasts 0.05
    // s, so the claps fit inside it and the clip ends on a little silence.
    Samples s(static_cast<size_t>(2.0 * R));
    for (int i = 0; i < 140; ++i) {
      const double at = rng.range(0, 1.85);
      const double f = rng.range(900, 2600);
      Samples clap =
          noise_burst(0.05, R, rng, f, f, 1.2, [](double t) { return env(t, 0.0008, 0.01); });
      // The start time of a clap sets its share of a fade-in over the first 0.25 s and a fade-out
      // over the last 0.6 s. A clap at 0.125 s gets 0.5, one at 1.0 s gets 1, and one at 1.7 s
      // gets 0.3 / 0.6 = 0.5.
      const double shape = std::min(1.0, at / 0.25) * std::min(1.0, (2.0 - at) / 0.6);
      mix(s, clap, at, R, rng.range(0.4, 1.0) * shape);
    }
    return s;
  }
  if (name == "ending") {
    Samples s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
      // The short notes last 0.16 s but start 0.15 s apart, so each overlaps the next by 0.01 s
      // and leaves no gap. The last is held for 0.8 s, and its bell rings 0.3 s longer.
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
    // The crackles start between 0.15 and 0.85 s, so some can fall after the 0.6 s boom has ended.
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
  // synth_effect asks animal() first, so a recipe name known to neither function ends here instead
  // of giving a silent clip.
  throw std::runtime_error("no effect recipe " + name);
}

// ---- Animal voices -------------------------------------------------------------

Samples animal(const std::string& name) {
  const int R = kEffectRate;
  // The vowel glide is done after 0.3 s, while the pitch keeps sinking for the whole 1.3 s, from
  // 118 to 85.5 Hz.
  if (name == "moo") {
    return voice(
        1.3, R, [](double t) { return 118 - 25 * t; },
        [](double t) { return lerp(kM, kU, t / 0.3); },
        [](double t) { return adsr(t, 1.3, 0.25, 0.4); });
  }
  if (name == "woof") {
    Samples s;
    // Two barks of 0.2 s start 0.32 s apart, leaving a 0.12 s pause. The last argument changes
    // with i, so the two calls don't get identical input.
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
  // The half sine lifts the pitch and the linear term drags it down: 520 Hz at the start, 729 Hz
  // in the middle, 418 Hz at the end. The two vowel glides meet at kA at 0.3 s, so the sound
  // doesn't jump there.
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
                // The formants are written out here instead of using a named vowel, and the glide
                // spans the whole 0.24 s call.
                return lerp(Vowel{900, 1500, 2600}, Vowel{700, 1200, 2400}, t / 0.24);
              },
              [](double t) { return env(t, 0.01, 0.09); }, 0.25, 21 + i),
          i * 0.3, R);
    }
    return s;
  }
  // The bleat is a 7 % vibrato, 7.5 times a second, which swings the pitch between about 307 and
  // 353 Hz.
  if (name == "baa") {
    return voice(
        1.0, R, [](double t) { return 330 * (1 + 0.07 * std::sin(kTau * 7.5 * t)); },
        [](double t) { return lerp(kE, kA, t / 0.15); },
        [](double t) { return adsr(t, 1.0, 0.06, 0.35); }, 0.12, 5);
  }
  // A 35 Hz wobble of 20 Hz either way roughens a pitch that falls from 160 to 134 Hz. The calls
  // start 0.33 s apart, 0.07 s after the one before has ended.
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
  // The centre pitch drops from 950 to 365 Hz while a 12 % vibrato, 11 times a second, shakes it.
  if (name == "neigh") {
    return voice(
        1.3, R, [](double t) { return (950 - 450 * t) * (1 + 0.12 * std::sin(kTau * 11 * t)); },
        [](double t) { return lerp(kI, kA, t / 0.6); },
        [](double t) { return adsr(t, 1.3, 0.05, 0.5); }, 0.1, 9);
  }
  if (name == "beep") {
    Samples s;
    for (int i = 0; i < 2; ++i) {
      // Both tones of a beep start together at half level, so their sum peaks no higher than one
      // tone at full level would.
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
  // An empty result means "not an animal" and is what sends synth_effect on to fx(). Throwing here
  // would make the effect recipes unreachable.
  return {};
}

// ---- Fun random clips ------------------------------------------------------------

Samples fun(int n) {
  const int R = kEffectRate;
  // The number is widened to 64 bits before the multiplication, and different clip numbers give
  // different seeds.
  Rng rng(static_cast<uint64_t>(n) * 7919);
  switch (n) {
    // The swing around 180 Hz starts at 250 Hz and dies away: its first peak, at 1/36 s, reaches
    // about 392 Hz, and later ones stay closer to 180.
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
        // Each laugh starts 40 Hz above the one before, from 520 to 640 Hz, and falls 42 Hz within
        // its 0.14 s.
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
        // The start pitch is drawn once per bubble and captured by value. Drawing inside the
        // lambda would give a new pitch at each evaluation.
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
    // The half sine takes the pitch from 1100 Hz up to 2000 Hz at 0.09 s and back, so each squeak
    // closes where it opened.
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
      // The gain grows from 0.3 to 0.3 + 17 * 0.03 = 0.81. Hits of 0.05 s every 0.04 s overlap
      // into a roll, and the last ends at 0.73 s, just before the cymbal at 0.75 s.
      for (int i = 0; i < 18; ++i) {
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
      // The lower note starts at 0.25 s, when the upper one ends. A pair takes 0.55 s, so
      // repeating every 0.6 s leaves a short breath.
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
    // The exponential dives from 2550 Hz to about 296 Hz at 0.35 s; the added 150 keeps the pitch
    // from sinking to zero.
    case 15:  // zip down
      return tone(
          0.35, R, [](double t) { return 2400 * std::exp(-t * 8) + 150; }, 2,
          [](double t) { return adsr(t, 0.35, 0.005, 0.1) * 0.5; });
    case 16: {  // ta-da
      Samples s;
      // The short chord ends at 0.12 s and the long one enters at 0.15 s, so the two are heard as
      // separate strokes.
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
    // The manifest asks for clips 1 to 17, so 17 is the one that lands here. Any other number
    // without a case gets this voice too, with no error.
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

// Picks a generator by the form of the name, then passes the clip through finish() in one place,
// so the recipes above needn't level themselves.
Samples synth_effect(const std::string& recipe) {
  Samples s;
  // This matches only at the start of the name, so "fun12" gives clip 12. A fixed recipe must not
  // begin with "fun": std::stoi throws when no number follows.
  if (recipe.rfind("fun", 0) == 0) {
    s = fun(std::stoi(recipe.substr(3)));
  } else {
    s = animal(recipe);
    if (s.empty()) s = fx(recipe);
  }
  finish(s, kEffectRate);
  return s;
}

}  // namespace themegen
