#pragma once
// Turning shapes into triangles for a Renderer.

#include <vector>

#include "engine/core/Draw.h"

namespace engine::geometry {

// Triangle indices of a simple polygon (convex or not), by ear clipping.
std::vector<int> triangulate(const std::vector<Vec2>& poly);

// Fills a polygon given in the object's own coordinates with a paint; a
// texture is stretched over `box` (the object's own box) or tiled when the
// paint has a tile size.
void fillPolygon(DrawContext& ctx, const Paint& paint, const std::vector<Vec2>& poly,
                 const Bounds& box, BlendMode mode);

// Strokes a polyline of the given width, centred on the points; closed joins
// the last point to the first. An image paint runs along the line.
void strokePolyline(DrawContext& ctx, const Paint& paint, const std::vector<Vec2>& pts, float width,
                    bool closed, BlendMode mode);

// Draws a texture over a quad whose corners are given in content coordinates
// in the order top-left, bottom-left, bottom-right, top-right, with the
// texture's part `uv` (0..1 across it) stretched over it.
void drawQuad(Renderer& renderer, const Texture* texture, const Vec2 (&corners)[4], Color color,
              BlendMode mode, const Bounds& uv = {0, 0, 1, 1});
// The same for a box in the object's own coordinates.
void drawQuad(const DrawContext& ctx, const Texture* texture, const Bounds& box, Color color,
              BlendMode mode);

// Corner points of a rounded rectangle and of a circle, in order round the shape.
std::vector<Vec2> roundedRectPoints(const Bounds& box, float radius);
std::vector<Vec2> circlePoints(Vec2 centre, float radius);

}  // namespace engine::geometry
