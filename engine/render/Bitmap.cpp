/*
 * Holds pixels as rows of four-byte RGBA without padding and moves them to and from SDL surfaces.
 * Loading and both ways of writing PNG go through fromSurface() and toSurface(), so pixel order
 * and row padding are dealt with only there. Failures give an empty bitmap, an empty string or
 * false.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Trace.h"

namespace engine {
namespace {
uint8_t toByte(float v) {
  // Clamps before rounding, so out-of-range values cannot wrap: 1.2 gives 255 and 0.5 gives 128.
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Rgba Rgba::of(Color c) {
  return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// Negative sizes become zero, and the pixel count is worked out in size_t to avoid int overflow.
Bitmap::Bitmap(int w, int h, Rgba fill)
    : w_(std::max(0, w)), h_(std::max(0, h)), px_(static_cast<size_t>(w_) * h_, fill) {}

// The caller keeps ownership of s; only the converted copy is freed here.
Bitmap Bitmap::fromSurface(SDL_Surface* s) {
  if (!s) return {};
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!conv) return {};
  Bitmap out(conv->w, conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    // Copied row by row because a surface's pitch may be larger than its width times four.
    std::memcpy(&out.px_[static_cast<size_t>(y) * out.w_],
                static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                static_cast<size_t>(conv->w) * 4);
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return out;
}

SDL_Surface* Bitmap::toSurface() const {
  // A surface gets at least one pixel each way, so an empty bitmap becomes a small transparent
  // image. The caller frees the result.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w_), std::max(1, h_), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (empty()) {
    SDL_FillRect(s, nullptr, 0);
    return s;
  }
  SDL_LockSurface(s);
  for (int y = 0; y < h_; ++y) {
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                &px_[static_cast<size_t>(y) * w_], static_cast<size_t>(w_) * 4);
  }
  SDL_UnlockSurface(s);
  return s;
}

Bitmap Bitmap::load(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    console("image: cannot read " + path + ": " + IMG_GetError());
    return {};
  }
  Bitmap b = fromSurface(s);
  SDL_FreeSurface(s);
  return b;
}

bool Bitmap::savePng(const std::string& path) const {
  SDL_Surface* s = toSurface();
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) console("image: cannot write " + path + ": " + IMG_GetError());
  return ok;
}

std::string Bitmap::encodePng() const {
  SDL_Surface* s = toSurface();
  if (!s) return {};
  std::string out;
  // A write-only stream that appends to the string.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(s);
    console(std::string("image: cannot make a PNG: ") + SDL_GetError());
    return {};
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream writes straight into the local string, so it must be closed before this function
  // returns.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
    // Only telling where it stands: the stream only grows at its end.
    const auto* o = static_cast<std::string*>(c->hidden.unknown.data1);
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
      return static_cast<Sint64>(o->size());
    return -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(c->hidden.unknown.data1)
        ->append(static_cast<const char*>(p), size * n);
    // SDL expects the number of items written, not bytes: ten items of four bytes append 40 and
    // return 10.
    return n;
  };
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  // The final 1 lets SDL_image close the stream, which runs the close callback and frees it, so it
  // is not freed again here.
  const bool ok = IMG_SavePNG_RW(s, rw, 1) == 0;
  SDL_FreeSurface(s);
  if (!ok) {
    console(std::string("image: cannot make a PNG: ") + IMG_GetError());
    // Bytes written before a failure are dropped, so a caller gets a complete PNG or an empty
    // string.
    return {};
  }
  return out;
}

}  // namespace engine
