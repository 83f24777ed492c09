#pragma once
// The washing game's progress bar: a trough, a fill clipped to the part
// done, a star at its end and the phase's icon riding on the end of the
// fill. Reaching the end pops the icon, throws a few stars and plays "Star",
// once per icon.

#include <memory>
#include <string>

#include "engine/core/Group.h"
#include "engine/render/Container.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::cleaning {

class ProgressIndicator : public engine::Group {
 public:
  static constexpr float kInset = 1.5f, kStartWidth = 100, kIconRise = 10;
  static constexpr double kSlideMs = 100, kPopDelayMs = 200, kPopMs = 400;
  static constexpr float kPopScale = 2;

  static std::shared_ptr<ProgressIndicator> construct(AppContext& ctx);
  explicit ProgressIndicator(AppContext& ctx);

  // Shows the frame as the phase's icon, at the end of the current fill.
  void setIcon(const std::string& frame);
  // Shows the share done, 0 to 1.
  void setPC(double value);

  // Parts, for tests.
  std::shared_ptr<engine::Image> base, fill, target, icon;
  std::shared_ptr<engine::Container> container;
  bool reached() const { return reached_; }

 private:
  AppContext& ctx_;
  bool reached_ = false;
};

}  // namespace app::cleaning
