#pragma once
// The washing game's yard, standing on the bottom edge of the screen,
// centred, scaled evenly to cover the whole screen: as high as the screen,
// or, on a screen more than 2.12 times as wide as high, as wide as it.

#include <memory>

#include "engine/core/Group.h"

namespace app {
class AppContext;
}

namespace app::cleaning {

class Background {
 public:
  static constexpr const char* kImage = "Assets/Pelmo/Games/Cleaning/Background/background.png";
  static constexpr float kWidth = 1628, kHeight = 768;

  static std::shared_ptr<engine::Group> construct(AppContext& ctx);
};

}  // namespace app::cleaning
