#pragma once
// A texture for the SDL backend: the pixels it was made from (a Bitmap, or a
// file that can be read again) and the SDL texture uploaded from them by the
// renderer that draws it. Updating the pixels makes the renderer upload again.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Draw.h"
#include "engine/render/Bitmap.h"

struct SDL_Texture;

namespace engine {

class SdlRenderer;

// The uploads of one renderer, shared with the textures it uploaded: they
// live while it does. While it holds back draw calls (see SdlRenderer), an
// upload whose texture goes is freed only once they are drawn.
struct SdlUploads {
  bool holding = false;
  std::vector<SDL_Texture*> released;
};

class SdlTexture : public Texture {
 public:
  // pixelsPerUnit: how many of its pixels make one unit of its plain size
  // (2 for a "-hd" variant, 4 for "-ipadhd").
  explicit SdlTexture(Bitmap pixels, float pixelsPerUnit = 1, std::string sourcePath = {});
  ~SdlTexture() override;

  static std::shared_ptr<SdlTexture> make(Bitmap pixels, float pixelsPerUnit = 1) {
    return std::make_shared<SdlTexture>(std::move(pixels), pixelsPerUnit);
  }

  int width() const override { return w_; }
  int height() const override { return h_; }
  // The size of the plain image this stands for.
  float plainWidth() const { return w_ / pixelsPerUnit_; }
  float plainHeight() const { return h_ / pixelsPerUnit_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& sourcePath() const { return path_; }

  // The pixels (read again from the file when they were let go after upload).
  const Bitmap& pixels() const;
  // Keeps the pixels in memory after upload (masks and composition read them).
  void keepPixels() { keep_ = true; }
  // New pixels; the next draw uploads them.
  void update(Bitmap pixels);
  // The pixels to change in place (same size); the next draw uploads them.
  Bitmap& edit();
  uint64_t version() const { return version_; }
  // Unique to this texture for the run (an address can be used again).
  uint64_t serial() const { return serial_; }

 private:
  friend class SdlRenderer;
  int w_ = 0, h_ = 0;
  float pixelsPerUnit_ = 1;
  std::string path_;
  mutable Bitmap pixels_;
  bool keep_ = false;
  uint64_t version_ = 1;
  uint64_t serial_;
  // The upload, owned by the renderer named by owner_ (alive while it lives).
  SDL_Texture* uploaded_ = nullptr;
  uint64_t uploadedVersion_ = 0;
  bool opaque_ = false;  // every uploaded pixel opaque
  std::weak_ptr<SdlUploads> owner_;
};

using TexturePtr = std::shared_ptr<SdlTexture>;

}  // namespace engine
