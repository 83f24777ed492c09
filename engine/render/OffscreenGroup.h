#pragma once
// A group drawn by way of an image: its children are drawn offscreen at the
// resolution of what is drawn into (the screen), the image is changed on the
// CPU (a mask, an effect), and the result is drawn as one texture with the
// group's alpha and blend mode.
//
// The image is composed once and drawn as it is until what it shows changes:
// the group's content (its contentRevision: anything inside, the mask, the
// effect), the scale or turn it is drawn at, or, for a group larger than the
// screen (whose image is cut to the screen), where it lies. Moving the group
// or a group above it only moves the image, and so do its alpha and blend
// mode. A group entirely off the screen is not composed.
//
// A renderer that cannot draw offscreen (a recording one in tests) gets the
// children directly.

#include "engine/core/Group.h"
#include "engine/render/SdlTexture.h"

namespace engine {

class OffscreenGroup : public Group {
 public:
  void draw(DrawContext& ctx) override;

 protected:
  // Content area the image must cover (default: the children's content bounds).
  virtual Bounds area(const DrawContext& ctx) const;
  // Changes the drawn children. pixelToLocal maps a pixel centre of b to the
  // group's own coordinates.
  virtual void process(Bitmap& b, const Affine& pixelToLocal) = 0;

 private:
  // The image as composed last, and what it was composed for.
  struct Composed {
    bool valid = false;
    uint64_t revision = 0;
    Affine world;        // the group's transform to content coordinates
    float scale = 0;     // pixels per content unit
    Bounds target;       // the area drawn into
    Bounds rect;         // where the image lies, in content coordinates
    bool whole = false;  // it holds all of the group, nothing cut off at the target's edge
  };
  bool reusable(const DrawContext& ctx, float scale, const Bounds& target) const;
  bool compose(DrawContext& ctx, float scale, const Bounds& target);

  TexturePtr texture_ = SdlTexture::make(Bitmap());
  Composed composed_;
};

}  // namespace engine
