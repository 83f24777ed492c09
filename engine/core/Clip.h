#pragma once
// Cutting triangles to the area a renderer draws into, so that no backend
// is handed geometry of any size: Renderer::draw does it for every call.

#include <span>
#include <vector>

#include "engine/core/Draw.h"

namespace engine::geometry {

struct ClippedTriangles {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// The triangles of `vertices` and `indices` (every three indices one
// triangle) for drawing into `visible`, cut to `area` around it:
//  - a triangle wholly outside `visible` (or with a point that is not a
//    number) is dropped;
//  - a triangle inside `area` stays as it is, its indices unchanged;
//  - any other is cut at the edges of `area`, colour and texture coordinates
//    carried along; two triangles that make an upright rectangle with an
//    upright image on it stay two triangles of a smaller rectangle.
// False, and `out` untouched, when every triangle stays as it is.
bool clipTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                   const Bounds& visible, const Bounds& area, ClippedTriangles& out);

}  // namespace engine::geometry
