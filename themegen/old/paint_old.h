// Writing the folder's single images.
#pragma once

#include "themegen/common/assets.h"
#include "themegen/common/util.h"

namespace themegen::old {

// Paints an image of images() and writes it with its "-hd" twin.
void write_old_image(const fs::path& root, const ImageSpec& image);

}  // namespace themegen::old
