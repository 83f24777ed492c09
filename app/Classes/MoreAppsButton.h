#pragma once
// The more-apps button centred at the bottom of the visible area: a sheet
// button whose release slides up to the given scene.

#include <memory>
#include <string>

#include "app/Classes/Button.h"
#include "app/Classes/Util/SceneParams.h"

namespace app {

class AppContext;

class MoreAppsButton {
 public:
  static constexpr const char* kFrame = "button-more-apps";
  static constexpr float kBottom = 10;
  static std::shared_ptr<Button> construct(AppContext& ctx, engine::Group& parent,
                                           const std::string& scene,
                                           const SceneParams& params = {});
};

}  // namespace app
