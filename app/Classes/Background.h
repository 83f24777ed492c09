#pragma once
// The full-screen interface background, the bottom layer of a screen's view.
// It covers the whole screen (the actual content width and height) whatever
// its shape, so no bare strip shows beside the canvas.

#include <memory>

#include "engine/core/Group.h"

namespace app {

class AppContext;

class Background : public engine::Group {
 public:
  static constexpr const char* kImage = "Assets/Interface/bg.png";
  static constexpr const char* kLandingImage = "Assets/Interface/landingBG.png";
  static constexpr float kWidth = 1024, kHeight = 576;

  static std::shared_ptr<Background> construct(AppContext& ctx);
  static std::shared_ptr<Background> constructLanding(AppContext& ctx);

 private:
  static std::shared_ptr<Background> make(AppContext& ctx, const char* image);
};

}  // namespace app
