// The physics shape modules (the cars' bodies, the racing obstacles) from
// arbitrary bytes: no crash, and every fixture the world is given is a circle
// of a positive radius or a polygon of 3 to 8 finite corners, at any scale.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Assets/PhysicsShapeData.h"
#include "engine/core/Trace.h"
#include "engine/data/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto doc = engine::parseJson(text, "o-farm.json");
  if (!doc) return 0;
  const auto module = app::PhysicsShapeData::parse(*doc, "o-farm.json");
  for (float scale : {1.f, 0.5f}) {
    const auto table = module.physicsData(scale);
    for (const auto& [name, fixtures] : table.data) {
      for (const auto& f : fixtures) {
        if (f.radius) {
          if (!(*f.radius > 0) || !std::isfinite(*f.radius)) std::abort();
        } else {
          if (f.shape.size() < 6 || f.shape.size() > 16 || f.shape.size() % 2) std::abort();
          for (float c : f.shape)
            if (!std::isfinite(c)) std::abort();
        }
      }
      if (table.get(name).size() != fixtures.size()) std::abort();
    }
  }
  return 0;
}
