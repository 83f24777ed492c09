/*
 * Pixel loops over Bitmaps: blending, masking, blurring, wiping and tinting change the bitmap they
 * are given, while the gradient returns a new one. Pixels hold straight alpha, so the steps that
 * only hide something scale alpha and leave the colour bytes alone. Steps that mix colours weight
 * each by its alpha first and divide by the resulting alpha at the end. Float results go back to
 * bytes through clampByte.
 */
#include "engine/render/Compose.h"

#include <cmath>
#include <vector>

namespace engine::compose {
namespace {

// Clamping comes before the cast, since a value such as 260 would otherwise wrap to 4. Rounding to
// nearest keeps repeated operations from drifting darker, as truncation would.
uint8_t clampByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// Reads outside the bitmap give transparent black, which is what lets sourceIn clear the parts of
// dst that src does not reach.
Rgba sampleOrClear(const Bitmap& b, int x, int y) {
  if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return {};
  return b.at(x, y);
}

}  // namespace

// The loop bounds are the overlap of both bitmaps in dst coordinates, so negative or oversized
// offsets are simply clipped. At ox = -10 the first column read from src is 10.
void over(Bitmap& dst, const Bitmap& src, int ox, int oy) {
  for (int y = std::max(0, oy); y < std::min(dst.height(), oy + src.height()); ++y) {
    for (int x = std::max(0, ox); x < std::min(dst.width(), ox + src.width()); ++x) {
      const Rgba s = src.at(x - ox, y - oy);
      if (s.a == 0) continue;
      Rgba& d = dst.at(x, y);
      const float sa = s.a / 255.0f, da = d.a / 255.0f;
      // The source covers sa, and what it lets through shows dst. Two half-covered pixels give 0.5
      // + 0.5 * 0.5 = 0.75.
      const float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      auto mix = [&](uint8_t sc, uint8_t dc) {
        // Dividing by oa returns to straight colour. With both alphas at 0.5 the source weighs 0.5
        // / 0.75, two thirds of the result.
        return clampByte((sc * sa + dc * da * (1 - sa)) / oa);
      };
      d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), clampByte(oa * 255)};
    }
  }
}

void sourceIn(Bitmap& dst, const Bitmap& src, int ox, int oy) {
  // Walks all of dst rather than the overlap, because pixels beyond src must end up transparent.
  for (int y = 0; y < dst.height(); ++y) {
    for (int x = 0; x < dst.width(); ++x) {
      Rgba& d = dst.at(x, y);
      const Rgba s = sampleOrClear(src, x - ox, y - oy);
      // Adding 127 rounds the integer division to nearest: alphas 128 and 128 give 16511 / 255 =
      // 64. The old d.a is read before the assignment replaces it.
      d = {s.r, s.g, s.b, static_cast<uint8_t>((s.a * d.a + 127) / 255)};
    }
  }
}

float maskCoverage(const Bitmap& mask, Vec2 p, MaskKind kind) {
  // Floor, not a plain cast: a cast would turn -0.5 into 0 and let points just outside the left or
  // top edge count as inside.
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height()) return 0;
  const Rgba m = mask.at(x, y);
  if (kind == MaskKind::Alpha) return m.a / 255.0f;
  const float lum = (0.299f * m.r + 0.587f * m.g + 0.114f * m.b) / 255.0f;
  // The three weights add up to 1, so opaque white gives 1, and white at alpha 128 gives about
  // 0.5.
  return lum * (m.a / 255.0f);
}

void applyMask(Bitmap& target, const Bitmap& mask, const Affine& targetToMask, MaskKind kind) {
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      Rgba& p = target.at(x, y);
      if (p.a == 0) continue;
      // The mask is sampled at the single pixel the mapped centre falls in, without smoothing, so
      // a strongly enlarged mask shows its pixel steps.
      const float c = maskCoverage(mask, targetToMask.apply(Vec2{x + 0.5f, y + 0.5f}), kind);
      p.a = clampByte(p.a * c);
    }
  }
}

