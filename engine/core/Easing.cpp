/*
 * Computes easing curves that map progress 0..1 to a fraction of the change, starting at 0 and
 * ending at 1, though the back and elastic ones leave that range on the way. Most out and in-out
 * forms are derived from an in curve by mirroring. The back and elastic curves take their
 * constants from a Shape, and their plain versions pass the default one. A table pairs each name
 * with both versions for lookup.
 */
#include "engine/core/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine::easing {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr Shape kEngine{};

// Builds the out and in-out forms from an in curve.
float outOf(Curve in, float t) {
  // Runs the in curve backwards and upside down: for inQuad at 0.25 this is 1 - 0.75 * 0.75 =
  // 0.4375.
  return 1 - in(1 - t);
}
float inOutOf(Curve in, float t) {
  // Each half is the in curve at double speed and half height, the second one mirrored. With
  // inQuad, 0.25 gives 0.125 and 0.75 gives 0.875, and both halves meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float backIn(float t, const Shape& k) {
  // Negative while t is below back / (back + 1), which makes the pull backwards before the move;
  // at 1 it is exactly 1 whatever the constant.
  return t * t * ((k.back + 1) * t - k.back);
}
float backOut(float t, const Shape& k) {
  return 1 - backIn(1 - t, k);
}
float backInOut(float t, const Shape& k) {
  const float s = k.back * 1.525f;
  if (t < 0.5f) {
    const float u = 2 * t;
    return u * u * ((s + 1) * u - s) / 2;
  }
  const float u = 2 * t - 2;
  // At t = 0.5, u is -1 and the result is (-1 + 2) / 2 = 0.5 for any s, where the first half ends
  // as well.
  return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// A swing of period p that settles on 1, its amplitude the whole change.
float elastic(float t, float p) {
  if (t <= 0) return 0;
  // Without this the decaying swing would still be up to about 0.001 away from 1 at the end.
  if (t >= 1) return 1;
  // A quarter period of shift puts the sine at -1 when t is 0, so the curve starts at 0. The
  // period must not be zero.
  const float s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
float elasticIn(float t, const Shape& k) {
  return 1 - elastic(1 - t, k.inElasticPeriod);
}
float elasticOut(float t, const Shape& k) {
  return elastic(t, k.outElasticPeriod);
}
float elasticInOut(float t, const Shape& k) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // u runs from -1 to 1, so the swing grows up to the middle and decays after it; both branches
  // give 0.5 at u = 0.
  const float p = k.inOutElasticPeriod, s = p / 4, u = 2 * t - 1;
  if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
  return std::pow(2.0f, -10 * u) * std::sin((u - s) * 2 * kPi / p) * 0.5f + 1;
}

// A curve without constants, in the table's shaped column.
template <Curve f>
float unshaped(float t, const Shape&) {
  return f(t);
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
  // The power alone would start at 2^-10 rather than 0, so the start is pinned.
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
  // The max keeps the root's argument from going negative when t is slightly over 1.
  return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float outCirc(float t) {
  return outOf(inCirc, t);
}
float inOutCirc(float t) {
  return inOutOf(inCirc, t);
}

float inBack(float t) {
  return backIn(t, kEngine);
}
float outBack(float t) {
  return backOut(t, kEngine);
}
float inOutBack(float t) {
  return backInOut(t, kEngine);
}

float inElastic(float t) {
  return elasticIn(t, kEngine);
}
float outElastic(float t) {
  return elasticOut(t, kEngine);
}
float inOutElastic(float t) {
  return elasticInOut(t, kEngine);
}

float outBounce(float t) {
  // Four arcs of the same parabola, each reaching 1 at its edges. The second is centred on 1.5 /
  // 2.75 with its low point at 0.75, and its half width of 0.5 / 2.75 adds 0.25, so it meets its
  // neighbours at 1. The later arcs dip only to 0.9375 and 0.984375.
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

namespace {

// Each row holds the name, the curve with default constants and the form that takes a Shape.
// Curves without constants ignore the Shape through unshaped.
constexpr NamedCurve kTable[] = {
    {"linear", linear, unshaped<linear>},
    {"inQuad", inQuad, unshaped<inQuad>},
    {"outQuad", outQuad, unshaped<outQuad>},
    {"inOutQuad", inOutQuad, unshaped<inOutQuad>},
    {"inCubic", inCubic, unshaped<inCubic>},
    {"outCubic", outCubic, unshaped<outCubic>},
    {"inOutCubic", inOutCubic, unshaped<inOutCubic>},
    {"inQuart", inQuart, unshaped<inQuart>},
    {"outQuart", outQuart, unshaped<outQuart>},
    {"inOutQuart", inOutQuart, unshaped<inOutQuart>},
    {"inQuint", inQuint, unshaped<inQuint>},
    {"outQuint", outQuint, unshaped<outQuint>},
    {"inOutQuint", inOutQuint, unshaped<inOutQuint>},
    {"inSine", inSine, unshaped<inSine>},
    {"outSine", outSine, unshaped<outSine>},
    {"inOutSine", inOutSine, unshaped<inOutSine>},
    {"inExpo", inExpo, unshaped<inExpo>},
    {"outExpo", outExpo, unshaped<outExpo>},
    {"inOutExpo", inOutExpo, unshaped<inOutExpo>},
    {"inCirc", inCirc, unshaped<inCirc>},
    {"outCirc", outCirc, unshaped<outCirc>},
    {"inOutCirc", inOutCirc, unshaped<inOutCirc>},
    {"inBack", inBack, backIn},
    {"outBack", outBack, backOut},
    {"inOutBack", inOutBack, backInOut},
    {"inElastic", inElastic, elasticIn},
    {"outElastic", outElastic, elasticOut},
    {"inOutElastic", inOutElastic, elasticInOut},
    {"inBounce", inBounce, unshaped<inBounce>},
    {"outBounce", outBounce, unshaped<outBounce>},
    {"inOutBounce", inOutBounce, unshaped<inOutBounce>},
};

}  // namespace

std::span<const NamedCurve> table() {
  return kTable;
}

const NamedCurve* find(std::string_view name) {
  // Names must match exactly, including case. The result points into the static table, so it stays
  // valid and is not to be freed.
  for (const auto& c : kTable)
    if (c.name == name) return &c;
  return nullptr;
}

Curve byName(std::string_view name) {
  const NamedCurve* c = find(name);
  // An unknown name gives null, so callers must check before calling the curve.
  return c ? c->curve : nullptr;
}

}  // namespace engine::easing
