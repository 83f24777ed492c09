#pragma once
// One posable skeleton made from shared SkeletonData: the local pose of each
// bone and each slot's attachment and colour, the bones' world transforms
// and the quad each slot draws, all in the skeleton's own y-up space.
//
// updateWorldTransform recomputes a slot's quad only when its bone's world
// transform or its attachment changed since the last update; slotChanged
// tells the drawing which ones did.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotPose {
  int attachment = -1;  // index in SkeletonData::attachments, -1 for none
  Color color;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  // The local pose; timelines write it, updateWorldTransform reads it.
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  void setToSetupPose();
  // Looks attachments up in this skin first, then in the default skin. False
  // (and the skin unchanged) when there is no skin of that name.
  bool setSkin(std::string_view name);
  const Skin* skin() const { return skin_; }
  // A slot's attachment of that name through the current skin, or -1.
  int attachmentFor(int slot, std::string_view name) const;

  void updateWorldTransform();
  const Affine& worldTransform(int bone) const { return world_.at(static_cast<size_t>(bone)); }
  // A slot's quad (top-left, bottom-left, bottom-right, top-right) after the
  // last update; nullptr when it shows nothing.
  const Vec2* slotQuad(int slot) const;
  bool slotChanged(int slot) const { return changed_.at(static_cast<size_t>(slot)) != 0; }
  // The box around every quad shown, in the skeleton's space.
  Bounds bounds() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_ = nullptr;
  std::vector<Affine> world_;
  std::vector<char> boneMoved_;
  std::vector<char> changed_;
  std::vector<int> drawnAttachment_;  // what each quad was computed for
  std::vector<std::array<Vec2, 4>> quads_;
  bool first_ = true;
};

}  // namespace engine
