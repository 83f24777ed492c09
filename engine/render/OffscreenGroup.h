#pragma once
// A group drawn by way of an image: its children are drawn into an offscreen
// bitmap at the screen's resolution, the bitmap is changed on the CPU (a
// mask, an effect), and the result is drawn as one texture with the group's
// alpha and blend mode. With a renderer other than the SDL one (a recording
// one in tests) the children are drawn directly.

#include "engine/core/Group.h"
#include "engine/render/SdlTexture.h"

namespace engine {

class SdlRenderer;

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
  TexturePtr texture_ = SdlTexture::make(Bitmap());
};

}  // namespace engine
