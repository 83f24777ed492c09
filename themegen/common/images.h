// Writing single images: the plain file and its "-hd" twin.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "themegen/common/assets.h"
#include "themegen/common/util.h"

namespace themegen {

bool is_jpeg_path(const std::string& path);

// Paints `image` with `paint` (in plain pixel units; the canvas scales for the
// twin) and writes it as PNG, or JPEG for a ".jpg" or ".jpeg" path, with its "-hd" twin
// when it has one.
void write_picture(const fs::path& root, const ImageSpec& image,
                   const std::function<void(cairo_t*)>& paint);

}  // namespace themegen
