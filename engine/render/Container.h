#pragma once
// A group that clips its children to its own box of width x height (placed
// by its anchor, like any object's box). Touches outside the box do not
// reach the children. Its size can be tweened.

#include "engine/core/Group.h"

namespace engine {

class Container : public Group {
 public:
  Container(float w, float h) : w_(w), h_(h) {}

  float width() const override { return w_; }
  float height() const override { return h_; }
  void setWidth(float w) override { setLook(w_, w); }
  void setHeight(float h) override { setLook(h_, h); }
  Bounds box() const { return Bounds::of(-anchorX * w_, -anchorY * h_, w_, h_); }
  Bounds localBounds() const override { return box(); }
  bool containsLocal(Vec2 p) const override { return box().contains(p) && Group::containsLocal(p); }
  bool childrenHitAt(Vec2 local) const override { return box().contains(local); }
  void draw(DrawContext& ctx) override;

 private:
  float w_, h_;
};

}  // namespace engine
