#pragma once
// A textured mesh: triangles between freely placed points, each point with its
// own place in the texture (u, v from 0 to 1 across it), for pieces cut out of
// a picture and the parts of a skeleton. The points are in the mesh's own
// coordinates around (x, y); its anchor does not move them. The fill colour
// tints it, and alpha and blend mode act as on any object; without a texture
// the triangles are filled with the fill colour.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/DisplayObject.h"

namespace engine {

class Mesh : public DisplayObject {
 public:
  struct Point {
    Vec2 pos;  // own coordinates
    Vec2 uv;   // 0..1 across the texture
    friend bool operator==(const Point&, const Point&) = default;
  };

  Mesh() = default;
  Mesh(std::shared_ptr<Texture> texture, std::vector<Point> points, std::vector<int> triangles);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);
  // New points and triangles (three indices into the points each). A
  // triangle naming no point is left out, with a console line.
  void setGeometry(std::vector<Point> points, std::vector<int> triangles);
  // New places (and texture points) for the points it has, the triangles
  // kept: a pose each frame. The same values change nothing; a list of
  // another length is refused with a console line.
  void setPoints(std::span<const Point> points);
  const std::vector<Point>& points() const { return points_; }
  const std::vector<int>& triangles() const { return triangles_; }

  Bounds localBounds() const override { return bounds_; }
  bool containsLocal(Vec2 p) const override;
  void draw(DrawContext& ctx) override;

 private:
  void measure();

  std::shared_ptr<Texture> texture_;
  std::vector<Point> points_;
  std::vector<int> triangles_;
  Bounds bounds_;
  std::vector<Vertex> drawn_;  // kept between frames so drawing allocates nothing
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
