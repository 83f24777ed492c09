/*
 * Picks the cheapest way to draw the group: plainly without an effect, not at all before a wipe
 * begins, otherwise through OffscreenGroup. The overrides of area and process supply the enlarged
 * bounds and the pixel work, blur first and wipe second.
 */
#include "engine/render/EffectGroup.h"

#include <cmath>

#include "engine/render/Compose.h"

namespace engine {

bool EffectGroup::getProperty(Prop p, float& out) const {
  if (p == Prop::EffectProgress) {
    out = progress;
    return true;
  }
  return OffscreenGroup::getProperty(p, out);
}

bool EffectGroup::setProperty(Prop p, float v) {
  if (p == Prop::EffectProgress) {
    progress = v;
    return true;
  }
  return OffscreenGroup::setProperty(p, v);
}

void EffectGroup::draw(DrawContext& ctx) {
  if (blur_.size <= 0 && !hasWipe_) {
    Group::draw(ctx);
    return;
  }
  if (hasWipe_ && progress <= 0) return;  // nothing shown yet
  OffscreenGroup::draw(ctx);
}

Bounds EffectGroup::area(const DrawContext& ctx) const {
  Bounds a = OffscreenGroup::area(ctx);
  // The root of the determinant is the mean scale of the transform: at scale 2 both ways it is
  // sqrt(4), so size 10 pads by 20.
  if (blur_.size > 0 && !a.empty()) {
    // The blur spreads past the children's edge.
    const float pad =
        blur_.size * std::sqrt(std::abs(ctx.world.a * ctx.world.d - ctx.world.b * ctx.world.c));
    a = {a.xMin - pad, a.yMin - pad, a.xMax + pad, a.yMax + pad};
  }
  return a;
}

void EffectGroup::process(Bitmap& b, const Affine& pixelToLocal) {
  if (blur_.size > 0) {
    const float unitsPerPixel =
        std::sqrt(std::abs(pixelToLocal.a * pixelToLocal.d - pixelToLocal.b * pixelToLocal.c));
    // This matrix runs from pixels to units, hence the division: at 0.5 units a pixel, size 10
    // becomes 20 pixels.
    const int radius = static_cast<int>(std::lround(blur_.size / std::max(1e-6f, unitsPerPixel)));
    const float sigma =
        blur_.sigma > 0 ? blur_.sigma / std::max(1e-6f, unitsPerPixel) : radius / 2.0f;
    // The caps bound the kernel, whose length sets the cost per pixel.
    compose::blur(b, std::min(radius, 256), std::min(sigma, 256.0f), blur_.horizontal,
                  blur_.vertical);
  }
  if (hasWipe_) compose::linearWipe(b, wipe_.direction, wipe_.smoothness, progress);
}

}  // namespace engine
