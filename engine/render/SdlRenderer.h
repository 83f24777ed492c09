#pragma once
// The SDL backend of engine::Renderer. Every node arrives as coloured,
// textured triangles and is drawn with SDL_RenderGeometry; offscreen drawing
// goes to SDL target textures and is read back into the SdlTexture given.
//
// Headless it draws with SDL's software renderer into a surface of the
// screen's pixel size, which screenshots save, so they are exact on every
// machine. A window gets SDL's accelerated renderer where there is a GPU to
// run it (vsync where it offers it), and otherwise the same software drawing
// as headless, copied to the window's own surface after each frame (no
// framebuffer acceleration: that is an OpenGL of its own).
//
// Software frames start from where they stop being the same as the last one:
// a frame's draw calls are held back while they match the last frame's, and
// at the first that differs the picture kept after that many calls is put
// back and only the rest is drawn. The same calls on the same picture give
// the same pixels, so this is exactly the frame drawn whole, and a list
// scrolling over a still background redraws only the list.
//
// The canvas (the size the app lays out in) is scaled uniformly to fit the
// screen and aligned to its top-left corner; the strip left over lies to the
// right or below and is part of the actual content area.

#include <SDL.h>

#include <array>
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
  // How a window is drawn, settled before the window is made (an accelerated
  // renderer needs its window made for it, or SDL makes the window again).
  struct WindowPlan {
    bool accelerated = false;
    uint32_t windowFlags = 0;  // for SDL_CreateWindow
  };
  // SDL's accelerated renderer when the machine has a GPU (the software
  // renderer when not: a software OpenGL costs more than it gives), or the
  // one SDL_RENDER_DRIVER names.
  static WindowPlan planWindow();

  // Headless: drawing into a surface of this size.
  SdlRenderer(int pixelWidth, int pixelHeight);
  // Drawing into a window made with plan.windowFlags, at its size. When the
  // accelerated renderer cannot be made, the software one draws (with a
  // console line).
  SdlRenderer(SDL_Window* window, const WindowPlan& plan);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // SDL's name of the renderer that draws ("software", "opengl", ...), and
  // whether presenting a frame waits for the display's refresh.
  const char* name() const;
  bool vsync() const { return vsync_; }

  // Fits a canvas of w x h units to the screen (letterbox, top-left).
  void setCanvas(float w, float h);
  const Display& display() const { return display_; }
  float contentScale() const { return display_.contentScale; }
  // The whole visible screen in content coordinates.
  Bounds visibleContent() const;

  // The colour the screen is cleared to at the start of a frame.
  void setClearColor(Color c) { clear_ = c; }
  Color clearColor() const { return clear_; }

  void beginFrame() override;
  void endFrame() override;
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

  // The screen as drawn so far, and as a PNG file. An accelerated window has
  // no picture of its own once a frame is shown: it keeps a copy of each
  // frame only after keepFrames() (a script's screenshots in a window).
  Bitmap readScreen() const;
  SDL_Surface* surface() const { return surface_; }  // none on an accelerated window
  bool saveScreenshot(const std::string& path) const;
  void keepFrames() { keepFrames_ = true; }

  // Draws `draw` into a transparent bitmap covering contentRect at `scale`
  // pixels per content unit (nesting is allowed). Colours come back straight
  // (not premultiplied). Empty when nothing could be drawn.
  Bitmap renderOffscreen(const Bounds& contentRect, float scale, const std::function<void()>& draw);

  // Counters of the last frame.
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };
  const Stats& stats() const { return stats_; }

 protected:
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices, BlendMode mode) override;

 private:
  // A draw call as SDL gets it.
  struct Call {
    SDL_Texture* texture = nullptr;
    uint64_t serial = 0, version = 0;  // which texture, with which pixels
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool screenInTwo = false;  // screen blending of a plain colour without a custom mode
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool operator==(const Call& o) const;
  };
  void start(int pixelWidth, int pixelHeight);
  void execute(const Call& call);
  bool reusing() const { return surface_ && targets_.size() == 1; }
  // Draws what was held back, so that the screen shows every call made so far.
  void catchUp();
  SDL_Texture* bind(const SdlTexture& t);
  void applyClip();
  SDL_Rect toPixels(const Bounds& contentRect) const;
  Bitmap readTarget() const;

  struct Target {
    SDL_Texture* texture;  // nullptr: the screen surface
    Vec2 origin;           // content point at the target's top left
    float scale;           // pixels per content unit
    int w, h;
    std::vector<Bounds> clips;
  };
  // Whether triangles with these vertices lie wholly outside the target (and its clip).
  bool outside(const std::vector<SDL_Vertex>& vertices, const Target& tg) const;

  // A window drawn in software keeps scaled copies of the image rectangles it
  // draws scaled frame after frame (a moving card): copying one unscaled costs
  // a fraction of scaling it again. Only the window: the rounding of a blend
  // may differ by one from the scaled draw, and headless pictures stay exact.
  struct ScaledCopy {
    uint64_t serial, version;  // of the image
    SDL_Rect src;
    int w, h;
    SDL_Texture* texture;  // made in the second frame that wants it
    uint64_t lastFrame;
    int frames;  // frames that wanted it after the first
  };
  // The copy for this call, with out as its vertices; none when the call is
  // not a scaled rectangle or its copy is not made yet.
  SDL_Texture* scaledCopy(const Call& c, std::array<SDL_Vertex, 4>& out);
  void dropUnusedCopies();
  std::vector<ScaledCopy> scaled_;
  std::vector<SDL_Vertex> copyVertices_;  // a copy's triangles, when kept within the limits
  std::vector<int> copyIndices_;
  uint64_t frames_ = 0;

  SDL_Window* window_ = nullptr;    // shown after each frame
  SDL_Surface* surface_ = nullptr;  // software drawing; none on an accelerated window
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool keepFrames_ = false;
  Bitmap kept_;
  std::shared_ptr<SdlUploads> uploads_ = std::make_shared<SdlUploads>();  // they die with it
  Display display_;
  Color clear_{0, 0, 0, 1};
  std::vector<Target> targets_;
  bool customBlend_ = false;
  SDL_BlendMode screenMode_ = SDL_BLENDMODE_ADD;
  Call scratch_;
  // The screen calls of this frame and of the last; how many of this frame's
  // are drawn and how many of its first ones are the last frame's; whether
  // all so far are. The picture after the first pictureCalls_ calls of the
  // last frame, cleared to pictureClear_.
  std::vector<Call> calls_, lastCalls_;
  size_t drawnCalls_ = 0, matched_ = 0;
  bool started_ = false, matching_ = false, pictureTaken_ = false;
  Color frameClear_{0, 0, 0, 1}, lastClear_{0, 0, 0, 1};
  std::vector<uint32_t> picture_;
  size_t pictureCalls_ = 0;
  Color pictureClear_{0, 0, 0, 1};
  Stats stats_, counting_;
};

}  // namespace engine
