// The sounds every screen shares: the start-up effects, the picture clips and
// the music.
#pragma once

#include <vector>

#include "themegen/common/assets.h"

namespace themegen {

const std::vector<SoundSpec>& startup_sounds();
const std::vector<SoundSpec>& picture_clips();
inline constexpr const char* kMusicPath = "Assets/Pelmo/sounds/music.mp3";

}  // namespace themegen
