// The mini-game kit's own art: the effects sheet "FX" that every mini game's
// bursts draw from.
#pragma once

#include "themegen/common/assets.h"

namespace themegen {

// "Assets/Pelmo/Games/Fx/FX.png" (1020 x 183) with its descriptor: twelve
// untrimmed frames at fixed places, numbered in the order of their names.
const SheetSpec& fx_sheet();

}  // namespace themegen
