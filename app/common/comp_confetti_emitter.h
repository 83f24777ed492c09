#pragma once
// Confetti: small paper pieces of the palette's colours, each thrown up from
// a point, spreading sideways, and then fluttering down past the bottom of
// the screen, turning as they fall. A piece removes itself when it has
// fallen out of sight or its time (the particle duration) is up.

#include <memory>
#include <optional>
#include <string>

#include "app/common/comp_lib_emitter.h"

namespace app {

class ConfettiEmitter : public LibEmitter {
 public:
  static constexpr double kThrowMs = 450;
  static constexpr float kFallSpeed = 120;      // points a second
  static constexpr float kPieceScale = 0.125f;  // of the emitter's image size

  // The module's own operation, with the star emitter's parameters; the
  // image size gives the pieces' size (an eighth of it), the radius range
  // how high they are thrown.
  static std::shared_ptr<ConfettiEmitter> createEmitter(AppContext& ctx, float radiusRange,
                                                        float thickness, double particleDuration,
                                                        float initAlpha, float endAlpha,
                                                        std::optional<std::string> particleImage,
                                                        float particleImageWidth,
                                                        float particleImageHeight);
  using LibEmitter::LibEmitter;

  // One piece from (x, y), landing up to w to either side of it.
  void emit(engine::Group& group, std::optional<float> x, std::optional<float> y, float w);
  void emit(engine::Group& group, std::optional<float> x = {},
            std::optional<float> y = {}) override {
    emit(group, x, y, radiusRange);
  }
};

}  // namespace app
