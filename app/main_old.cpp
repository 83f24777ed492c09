/*
 * Fills a StartupScript with the older grids, sound count and switches, then hands it to
 * startWith.
 */
#include "app/main_old.h"

namespace app {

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
