// The physics shapes of the cars' bodies and of the obstacles, and the
// module files they are written to. Each polygon is convex, has 3 to 8
// corners and runs clockwise on the screen; corners are relative to the
// picture's centre, which is the body's origin.
#include <cmath>
#include <stdexcept>

#include "themegen/racing/manifest.h"

namespace themegen::racing {

namespace {

// Corners given in the picture's own pixels (top-left origin), moved to its centre.
std::vector<double> around(double cx, double cy, std::vector<double> xy) {
  for (size_t i = 0; i < xy.size(); i += 2) {
    xy[i] -= cx;
    xy[i + 1] -= cy;
  }
  return xy;
}

Shape checked(Shape s) {
  for (const auto& p : s.polygons) {
    if (p.size() < 6 || p.size() > 16 || p.size() % 2)
      throw std::runtime_error("shape " + s.name + ": a polygon needs 3 to 8 corners");
    if (!is_convex(p) || signed_area2(p) <= 0)
      throw std::runtime_error("shape " + s.name + ": a polygon is not convex and clockwise");
  }
  return s;
}

}  // namespace

double signed_area2(const std::vector<double>& p) {
  double s = 0;
  const size_t n = p.size() / 2;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    s += p[2 * i] * p[2 * j + 1] - p[2 * j] * p[2 * i + 1];
  }
  return s;
}

bool is_convex(const std::vector<double>& p) {
  const size_t n = p.size() / 2;
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n, k = (i + 2) % n;
    const double cross = (p[2 * j] - p[2 * i]) * (p[2 * k + 1] - p[2 * j + 1]) -
                         (p[2 * j + 1] - p[2 * i + 1]) * (p[2 * k] - p[2 * j]);
    if (std::fabs(cross) < 1e-9) return false;  // three corners in a line
    const int s = cross > 0 ? 1 : -1;
    if (sign && s != sign) return false;
    sign = s;
  }
  return true;
}

const std::vector<Shape>& car_shapes() {
  static const std::vector<Shape> list = [] {
    std::vector<Shape> v;
    // Car2, 115 x 62: body, cabin, bonnet, rear spoiler.
    v.push_back(checked(
        {"Car2",
         {around(57.5, 31, {14, 30, 98, 30, 104, 36, 104, 50, 97, 58, 16, 58, 8, 51, 8, 37}),
          around(57.5, 31, {38, 6, 64, 6, 71, 9, 86, 30, 24, 31, 28, 16, 33, 9}),
          around(57.5, 31, {80, 26, 95, 28, 103, 34, 103, 44, 86, 44, 79, 34}),
          around(57.5, 31, {9, 27, 24, 31, 10, 38})}}));
    // Car6, 130 x 66: a long, low coupe.
    v.push_back(checked({"Car6",
                         {around(65, 33, {18, 30, 108, 32, 114, 40, 112, 59, 14, 59, 11, 38}),
                          around(65, 33, {12, 22, 30, 30, 12, 34}),
                          around(65, 33, {46, 1, 70, 1, 80, 5, 97, 31, 28, 31, 34, 14, 40, 5}),
                          around(65, 33, {90, 27, 108, 31, 110, 43, 90, 43}),
                          around(65, 33, {104, 40, 114, 46, 104, 52}),
                          around(65, 33, {30, 50, 100, 50, 104, 55, 60, 59, 26, 56})}}));
    // Car8, 106 x 76: a tall jeep with its spare wheel at the back.
    v.push_back(
        checked({"Car8",
                 {around(53, 38, {16, 3, 70, 3, 78, 8, 84, 36, 12, 36, 12, 8}),
                  around(53, 38, {78, 22, 92, 24, 99, 28, 102, 36, 102, 44, 80, 44, 76, 30}),
                  around(53, 38, {7, 40, 14, 38, 14, 60, 7, 58}),
                  around(53, 38, {12, 36, 98, 36, 102, 44, 102, 64, 96, 70, 12, 70, 7, 64, 7, 42}),
                  around(53, 38, {40, 3, 56, 3, 48, 10})}}));
    // Car10, 97 x 88: a little truck, box behind and cab in front.
    v.push_back(checked(
        {"Car10",
         {around(48.5, 44, {0, 3, 52, 3, 56, 8, 56, 66, 50, 72, -2, 72, -2, 8}),
          around(48.5, 44, {56, 22, 72, 22, 82, 34, 91, 46, 91, 72, 84, 81, 60, 81, 56, 76}),
          around(48.5, 44, {-2, 66, 60, 66, 60, 80, 2, 80})}}));
    return v;
  }();
  return list;
}