void blur(Bitmap& b, int radius, float sigma, bool horizontal, bool vertical) {
  if (b.empty() || radius <= 0 || (!horizontal && !vertical)) return;
  // Written as a negation so that NaN falls back too. A radius of 4 then gets sigma 2.
  if (!(sigma > 0)) sigma = radius / 2.0f;
  std::vector<float> kernel(2 * radius + 1);
  float sum = 0;
  for (int i = -radius; i <= radius; ++i) {
    kernel[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
    sum += kernel[i + radius];
  }
  // Weights that add up to 1 keep an evenly coloured area unchanged. Radius 1 with sigma 0.5 gives
  // about 0.107, 0.787, 0.107.
  for (float& k : kernel) k /= sum;
  const int w = b.width(), h = b.height();
  // Premultiplied float channels.
  std::vector<float> buf(static_cast<size_t>(w) * h * 4), tmp(buf.size());
  for (size_t i = 0; i < b.pixels().size(); ++i) {
    const Rgba p = b.pixels()[i];
    const float a = p.a / 255.0f;
    buf[i * 4 + 0] = p.r * a;
    buf[i * 4 + 1] = p.g * a;
    buf[i * 4 + 2] = p.b * a;
    buf[i * 4 + 3] = p.a;
  }
  // A Gaussian separates into one pass along x and one along y, which costs 2 * (2r + 1) samples a
  // pixel instead of (2r + 1) squared. Each pass reads buf and writes tmp, so no pixel reads an
  // already blurred neighbour.
  auto pass = [&](bool alongX) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float acc[4] = {0, 0, 0, 0};
        for (int k = -radius; k <= radius; ++k) {
          const int sx = alongX ? x + k : x, sy = alongX ? y : y + k;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;  // transparent outside
          const float wgt = kernel[k + radius];
          const float* s = &buf[(static_cast<size_t>(sy) * w + sx) * 4];
          for (int c = 0; c < 4; ++c) acc[c] += s[c] * wgt;
        }
        float* o = &tmp[(static_cast<size_t>(y) * w + x) * 4];
        for (int c = 0; c < 4; ++c) o[c] = acc[c];
      }
    }
    // The swap leaves the newest result in buf, whether one pass ran or two.
    buf.swap(tmp);
  };
  if (horizontal) pass(true);
  if (vertical) pass(false);
  for (size_t i = 0; i < b.pixels().size(); ++i) {
    const float a = buf[i * 4 + 3];
    Rgba& p = b.pixels()[i];
    // Nearly transparent pixels are cleared, which also keeps the division below away from zero.
    if (a <= 0.5f) {
      p = {};
      continue;
    }
    // Undoes the premultiplying: colour 200 at alpha 128 was stored as about 100.4, and times 255
    // / 128 is 200 again.
    const float inv = 255.0f / a;
    p = {clampByte(buf[i * 4] * inv), clampByte(buf[i * 4 + 1] * inv),
         clampByte(buf[i * 4 + 2] * inv), clampByte(a)};
  }
}

Bitmap radialGradient(int w, int h, Color inner, Color outer, Vec2 centre, float innerRadius,
                      float outerRadius) {
  Bitmap b(w, h);
  const float cx = centre.x * w, cy = centre.y * h;
  // Both radii scale with the width, so the gradient stays circular in a bitmap that is not
  // square. The minimum gap avoids dividing by zero when the radii are equal and gives a hard edge
  // instead.
  const float r0 = innerRadius * w, r1 = std::max(outerRadius * w, r0 + 1e-3f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float t = std::clamp((d - r0) / (r1 - r0), 0.0f, 1.0f);
      const Color c{inner.r + (outer.r - inner.r) * t, inner.g + (outer.g - inner.g) * t,
                    inner.b + (outer.b - inner.b) * t, inner.a + (outer.a - inner.a) * t};
      b.at(x, y) = Rgba::of(c);
    }
  }
  return b;
}

void linearWipe(Bitmap& b, Vec2 direction, float smoothness, float progress) {
  if (b.empty()) return;
  float len = std::hypot(direction.x, direction.y);
  if (len <= 0) direction = {1, 0}, len = 1;
  const Vec2 d{direction.x / len, direction.y / len};
  // Project the corners to find where the wipe starts (t = 0) and ends (t = 1).
  const int w = b.width(), h = b.height();
  float tMin = 0, tMax = 0;
  bool first = true;
  // Works on the unit square, so the result does not depend on the image size. Direction (1, 0)
  // spans 0 to 1, and (-1, 0) spans -1 to 0.
  for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const float t = c.x * d.x + c.y * d.y;
    if (first) tMin = tMax = t, first = false;
    tMin = std::min(tMin, t);
    tMax = std::max(tMax, t);
  }
  const float span = std::max(1e-6f, tMax - tMin);
  const float s = std::max(0.0f, smoothness);
  // The edge travels 1 + s so that its soft part has left the image at progress 1. With s = 0.5
  // and progress 0.5 the edge is at 0.75: t = 0.25 is fully shown, t = 0.5 half, t = 0.75 hidden.
  const float edge = std::clamp(progress, 0.0f, 1.0f) * (1 + s);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgba& p = b.at(x, y);
      if (p.a == 0) continue;
      const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      const float t = ((u * d.x + v * d.y) - tMin) / span;
      const float cov = s > 0 ? std::clamp((edge - t) / s, 0.0f, 1.0f) : (t <= edge ? 1.0f : 0.0f);
      p.a = clampByte(p.a * cov);
    }
  }
}

// As alpha is straight, c.a scales only the alpha byte. Factors above 1 brighten until a channel
// stops at 255.
void tint(Bitmap& b, Color c) {
  for (Rgba& p : b.pixels()) {
    p = {clampByte(p.r * c.r), clampByte(p.g * c.g), clampByte(p.b * c.b), clampByte(p.a * c.a)};
  }
}

}  // namespace engine::compose
