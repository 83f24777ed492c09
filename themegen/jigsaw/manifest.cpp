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

}  // namespace themegen
