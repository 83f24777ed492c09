#pragma once
// The ball game's progress bar: a base, a fill seen through a clipping
// window that grows with the share done, the goal mark at the right end and
// a marker riding the end of the fill.

#include <memory>

#include "engine/core/Group.h"
#include "engine/render/Container.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::ball {

class ProgressIndicator : public engine::Group {
 public:
  static constexpr float kFillX = 1.5f, kFillY = 1, kStartWidth = 100;

  static std::shared_ptr<ProgressIndicator> construct(AppContext& ctx);
  // Shows a share from 0 to 1 at once.
  void setPC(float fraction);

  std::shared_ptr<engine::Image> base, fill, target, marker;
  std::shared_ptr<engine::Container> window;
};

}  // namespace app::ball
