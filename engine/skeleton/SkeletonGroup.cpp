#include "engine/skeleton/SkeletonGroup.h"

#include "engine/core/Geometry.h"

namespace engine {

SkeletonGroup::SkeletonGroup(std::shared_ptr<const SkeletonData> data,
                             std::shared_ptr<const Atlas> atlas)
    : atlas_(std::move(atlas)), skeleton_(std::move(data)), drawn_(skeleton_.slots.size()) {
  updateWorldTransform();
}

void SkeletonGroup::updateWorldTransform() {
  skeleton_.updateWorldTransform();
  for (size_t i = 0; i < drawn_.size(); ++i)
    if (skeleton_.slotChanged(static_cast<int>(i))) syncSlot(i);
}

// What a slot draws when its quad changed: the texture and the part of it.
void SkeletonGroup::syncSlot(size_t slot) {
  SlotDrawing& d = drawn_[slot];
  const int a = skeleton_.slots[slot].attachment;
  d.texture = nullptr;
  if (a < 0) return;
  const RegionAttachment& r = skeleton_.data().attachments[static_cast<size_t>(a)];
  if (r.regionIndex < 0) return;
  const AtlasRegion& region = atlas_->regions()[static_cast<size_t>(r.regionIndex)];
  d.texture = atlas_->pages()[static_cast<size_t>(region.page)].texture.get();
  d.uv = atlas_->uv(region);
}

Bounds SkeletonGroup::localBounds() const {
  Bounds b = skeleton_.bounds();
  b.add(Group::localBounds());
  return b;
}

void SkeletonGroup::draw(DrawContext& ctx) {
  for (size_t i = 0; i < drawn_.size(); ++i) {
    const Vec2* q = skeleton_.slotQuad(static_cast<int>(i));
    if (!q || !drawn_[i].texture) continue;
    Color c = skeleton_.slots[i].color * fill_;
    c.a *= ctx.alpha;
    if (c.a <= 0) continue;
    const Vec2 corners[4] = {ctx.world.apply(q[0]), ctx.world.apply(q[1]), ctx.world.apply(q[2]),
                             ctx.world.apply(q[3])};
    geometry::drawQuad(ctx.renderer, drawn_[i].texture, corners, c, blendMode, drawn_[i].uv);
  }
  drawChildren(ctx);
}

}  // namespace engine
