#pragma once
// A group shown through an image mask: white parts of the mask show the
// children, black parts hide them, grey partly; outside the mask nothing
// shows and no touch reaches the children. The mask is centred on the
// group's origin, moved by maskX/maskY, scaled by maskScaleX/maskScaleY and
// turned by maskRotation (all tweenable); one mask pixel of the plain image
// covers one unit of the group.

#include "engine/render/Compose.h"
#include "engine/render/OffscreenGroup.h"

namespace engine {

class MaskGroup : public OffscreenGroup {
 public:
  // A null mask (a missing file) shows the children unmasked.
  void setMask(TexturePtr mask, compose::MaskKind kind = compose::MaskKind::Luminance);
  const TexturePtr& mask() const { return mask_; }

  // The mask's coverage (0..1) at a point in the group's coordinates.
  float coverageAt(Vec2 local) const;
  bool containsLocal(Vec2 p) const override;
  bool childrenHitAt(Vec2 local) const override;
  void draw(DrawContext& ctx) override;

 protected:
  Bounds area(const DrawContext& ctx) const override;
  void process(Bitmap& b, const Affine& pixelToLocal) override;

 private:
  Affine localToMaskPixels() const;
  TexturePtr mask_;
  compose::MaskKind kind_ = compose::MaskKind::Luminance;
};

}  // namespace engine
