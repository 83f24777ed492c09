// The jigsaw pictures: today their places in the theme configuration.
#include <algorithm>

#include "themegen/common/activity.h"
#include "themegen/jigsaw/manifest.h"

namespace themegen {

namespace {

void check_pictures(Checker& c) {
  c.theme_config([&](const nlohmann::json& conf) {
    const char* jig[8][3] = {{"j1", "111", "116"}, {"j2", "40", "194"}, {"j6", "577", "150"},
                             {"j5", "65", "178"},  {"j3", "88", "96"},  {"j4", "420", "120"},
                             {"j7", "609", "155"}, {"j8", "38", "151"}};
    const auto& jl = conf.at("themeConf").at("jigsaw");
    if (jl.size() != 8) c.fail("ThemeConfig: not 8 jigsaw pictures");
    for (size_t i = 0; i < std::min<size_t>(8, jl.size()); ++i) {
      if (jl[i].at("name") != jig[i][0] || jl[i].at("x") != jig[i][1] ||
          jl[i].at("y") != jig[i][2]) {
        c.fail("ThemeConfig: jigsaw picture " + std::to_string(i + 1) + " is wrong");
      }
    }
  });
}

}  // namespace

Activity jigsaw_activity() {
  return {.name = "jigsaw", .checks = check_pictures};
}

}  // namespace themegen
