/*
 * Names the "-hd" twin of an image path and paints a picture at one or both scales, in the format
 * its extension calls for.
 */
#include "themegen/common/images.h"

#include "themegen/common/canvas.h"

namespace themegen {

// Inserts the suffix before the last dot: "a/b.png" becomes "a/b-hd.png". A path without a dot
// makes substr throw std::out_of_range.
std::string hd_path(const std::string& path) {
  const auto dot = path.rfind('.');
  return path.substr(0, dot) + "-hd" + path.substr(dot);
}

bool is_jpeg_path(const std::string& path) {
  auto ends = [&](const std::string& tail) {
    return path.size() > tail.size() &&
           path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
  };
  return ends(".jpg") || ends(".jpeg");
}

void write_picture(const fs::path& root, const ImageSpec& image,
                   const std::function<void(cairo_t*)>& paint) {
  const bool jpeg = is_jpeg_path(image.path);
  for (int factor : {1, 2}) {
    // Images without a twin stop after the plain file.
    if (factor == 2 && !image.hd) break;
    Canvas c(image.width * factor, image.height * factor, factor);
    paint(c.cr());
    const std::string rel = factor == 2 ? hd_path(image.path) : image.path;
    write_file(root, rel, jpeg ? c.jpeg(88) : c.png());
  }
}

}  // namespace themegen
