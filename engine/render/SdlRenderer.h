#pragma once
// The SDL backend of engine::Renderer. It always draws with SDL's software
// renderer into a surface of the screen's pixel size: headless runs save that
// surface, and a window shows it, so a screenshot is exactly what the window
// shows. Every node arrives as coloured, textured triangles and is drawn with
// SDL_RenderGeometry; offscreen drawing goes to SDL target textures and is
// read back into the SdlTexture given.
//
// The canvas (the size the app lays out in) is scaled uniformly to fit the
// screen and aligned to its top-left corner; the strip left over lies to the
// right or below and is part of the actual content area.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Display.h"
#include "engine/core/Draw.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SdlTexture.h"

namespace engine {

class SdlRenderer : public Renderer {
 public:
  SdlRenderer(int pixelWidth, int pixelHeight);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }

  // Fits a canvas of w x h units to the screen (letterbox, top-left).
  void setCanvas(float w, float h);
  const Display& display() const { return display_; }
  float contentScale() const { return display_.contentScale; }
  // The whole visible screen in content coordinates.
  Bounds visibleContent() const;

  // The colour the screen is cleared to at the start of a frame.
  void setClearColor(Color c) { clear_ = c; }

  void beginFrame() override;
  void endFrame() override;
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices, BlendMode mode) override;
  void pushClip(const Bounds& contentRect) override;
  void popClip() override;
  bool drawsOffscreen() const override { return renderer_ != nullptr; }
  // Into an SdlTexture, whose pixels it replaces.
  bool drawOffscreen(Texture& target, const Bounds& contentRect, float scale,
                     const std::function<void()>& draw) override;
  float pixelScale() const override { return targets_.back().scale; }
  Bounds targetArea() const override;

  // Whether the renderer does the mode itself; Screen falls back to Add when not.
  bool supports(BlendMode mode) const;

  // The screen surface as drawn so far, and as a PNG file.
  SDL_Surface* surface() const { return surface_; }
  Bitmap readScreen() const;
  bool saveScreenshot(const std::string& path) const;

  // Draws `draw` into a transparent bitmap covering contentRect at `scale`
  // pixels per content unit (nesting is allowed). Colours come back straight
  // (not premultiplied). Empty when nothing could be drawn.
  Bitmap renderOffscreen(const Bounds& contentRect, float scale, const std::function<void()>& draw);

  // Called after each frame is drawn (a window shows the surface here).
  void setPresent(std::function<void(SDL_Surface*)> present) { present_ = std::move(present); }

  // Counters of the last frame.
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  SDL_Texture* bind(const SdlTexture& t);
  void applyClip();
  SDL_Rect toPixels(const Bounds& contentRect) const;

  struct Target {
    SDL_Texture* texture;  // nullptr: the screen surface
    Vec2 origin;           // content point at the target's top left
    float scale;           // pixels per content unit
    int w, h;
    std::vector<Bounds> clips;
  };

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);  // textures' uploads die with it
  Display display_;
  Color clear_{0, 0, 0, 1};
  std::vector<Target> targets_;
  bool customBlend_ = false;
  SDL_BlendMode screenMode_ = SDL_BLENDMODE_ADD;
  std::vector<SDL_Vertex> scratch_;
  std::function<void(SDL_Surface*)> present_;
  Stats stats_, counting_;
};

}  // namespace engine
