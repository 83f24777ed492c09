#pragma once
// Vector shapes. Each is placed by (x, y) at its anchor point, like every
// display object; its geometry lies around that point.

#include <vector>

#include "engine/core/DisplayObject.h"

namespace engine {

// A shape's paint, set member by member like a Paint.
struct ShapePaint {
  explicit ShapePaint(DisplayObject* owner)
      : color{owner, {1, 1, 1, 1}},
        texture{owner, nullptr},
        tileWidth{owner, 0},
        tileHeight{owner, 0} {}
  ShapePaint& operator=(const Paint& p);
  operator Paint() const { return {color, texture, tileWidth, tileHeight}; }

  Tracked<Color> color;
  Tracked<std::shared_ptr<Texture>> texture;
  Tracked<float> tileWidth, tileHeight;
};

class Shape : public DisplayObject {
 public:
  ShapePaint fill{this};  // the fill; fill.color mirrors setFillColor
  ShapePaint stroke{this};
  Tracked<float> strokeWidth{this, 0};

  void setFillColor(Color c) override {
    DisplayObject::setFillColor(c);
    fill.color = c;
  }
  void setStrokeColor(Color c) { stroke.color = c; }
};

class Rect : public Shape {
 public:
  Rect(float x, float y, float w, float h);
  float width() const override { return w_; }
  float height() const override { return h_; }
  void setWidth(float w) override { setLook(w_, w); }
  void setHeight(float h) override { setLook(h_, h); }
  Bounds localBounds() const override;
  void draw(DrawContext& ctx) override;

 protected:
  float w_, h_;
};

class RoundedRect : public Rect {
 public:
  RoundedRect(float x, float y, float w, float h, float cornerRadius);
  Tracked<float> cornerRadius;
  void draw(DrawContext& ctx) override;
};

class Circle : public Shape {
 public:
  Circle(float x, float y, float radius);
  Tracked<float> radius;
  float width() const override { return 2 * radius; }
  float height() const override { return 2 * radius; }
  void setWidth(float w) override { radius = w / 2; }
  void setHeight(float h) override { radius = h / 2; }
  Bounds localBounds() const override;
  bool containsLocal(Vec2 p) const override;
  void draw(DrawContext& ctx) override;
};

// A closed polygon from its corners, given relative to any origin: the shape is
// placed by the centre of the corners' bounding box (moved by the anchor).
class Polygon : public Shape {
 public:
  Polygon(float x, float y, std::vector<Vec2> corners);
  const std::vector<Vec2>& corners() const { return corners_; }  // relative to the box centre
  Bounds localBounds() const override;
  bool containsLocal(Vec2 p) const override;
  void draw(DrawContext& ctx) override;

 private:
  std::vector<Vec2> corners_;
  float w_ = 0, h_ = 0;
};

// An open polyline; (x, y) is its first point and the others are kept
// relative to it. Drawn with strokeWidth and stroke (colour or image).
class Line : public Shape {
 public:
  Line(float x1, float y1, float x2, float y2);
  void append(float px, float py);  // in the same coordinates as the first point
  const std::vector<Vec2>& points() const { return points_; }  // relative to (x, y)
  void setStrokeColor(Color c) {
    stroke.color = c;
    fill_ = c;
  }
  void setFillColor(Color c) override { setStrokeColor(c); }
  Bounds localBounds() const override;
  void draw(DrawContext& ctx) override;

 private:
  Vec2 origin_;  // the first point as given
  std::vector<Vec2> points_;
};

}  // namespace engine
