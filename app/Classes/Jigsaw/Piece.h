#pragma once
// A jigsaw piece: its picture composed once into its own canvas (the shape,
// the picture shown only where the shape is, the relief over it), with its
// target place, its outline and hint image on the board, the tray's slot and
// the drag state.

#include <memory>

#include "engine/core/Tweens.h"
#include "engine/render/Image.h"
#include "engine/render/Snapshot.h"

namespace app {
class AppContext;
}

namespace app::jigsaw {

// The dark red blink of a piece's place on the board.
class Hint : public engine::Image {
 public:
  static constexpr float kAlpha = 0.5f;
  static constexpr double kFadeMs = 1000;

  Hint(AppContext& ctx, engine::TexturePtr shape, float w, float h);
  // While the hint option is on: shows the image at alpha 0 and fades it to
  // 0.5 and back in 1000 ms each, over and over until hide().
  void blink();
  // Stops the blinking and hides the image.
  void hide();
  bool blinking() const { return tween_ != 0; }

 private:
  AppContext& ctx_;
  engine::TweenId tween_ = 0;
};

class Piece : public engine::Snapshot {
 public:
  using engine::Snapshot::Snapshot;

  int column = 1, row = 1;
  float end_x = 0, end_y = 0;            // the target top-left in the pieces layer
  std::shared_ptr<engine::Image> proxy;  // the outline on the board
  std::shared_ptr<Hint> hint;
  // Kept by the tray.
  int index = 0;
  float oldx = 0, oldy = 0;
  std::shared_ptr<engine::Image> shadow;
  // The drag.
  int hasBegan = 0;
  float markX = 0, markY = 0;
  engine::ListenerId touch = 0;
};

using PiecePtr = std::shared_ptr<Piece>;

}  // namespace app::jigsaw
