/*
 * Draws textured and coloured triangles through SDL, on an accelerated window or on a surface in
 * memory that is copied to the window if there is one. Content coordinates become whole pixels of
 * the target on top of targets_, whose first entry is the screen and whose others are offscreen
 * images being drawn. On the surface, each frame's calls are compared with the last frame's from
 * the first call on. While they match they are held back, and catchUp then restores a saved
 * picture of the common beginning where it can, instead of drawing it again. Whatever reads
 * pixels, switches the target or changes a texture has to run catchUp first. A frame runs from
 * beginFrame to endFrame.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Trace.h"
#include "engine/render/Fonts.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {
namespace {

// Maps 0..1 to 0..255, rounding to the nearest: 0.5 gives 127.5 and so 128. Values outside the
// range are clamped, so a tint above 1 does not wrap around.
uint8_t byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// `screen` is the mode to use for Screen blending, which depends on what the renderer accepted in
// start.
SDL_BlendMode sdlMode(BlendMode m, SDL_BlendMode screen) {
  switch (m) {
    case BlendMode::Add:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Screen:
      return screen;
    case BlendMode::Normal:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Rectangles that do not meet give one of zero size and not a negative one: 0..10 and 20..30 give
// xMin 20 and xMax 10, corrected to 20. Further intersections then stay empty, and applyClip can
// recognise the result.
Bounds intersect(const Bounds& a, const Bounds& b) {
  Bounds r{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
           std::min(a.yMax, b.yMax)};
  if (r.xMin > r.xMax) r.xMax = r.xMin;
  if (r.yMin > r.yMax) r.yMax = r.yMin;
  return r;
}

// A GPU is there when the system has a render device to run it (Linux names
// them /dev/dri/renderD*); elsewhere SDL's accelerated renderers need one.
bool hasGpu() {
#ifdef __linux__
  // With the error code a missing /dev/dri gives an empty range instead of an exception, which
  // reads as no GPU.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
#else
  return true;
#endif
}

// What a window needs for a renderer of that name, so that SDL does not make
// the window again for it.
uint32_t windowFlagsFor(const std::string& driver) {
  if (driver.starts_with("opengl")) return SDL_WINDOW_OPENGL;
  if (driver == "metal") return SDL_WINDOW_METAL;
  return 0;
}

}  // namespace

// Decides before the window exists, because the window flags depend on the renderer it will get. A
// driver named by the SDL hint is taken without looking for a GPU; otherwise SDL's first driver
// counts, and only when there is a GPU. The early returns leave the plan as it was constructed,
// for drawing in software.
SdlRenderer::WindowPlan SdlRenderer::planWindow() {
  WindowPlan plan;
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  std::string driver = asked && *asked ? asked : "";
  if (driver.empty()) {
    SDL_RendererInfo first{};
    if (!hasGpu() || SDL_GetNumRenderDrivers() < 1 || SDL_GetRenderDriverInfo(0, &first) != 0)
      return plan;
    driver = first.name;
  }
  if (driver == "software") return plan;
  plan.accelerated = true;
  plan.windowFlags = windowFlagsFor(driver);
  return plan;
}

// Draws to memory without a window. Sizes below 1 are raised to 1 so that there is a surface to
// draw on.
SdlRenderer::SdlRenderer(int pixelWidth, int pixelHeight) {
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    console(std::string("render: cannot make the software renderer: ") + SDL_GetError());
    return;
  }
  // Runs only once there is a renderer. If making one failed, targets_ stays empty, which is why
  // the frame, clip and drawing methods test renderer_ before they touch it.
  start(pixelWidth, pixelHeight);
}

// Tries the accelerated renderer if the plan asks for it and falls back to the surface. Whether
// surface_ is set tells the two ways of drawing apart from then on.
SdlRenderer::SdlRenderer(SDL_Window* window, const WindowPlan& plan) : window_(window) {
  int w = 1, h = 1;
  SDL_GetWindowSize(window, &w, &h);
  if (plan.accelerated) {
    renderer_ = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_) {
      SDL_RendererInfo info{};
      // Vertical sync is a request that SDL may not grant, so the flag is read back. The output
      // size is read too, since on a high density display it can be larger than the window size.
      SDL_GetRendererInfo(renderer_, &info);
      vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      start(w, h);
      return;
    }
    console(std::string("render: no accelerated renderer (") + SDL_GetError() +
            "); drawing in software");
  }
  // The window's own surface, not one SDL would make through a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Shown by copying, not blending: the frame is opaque, and a blend costs more.
  if (surface_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    console(std::string("render: cannot make the software renderer: ") + SDL_GetError());
    return;
  }
  start(w, h);
}

// Finishes either constructor. The display's pixel size and the screen target have to be in place
// before setCanvas, which reads the one and writes its scale into the other.
void SdlRenderer::start(int pixelWidth, int pixelHeight) {
  // Screen blending (1 - (1 - s)(1 - d)) needs a custom blend mode. The
  // software renderer has none: plain colours are then screened in two
  // passes (multiply, add), and images draw additively.
  const SDL_BlendMode screen = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A renderer that does not support the mode returns an error here, which makes this call the
  // test. The mode it may have set is replaced right after.
  if (SDL_SetRenderDrawBlendMode(renderer_, screen) == 0) {
    customBlend_ = true;
    screenMode_ = screen;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  display_.pixelWidth = pixelWidth;
  display_.pixelHeight = pixelHeight;
  targets_.push_back({nullptr, {0, 0}, 1, pixelWidth, pixelHeight, {}});
  setCanvas(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
}

SdlRenderer::~SdlRenderer() {
  uploads_.reset();  // textures stop freeing their uploads: the renderer frees them all
  // The copies belong to the renderer, so they go while it still exists. The surface goes after
  // the renderer, which draws into it.
  for (ScaledCopy& s : scaled_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

const char* SdlRenderer::name() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return info.name;
}

void SdlRenderer::setCanvas(float w, float h) {
  // Written as a negated comparison so that NaN is refused as well as zero and negative sizes.
  if (!(w > 0) || !(h > 0)) {
    console("render: canvas size must be positive; keeping the screen size");
    w = static_cast<float>(display_.pixelWidth);
    h = static_cast<float>(display_.pixelHeight);
  }
  const float pw = static_cast<float>(display_.pixelWidth),
              ph = static_cast<float>(display_.pixelHeight);
  const float scale = std::min(pw / w, ph / h);
  display_.contentWidth = w;
  display_.contentHeight = h;
  display_.contentScale = scale;
  display_.actualContentWidth = pw / scale;
  display_.actualContentHeight = ph / scale;
  display_.screenOriginX = 0;
  display_.screenOriginY = 0;
  targets_.front().scale = scale;
  Fonts::shared().setPixelScale(scale);
}

Bounds SdlRenderer::visibleContent() const {
  return Bounds::of(display_.screenOriginX, display_.screenOriginY, display_.actualContentWidth,
                    display_.actualContentHeight);
}

bool SdlRenderer::supports(BlendMode mode) const {
  return mode != BlendMode::Screen || customBlend_;
}

// Starts recording a new frame. Targets and clips left over from the last frame are dropped, and
// the last frame's calls move to lastCalls_ to be compared with.
void SdlRenderer::beginFrame() {
  if (!renderer_) return;
  counting_ = {};
  targets_.resize(1);
  targets_.front().clips.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  lastCalls_.swap(calls_);
  calls_.clear();
  drawnCalls_ = matched_ = 0;
  // Fixed for the whole frame, since the clear may be carried out late, in catchUp. A different
  // colour from the last frame's rules out matching from the start, as every pixel behind the
  // drawing may differ.
  frameClear_ = clear_;
  started_ = pictureTaken_ = false;
  matching_ = surface_ && frameClear_ == lastClear_;
  if (!surface_) catchUp();  // an accelerated window: cleared and drawn as it comes
}

// Draws what is still held back and shows the frame. If all calls matched, nothing was drawn until
// now, and restoring the picture may be all there is to do.
void SdlRenderer::endFrame() {
  if (!renderer_) return;
  catchUp();
  // The picture stays good for the next frame while it shows the calls this
  // frame had in common with the last.
  if (!pictureTaken_ && pictureCalls_ > matched_) pictureCalls_ = 0;
  lastClear_ = frameClear_;
  // SDL may batch its commands; they have to reach the surface before its pixels are copied below.
  SDL_RenderFlush(renderer_);
  stats_ = counting_;
  if (!window_) return;
  ++frames_;
  if (!scaled_.empty()) dropUnusedCopies();
  if (surface_) {
    // Asked for in each frame, because SDL makes the window surface invalid when the window is
    // resized.
    if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
      SDL_BlitSurface(surface_, nullptr, shown, nullptr);
      SDL_UpdateWindowSurface(window_);
    }
    return;
  }
  // Read before presenting, since the back buffer's contents are undefined afterwards. readScreen
  // hands out this copy.
  if (keepFrames_) kept_ = readTarget();
  SDL_RenderPresent(renderer_);
}

// Brings the target up to date with calls_: first the background, from the picture or a clear,
// then the calls from drawnCalls_ on. Say ten calls matched and the eleventh differs: the first
// time all ten are drawn and a picture is taken. If the next frame differs at the same place, the
// picture is copied back, drawnCalls_ becomes 10 and none of the ten is drawn.
void SdlRenderer::catchUp() {
  if (!renderer_ || (started_ && drawnCalls_ == calls_.size())) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!started_) {
    started_ = true;
    const size_t pixels = static_cast<size_t>(display_.pixelWidth) * display_.pixelHeight;
    // The picture serves only over the same clear colour, at the same size, and when it shows no
    // more calls than this frame has matched so far; pixels of a later call could not be taken out
    // again.
    if (surface_ && !picture_.empty() && pictureClear_ == frameClear_ &&
        pictureCalls_ <= calls_.size() && pictureCalls_ > 0 && picture_.size() == pixels) {
      // Commands still waiting in SDL's batch would otherwise run after the copy and draw over it.
      SDL_RenderFlush(renderer_);
      auto* row = static_cast<uint8_t*>(surface_->pixels);
      const size_t bytes = static_cast<size_t>(display_.pixelWidth) * 4;
      // Copied row by row, because the surface's pitch may be wider than its pixels while the
      // picture has no gaps.
      for (int y = 0; y < display_.pixelHeight; ++y)
        std::memcpy(row + static_cast<size_t>(y) * surface_->pitch,
                    picture_.data() + static_cast<size_t>(y) * display_.pixelWidth, bytes);
      drawnCalls_ = pictureCalls_;
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, byte(frameClear_.r), byte(frameClear_.g),
                             byte(frameClear_.b), 255);
      SDL_RenderClear(renderer_);
      drawnCalls_ = 0;
    }
  }
  for (; drawnCalls_ < calls_.size(); ++drawnCalls_) execute(calls_[drawnCalls_]);
  // What the frame has in common with the last one so far, kept for the next.
  if (surface_ && matching_ && !calls_.empty() && pictureCalls_ != calls_.size()) {
    // Here matching_ says that calls_ is still a beginning of the last frame, so the surface shows
    // just what the two have in common. The flush makes sure those calls are in the pixels copied.
    SDL_RenderFlush(renderer_);
    picture_.resize(static_cast<size_t>(display_.pixelWidth) * display_.pixelHeight);
    const auto* row = static_cast<const uint8_t*>(surface_->pixels);
    const size_t bytes = static_cast<size_t>(display_.pixelWidth) * 4;
    for (int y = 0; y < display_.pixelHeight; ++y)
      std::memcpy(picture_.data() + static_cast<size_t>(y) * display_.pixelWidth,
                  row + static_cast<size_t>(y) * surface_->pitch, bytes);
    pictureCalls_ = calls_.size();
    pictureClear_ = frameClear_;
    pictureTaken_ = true;
  }
  // Uploads let go while calls were held back can go now.
  uploads_->holding = false;
  // Held calls carry bare SDL_Texture pointers, so these may be destroyed only after the loop
  // above has drawn them.
  for (SDL_Texture* t : uploads_->released) SDL_DestroyTexture(t);
  uploads_->released.clear();
  // The drawing above set the clips of the recorded calls; this puts back the one of the current
  // target.
  applyClip();
}

// Gives the SDL texture for an image, uploading its pixels if this renderer has none of the
// current version. Returns nullptr for an empty image or when SDL cannot make the texture. The
// texture is const to callers, but its upload is a cache that is filled in here.
SDL_Texture* SdlRenderer::bind(const SdlTexture& ct) {
  auto& t = const_cast<SdlTexture&>(ct);
  const bool mine = t.uploaded_ && t.owner_.lock() == uploads_;
  if (mine && t.uploadedVersion_ == t.version_) return t.uploaded_;
  if (t.w_ <= 0 || t.h_ <= 0) return nullptr;
  const Bitmap& px = t.pixels();
  if (px.empty()) return nullptr;
  catchUp();  // a call held back may draw the upload about to change
  if (mine) {
    int w = 0, h = 0;
    SDL_QueryTexture(t.uploaded_, nullptr, nullptr, &w, &h);
    // SDL textures cannot change size, so an image that has done so gets a new one; otherwise the
    // old one is written over.
    if (w != px.width() || h != px.height()) {
      SDL_DestroyTexture(t.uploaded_);
      t.uploaded_ = nullptr;
    }
  } else {
    t.uploaded_ = nullptr;  // another (perhaps gone) renderer's upload
  }
  if (!t.uploaded_) {
    t.uploaded_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    px.width(), px.height());
    if (!t.uploaded_) {
      console(std::string("render: cannot make a texture: ") + SDL_GetError());
      return nullptr;
    }
    t.owner_ = uploads_;
  }
  SDL_UpdateTexture(t.uploaded_, nullptr, px.pixels().data(), px.width() * 4);
  t.uploadedVersion_ = t.version_;
  // Worked out once per upload, so that drawTriangles can choose the faster copy without looking
  // at pixels.
  t.opaque_ =
      std::all_of(px.pixels().begin(), px.pixels().end(), [](const Rgba& p) { return p.a == 255; });
  if (!t.keep_ && !t.path_.empty()) t.pixels_ = Bitmap();  // read again from the file if needed
  return t.uploaded_;
}

// Equal calls must draw equal pixels. The serial and version stand for the image's contents, so an
// image changed in place does not match even at the same SDL_Texture address. The clip counts only
// when clipped, as it otherwise holds leftovers of an earlier call. Vertices are compared by
// bytes, where 0 and -0 differ; that costs a redraw, not a wrong picture.
bool SdlRenderer::Call::operator==(const Call& o) const {
  auto sameClip = [&] {
    return !clipped ||
           (clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h);
  };
  return serial == o.serial && version == o.version && texture == o.texture && blend == o.blend &&
         screenInTwo == o.screenInTwo && clipped == o.clipped && sameClip() &&
         indices == o.indices && vertices.size() == o.vertices.size() &&
         std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

// Turns the triangles into a Call in target pixels, then draws it at once or, on the surface,
// compares it with the call at the same place in the last frame.
void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode mode) {
  if (!renderer_ || vertices.empty()) return;
  // One Call is used again and again so that its vectors keep their memory. Every field has to be
  // set anew before it is read.
  Call& c = scratch_;
  c.texture = nullptr;
  c.serial = c.version = 0;
  bool opaque = true;
  if (texture) {
    const auto* st = dynamic_cast<const SdlTexture*>(texture);
    if (!st) return;
    c.texture = bind(*st);
    if (!c.texture) return;  // an empty image draws nothing
    c.serial = st->serial();
    c.version = st->version();
    opaque = st->opaque_;
  }
  const Target& tg = targets_.back();
  c.vertices.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    SDL_Vertex& o = c.vertices[i];
    // Whole pixels: SDL's software renderer draws axis-aligned quads as
    // rectangles, and fractional edges would leave one-pixel seams between
    // neighbours (tiles, pieces).
    o.position = {std::round((v.pos.x - tg.origin.x) * tg.scale),
                  std::round((v.pos.y - tg.origin.y) * tg.scale)};
    o.color = {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)};
    // SDL_RenderGeometry refuses texture coordinates outside 0..1, so a slight overshoot would
    // lose the whole call.
    o.tex_coord = {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)};
    opaque = opaque && o.color.a == 255;
  }
  if (outside(c.vertices, tg)) return;  // no pixel to change: nothing to draw or to match
  c.indices.assign(indices.begin(), indices.end());
  if (c.texture && surface_) {
    int tw = 0, th = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
    // May rewrite the vertices and indices. It comes before the comparison so that the recorded
    // calls and the new one are both in the adjusted form.
    raster::keepWithinLimits(c.vertices, c.indices, tw, th, tg.w, tg.h);
  }
  c.screenInTwo = mode == BlendMode::Screen && !customBlend_ && !c.texture;
  c.blend = sdlMode(mode, screenMode_);
  // Blending something opaque writes it as it is: the same pixels, faster.
  if (mode == BlendMode::Normal && opaque) c.blend = SDL_BLENDMODE_NONE;
  if (!reusing()) {
    execute(c);
    return;
  }
  // The clip is kept with the call in pixels, because by the time a held call is drawn the clip
  // stack may have changed.
  c.clipped = !tg.clips.empty();
  if (c.clipped) {
    c.clip = toPixels(tg.clips.back());
    if (c.clip.w == 0 || c.clip.h == 0) c.clip = {-1, -1, 1, 1};  // see applyClip
  }
  if (matching_ && calls_.size() < lastCalls_.size() && c == lastCalls_[calls_.size()]) {
    calls_.push_back(c);  // held back while the frame is the last one
    matched_ = calls_.size();
    uploads_->holding = true;
    return;
  }
  // catchUp has to run while matching_ is still true, or it would not take the picture of the
  // common beginning. From here to the end of the frame calls are drawn as they come, even if
  // later ones are equal again.
  catchUp();  // what was held back (and the clear) goes first
  matching_ = false;
  calls_.push_back(c);
  execute(calls_.back());
  drawnCalls_ = calls_.size();
}

// Compares the bounding box of the vertices, of which there must be at least one, with the current
// clip or the whole target. In a target 100 pixels wide, a box starting at 101 is still drawn and
// one at 102 is not.
bool SdlRenderer::outside(const std::vector<SDL_Vertex>& vertices, const Target& tg) const {
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  SDL_Rect area{0, 0, tg.w, tg.h};
  if (!tg.clips.empty()) area = toPixels(tg.clips.back());
  // A pixel of slack on each side: what lies beyond cannot touch the area.
  return x1 < static_cast<float>(area.x) - 1 || y1 < static_cast<float>(area.y) - 1 ||
         x0 > static_cast<float>(area.x + area.w) + 1 ||
         y0 > static_cast<float>(area.y + area.h) + 1;
}

// Looks for a ready scaled copy of the image part that c draws, and fills `out` with c's corners
// mapped onto the whole copy. Returns nullptr when c is no such rectangle or has no copy yet; c is
// then drawn as it is. Making a copy leaves SDL's default target set, so this may run only for
// calls to the screen.
SDL_Texture* SdlRenderer::scaledCopy(const Call& c, std::array<SDL_Vertex, 4>& out) {
  // A rectangle of the image, upright and evenly coloured, as SDL's software
  // renderer draws it with a scaled copy.
  if (c.vertices.size() != 4 || c.indices.size() != 6) return nullptr;
  const SDL_Vertex& a = c.vertices[0];
  float x0 = a.position.x, x1 = x0, y0 = a.position.y, y1 = y0;
  for (const SDL_Vertex& v : c.vertices) {
    if (std::memcmp(&v.color, &a.color, sizeof a.color) != 0) return nullptr;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // -1 means not seen yet, which works because drawTriangles clamps coordinates to 0..1. Both
  // corners of a side must agree on their coordinate, which excludes turned or skewed images.
  float u0 = -1, u1 = -1, v0 = -1, v1 = -1;
  int corners = 0;
  for (const SDL_Vertex& v : c.vertices) {
    const bool left = v.position.x == x0, top = v.position.y == y0;
    if (!left && v.position.x != x1) return nullptr;
    if (!top && v.position.y != y1) return nullptr;
    // One bit per corner: top left 1, top right 2, bottom left 4, bottom right 8. All four give
    // 15; a repeated corner leaves a gap and is refused below, as are mirrored images.
    corners |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
    float& u = left ? u0 : u1;
    float& w = top ? v0 : v1;
    if ((u >= 0 && u != v.tex_coord.x) || (w >= 0 && w != v.tex_coord.y)) return nullptr;
    u = v.tex_coord.x, w = v.tex_coord.y;
  }
  if (corners != 15 || !(u0 < u1) || !(v0 < v1)) return nullptr;
  int tw = 0, th = 0;
  SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
  // The source rectangle as SDL reads it off the coordinates.
  SDL_Rect src{static_cast<int>(u0 * static_cast<float>(tw)),
               static_cast<int>(v0 * static_cast<float>(th)), 0, 0};
  // For a texture 100 pixels wide and u from 0.25 to 0.75, src.x is 25 and src.w is 75 - 25 = 50.
  src.w = static_cast<int>(u1 * static_cast<float>(tw) - static_cast<float>(src.x));
  src.h = static_cast<int>(v1 * static_cast<float>(th) - static_cast<float>(src.y));
  const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
  // At its own size the image needs no scaling, so a copy would gain nothing.
  if (w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0 || (src.w == w && src.h == h)) return nullptr;

  ScaledCopy* copy = nullptr;
  for (ScaledCopy& s : scaled_)
    if (s.serial == c.serial && s.version == c.version && s.w == w && s.h == h &&
        SDL_RectEquals(&s.src, &src))
      copy = &s;
  if (!copy) {
    scaled_.push_back({c.serial, c.version, src, w, h, nullptr, frames_, 0});
    return nullptr;
  }
  // Made when the same copy is wanted in a second frame: a rectangle scaling
  // from frame to frame is drawn as it is.
  if (copy->lastFrame != frames_) ++copy->frames;
  copy->lastFrame = frames_;
  if (!copy->texture && copy->frames >= 1) {
    copy->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (copy->texture) {
      // Without blending or modulation the copy gets the image's own colours and alpha. The tint
      // stays in the vertices and is applied when the copy is drawn.
      SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(c.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(c.texture, 255);
      SDL_SetRenderTarget(renderer_, copy->texture);
      SDL_RenderCopy(renderer_, c.texture, &src, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
    }
  }
  if (!copy->texture) return nullptr;
  for (size_t i = 0; i < 4; ++i) {
    out[i] = c.vertices[i];
    // The corners keep their order, so c's indices fit `out` as well.
    out[i].tex_coord = {out[i].position.x == x0 ? 0.f : 1.f, out[i].position.y == y0 ? 0.f : 1.f};
  }
  return copy->texture;
}

// Entries without a texture go too, which ends their count of frames. A call shown by the saved
// picture is not executed and so does not refresh its copy; that copy is made again if it is
// needed later.
void SdlRenderer::dropUnusedCopies() {
  // Kept while drawn in the last two seconds.
  std::erase_if(scaled_, [&](ScaledCopy& s) {
    if (frames_ - s.lastFrame < 120) return false;
    if (s.texture) SDL_DestroyTexture(s.texture);
    return true;
  });
}

// Sends one call to SDL, with its recorded clip when calls are being reused and otherwise with the
// clip already set. Without indices the vertices are taken three by three.
void SdlRenderer::execute(const Call& c) {
  if (reusing()) SDL_RenderSetClipRect(renderer_, c.clipped ? &c.clip : nullptr);
  const int n = static_cast<int>(c.indices.size());
  const int* idx = n ? c.indices.data() : nullptr;
  const int count = n ? n : static_cast<int>(c.vertices.size());
  if (c.screenInTwo) {
    // Screen without a custom blend mode, exactly for plain colours:
    // d (1 - a s) by multiplying, then + a s by adding.
    std::vector<SDL_Vertex> inverse(c.vertices);
    for (SDL_Vertex& o : inverse) {
      const float a = o.color.a / 255.0f;
      // Colour 200 at alpha 128 gives 200 * 128 / 255, rounded to 100, so the factor is 155. Alpha
      // is 255 because SDL's multiply mode adds the destination times (1 - alpha), which must come
      // to nothing.
      o.color = {static_cast<uint8_t>(255 - std::lround(o.color.r * a)),
                 static_cast<uint8_t>(255 - std::lround(o.color.g * a)),
                 static_cast<uint8_t>(255 - std::lround(o.color.b * a)), 255};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MUL);
    SDL_RenderGeometry(renderer_, nullptr, inverse.data(), static_cast<int>(inverse.size()), idx,
                       n);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(renderer_, nullptr, c.vertices.data(), static_cast<int>(c.vertices.size()),
                       idx, n);
    counting_.drawCalls += 2;
    counting_.triangles += count / 3;
    return;
  }
  SDL_Texture* texture = c.texture;
  const SDL_Vertex* vertices = c.vertices.data();
  int vertexCount = static_cast<int>(c.vertices.size()), indexCount = n;
  std::array<SDL_Vertex, 4> unscaled;
  // Copies need a window because frames_ advances only with one; without it no rectangle would
  // reach a second frame.
  if (texture && window_ && reusing()) {
    if (SDL_Texture* copy = scaledCopy(c, unscaled)) {
      texture = copy;
      vertices = unscaled.data();
      SDL_RenderSetClipRect(renderer_, c.clipped ? &c.clip : nullptr);  // reset by the copying
      // The copy is an image of the rectangle's own size: as large a
      // triangle of it as of any image may pass the rasterizer's limit.
      copyVertices_.assign(unscaled.begin(), unscaled.end());
      copyIndices_ = c.indices;
      int tw = 0, th = 0;
      SDL_QueryTexture(copy, nullptr, nullptr, &tw, &th);
      if (raster::keepWithinLimits(copyVertices_, copyIndices_, tw, th, display_.pixelWidth,
                                   display_.pixelHeight)) {
        vertices = copyVertices_.data();
        vertexCount = static_cast<int>(copyVertices_.size());
        idx = copyIndices_.data();
        indexCount = static_cast<int>(copyIndices_.size());
      }
    }
  }
  if (texture) {
    // SDL keeps the blend mode with the texture, and scaledCopy or an earlier call may have left
    // another one, so it is set for each draw.
    SDL_SetTextureBlendMode(texture, c.blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, c.blend);
  }
  SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, idx, indexCount);
  ++counting_.drawCalls;
  counting_.triangles += count / 3;
}

// Rounds the edges and not the size, so that neighbouring rectangles share an edge: at scale 1.5,
// 0..1 and 1..2 become pixels 0..2 and 2..3, without gap or overlap. Works in the current target's
// coordinates.
SDL_Rect SdlRenderer::toPixels(const Bounds& r) const {
  const Target& tg = targets_.back();
  const int x0 = static_cast<int>(std::floor((r.xMin - tg.origin.x) * tg.scale + 0.5f));
  const int y0 = static_cast<int>(std::floor((r.yMin - tg.origin.y) * tg.scale + 0.5f));
  const int x1 = static_cast<int>(std::floor((r.xMax - tg.origin.x) * tg.scale + 0.5f));
  const int y1 = static_cast<int>(std::floor((r.yMax - tg.origin.y) * tg.scale + 0.5f));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::applyClip() {
  const Target& tg = targets_.back();
  if (tg.clips.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = toPixels(tg.clips.back());
  if (r.w == 0 || r.h == 0)
    r = {-1, -1, 1, 1};  // an empty clip: nothing shows (SDL takes 0 x 0 as none)
  SDL_RenderSetClipRect(renderer_, &r);
}

// Stores the intersection with the clip below it, so a nested clip can only shrink the area and
// popping restores the outer one. Each target has its own stack.
void SdlRenderer::pushClip(const Bounds& contentRect) {
  if (!renderer_) return;
  Target& tg = targets_.back();
  tg.clips.push_back(tg.clips.empty() ? contentRect : intersect(tg.clips.back(), contentRect));
  applyClip();
}

void SdlRenderer::popClip() {
  if (!renderer_) return;
  Target& tg = targets_.back();
  if (!tg.clips.empty()) tg.clips.pop_back();
  applyClip();
}

Bitmap SdlRenderer::readScreen() const {
  if (!renderer_) return {};
  // Held calls are not on the surface yet; although the method is const, they have to be drawn
  // before reading.
  const_cast<SdlRenderer*>(this)->catchUp();
  SDL_RenderFlush(renderer_);
  if (surface_) return Bitmap::fromSurface(surface_);
  // On an accelerated window this is the frame last kept by endFrame, which is empty if none was
  // kept.
  return kept_;
}

Bitmap SdlRenderer::readTarget() const {
  Bitmap out(display_.pixelWidth, display_.pixelHeight);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                           out.width() * 4) != 0)
    return {};
  return out;
}

bool SdlRenderer::saveScreenshot(const std::string& path) const {
  const Bitmap b = readScreen();
  if (b.empty()) return false;
  return b.savePng(path);
}

// An offscreen target's size was rounded up to whole pixels, so its area can be slightly larger
// than the rectangle asked for.
Bounds SdlRenderer::targetArea() const {
  const Target& tg = targets_.back();
  if (!tg.texture) return visibleContent();
  return Bounds::of(tg.origin.x, tg.origin.y, tg.w / tg.scale, tg.h / tg.scale);
}

// Returns false and leaves the target's old image alone when nothing could be rendered.
bool SdlRenderer::drawOffscreen(Texture& target, const Bounds& contentRect, float scale,
                                const std::function<void()>& draw) {
  auto* t = dynamic_cast<SdlTexture*>(&target);
  if (!t) return false;
  // catchUp draws into whatever target SDL has set, so it must run before renderOffscreen switches
  // it.
  catchUp();  // what is held back for the screen goes first
  Bitmap b = renderOffscreen(contentRect, scale, draw);
  if (b.empty()) return false;
  t->update(std::move(b));
  return true;
}

// Runs `draw` with a temporary target on top of targets_ and reads the result back as straight
// RGBA. Calls can be nested, as the target before is remembered and set again.
Bitmap SdlRenderer::renderOffscreen(const Bounds& contentRect, float scale,
                                    const std::function<void()>& draw) {
  if (!renderer_ || contentRect.empty() || !(scale > 0)) return {};
  // Rounded up so that the edge is not cut off: 10.2 units at scale 2 are 20.4 and so 21 pixels.
  const int w = std::max(1, static_cast<int>(std::ceil(contentRect.width() * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(contentRect.height() * scale)));
  constexpr int kMaxSide = 4096;
  if (w > kMaxSide || h > kMaxSide) {
    console("render: an offscreen image of " + std::to_string(w) + "x" + std::to_string(h) +
            " is too large; drawing nothing");
    return {};
  }
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    console(std::string("render: cannot make an offscreen image: ") + SDL_GetError());
    return {};
  }
  SDL_Texture* previous = targets_.back().texture;
  targets_.push_back({target, {contentRect.xMin, contentRect.yMin}, scale, w, h, {}});
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  draw();
  Bitmap out(w, h);
  // Has to come before the target is switched back, since SDL reads from the current one.
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(), w * 4);
  targets_.pop_back();
  SDL_SetRenderTarget(renderer_, previous);
  // Needs the popped stack and the restored target, as it computes the clip for the last entry of
  // targets_.
  applyClip();
  SDL_DestroyTexture(target);
  // Blending onto transparent black leaves colours multiplied by coverage.
  for (Rgba& p : out.pixels()) {
    if (p.a == 0 || p.a == 255) continue;
    // Colour 200 at alpha 128 was stored as 100; 100 * 255 / 128 gives 199 again, the loss being
    // rounding. The limit of 255 catches rounding in the other direction, and skipping alpha 0
    // above avoids a division by zero.
    p.r = static_cast<uint8_t>(std::min(255, p.r * 255 / p.a));
    p.g = static_cast<uint8_t>(std::min(255, p.g * 255 / p.a));
    p.b = static_cast<uint8_t>(std::min(255, p.b * 255 / p.a));
  }
  return out;
}

}  // namespace engine
