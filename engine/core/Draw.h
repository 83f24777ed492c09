#pragma once
// What the display list hands to a renderer: coloured, textured triangles in
// content (canvas) coordinates, rectangular clips, and drawing into an image
// instead of the screen. The SDL backend implements Renderer; tests can
// record what is drawn.

#include <functional>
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
  // Draws triangles (every three indices one) into what is drawn into now.
  // Whatever their size, the backend gets only what it can draw: triangles
  // wholly outside targetArea() are left out, and those reaching further
  // than kClipMargin pixels beyond it are cut there (engine/core/Clip.h).
  // Anything inside that margin reaches the backend as it was given. The
  // target and its margin span at most kMaxSpan pixels: the margin is
  // narrower around a target wider than 4096 pixels.
  void draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
            BlendMode mode);
  static constexpr float kClipMargin = 4096, kMaxSpan = 12288;
  // Clips nest: each clip is intersected with the ones around it.
  virtual void pushClip(const Bounds& contentRect) = 0;
  virtual void popClip() = 0;

  // Drawing offscreen, for what is composed apart from the screen and then
  // drawn as one texture (masks, effects, snapshots). A renderer that cannot
  // keeps these defaults; such groups then draw their children directly.
  virtual bool drawsOffscreen() const { return false; }
  // Draws `draw` into `target` instead of into what is drawn into now: a
  // transparent image covering contentRect at `scale` pixels per content unit
  // (its pixels straight, not premultiplied). Clips and nested offscreen
  // drawing inside it are its own. The target must be a texture of this
  // renderer's kind; false (and the target unchanged) when nothing could be
  // drawn.
  virtual bool drawOffscreen(Texture& target, const Bounds& contentRect, float scale,
                             const std::function<void()>& draw) {
    (void)target, (void)contentRect, (void)scale, (void)draw;
    return false;
  }
  // What is drawn into now (the screen, or the image of drawOffscreen): its
  // pixels per content unit and the content area it covers.
  virtual float pixelScale() const { return 1; }
  // Empty when the renderer does not say: then nothing is cut.
  virtual Bounds targetArea() const { return {}; }

 protected:
  // What the backend draws, through draw().
  virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, BlendMode mode) = 0;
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
