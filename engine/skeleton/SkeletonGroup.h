#pragma once
// A skeleton on the display list: a group whose first children are one mesh
// per slot (a textured quad while the slot shows an attachment), in slot
// order, tinted by the slot's colour. Its bounds are those of the quads it
// shows. The skeleton's space is y-up: give the group a vertical scale of -1
// to show it upright.
//
// Posing the skeleton does not redraw it: updateWorldTransform does, and it
// recomputes only the quads whose bone or attachment changed; a mesh whose
// quad and colour stay the same is not touched, so it counts as unchanged.

#include <memory>

#include "engine/core/Group.h"
#include "engine/core/Mesh.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonGroup : public Group {
 public:
  // Every attachment's region must be in the atlas (as SkeletonData::parse
  // with that atlas makes sure).
  SkeletonGroup(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas);

  Skeleton& skeleton() { return skeleton_; }
  const Skeleton& skeleton() const { return skeleton_; }
  const Atlas& atlas() const { return *atlas_; }

  // Computes the world transforms of the current pose and what each slot draws.
  void updateWorldTransform();

  Bounds localBounds() const override;
  // The mesh that draws a slot.
  const Mesh& slotMesh(int slot) const { return *meshes_.at(static_cast<size_t>(slot)); }

 private:
  void syncSlot(size_t slot);

  std::shared_ptr<const Atlas> atlas_;
  Skeleton skeleton_;
  std::vector<MeshPtr> meshes_;
};

using SkeletonGroupPtr = std::shared_ptr<SkeletonGroup>;

}  // namespace engine
