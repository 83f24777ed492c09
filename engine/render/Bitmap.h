#pragma once
// An image in memory: straight (not premultiplied) RGBA, 8 bits a channel,
// rows top to bottom. The CPU composition works on these; a Bitmap becomes a
// texture to be drawn, and can be read from and written to PNG files.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Types.h"

struct SDL_Surface;

namespace engine {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
  static Rgba of(Color c);
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int w, int h, Rgba fill = {});

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ <= 0 || h_ <= 0; }
  Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  std::vector<Rgba>& pixels() { return px_; }
  const std::vector<Rgba>& pixels() const { return px_; }

  // Conversions to and from SDL surfaces of any format. The surface made is
  // a new ABGR8888 one (bytes R, G, B, A in memory) that the caller frees.
  static Bitmap fromSurface(SDL_Surface* s);
  SDL_Surface* toSurface() const;

  // PNG (and JPEG for loading) through SDL_image; an unreadable file gives an
  // empty bitmap and a console line.
  static Bitmap load(const std::string& path);
  bool savePng(const std::string& path) const;
  // The PNG file's bytes, to be written where the caller wants (atomically
  // through Files, say); empty, with a console line, when it cannot be made.
  std::string encodePng() const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

}  // namespace engine
