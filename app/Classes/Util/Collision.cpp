/*
 * Compares the content boxes of two display objects, treating a null or removed one as missing
 * before its bounds are read.
 */
#include "app/Classes/Util/Collision.h"

#include <cmath>

namespace app::Collision {
namespace {
bool missing(const engine::DisplayObject* o) {
  return !o || o->isRemoved();
}
bool within(float v, float lo, float hi) {
  return v >= lo && v <= hi;
}
}  // namespace

bool hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b) {
  if (missing(a) || missing(b)) return false;
  const engine::Bounds p = a->contentBounds(), q = b->contentBounds();
  // Two spans meet when either one's start lies in the other, so both ways are tested: 0 to 10 and
  // 5 to 20 meet through the 5 alone.
  const bool x = within(p.xMin, q.xMin, q.xMax) || within(q.xMin, p.xMin, p.xMax);
  const bool y = within(p.yMin, q.yMin, q.yMax) || within(q.yMin, p.yMin, p.yMax);
  return x && y;
}

std::optional<float> distanceToCenter(const engine::DisplayObject* a,
                                      const engine::DisplayObject* b) {
  if (missing(a) || missing(b)) return std::nullopt;
  const engine::Bounds p = a->contentBounds(), q = b->contentBounds();
  return std::hypot((p.xMin + p.xMax) / 2 - (q.xMin + q.xMax) / 2,
                    (p.yMin + p.yMax) / 2 - (q.yMin + q.yMax) / 2);
}

}  // namespace app::Collision
