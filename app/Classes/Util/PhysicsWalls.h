#pragma once
// Four invisible static walls around the screen for a physics game.

#include <memory>

#include "engine/core/Shapes.h"
#include "engine/physics/PhysicsWorld.h"

namespace app {

// One wall: an invisible rectangle with a static body; `type` is "wall".
class Wall : public engine::Rect {
 public:
  using engine::Rect::Rect;
  std::string type = "wall";
};

class WallSet : public engine::Group {
 public:
  std::shared_ptr<Wall> l, r, t, b;
};

// The caller's density, friction and bounce for every wall.
struct WallOptions {
  float density = 1, friction = 0.3f, bounce = 0;
};

namespace PhysicsWalls {

// Builds the walls (named "leftWall", "rightWall", "bottomWall", "topWall")
// around the actual content area; the caller inserts the returned group.
// The left wall lies left of x = leftInset, the right wall is centred on
// x = W - rightInset, the bottom wall lies below y = H - bottomInset and the
// top wall below y = top.
std::shared_ptr<WallSet> construct(engine::PhysicsWorld& world, const engine::Display& display,
                                   float top, float bottomInset, WallOptions options,
                                   float leftInset = 0, float rightInset = 0);

}  // namespace PhysicsWalls
}  // namespace app
