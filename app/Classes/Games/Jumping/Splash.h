#pragma once
// The one-shot water splash where the dino falls in: a sprite of the jumping
// sheet that plays its sequence "splash" once, from the moment it is made.

#include <memory>

#include "engine/render/Sprite.h"

namespace app {
class AppContext;
}

namespace app::jumping {

class Splash : public engine::Sprite {
 public:
  static constexpr const char* kSequence = "splash";
  static constexpr int kFrames = 12;
  static constexpr double kTimeMs = 1000;
  // The splash frame's own (untrimmed) size.
  static constexpr float kWidth = 118, kHeight = 30;

  // Writes the sequence into the sheet (it replaces what the sheet held),
  // makes the sprite from it and plays it.
  static std::shared_ptr<Splash> construct(AppContext& ctx);
  // The sheet's sequences become the one "splash": "splash_seq1" to
  // "splash_seq12" in numeric order, 1000 ms for the whole, played once.
  static void injectSpriteData(AppContext& ctx);

  using engine::Sprite::Sprite;
};

}  // namespace app::jumping
