#include "engine/render/SdlTexture.h"

#include <SDL.h>

#include <atomic>

namespace engine {

namespace {
uint64_t nextSerial() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}
}  // namespace

SdlTexture::SdlTexture(Bitmap pixels, float pixelsPerUnit, std::string sourcePath)
    : w_(pixels.width()),
      h_(pixels.height()),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1),
      path_(std::move(sourcePath)),
      pixels_(std::move(pixels)),
      serial_(nextSerial()) {}

SdlTexture::~SdlTexture() {
  // The renderer frees its textures when it goes; only free ours while it lives.
  if (!uploaded_) return;
  if (auto uploads = owner_.lock()) {
    if (uploads->holding)
      uploads->released.push_back(uploaded_);
    else
      SDL_DestroyTexture(uploaded_);
  }
}

const Bitmap& SdlTexture::pixels() const {
  if (pixels_.empty() && !path_.empty() && w_ > 0) pixels_ = Bitmap::load(path_);
  return pixels_;
}

Bitmap& SdlTexture::edit() {
  pixels();  // read back from the file when they were let go
  ++version_;
  return pixels_;
}

void SdlTexture::update(Bitmap pixels) {
  w_ = pixels.width();
  h_ = pixels.height();
  pixels_ = std::move(pixels);
  ++version_;
}

}  // namespace engine
