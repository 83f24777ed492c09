#pragma once
// Easing curves: functions of progress t in [0, 1] that give 0 at t = 0 and 1
// at t = 1 (back and elastic overshoot in between).
//
// One table holds every curve by name. A few curves have constants in which
// tween engines differ (how far back curves pull back, the periods of the
// elastic swings); the table gives each curve with those constants as
// parameters, and the named functions below are the curves with the engine's
// own constants.

#include <span>
#include <string_view>

namespace engine::easing {

using Curve = float (*)(float);

// The constants of the curves that have any.
struct Shape {
  float back = 1.70158f;  // the pull back and overshoot of the back curves
  // The periods of the elastic swings, as shares of the run.
  float inElasticPeriod = 0.3f;
  float outElasticPeriod = 0.3f;
  float inOutElasticPeriod = 0.45f;
};
// A curve with its constants given.
using ShapedCurve = float (*)(float t, const Shape& shape);

struct NamedCurve {
  std::string_view name;
  Curve curve;         // with the engine's own constants
  ShapedCurve shaped;  // with the constants given
};
// Every curve, in the order linear, quad, cubic, quart, quint, sine, expo,
// circ, back, elastic, bounce; each family as in, out, inOut.
std::span<const NamedCurve> table();
// The table's entry of that name ("linear", "inQuad", ... "inOutBounce"), or nullptr.
const NamedCurve* find(std::string_view name);
// The curve of that name with the engine's constants; nullptr for a name that is not a curve.
Curve byName(std::string_view name);

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inCubic(float t);
float outCubic(float t);
float inOutCubic(float t);
float inQuart(float t);
float outQuart(float t);
float inOutQuart(float t);
float inQuint(float t);
float outQuint(float t);
float inOutQuint(float t);
float inSine(float t);
float outSine(float t);
float inOutSine(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);
float inCirc(float t);
float outCirc(float t);
float inOutCirc(float t);
float inBack(float t);
float outBack(float t);
float inOutBack(float t);
float inElastic(float t);
float outElastic(float t);
float inOutElastic(float t);
float inBounce(float t);
float outBounce(float t);
float inOutBounce(float t);

}  // namespace engine::easing
