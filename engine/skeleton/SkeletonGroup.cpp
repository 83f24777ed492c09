/*
 * Draws a posed skeleton through one child mesh per slot. The constructor adds the meshes hidden
 * and runs a first update; from then on updateWorldTransform has the skeleton compute its
 * transforms and passes the slots it reports as changed to syncSlot, which takes texture and UVs
 * from the atlas. meshes_ and skeleton_.slots share one index, so their length and order must stay
 * matched.
 */
#include "engine/skeleton/SkeletonGroup.h"

#include <algorithm>

namespace engine {

namespace {
const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
}  // namespace

SkeletonGroup::SkeletonGroup(std::shared_ptr<const SkeletonData> data,
                             std::shared_ptr<const Atlas> atlas)
    : atlas_(std::move(atlas)), skeleton_(std::move(data)) {
  for (size_t i = 0; i < skeleton_.slots.size(); ++i) {
    meshes_.push_back(add<Mesh>());
    meshes_.back()->isVisible = false;
  }
  updateWorldTransform();
}

void SkeletonGroup::updateWorldTransform() {
  skeleton_.updateWorldTransform();
  for (size_t i = 0; i < meshes_.size(); ++i) {
    if (skeleton_.slotChanged(static_cast<int>(i))) syncSlot(i);
    // Compared apart from slotChanged, so a new tint alone recolours the mesh without rebuilding
    // its quad.
    if (meshes_[i]->fillColor() != skeleton_.slots[i].color)
      meshes_[i]->setFillColor(skeleton_.slots[i].color);
  }
}

// The quad a slot shows after its bone or attachment changed.
void SkeletonGroup::syncSlot(size_t slot) {
  Mesh& m = *meshes_[slot];
  const Vec2* q = skeleton_.slotQuad(static_cast<int>(slot));
  const int a = skeleton_.slots[slot].attachment;
  const int region = a < 0 ? -1 : skeleton_.data().attachments[static_cast<size_t>(a)].regionIndex;
  if (!q || region < 0) {
    m.isVisible = false;
    return;
  }
  const AtlasRegion& r = atlas_->regions()[static_cast<size_t>(region)];
  const Bounds uv = atlas_->uv(r);
  m.setTexture(atlas_->pages()[static_cast<size_t>(r.page)].texture);
  const Mesh::Point points[4] = {{q[0], {uv.xMin, uv.yMin}},
                                 {q[1], {uv.xMin, uv.yMax}},
                                 {q[2], {uv.xMax, uv.yMax}},
                                 {q[3], {uv.xMax, uv.yMin}}};
  // Each quad uses the same indices, so they are set once; later changes only replace the points.
  if (m.triangles().empty())
    m.setGeometry({points, points + 4}, kQuad);
  else
    m.setPoints(points);
  m.isVisible = true;
}

Bounds SkeletonGroup::localBounds() const {
  Bounds b = skeleton_.bounds();
  for (const auto& c : children()) {
    // skeleton_.bounds() already stands for the slot meshes, so only other children widen the box.
    if (std::find(meshes_.begin(), meshes_.end(), c) != meshes_.end()) continue;
    b.add(c->localTransform().apply(c->localBounds()));
  }
  return b;
}

}  // namespace engine
