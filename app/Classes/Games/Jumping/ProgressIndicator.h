#pragma once
// The progress bar of the stepping-stone game: the base, the fill seen
// through a window that opens from the left, the goal mark at the bar's
// right end and the unicorn marker riding the end of the fill.

#include <memory>

#include "engine/core/Group.h"
#include "engine/render/Container.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::jumping {

class ProgressIndicator : public engine::Group {
 public:
  static constexpr float kWindowX = 1.5f, kWindowY = 1, kStartWidth = 100;
  static constexpr float kMarkerY = -14;

  static std::shared_ptr<ProgressIndicator> construct(AppContext& ctx);

  // Opens the window to the base's width times `fraction`, at once, and moves
  // the marker with it.
  void setPC(float fraction);

  const std::shared_ptr<engine::Image>& base() const { return base_; }
  const std::shared_ptr<engine::Container>& window() const { return window_; }
  const std::shared_ptr<engine::Image>& marker() const { return marker_; }

 private:
  std::shared_ptr<engine::Image> base_, marker_;
  std::shared_ptr<engine::Container> window_;
};

}  // namespace app::jumping
