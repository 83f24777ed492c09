#pragma once
// An image drawn at a size: a whole texture, or one frame of a sprite sheet
// (a trimmed frame at its untrimmed size, its pixels at their offset). The
// fill colour tints it. Its four corners can be moved off the rectangle,
// which makes it a free quad: path corner 1 is the top left, 2 the bottom
// left, 3 the bottom right and 4 the top right (tweenable as PathX1..PathY4).

#include <memory>
#include <string>

#include "engine/core/DisplayObject.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

struct QuadPath {
  explicit QuadPath(DisplayObject* owner)
      : x1{owner, 0},
        y1{owner, 0},
        x2{owner, 0},
        y2{owner, 0},
        x3{owner, 0},
        y3{owner, 0},
        x4{owner, 0},
        y4{owner, 0} {}
  Tracked<float> x1, y1, x2, y2, x3, y3, x4, y4;
  bool isZero() const { return !x1 && !y1 && !x2 && !y2 && !x3 && !y3 && !x4 && !y4; }
};

class Image : public DisplayObject {
 public:
  // The whole texture at w x h (its plain size when w or h is 0 or less). A
  // null texture is an empty image: it has its size but draws nothing.
  Image(TexturePtr texture, float w = 0, float h = 0);
  // A frame of a sheet by number, at w x h (its full size when 0 or less).
  Image(SheetPtr sheet, int frame, float w = 0, float h = 0);

  // From a file in the resource folder, with the variant for the content scale.
  static std::shared_ptr<Image> load(Resources& res, const std::string& path, float w = 0,
                                     float h = 0);

  float width() const override { return w_; }
  float height() const override { return h_; }
  void setWidth(float w) override { setLook(w_, w); }
  void setHeight(float h) override { setLook(h_, h); }
  Bounds localBounds() const override { return Bounds::of(-anchorX * w_, -anchorY * h_, w_, h_); }
  bool getProperty(Prop p, float& out) const override;
  bool setProperty(Prop p, float v) override;
  void draw(DrawContext& ctx) override;

  QuadPath path{this};

  const TexturePtr& texture() const { return texture_; }
  const SheetPtr& sheet() const { return sheet_; }
  int sheetFrame() const { return frame_; }

 protected:
  // Shows another frame of the sheet, keeping the drawn scale.
  void showFrame(int frame);

 private:
  TexturePtr texture_;
  SheetPtr sheet_;
  int frame_ = 0;
  float w_ = 0, h_ = 0;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine
