#pragma once
// What the display list hands to a renderer: coloured, textured triangles in
// content (canvas) coordinates, plus rectangular clips. The SDL backend
// implements Renderer; tests can record what is drawn.

#include <memory>
#include <span>

#include "engine/core/Types.h"

namespace engine {

// A drawable image held by the backend. Sizes are in pixels.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

struct Vertex {
  Vec2 pos;     // content coordinates
  Color color;  // multiplied with the texture (or the colour itself without one)
  Vec2 uv;      // 0..1 across the texture
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Around the drawing of one frame: clear, then show.
  virtual void beginFrame() {}
  virtual void endFrame() {}
  virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, BlendMode mode) = 0;
  // Clips nest: each clip is intersected with the ones around it.
  virtual void pushClip(const Bounds& contentRect) = 0;
  virtual void popClip() = 0;
};

// The colour paint of a shape's fill or stroke: a plain colour, or an image
// (repeated in tiles of tileWidth x tileHeight content units when those are set,
// else stretched over the shape) multiplied by the colour.
struct Paint {
  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;
  float tileWidth = 0, tileHeight = 0;
};

// Where an object draws: the renderer and the transform and alpha it inherits.
struct DrawContext {
  Renderer& renderer;
  Affine world;     // local -> content
  float alpha = 1;  // product of the ancestors' and the object's alpha
};

}  // namespace engine
