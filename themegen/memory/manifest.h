// The memory game's boxes: the open box a thumbnail sits in and the lid over it.
#pragma once

#include <vector>

#include "themegen/common/assets.h"

namespace themegen {

inline constexpr const char* kBoxBottom = "Assets/Interface/box-bottom.png";
inline constexpr const char* kBoxTop = "Assets/Interface/box-top.png";
inline constexpr int kBoxWidth = 126, kBoxHeight = 129;
// The thumbnails are drawn at 0.8 of their frame and centred in the box.
inline constexpr double kThumbScale = 0.8;

std::vector<ImageSpec> memory_images();

}  // namespace themegen
