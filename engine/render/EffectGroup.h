#pragma once
// A group drawn through a fill effect, composed on the CPU (again whenever
// the content or the effect changes):
//  - Gaussian blur: radius `size` in the group's units, along x, y or both;
//  - linear wipe: shows the part of the group up to a moving edge, from
//    nothing at progress 0 to everything at 1 (Prop::EffectProgress tweens it);
//    `direction` points the way the edge travels, `smoothness` is its width
//    as a fraction of the group.

#include "engine/render/OffscreenGroup.h"

namespace engine {

class EffectGroup : public OffscreenGroup {
 public:
  struct Blur {
    float size = 0;
    float sigma = 0;  // 0: half the size
    bool horizontal = true, vertical = true;
  };
  struct Wipe {
    Vec2 direction{1, 0};
    float smoothness = 0;
  };

  void setBlur(Blur b) {
    blur_ = b;
    lookChanged();
  }
  const Blur& blur() const { return blur_; }
  void setLinearWipe(Wipe w) {
    wipe_ = w;
    hasWipe_ = true;
    lookChanged();
  }
  void clearEffects() {
    blur_ = {};
    hasWipe_ = false;
    lookChanged();
  }
  Tracked<float> progress{this, 0};

  bool getProperty(Prop p, float& out) const override;
  bool setProperty(Prop p, float v) override;
  void draw(DrawContext& ctx) override;

 protected:
  Bounds area(const DrawContext& ctx) const override;
  void process(Bitmap& b, const Affine& pixelToLocal) override;

 private:
  Blur blur_;
  Wipe wipe_;
  bool hasWipe_ = false;
};

}  // namespace engine
