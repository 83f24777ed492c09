#pragma once
// Easing curves: functions of progress t in [0, 1] that give 0 at t = 0 and 1
// at t = 1 (back and elastic overshoot in between).

#include <string_view>

namespace engine::easing {

using Curve = float (*)(float);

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

// By name ("linear", "inQuad", "outQuad", "inOutQuad", ... "inOutBounce");
// nullptr for a name that is not a curve.
Curve byName(std::string_view name);

}  // namespace engine::easing
