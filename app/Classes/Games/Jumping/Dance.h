#pragma once
// The dance of the dino and of the end unicorn: four hops, each up 25 units
// tilted and back down upright, the tilt's sign flipped before each further
// rise (r, -r, r, -r); eight moves of 300 ms, 2.4 s in all after `delay`.
// The moves carry the game's tag, so a pause holds the dance.

#include "engine/core/Random.h"
#include "engine/core/Tweens.h"

namespace app::jumping {

inline constexpr float kDanceRise = 25;
inline constexpr double kDanceMoveMs = 300;
inline constexpr int kDanceHops = 4;

void dance(engine::Tweens& tweens, const engine::ObjectPtr& dancer, float restY, float tilt,
           double delay = 0);

// The tilt of a dance: 5 degrees times a whole number from -3 to 3 (0 too).
float danceTilt(engine::Random& random);

}  // namespace app::jumping
