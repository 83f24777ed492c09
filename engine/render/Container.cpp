#include "engine/render/Container.h"

namespace engine {

void Container::draw(DrawContext& ctx) {
  // A turned container clips to its box's bounding rectangle on the screen.
  ctx.renderer.pushClip(ctx.world.apply(box()));
  drawChildren(ctx);
  ctx.renderer.popClip();
}

}  // namespace engine
