#pragma once
// What the washing game's modules load once and keep until the game is
// cleaned up: the washing sheet "Cleaning" that the tools, the character and
// the progress bar draw from, and the spot table, the points where each
// picture is dirtied. It lives in the module memory (ctx.modules), which the
// game drops when it is cleaned up, so the next game loads both afresh.

#include <map>
#include <string>
#include <vector>

#include "app/Assets/Interface/SpriteSheetData.h"

namespace app {
class AppContext;
}

namespace app::cleaning {

// A point in the character's units: the picture's centre at (0, 0).
struct SpotPoint {
  int x = 0, y = 0;
};
struct SpotRecord {
  std::vector<SpotPoint> stains, leafs;
};

class CleaningData {
 public:
  static constexpr const char* kSheetImage = "Assets/Pelmo/Games/Cleaning/Cleaning.png";
  static constexpr const char* kSpots = "Assets/Pelmo/Games/Cleaning/Spots.json";

  explicit CleaningData(AppContext& ctx);

  SheetModule sheet;
  // By picture id ("02", ...). A missing or unreadable table, or a record
  // in the wrong form, leaves that picture clean (with a console line).
  std::map<std::string, SpotRecord> spots;

  // The table's text read; `source` names it in console lines.
  static std::map<std::string, SpotRecord> parseSpots(const std::string& text,
                                                      const std::string& source);
};

// The washing modules' memory, loaded on first use.
CleaningData& cleaningData(AppContext& ctx);

}  // namespace app::cleaning
