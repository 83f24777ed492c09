/*
 * Draws a texture, or one frame of a sheet, as a quad with four movable corners. The constructors
 * settle the size, and showFrame swaps frames while holding the scale. The corner offsets are
 * reachable as properties, with other properties passed to DisplayObject. At draw time the frame's
 * pixels are placed in the untrimmed box, bent by the offsets, and only then moved by the world
 * transform.
 */
#include "engine/render/Image.h"

#include "engine/core/Geometry.h"

namespace engine {

Image::Image(TexturePtr texture, float w, float h) : texture_(std::move(texture)) {
  // Each side falls back on its own: giving only a width keeps the plain height and does not
  // preserve the proportions.
  w_ = w > 0 ? w : (texture_ ? texture_->plainWidth() : 0);
  h_ = h > 0 ? h : (texture_ ? texture_->plainHeight() : 0);
}

Image::Image(SheetPtr sheet, int frame, float w, float h)
    : sheet_(std::move(sheet)), frame_(frame) {
  if (sheet_) texture_ = sheet_->texture();
  // A missing sheet or frame leaves any side that was not given at 0.
  const SheetFrame* f = sheet_ ? sheet_->frame(frame_) : nullptr;
  w_ = w > 0 ? w : (f ? f->fullWidth() : 0);
  h_ = h > 0 ? h : (f ? f->fullHeight() : 0);
}

std::shared_ptr<Image> Image::load(Resources& res, const std::string& file, float w, float h) {
  return std::make_shared<Image>(res.texture(file), w, h);
}

void Image::showFrame(int frame) {
  if (!sheet_ || frame == frame_) return;
  const SheetFrame* old = sheet_->frame(frame_);
  const SheetFrame* now = sheet_->frame(frame);
  // An unknown frame number leaves the current frame showing.
  if (!now) return;
  // Keep the scale the image is drawn at.
  const float sx = old && old->fullWidth() > 0 ? w_ / old->fullWidth() : 1;
  const float sy = old && old->fullHeight() > 0 ? h_ / old->fullHeight() : 1;
  frame_ = frame;
  // A 100-wide frame drawn at 50 has scale 0.5, so an 80-wide one that follows is drawn at 40. The
  // fields are set directly so that one lookChanged covers frame and size.
  w_ = now->fullWidth() * sx;
  h_ = now->fullHeight() * sy;
  lookChanged();
}

bool Image::getProperty(Prop p, float& out) const {
  switch (p) {
    case Prop::PathX1:
      out = path.x1;
      return true;
    case Prop::PathY1:
      out = path.y1;
      return true;
    case Prop::PathX2:
      out = path.x2;
      return true;
    case Prop::PathY2:
      out = path.y2;
      return true;
    case Prop::PathX3:
      out = path.x3;
      return true;
    case Prop::PathY3:
      out = path.y3;
      return true;
    case Prop::PathX4:
      out = path.x4;
      return true;
    case Prop::PathY4:
      out = path.y4;
      return true;
    default:
      return DisplayObject::getProperty(p, out);
  }
}

bool Image::setProperty(Prop p, float v) {
  switch (p) {
    case Prop::PathX1:
      path.x1 = v;
      return true;
    case Prop::PathY1:
      path.y1 = v;
      return true;
    case Prop::PathX2:
      path.x2 = v;
      return true;
    case Prop::PathY2:
      path.y2 = v;
      return true;
    case Prop::PathX3:
      path.x3 = v;
      return true;
    case Prop::PathY3:
      path.y3 = v;
      return true;
    case Prop::PathX4:
      path.x4 = v;
      return true;
    case Prop::PathY4:
      path.y4 = v;
      return true;
    default:
      return DisplayObject::setProperty(p, v);
  }
}

void Image::draw(DrawContext& ctx) {
  if (!texture_) return;
  const Bounds box = localBounds();
  Bounds inner = box;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sheet_) {
    const SheetFrame* f = sheet_->frame(frame_);
    const SpriteSheetData& d = sheet_->data();
    if (!f || d.contentWidth <= 0 || d.contentHeight <= 0) return;
    const float sx = f->fullWidth() > 0 ? w_ / f->fullWidth() : 0;
    const float sy = f->fullHeight() > 0 ? h_ / f->fullHeight() : 0;
    const float ox = f->trimmed ? f->sourceX : 0, oy = f->trimmed ? f->sourceY : 0;
    // The trimmed pixels fill only part of the box. With a full width of 100 drawn at 50, an
    // offset of 20 and a width of 60 start 10 from the left and span 30.
    inner = Bounds::of(box.xMin + ox * sx, box.yMin + oy * sy, f->width * sx, f->height * sy);
    // Texture coordinates are fractions of the sheet's content size, not of the texture's pixels:
    // x = 128 in a width of 512 gives 0.25.
    u0 = f->x / d.contentWidth;
    v0 = f->y / d.contentHeight;
    u1 = (f->x + f->width) / d.contentWidth;
    v1 = (f->y + f->height) / d.contentHeight;
  }
  Color c = fill_;
  c.a *= ctx.alpha;
  if (c.a <= 0) return;
  // Corner offsets, interpolated over the box for a trimmed frame's corners.
  const float bw = box.width() > 0 ? box.width() : 1, bh = box.height() > 0 ? box.height() : 1;
  // Weights the four path corners by position in the full box. An untrimmed corner takes just its
  // own offset; a trimmed one at s = 0.25, t = 0 takes 0.75 of corner 1 and 0.25 of corner 4.
  auto offset = [&](float px, float py) {
    const float s = (px - box.xMin) / bw, t = (py - box.yMin) / bh;
    const float ox = (1 - s) * (1 - t) * path.x1 + (1 - s) * t * path.x2 + s * t * path.x3 +
                     s * (1 - t) * path.x4;
    const float oy = (1 - s) * (1 - t) * path.y1 + (1 - s) * t * path.y2 + s * t * path.y3 +
                     s * (1 - t) * path.y4;
    return Vec2{px + ox, py + oy};
  };
  // Offsets are added in local units before the world transform, so they turn and scale with the
  // image. The order matches the path corners and the texture bounds passed along.
  const Vec2 corners[4] = {ctx.world.apply(offset(inner.xMin, inner.yMin)),
                           ctx.world.apply(offset(inner.xMin, inner.yMax)),
                           ctx.world.apply(offset(inner.xMax, inner.yMax)),
                           ctx.world.apply(offset(inner.xMax, inner.yMin))};
  geometry::drawQuad(ctx.renderer, texture_.get(), corners, c, blendMode, Bounds{u0, v0, u1, v1});
}

}  // namespace engine
