// The recipes of the shared sounds.
#pragma once

#include <string>

#include "themegen/common/synth.h"

namespace themegen {

// A synthesized effect or picture clip by recipe name (see manifest.cpp).
Samples synth_effect(const std::string& recipe);
// The theme music: a cheerful tune that loops without a seam.
Samples synth_music();

}  // namespace themegen
