#pragma once
// The stepping-stone game's scenery, back to front: the sky (a W x H
// rectangle of "70d1e4" that never moves), the back strip of hills and the
// front strip of water, each a rectangle as high as the screen filled with
// its picture repeated in tiles of H x H (a TiledRect: only the tiles on the
// screen are drawn, however long the strip). Every hop moves the strips on:
// the back strip by 0.45 and the front strip by twice the distance, over the
// jump time; nothing moves them back.
//
// The front strip reaches 1500 beyond `length`, or 1500 beyond the screen's
// right edge after the farthest a game can travel (`reach`), whichever is
// longer, so its end never comes onto the screen.

#include <memory>

#include "engine/core/Group.h"
#include "engine/core/Shapes.h"

namespace app {
class AppContext;
}

namespace app::jumping {

struct BackgroundOptions {
  float length = 10000;
  double jumpTime = 650;
  float reach = 0;  // the most that moveFor can add up to in one game
};

class Background : public engine::Group {
 public:
  static constexpr const char* kSky = "70d1e4";
  static constexpr const char* kBackImage = "Assets/Pelmo/Games/Jumping/bgnode.png";
  static constexpr const char* kFrontImage = "Assets/Pelmo/Games/Jumping/underwater.png";
  static constexpr float kBackRate = 0.45f, kFrontRate = 2;
  static constexpr float kFrontExtra = 1500;

  static std::shared_ptr<Background> construct(AppContext& ctx, const BackgroundOptions& options);
  Background(AppContext& ctx, BackgroundOptions options) : ctx_(ctx), options_(options) {}

  void moveFor(float distance);

  float travelled() const { return travelled_; }
  const std::shared_ptr<engine::Rect>& sky() const { return sky_; }
  const std::shared_ptr<engine::Rect>& backStrip() const { return back_; }
  const std::shared_ptr<engine::Rect>& frontStrip() const { return front_; }

 private:
  AppContext& ctx_;
  BackgroundOptions options_;
  float travelled_ = 0;
  std::shared_ptr<engine::Rect> sky_, back_, front_;
};

}  // namespace app::jumping
