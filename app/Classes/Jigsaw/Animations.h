#pragma once
// The jigsaw's tween animations on one display object. A running animation
// sets the guard `isShaking` on the object it animates; while it is set,
// every guarded member called on the object does nothing, silently. Only the
// end of the last step clears it: an animation cancelled half-way (a screen
// cancelling every tween) leaves the guard set for as long as the object
// lives.
//
//   auto figure = std::make_shared<AnimatedImage>(texture, w, h);
//   Animations::pop(tweens, figure);          // swells by 1.1 and back, 300 ms
//   Animations::pop(tweens, figure, 500);     // refused: the first still runs

#include <concepts>
#include <memory>

#include "engine/core/Tweens.h"
#include "engine/render/Image.h"

namespace app::jigsaw {

// What an animated object carries.
struct Animated {
  bool isShaking = false;
};

// An image that the module can animate (the end picture's figure).
class AnimatedImage : public engine::Image, public Animated {
 public:
  using engine::Image::Image;
};

template <class T>
concept Animatable = std::derived_from<T, engine::DisplayObject> && std::derived_from<T, Animated>;

class Animations {
 public:
  static constexpr float kSwell = 1.1f;
  static constexpr double kStepMs = 150;

  // After `delay` ms the scales grow to 1.1 times what they are at the call
  // (150 ms, linear) and come back to exactly those values (150 ms, linear).
  template <Animatable T>
  static void pop(engine::Tweens& tweens, const std::shared_ptr<T>& object, double delay = 0) {
    popGuarded(tweens, object, *object, delay);
  }
  // The same as pop; the index has no effect.
  template <Animatable T>
  static void randomGroundShake(engine::Tweens& tweens, const std::shared_ptr<T>& object,
                                double delay = 0, int index = 0) {
    (void)index;
    pop(tweens, object, delay);
  }

 private:
  // `guard` belongs to `object`: it is reached only while the object lives.
  static void popGuarded(engine::Tweens& tweens, const engine::ObjectPtr& object, Animated& guard,
                         double delay);
};

}  // namespace app::jigsaw
