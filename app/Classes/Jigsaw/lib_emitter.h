#pragma once
// The jigsaw's star emitter: the app's star emitter whose particles start on
// the outline of a rectangle (a placed piece) instead of at a point, always
// drawn from their image, and fade to 0.3 on their way out. The module seeds
// the shared random generator from the clock in whole seconds when it is
// first used.
//
// Random draws between fractional bounds take the whole numbers inside them
// (a flight of 0.7 to 1.3 times 46.8 is 33 to 60 units), and the rectangle is
// shrunk to 0.9 of its half sizes once.

#include <memory>
#include <optional>
#include <string>

#include "app/common/comp_lib_emitter.h"

namespace app::jigsaw {

class LibEmitter : public app::LibEmitter {
 public:
  static constexpr float kFlightEndAlpha = 0.3f;
  static constexpr float kOutline = 0.9f;

  static std::shared_ptr<LibEmitter> createEmitter(AppContext& ctx, float radiusRange,
                                                   float thickness, double particleDuration,
                                                   float initAlpha, float endAlpha,
                                                   std::string particleImage,
                                                   float particleImageWidth,
                                                   float particleImageHeight);
  using app::LibEmitter::LibEmitter;

  // One particle from the outline of the rectangle of that centre and half
  // size; nothing while inactive or without x.
  void emit(engine::Group& group, std::optional<float> x, std::optional<float> y, float halfWidth,
            float halfHeight);
  // A point is a rectangle of no size.
  void emit(engine::Group& group, std::optional<float> x = {},
            std::optional<float> y = {}) override {
    emit(group, x, y, 0, 0);
  }

  // A whole number drawn between two bounds: the whole numbers inside them,
  // or the lower bound when none lies inside.
  static float between(engine::Random& random, float lo, float hi);
};

// The burst of a placed piece: 50 stars in 100 ms from the rectangle's
// outline into the layer, flying 1.2 tab sizes for 800 ms; stars of 16 / 50
// of the tab size. The firings end when the layer goes.
void emitStars(AppContext& ctx, engine::Group& layer, float tab, float x, float y, float halfWidth,
               float halfHeight);

}  // namespace app::jigsaw