const std::vector<Shape>& obstacle_shapes() {
  // The farm's obstacles, each a low bump with slopes a wheel rolls up.
  static const std::vector<Shape> list = [] {
    auto farm = [](std::string name, std::vector<std::vector<double>> polygons) {
      return checked({std::move(name), std::move(polygons), 2, 0.7, 0});
    };
    std::vector<Shape> v;
    // o1: a pile of two stones with a pebble on top.
    v.push_back(farm("o1", {{-30, 16, -26, -2, -12, -10, 2, 0, 2, 16},
                            {-2, 16, -2, -4, 12, -12, 26, -4, 30, 16},
                            {-8, -6, 0, -20, 8, -6}}));
    // o2: a log on the ground.
    v.push_back(farm("o2", {{-27, 14.5, -16, 4, -8, -1.5, 0, -4.5, 0, 14.5},
                            {0, -4.5, 10, -2, 18, 3, 26, 14.5, 0, 14.5}}));
    // o3: a plank ramp on a crate.
    v.push_back(farm("o3", {{-70, 58, -45, 44, -20, 34, 10, 27, 30, 26, 40, 30, 40, 58},
                            {30, 26, 48, 30, 54, 58, 30, 58}}));
    // o4: a long, low haystack.
    v.push_back(farm("o4", {{-79.5, 52.5, -55, 33, -30, 22, -12, 18, 0, 17.5, 0, 52.5},
                            {0, 17.5, 12, 18, 30, 22, 55, 33, 79.5, 52.5, 0, 52.5}}));
    // o5: two pumpkins and a stalk between them.
    v.push_back(farm("o5", {{-30.5, 8.5, -20, -3, -12, -7, -6, -6.5, -3, -2, -3, 8.5},
                            {-6, -5, 0, -10.5, 6, -5},
                            {3, 8.5, 3, -1, 8, -6, 18, -7, 31.5, 8.5}}));
    // o6: a round stone.
    v.push_back(farm("o6", {{-17.5, 7.5, -11, -2, -6, -6.5, 0, -8.5, 6, -7, 12, -2, 0, 7.5},
                            {0, 7.5, 15, -2, 17.5, 2, 17.5, 7.5}}));
    // o7: a plank lying on a brick.
    v.push_back(farm("o7", {{-20, 6.5, -14, 0, -6, -4, 6, -4, 10, 0, 10, 6.5},
                            {6, -4, 14, -6.5, 12, 0},
                            {10, 0, 12, 0, 21, 6.5, 10, 6.5}}));
    // o8: a milk can on its side.
    v.push_back(farm("o8", {{-26, 7.5, -17, -2, -9, -8, 2, -11.5, 8, -4, 8, 7.5},
                            {8, -4, 16, -2, 23, 7.5, 8, 7.5},
                            {4, -11.5, 12, -8, 8, -4}}));
    // o9: a cabbage.
    v.push_back(farm("o9", {{-23.5, 10.5, -14, 0, -8, -5, -2, -8.5, 4, -8.5, 4, 10.5},
                            {4, -8.5, 16, -2, 23.5, 10.5, 4, 10.5}}));
    // o10: a hay bale.
    v.push_back(farm("o10", {{-29.5, 18, -26, -10, -14, -23, 2, -23, 2, 18},
                             {2, -23, 20, -20, 30, -8, 32.5, 18, 2, 18}}));
    return v;
  }();
  return list;
}

const Shape& obstacle_shape(const std::string& name) {
  for (const auto& s : obstacle_shapes())
    if (s.name == name) return s;
  throw std::runtime_error("no obstacle shape " + name);
}

nlohmann::ordered_json shape_module(const std::vector<Shape>& shapes) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  for (const auto& s : shapes) {
    auto fixtures = nlohmann::ordered_json::array();
    for (const auto& p : s.polygons) {
      nlohmann::ordered_json f;
      f["pe_fixture_id"] = "";
      f["density"] = s.density;
      f["friction"] = s.friction;
      f["bounce"] = s.bounce;
      f["filter"] = {{"categoryBits", 1}, {"maskBits", 65535}, {"groupIndex", 0}};
      f["shape"] = p;
      fixtures.push_back(f);
    }
    data[s.name] = fixtures;
  }
  return {{"data", data}};
}

}  // namespace themegen::racing
