// The racing sounds: the jump and its landing, the coins, the cheer at the
// finish, and the engine's loop (a WAV file that repeats without a seam).
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "themegen/racing/assets.h"
#include "themegen/util.h"

namespace themegen::racing {

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * M_PI;

using Samples = std::vector<float>;

Samples silence(double seconds) {
  return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

// Adds a tone whose pitch and loudness follow functions of the time from its start.
void add_tone(Samples& s, double at, double seconds, const std::function<double(double)>& hz,
              const std::function<double(double)>& gain, double bright = 0) {
  double phase = 0;
  const size_t start = static_cast<size_t>(at * kRate);
  const size_t n = static_cast<size_t>(seconds * kRate);
  if (s.size() < start + n) s.resize(start + n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += hz(t) / kRate;
    const double v = std::sin(kTau * phase) + bright * std::sin(2 * kTau * phase) +
                     bright * 0.5 * std::sin(3 * kTau * phase);
    s[start + i] += static_cast<float>(v * gain(t));
  }
}

double decay(double t, double attack, double tau) {
  return (t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / tau);
}

void normalise(Samples& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : s) v *= peak / m;
  // Short fades so no play starts or ends with a click.
  const size_t fade = std::min<size_t>(s.size() / 2, kRate / 200);
  for (size_t i = 0; i < fade; ++i) {
    const float k = static_cast<float>(i) / fade;
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

Samples jump() {
  Samples s = silence(0.42);
  add_tone(
      s, 0, 0.42, [](double t) { return 220 + 900 * t + 60 * std::sin(kTau * 18 * t); },
      [](double t) { return decay(t, 0.01, 0.18); }, 0.3);
  return s;
}

Samples land() {
  Samples s = silence(0.3);
  Rng rng("racing land");
  double lp = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    lp += (rng.range(-1, 1) - lp) * 0.08;
    s[i] = static_cast<float>(lp * decay(t, 0.002, 0.05) * 3);
  }
  add_tone(
      s, 0, 0.25, [](double t) { return 120 - 140 * t; },
      [](double t) { return decay(t, 0.003, 0.07); });
  add_tone(
      s, 0.04, 0.16, [](double t) { return 900 + 700 * t; },
      [](double t) { return 0.25 * decay(t, 0.005, 0.05); });
  return s;
}

Samples coin() {
  Samples s = silence(0.45);
  add_tone(
      s, 0, 0.1, [](double) { return 987.8; }, [](double t) { return decay(t, 0.002, 0.08); }, 0.2);
  add_tone(
      s, 0.08, 0.37, [](double) { return 1318.5; }, [](double t) { return decay(t, 0.002, 0.14); },
      0.2);
  return s;
}

Samples big_coin() {
  Samples s = silence(0.9);
  const double notes[] = {784, 988, 1175, 1568, 1976};
  for (int i = 0; i < 5; ++i) {
    const double f = notes[i];
    add_tone(
        s, i * 0.07, 0.9 - i * 0.07, [f](double) { return f; },
        [](double t) { return decay(t, 0.002, 0.18); }, 0.25);
  }
  return s;
}

Samples cheer() {
  // A few children's voices calling out together, rising, over a patter of claps.
  Samples s = silence(1.6);
  Rng rng("racing cheer");
  for (int v = 0; v < 5; ++v) {
    const double base = rng.range(330, 480), at = rng.range(0, 0.12);
    add_tone(
        s, at, 1.3, [base](double t) { return base * (1 + 0.35 * std::min(t / 0.35, 1.0)); },
        [](double t) { return 0.5 * decay(t, 0.08, 0.6); }, 0.6);
  }
  for (int c = 0; c < 24; ++c) {
    const size_t at = static_cast<size_t>(rng.range(0.05, 1.4) * kRate);
    for (size_t i = 0; i < kRate / 40 && at + i < s.size(); ++i)
      s[at + i] += static_cast<float>(rng.range(-0.6, 0.6) *
                                      std::exp(-static_cast<double>(i) / (kRate / 300.0)));
  }
  return s;
}

void put16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 255));
  b.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v & 0xffff));
  put16(b, static_cast<uint16_t>(v >> 16));
}

}  // namespace

const std::vector<Sound>& sounds() {
  static const std::vector<Sound> list = {
      {std::string(kFolder) + "Sounds/jump.mp3", "jump"},
      {std::string(kFolder) + "Sounds/jumpend.mp3", "land"},
      {std::string(kFolder) + "Sounds/coin.mp3", "coin"},
      {std::string(kFolder) + "Sounds/bigcoin.mp3", "big_coin"},
      {std::string(kFolder) + "Sounds/cheer.mp3", "cheer"},
  };
  return list;
}

std::vector<float> synth_racing(const std::string& recipe) {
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
  normalise(s, 0.85f);
  return s;
}

std::vector<float> synth_engine_loop() {
  // One second of a small engine idling: firing pulses at 24 a second over a
  // low hum. Every part repeats a whole number of times a second, so the
  // loop has no seam.
  Samples s = silence(1.0);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double firing = std::fmod(t * 24, 1.0);
    const double pulse = std::exp(-firing * 7) * (0.8 + 0.2 * std::sin(kTau * 3 * t));
    const double hum = 0.5 * std::sin(kTau * 48 * t) + 0.3 * std::sin(kTau * 96 * t) +
                       0.15 * std::sin(kTau * 144 * t) + 0.08 * std::sin(kTau * 240 * t);
    s[i] = static_cast<float>(hum * (0.35 + 0.65 * pulse));
  }
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  for (float& v : s) v *= 0.7f / m;
  return s;
}

std::string wav_bytes(const std::vector<float>& samples, int rate) {
  std::string b = "RIFF";
  put32(b, static_cast<uint32_t>(36 + samples.size() * 2));
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<uint32_t>(rate));
  put32(b, static_cast<uint32_t>(rate * 2));
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, static_cast<uint32_t>(samples.size() * 2));
  for (float v : samples)
    put16(b, static_cast<uint16_t>(
                 static_cast<int16_t>(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32767.0f))));
  return b;
}

}  // namespace themegen::racing
