#pragma once
// Whether two display objects overlap on screen, by their content boxes.

#include <optional>

#include "engine/core/DisplayObject.h"

namespace app::Collision {

// False when either object is missing; boxes that only touch collide.
bool hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b);
// The distance between the centres of the two content boxes; none when either is missing.
std::optional<float> distanceToCenter(const engine::DisplayObject* a,
                                      const engine::DisplayObject* b);

}  // namespace app::Collision
