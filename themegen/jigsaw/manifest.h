// The jigsaw pictures: their names and places in the theme configuration.
#pragma once

#include <string>
#include <vector>

namespace themegen {

struct JigsawEntry {
  std::string name;
  int x, y;
  std::string subject;  // the word-table subject it shows
};
const std::vector<JigsawEntry>& jigsaw_entries();

}  // namespace themegen
