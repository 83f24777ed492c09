/*
 * Lists the open box first, then the lid, as the painting task indexes them.
 */
#include "themegen/memory/manifest.h"

namespace themegen {

std::vector<ImageSpec> memory_images() {
  return {{kBoxBottom, kBoxWidth, kBoxHeight, "box_bottom"},
          {kBoxTop, kBoxWidth, kBoxHeight, "box_top"}};
}

}  // namespace themegen
