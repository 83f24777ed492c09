/*
 * Turns a JSON shape document into fixtures ready for a rigid body. The loader reads and decodes
 * the file, then each fixture is checked on its own and only the good ones are kept. A scaled copy
 * of the result is made on request, and that table converts one named shape into engine
 * definitions. The parsed shapes themselves stay unscaled, so one module can serve several scales.
 */
#include "app/Assets/PhysicsShapeData.h"

#include <cmath>
#include <limits>

#include "engine/core/Trace.h"
#include "engine/data/Json.h"
#include "engine/storage/Files.h"

namespace app {

namespace {

// A number a float holds (finite, within its range).
bool fitsFloat(double n) {
  // NaN compares false and infinity exceeds the limit, so both are refused, as is a double such as
  // 1e39 that a float cannot hold.
  return std::fabs(n) <= std::numeric_limits<float>::max();
}
bool wholeIn(double n, double least, double most) {
  // Passing this makes the later casts to 16-bit types exact. NaN fails because it never equals
  // itself, infinity because of the range.
  return n == std::floor(n) && n >= least && n <= most;
}

using engine::Value;

std::optional<ShapeFixture> fixtureOf(const Value& v, std::string* why) {
  if (!v.isTable()) {
    *why = "not a table";
    return std::nullopt;
  }
  ShapeFixture f;
  f.pe_fixture_id = v["pe_fixture_id"].asString();
  const double density = v["density"].asNumber(0), friction = v["friction"].asNumber(0),
               bounce = v["bounce"].asNumber(0);
  if (!fitsFloat(density) || !fitsFloat(friction) || !fitsFloat(bounce)) {
    *why = "has a density, friction or bounce that is not a finite number";
    return std::nullopt;
  }
  f.density = static_cast<float>(density);
  f.friction = static_cast<float>(friction);
  f.bounce = static_cast<float>(bounce);
  const Value& filter = v["filter"];
  const double category = filter["categoryBits"].asNumber(1),
               mask = filter["maskBits"].asNumber(0xFFFF), group = filter["groupIndex"].asNumber(0);
  if (!wholeIn(category, 0, 0xFFFF) || !wholeIn(mask, 0, 0xFFFF) ||
      !wholeIn(group, -0x8000, 0x7FFF)) {
    *why = "has a collision filter that is not of 16-bit whole numbers";
    return std::nullopt;
  }
  f.filter.categoryBits = static_cast<uint16_t>(category);
  f.filter.maskBits = static_cast<uint16_t>(mask);
  f.filter.groupIndex = static_cast<int16_t>(group);
  const bool circle = v.has("radius"), polygon = v.has("shape");
  // Equal flags mean that both keys are present or both are missing, and either way the kind of
  // fixture is undecided.
  if (circle == polygon) {
    *why = "needs either a radius or a shape";
    return std::nullopt;
  }
  if (circle) {
    const double r = v["radius"].asNumber(0);
    // Written as !(r > 0) rather than r <= 0 so that NaN is refused too.
    if (!(r > 0) || !fitsFloat(r)) {
      *why = "has no positive radius";
      return std::nullopt;
    }
    f.radius = static_cast<float>(r);
    return f;
  }
  const Value& corners = v["shape"];
  for (const Value& n : corners.items()) {
    if (!n.isNumber() || !fitsFloat(n.asNumber())) {
      *why = "has a corner that is not a number";
      return std::nullopt;
    }
    f.shape.push_back(static_cast<float>(n.asNumber()));
  }
  // The list is flat x, y pairs: 6 numbers make a triangle and 16 an octagon, while 7 leaves a
  // corner without its y.
  if (f.shape.size() % 2 || f.shape.size() < 6 || f.shape.size() > 16) {
    *why = "is not a polygon of 3 to 8 corners";
    return std::nullopt;
  }
  return f;
}

}  // namespace

engine::FixtureDef ShapeFixture::fixtureDef() const {
  engine::FixtureDef d =
      radius ? engine::FixtureDef::circle(*radius) : engine::FixtureDef::polygon(shape);
  d.material(density, friction, bounce);
  d.filter = filter;
  return d;
}

std::vector<engine::FixtureDef> ShapeTable::get(const std::string& name) const {
  std::vector<engine::FixtureDef> out;
  auto it = data.find(name);
  if (it == data.end()) {
    engine::console("physics shapes: no shape named " + name);
    return out;
  }
  for (const auto& f : it->second) out.push_back(f.fixtureDef());
  return out;
}

std::string ShapeTable::getFixtureId(const std::string& name, size_t index) const {
  auto it = data.find(name);
  // With 3 fixtures, 1 to 3 are valid and 0 or 4 gives an empty string. Testing for 0 first also
  // keeps index - 1 from wrapping around.
  if (it == data.end() || index < 1 || index > it->second.size()) return {};
  return it->second[index - 1].pe_fixture_id;
}

PhysicsShapeData PhysicsShapeData::parse(const Value& doc, const std::string& source) {
  PhysicsShapeData module;
  const Value& data = doc["data"];
  if (!data.isTable()) {
    engine::console("physics shapes: " + source + " holds no shape table");
    return module;
  }
  for (const auto& [name, list] : data.entries()) {
    // The entry is made before its fixtures are checked, so a shape whose fixtures are all refused
    // is still found by name, with an empty list.
    auto& fixtures = module.shapes_[name];
    for (size_t i = 0; i < list.size(); ++i) {
      std::string why;
      // A refused fixture moves the later ones down a place: getFixtureId counts the kept
      // fixtures, while the console line gives the position in the file.
      if (auto f = fixtureOf(list[i], &why)) {
        fixtures.push_back(std::move(*f));
      } else {
        engine::console("physics shapes: " + source + ": fixture " + std::to_string(i + 1) +
                        " of " + name + " " + why + "; left out");
      }
    }
  }
  return module;
}

PhysicsShapeData PhysicsShapeData::load(const engine::Files& files, const std::string& path) {
  const auto text = files.read(engine::Files::Root::Resources, path);
  if (!text) return {};
  const auto doc = engine::parseJson(*text, path);
  if (!doc) return {};
  return parse(*doc, path);
}

ShapeTable PhysicsShapeData::physicsData(float scale) const {
  ShapeTable table;
  // Scaling works on a copy, so repeated calls never compound: a stored radius of 40 gives 20 at
  // scale 0.5 every time.
  table.data = shapes_;
  for (auto& [name, fixtures] : table.data) {
    for (auto& f : fixtures) {
      if (f.radius) *f.radius *= scale;
      for (float& n : f.shape) n *= scale;
    }
  }
  return table;
}

PhysicsShapeData AllCars(const engine::Files& files) {
  return PhysicsShapeData::load(files, kAllCarsModule);
}

PhysicsShapeData o_farm(const engine::Files& files) {
  return PhysicsShapeData::load(files, kObstacleModule);
}

}  // namespace app
