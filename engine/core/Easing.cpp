#include "engine/core/Easing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::easing {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Builds the out and in-out forms from an in curve.
float outOf(Curve in, float t) {
  return 1 - in(1 - t);
}
float inOutOf(Curve in, float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float linear(float t) {
  return t;
}

float inQuad(float t) {
  return t * t;
}
float outQuad(float t) {
  return outOf(inQuad, t);
}
float inOutQuad(float t) {
  return inOutOf(inQuad, t);
}

float inCubic(float t) {
  return t * t * t;
}
float outCubic(float t) {
  return outOf(inCubic, t);
}
float inOutCubic(float t) {
  return inOutOf(inCubic, t);
}

float inQuart(float t) {
  return t * t * t * t;
}
float outQuart(float t) {
  return outOf(inQuart, t);
}
float inOutQuart(float t) {
  return inOutOf(inQuart, t);
}

float inQuint(float t) {
  return t * t * t * t * t;
}
float outQuint(float t) {
  return outOf(inQuint, t);
}
float inOutQuint(float t) {
  return inOutOf(inQuint, t);
}

float inSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float outSine(float t) {
  return std::sin(t * kPi / 2);
}
float inOutSine(float t) {
  return (1 - std::cos(kPi * t)) / 2;
}

float inExpo(float t) {
  return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float outExpo(float t) {
  return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float inOutExpo(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return inOutOf(inExpo, t);
}

float inCirc(float t) {
  return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float outCirc(float t) {
  return outOf(inCirc, t);
}
float inOutCirc(float t) {
  return inOutOf(inCirc, t);
}

float inBack(float t) {
  return t * t * ((kBack + 1) * t - kBack);
}
float outBack(float t) {
  return outOf(inBack, t);
}
float inOutBack(float t) {
  const float s = kBack * 1.525f;
  if (t < 0.5f) {
    const float u = 2 * t;
    return u * u * ((s + 1) * u - s) / 2;
  }
  const float u = 2 * t - 2;
  return (u * u * ((s + 1) * u + s) + 2) / 2;
}

float outElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float p = 0.3f, s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
float inElastic(float t) {
  return 1 - outElastic(1 - t);
}
float inOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float p = 0.45f, s = p / 4, u = 2 * t - 1;
  if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
  return std::pow(2.0f, -10 * u) * std::sin((u - s) * 2 * kPi / p) * 0.5f + 1;
}

float outBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float inBounce(float t) {
  return 1 - outBounce(1 - t);
}
float inOutBounce(float t) {
  return inOutOf(inBounce, t);
}

Curve byName(std::string_view name) {
  static const std::pair<std::string_view, Curve> table[] = {
      {"linear", linear},           {"inQuad", inQuad},
      {"outQuad", outQuad},         {"inOutQuad", inOutQuad},
      {"inCubic", inCubic},         {"outCubic", outCubic},
      {"inOutCubic", inOutCubic},   {"inQuart", inQuart},
      {"outQuart", outQuart},       {"inOutQuart", inOutQuart},
      {"inQuint", inQuint},         {"outQuint", outQuint},
      {"inOutQuint", inOutQuint},   {"inSine", inSine},
      {"outSine", outSine},         {"inOutSine", inOutSine},
      {"inExpo", inExpo},           {"outExpo", outExpo},
      {"inOutExpo", inOutExpo},     {"inCirc", inCirc},
      {"outCirc", outCirc},         {"inOutCirc", inOutCirc},
      {"inBack", inBack},           {"outBack", outBack},
      {"inOutBack", inOutBack},     {"inElastic", inElastic},
      {"outElastic", outElastic},   {"inOutElastic", inOutElastic},
      {"inBounce", inBounce},       {"outBounce", outBounce},
      {"inOutBounce", inOutBounce},
  };
  for (const auto& [n, c] : table)
    if (n == name) return c;
  return nullptr;
}

}  // namespace engine::easing
