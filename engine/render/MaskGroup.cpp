/*
 * Feeds one mask image into both the drawn picture and the hit tests, with localToMaskPixels
 * placing it for both, so what shows and what can be touched agree. That method dereferences
 * mask_, so draw and coverageAt check for a null mask first; without one, draw passes
 * OffscreenGroup by, and area and process do not run.
 */
#include "engine/render/MaskGroup.h"

namespace engine {

void MaskGroup::setMask(TexturePtr mask, compose::MaskKind kind) {
  mask_ = std::move(mask);
  kind_ = kind;
  if (mask_) mask_->keepPixels();
  lookChanged();
}

Affine MaskGroup::localToMaskPixels() const {
  // local = place * (plain - half); plain * ppu = mask pixel
  const float ppu = mask_->pixelsPerUnit();
  const Affine place = Affine::make(maskX, maskY, maskRotation, maskScaleX, maskScaleY);
  // Moves the plain image's middle to the origin. For a 100 x 60 plain image at 2 pixels per unit,
  // unmoved, local (0, 0) becomes plain (50, 30), then pixel (100, 60).
  const Affine unhalf{1, 0, 0, 1, -mask_->plainWidth() / 2, -mask_->plainHeight() / 2};
  const Affine toPixels{ppu, 0, 0, ppu, 0, 0};
  return toPixels * (place * unhalf).inverse();
}

float MaskGroup::coverageAt(Vec2 local) const {
  if (!mask_) return 1;
  return compose::maskCoverage(mask_->pixels(), localToMaskPixels().apply(local), kind_);
}

bool MaskGroup::containsLocal(Vec2 p) const {
  return coverageAt(p) > 0 && Group::containsLocal(p);
}
bool MaskGroup::childrenHitAt(Vec2 local) const {
  return coverageAt(local) > 0;
}

void MaskGroup::draw(DrawContext& ctx) {
  if (!mask_) {
    Group::draw(ctx);
    return;
  }
  OffscreenGroup::draw(ctx);
}

Bounds MaskGroup::area(const DrawContext& ctx) const {
  Bounds a = OffscreenGroup::area(ctx);
  const Bounds m = ctx.world.apply(localToMaskPixels().inverse().apply(
      Bounds::of(0, 0, static_cast<float>(mask_->width()), static_cast<float>(mask_->height()))));
  return {std::max(a.xMin, m.xMin), std::max(a.yMin, m.yMin), std::min(a.xMax, m.xMax),
          std::min(a.yMax, m.yMax)};
}

void MaskGroup::process(Bitmap& b, const Affine& pixelToLocal) {
  compose::applyMask(b, mask_->pixels(), localToMaskPixels() * pixelToLocal, kind_);
}

}  // namespace engine
