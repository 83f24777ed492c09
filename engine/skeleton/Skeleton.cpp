/*
 * Turns a local pose into the quads that are drawn. The pose in bones and slots is written from
 * outside or reset by setToSetupPose; updateWorldTransform then carries it into world_ and quads_,
 * and slotQuad, slotChanged and bounds report that last update, not pose edits made since. Lookups
 * by name go through skin_, which points into the SkeletonData that data_ keeps alive.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

bool same(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  const size_t nb = data_->bones.size(), ns = data_->slots.size();
  bones.resize(nb);
  slots.resize(ns);
  world_.resize(nb);
  boneMoved_.assign(nb, 1);
  changed_.assign(ns, 1);
  drawnAttachment_.assign(ns, -1);
  quads_.resize(ns);
  setToSetupPose();
}

void Skeleton::setToSetupPose() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& b = data_->bones[i];
    bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    const SlotData& s = data_->slots[i];
    slots[i].color = s.color;
    slots[i].attachment =
        s.attachment.empty() ? -1 : attachmentFor(static_cast<int>(i), s.attachment);
  }
}

// Only later lookups see the new skin: indices already in slots stay until setToSetupPose or a
// caller sets them again.
bool Skeleton::setSkin(std::string_view name) {
  const Skin* s = data_->findSkin(name);
  if (!s) return false;
  skin_ = s;
  return true;
}

int Skeleton::attachmentFor(int slot, std::string_view name) const {
  return data_->findAttachment(skin_, slot, name);
}

void Skeleton::updateWorldTransform() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose& p = bones[i];
    const int parent = data_->bones[i].parent;
    Affine w = Affine::make(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
    // A parent has a lower index than its child, so its world_ entry is already this update's and
    // its movement reaches w.
    if (parent >= 0) w = world_[static_cast<size_t>(parent)] * w;
    boneMoved_[i] = first_ || !same(w, world_[i]);
    world_[i] = w;
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    const int a = slots[i].attachment;
    const int bone = data_->slots[i].bone;
    // A hidden slot ignores bone movement; when shown again, its index differs from the stored -1,
    // so the quad is computed afresh.
    changed_[i] =
        first_ || a != drawnAttachment_[i] || (a >= 0 && boneMoved_[static_cast<size_t>(bone)]);
    if (!changed_[i]) continue;
    drawnAttachment_[i] = a;
    if (a < 0) continue;
    const RegionAttachment& r = data_->attachments[static_cast<size_t>(a)];
    const Affine& w = world_[static_cast<size_t>(bone)];
    for (int c = 0; c < 4; ++c) quads_[i][static_cast<size_t>(c)] = w.apply(r.corners[c]);
  }
  first_ = false;
}

const Vec2* Skeleton::slotQuad(int slot) const {
  const size_t i = static_cast<size_t>(slot);
  // A negative slot turns into a huge index and fails the range test.
  if (i >= slots.size() || drawnAttachment_[i] < 0) return nullptr;
  return quads_[i].data();
}

Bounds Skeleton::bounds() const {
  Bounds b;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (drawnAttachment_[i] < 0) continue;
    for (const Vec2& p : quads_[i]) b.add(p);
  }
  return b;
}

}  // namespace engine
