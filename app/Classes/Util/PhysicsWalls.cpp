/*
 * Surrounds the play area with four static bodies, each 10 thick and tied to a rectangle of zero
 * alpha.
 */
#include "app/Classes/Util/PhysicsWalls.h"

namespace app::PhysicsWalls {

std::shared_ptr<WallSet> construct(engine::PhysicsWorld& world, const engine::Display& display,
                                   float top, float bottomInset, WallOptions options,
                                   float leftInset, float rightInset) {
  const float W =
      display.actualContentWidth > 0 ? display.actualContentWidth : display.contentWidth;
  const float H =
      display.actualContentHeight > 0 ? display.actualContentHeight : display.contentHeight;
  auto set = std::make_shared<WallSet>();
  // Each wall by its top-left corner and size.
  auto wall = [&](const char* name, float left, float topEdge, float w, float h) {
    // Rectangles are placed by their centre, hence the half sizes: with no inset, the left wall
    // has its centre at -5 and covers -10 to 0.
    auto r = set->add<Wall>(left + w / 2, topEdge + h / 2, w, h);
    r->name = name;
    r->alpha = 0;
    engine::FixtureDef f;
    f.material(options.density, options.friction, options.bounce);
    world.addBody(r, engine::BodyDef(engine::BodyType::Static, {f}));
    return r;
  };
  set->l = wall("leftWall", leftInset - 10, 0, 10, H);
  // On a 400 screen without an inset it covers 395 to 405, so half of it stands inside the screen.
  set->r = wall("rightWall", W - rightInset - 5, 0, 10, H);
  set->b = wall("bottomWall", 0, H - bottomInset, W, 10);
  set->t = wall("topWall", 0, top, W, 10);
  return set;
}

}  // namespace app::PhysicsWalls
