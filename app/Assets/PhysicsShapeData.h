#pragma once
// The physics shape data modules: for each named shape of a figure, the list
// of fixtures (circles or convex polygons with their material and collision
// filter) that one rigid body is made of. A module is a JSON file of the theme:
//
//   {"data": {"Car2": [{"pe_fixture_id": "", "density": 2, "friction": 0, "bounce": 0,
//                       "filter": {"categoryBits": 1, "maskBits": 65535, "groupIndex": 0},
//                       "shape": [x1, y1, x2, y2, ...]}, ...], ...}}
//
// A fixture has either "radius" (a circle on the body's origin) or "shape"
// (the corners relative to the body's origin, y downwards, clockwise on the
// screen). physicsData(scale) builds a fresh table with every length scaled.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Value.h"
#include "engine/physics/FixtureDef.h"

namespace engine {
class Files;
}

namespace app {

struct ShapeFixture {
  std::string pe_fixture_id;
  float density = 0, friction = 0, bounce = 0;
  engine::CollisionFilter filter;
  std::optional<float> radius;  // a circle
  std::vector<float> shape;     // a polygon: x1, y1, x2, y2, ...

  // The fixture as the physics world takes it.
  engine::FixtureDef fixtureDef() const;
};

// The table physicsData builds: every shape at one scale.
class ShapeTable {
 public:
  std::map<std::string, std::vector<ShapeFixture>> data;

  // Every fixture of the named shape, in order, for one body. Nothing (with a
  // console line) for a name the table lacks.
  std::vector<engine::FixtureDef> get(const std::string& name) const;
  // The id of a shape's index-th fixture (from 1); "" when there is none.
  std::string getFixtureId(const std::string& name, size_t index) const;
  bool has(const std::string& name) const { return data.count(name) > 0; }
};

class PhysicsShapeData {
 public:
  // A module from its decoded file. Fixtures that are neither a circle with
  // a positive radius nor a polygon of 3 to 8 corners are left out with a
  // console line naming `source`.
  static PhysicsShapeData parse(const engine::Value& doc, const std::string& source);
  // A module from a file of the resource folder; empty (console line) when it
  // cannot be read.
  static PhysicsShapeData load(const engine::Files& files, const std::string& path);

  // A new table of every shape, radii and corners multiplied by scale.
  ShapeTable physicsData(float scale = 1) const;
  bool isLoaded() const { return !shapes_.empty(); }

 private:
  std::map<std::string, std::vector<ShapeFixture>> shapes_;
};

// The racing cars' bodies and the racing obstacles.
inline constexpr const char* kAllCarsModule = "Assets/Pelmo/Games/Racing/Cars/AllCars.json";
inline constexpr const char* kObstacleModule = "Assets/Pelmo/Games/Racing/Physics/o-farm.json";
PhysicsShapeData AllCars(const engine::Files& files);
PhysicsShapeData o_farm(const engine::Files& files);

}  // namespace app
