// The jigsaw pictures: their names and places in the theme configuration.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace themegen {

struct JigsawEntry {
  std::string name;
  int x, y;
  std::string subject;  // the word-table subject it shows
};
const std::vector<JigsawEntry>& jigsaw_entries();

// `jigsaw` of the theme configuration: the pictures in order, places as decimal text.
nlohmann::ordered_json jigsaw_config();

}  // namespace themegen
