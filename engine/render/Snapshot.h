#pragma once
// A render-to-texture canvas of width x height: the objects of its group are
// drawn into an image once (and again after invalidate()), and the image is
// drawn like any picture (tinted by the fill colour). The group's origin is
// the canvas centre. A child marked source-in is composed onto what the
// children before it drew with the source-in rule: it shows only where they
// cover, with their coverage and its own colours. The image can be saved as
// a PNG file. A renderer that cannot draw offscreen leaves it empty.

#include <set>
#include <string>

#include "engine/core/Group.h"
#include "engine/render/SdlTexture.h"

namespace engine {

class Snapshot : public DisplayObject {
 public:
  Snapshot(float w, float h);

  Group& group() { return *group_; }
  const GroupPtr& groupPtr() const { return group_; }

  void setSourceIn(const ObjectPtr& child, bool on = true);
  // Draws the group again at the next frame.
  void invalidate() override {
    dirty_ = true;
    DisplayObject::invalidate();
  }
  bool dirty() const { return dirty_; }
  // Draws the group into the image now, at `scale` pixels per unit (0: the
  // renderer's, the screen's). False when nothing could be drawn.
  bool redraw(Renderer& renderer, float scale = 0);
  const TexturePtr& texture() const { return texture_; }
  // Writes the image drawn last (nothing drawn yet: false and a console line).
  bool save(const std::string& path) const;

  float width() const override { return w_; }
  float height() const override { return h_; }
  void setWidth(float w) override {
    w_ = w;
    invalidate();
  }
  void setHeight(float h) override {
    h_ = h;
    invalidate();
  }
  Bounds localBounds() const override { return Bounds::of(-anchorX * w_, -anchorY * h_, w_, h_); }
  void draw(DrawContext& ctx) override;

 private:
  float w_, h_;
  GroupPtr group_ = std::make_shared<Group>();
  TexturePtr texture_ = SdlTexture::make(Bitmap());
  std::set<const DisplayObject*> sourceIn_;
  bool dirty_ = true;
};

using SnapshotPtr = std::shared_ptr<Snapshot>;

}  // namespace engine
