#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "themegen/common/placement.h"

namespace themegen {
namespace {

// The share of a shape's half-size copy, about the grid's centre, that falls
// outside it: what a hard piece of that shape would show beside itself.
double stray(const std::function<bool(double x, double y)>& shape) {
  constexpr int n = 40;
  return half_copy_stray(
      n, n, [&](int i, int j) { return shape((i + 0.5) / n, (j + 0.5) / n); }, n / 2.0 - 0.5,
      n / 2.0 - 0.5);
}

TEST(ThemeHardPiece, OnlyAShapeThatIsStarShapedAboutItsCentreHidesItsCopy) {
  struct Case {
    const char* what;
    std::function<bool(double, double)> shape;
    double from, to;
  };
  auto disk = [](double cx, double cy, double r) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) < r; };
  };
  for (const Case& c : {
           Case{"a filled box", [](double, double) { return true; }, 0, 0.01},
           Case{"a disk", disk(0.5, 0.5, 0.5), 0, 0.01},
           Case{"two feet apart",
                [&](double x, double y) {
                  return disk(0.15, 0.5, 0.15)(x, y) || disk(0.85, 0.5, 0.15)(x, y);
                },
                0.5, 1.0},
           Case{"a ring",
                [](double x, double y) {
                  const double r = std::hypot(x - 0.5, y - 0.5);
                  return r < 0.5 && r > 0.35;
                },
                0.9, 1.0},
           // Star-shaped about its centre: a thick L whose corner holds the centre.
           Case{"a thick L", [](double x, double y) { return x < 0.6 || y > 0.4; }, 0, 0.01},
           Case{"a thin L around an empty corner",
                [](double x, double y) { return x < 0.3 || y > 0.7; }, 0.5, 1.0},
       }) {
    const double s = stray(c.shape);
    EXPECT_GE(s, c.from) << c.what;
    EXPECT_LE(s, c.to) << c.what;
  }
}

}  // namespace
}  // namespace themegen
