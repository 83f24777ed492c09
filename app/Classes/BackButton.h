#pragma once
// The home button at the bottom-left corner of the activity choosers: a
// sheet button whose release slides up to the given scene and hands it the
// same options as parameters.

#include <memory>
#include <string>

#include "app/Classes/Button.h"
#include "app/Classes/Util/SceneParams.h"

namespace app {

class AppContext;

struct BackButtonOptions : SceneParams {
  std::string name = "button-home";  // the frame of both looks
};

class BackButton {
 public:
  static constexpr float kLeft = 10, kBottom = 5;
  static std::shared_ptr<Button> construct(AppContext& ctx, engine::Group& parent,
                                           const std::string& scene,
                                           const BackButtonOptions& options = {});
};

}  // namespace app
