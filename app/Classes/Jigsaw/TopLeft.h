#pragma once
// The jigsaw lays its images out by their top-left corner, as its layouts
// give them: an image placed so.

#include <memory>

#include "engine/render/Image.h"

namespace app::jigsaw {

inline engine::ImagePtr topLeft(engine::ImagePtr image) {
  image->anchorX = image->anchorY = 0;
  return image;
}

}  // namespace app::jigsaw
