#pragma once
// A jigsaw piece: the picture and the relief over it, masked by the piece's
// shape and composed once into an image (again only when the scale it is
// drawn at changes), with its target place, its outline and hint image on the
// board, the tray's slot and the drag state. Its box is the piece image, from
// its top-left corner (its origin); touches land only on its shape.

#include <memory>

#include "engine/core/Gestures.h"
#include "engine/core/Tweens.h"
#include "engine/render/Image.h"
#include "engine/render/MaskGroup.h"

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

class Piece : public engine::MaskGroup {
 public:
  Piece(float w, float h) : w_(w), h_(h) {}

  // The piece image, whatever its picture's size.
  engine::Bounds localBounds() const override { return engine::Bounds::of(0, 0, w_, h_); }

  int column = 1, row = 1;
  float end_x = 0, end_y = 0;            // the target top-left in the pieces layer
  std::shared_ptr<engine::Image> proxy;  // the outline on the board
  std::shared_ptr<Hint> hint;
  // Kept by the tray.
  int index = 0;
  float oldx = 0, oldy = 0;
  std::shared_ptr<engine::Image> shadow;
  // The drag: every finger moves it, the first to end lets it go.
  engine::Drag drag;
  float markX = 0, markY = 0;
  engine::ListenerId touch = 0;

 private:
  float w_, h_;
};

using PiecePtr = std::shared_ptr<Piece>;

}  // namespace app::jigsaw
