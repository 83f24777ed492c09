#pragma once
// A skeleton on the display list: a group that draws one textured quad per
// slot with an attachment, in slot order, tinted by the slot's colour and the
// group's fill colour, under its own children. Its bounds are those of the
// quads it draws. The skeleton's space is y-up: give the group a vertical
// scale of -1 to show it upright.
//
// Posing the skeleton does not redraw it: updateWorldTransform does, and it
// recomputes only the quads whose bone or attachment changed.

#include <memory>

#include "engine/core/Group.h"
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
  void draw(DrawContext& ctx) override;

 private:
  struct SlotDrawing {
    const Texture* texture = nullptr;
    Bounds uv;
  };
  void syncSlot(size_t slot);

  std::shared_ptr<const Atlas> atlas_;
  Skeleton skeleton_;
  std::vector<SlotDrawing> drawn_;
};

using SkeletonGroupPtr = std::shared_ptr<SkeletonGroup>;

}  // namespace engine
