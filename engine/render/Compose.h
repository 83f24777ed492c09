#pragma once
// Composition on the CPU: what SDL's renderer cannot do while drawing is done
// here, once, on bitmaps that are then drawn as textures.

#include "engine/core/Types.h"
#include "engine/render/Bitmap.h"

namespace engine::compose {

// Draws src over dst with its top-left at (x, y) (ordinary alpha blending).
void over(Bitmap& dst, const Bitmap& src, int x = 0, int y = 0);

// Source-in: src, placed with its top-left at (x, y), shows only where dst
// is covered; the result takes src's colours and the product of the two
// coverages. Outside src nothing is left.
void sourceIn(Bitmap& dst, const Bitmap& src, int x = 0, int y = 0);

// Masks: each pixel of `target` keeps the part of its coverage that the mask
// gives at the point targetToMask maps it to (pixel centres, in mask pixels).
// Outside the mask nothing shows. Luminance masks read white as shown and
// black as hidden (and a transparent mask pixel as hidden); alpha masks read
// the mask's alpha.
enum class MaskKind { Luminance, Alpha };
void applyMask(Bitmap& target, const Bitmap& mask, const Affine& targetToMask,
               MaskKind kind = MaskKind::Luminance);
// The coverage (0..1) a mask gives at a point in its own pixels.
float maskCoverage(const Bitmap& mask, Vec2 p, MaskKind kind = MaskKind::Luminance);

// Gaussian blur with a kernel radius of `radius` pixels and the given sigma,
// along x, y or both. Colours are blurred premultiplied, so transparent
// neighbours do not darken edges.
void blur(Bitmap& b, int radius, float sigma, bool horizontal = true, bool vertical = true);

// A radial gradient of w x h: `inner` up to innerRadius from the centre,
// blending to `outer` at outerRadius and beyond. Centre and radii are given as
// fractions of the width (x, radii) and height (y).
Bitmap radialGradient(int w, int h, Color inner, Color outer, Vec2 centre = {0.5f, 0.5f},
                      float innerRadius = 0, float outerRadius = 0.5f);

// A linear wipe: progress 0 shows nothing, 1 shows everything; in between the
// shown part grows from the corner that `direction` points away from, with an
// edge `smoothness` (a fraction of the image) wide.
void linearWipe(Bitmap& b, Vec2 direction, float smoothness, float progress);

// Multiplies every pixel by a colour (tint and opacity).
void tint(Bitmap& b, Color c);

}  // namespace engine::compose
