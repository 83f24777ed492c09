#include "themegen/jigsaw/manifest.h"

namespace themegen {

const std::vector<JigsawEntry>& jigsaw_entries() {
  static const std::vector<JigsawEntry> list = {
      {"j1", 111, 116, "dog"},   {"j2", 40, 194, "rabbit"}, {"j6", 577, 150, "sheep"},
      {"j5", 65, 178, "cat"},    {"j3", 88, 96, "frog"},    {"j4", 420, 120, "duck"},
      {"j7", 609, 155, "horse"}, {"j8", 38, 151, "lion"},
  };
  return list;
}

nlohmann::ordered_json jigsaw_config() {
  nlohmann::ordered_json jigsaw = nlohmann::ordered_json::array();
  for (const auto& j : jigsaw_entries()) {
    jigsaw.push_back({{"name", j.name}, {"x", std::to_string(j.x)}, {"y", std::to_string(j.y)}});
  }
  return jigsaw;
}

}  // namespace themegen
