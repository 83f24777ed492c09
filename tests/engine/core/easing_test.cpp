/*
 * Compares the easing curves with an independent table of values, so that an error in a formula
 * cannot hide in its own expected result. One test walks the whole table with default constants,
 * the other passes changed constants through the shaped form. Both sample at the same four
 * fractions, and the expected arrays follow that order.
 */
#include "engine/core/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

using namespace engine;

namespace {

// The fractions every curve is checked at: both halves of the in-out curves
// and every arc of the bounce.
constexpr std::array<float, 4> kAt = {0.2f, 0.55f, 0.85f, 0.95f};

// Worked out from the textbook formulas, apart from this code: back with
// 1.70158 (2.5949095 in the in-out form), elastic with the periods 0.3 (in,
// out) and 0.45 (in-out) and a quarter period as phase.
const std::map<std::string, std::array<double, 4>> kKnown = {
    {"linear", {0.2, 0.55, 0.85, 0.95}},
    {"inQuad", {0.04, 0.3025, 0.7225, 0.9025}},
    {"outQuad", {0.36, 0.7975, 0.9775, 0.9975}},
    {"inOutQuad", {0.08, 0.595, 0.955, 0.995}},
    {"inCubic", {0.008, 0.166375, 0.614125, 0.857375}},
    {"outCubic", {0.488, 0.908875, 0.996625, 0.999875}},
    {"inOutCubic", {0.032, 0.6355, 0.9865, 0.9995}},
    {"inQuart", {0.0016, 0.09150625, 0.5220062, 0.8145062}},
    {"outQuart", {0.5904, 0.9589937, 0.9994937, 0.9999938}},
    {"inOutQuart", {0.0128, 0.67195, 0.99595, 0.99995}},
    {"inQuint", {0.00032, 0.05032844, 0.4437053, 0.7737809}},
    {"outQuint", {0.67232, 0.9815472, 0.9999241, 0.9999997}},
    {"inOutQuint", {0.00512, 0.704755, 0.998785, 0.999995}},
    {"inSine", {0.04894348, 0.350552, 0.7665546, 0.9215409}},
    {"outSine", {0.309017, 0.760406, 0.9723699, 0.9969173}},
    {"inOutSine", {0.0954915, 0.5782172, 0.9455033, 0.9938442}},
    {"inExpo", {0.00390625, 0.04419417, 0.3535534, 0.7071068}},
    {"outExpo", {0.75, 0.9779029, 0.9972379, 0.9986189}},
    {"inOutExpo", {0.0078125, 0.75, 0.9960938, 0.9990234}},
    {"inCirc", {0.0202041, 0.1648353, 0.4732173, 0.6877501}},
    {"outCirc", {0.6, 0.8930286, 0.988686, 0.9987492}},
    {"inOutCirc", {0.04174243, 0.7179449, 0.9769696, 0.9974937}},
    {"inBack", {-0.04645056, -0.06525258, 0.4297163, 0.7805912}},
    {"outBack", {0.7058022, 1.098388, 1.029168, 1.003916}},
    {"inOutBack", {-0.09255566, 0.7405938, 1.06824, 1.011177}},
    {"inElastic", {-0.001953125, -0.04419417, -0.3535534, 0.3535534}},
    {"outElastic", {1.125, 0.9889515, 0.9986189, 0.9993095}},
    {"inOutElastic", {-0.00390625, 0.956588, 1.003671, 0.9990234}},
    {"inBounce", {0.06, 0.1810938, 0.8298437, 0.9810937}},
    {"outBounce", {0.3025, 0.7501562, 0.9451562, 0.9845312}},
    {"inOutBounce", {0.11375, 0.5378125, 0.9653125, 0.9940625}},
};

// The expected values carry about seven significant digits and the curves are sampled at float
// fractions, so an exact comparison would fail on rounding alone.
constexpr double kTolerance = 1e-5;

}  // namespace

TEST(Easing, EveryCurveOfTheTableGivesItsKnownValues) {
  // The loop below goes from the table to the known values, so by itself it would not notice a
  // curve that has gone missing from the table. Comparing the sizes first covers that direction.
  ASSERT_EQ(easing::table().size(), kKnown.size()) << "a known curve missing from the table";
  for (const easing::NamedCurve& c : easing::table()) {
    const auto known = kKnown.find(std::string(c.name));
    ASSERT_NE(known, kKnown.end()) << c.name;
    // Lookup by name has to give the very function stored in the table, not just one with similar
    // values.
    ASSERT_EQ(easing::byName(c.name), c.curve) << c.name;
    for (size_t i = 0; i < kAt.size(); ++i) {
      // As an example, outBounce at 0.2 is still on its first arc: 7.5625 * 0.2² = 0.3025.
      EXPECT_NEAR(c.curve(kAt[i]), known->second[i], kTolerance) << c.name << " at " << kAt[i];
      // A default shape must reproduce the plain curve, so callers can use the shaped form
      // throughout without changing the motion.
      EXPECT_NEAR(c.shaped(kAt[i], easing::Shape{}), known->second[i], kTolerance)
          << c.name << " shaped at " << kAt[i];
    }
  }
}

// For inBack with the constant 3, t²((3 + 1)t - 3) at 0.2 is 0.04 * -2.2 = -0.088. The in-out form
// first multiplies the constant by 1.525, giving 4.575, and so reaches -0.1876 at the same
// fraction.
TEST(Easing, TheShapeSetsTheBackAndElasticConstants) {
  struct Case {
    const char* name;
    // Constants a case does not name keep their defaults. The last case relies on this: it changes
    // only the back constant and the inElastic period, so outElastic must still give its usual
    // values.
    easing::Shape shape;
    std::array<double, 4> values;
  } cases[] = {
      {"inBack", {.back = 3}, {-0.088, -0.242, 0.289, 0.722}},
      {"outBack", {.back = 3}, {0.872, 1.243, 1.054, 1.007}},
      {"inOutBack", {.back = 3}, {-0.1876, 0.8207875, 1.130613, 1.020088}},
      {"inElastic", {.inElasticPeriod = 0.5f}, {-0.003160223, 0.03575384, -0.109254, 0.5720614}},
      {"outElastic", {.outElasticPeriod = 0.6f}, {1.125, 0.9808634, 1.002392, 1.001196}},
      {"inOutElastic", {.inOutElasticPeriod = 0.6f}, {0.0078125, 0.875, 0.9980469, 1.000977}},
      // Each constant belongs to its own curve.
      {"outElastic", {.back = 3, .inElasticPeriod = 0.5f}, kKnown.at("outElastic")},
  };
  for (const auto& c : cases) {
    const easing::NamedCurve* named = easing::find(c.name);
    // An assertion, because the pointer is used right below; a name that is not in the table gives
    // null, as the end of the test checks.
    ASSERT_NE(named, nullptr) << c.name;
    for (size_t i = 0; i < kAt.size(); ++i)
      EXPECT_NEAR(named->shaped(kAt[i], c.shape), c.values[i], kTolerance)
          << c.name << " at " << kAt[i];
  }
  EXPECT_EQ(easing::find("inOutWobble"), nullptr);
}
