/*
 * Describes the older start-up as a filled StartupScript and leaves the work to startWith.
 */
#include "app/main_old.h"

namespace app {

// start_old() names "3x2" as its default, so that label has to stay here.
std::vector<GridSize> sizeConf() {
  return {
      {"3x2", 3, 2, 35, 0.35f}, {"3x3", 3, 3, 30, 0.45f},   {"4x3", 4, 3, 27.5f, 0.55f},
      {"4x4", 4, 4, 25, 0.65f}, {"5x4", 5, 4, 22.5f, 0.7f},
  };
}

std::unique_ptr<AppContext> start_old(Platform& platform) {
  StartupScript script;
  script.sizes = sizeConf();
  script.defaultSize = "3x2";
  script.sounds = kOlderStartupSounds;
  script.initAds = false;
  script.cheersFromSettledPath = true;
  return startWith(platform, script);
}

}  // namespace app
