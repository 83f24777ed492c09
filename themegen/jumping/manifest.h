// The stepping-stone game's assets under "Assets/Pelmo/Games/Jumping/": the
// sheet "Jumping" every figure draws from, the two scenery tiles and the
// game's five sounds.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen::jumping {

inline constexpr const char* kFolder = "Assets/Pelmo/Games/Jumping";
inline constexpr int kSplashFrames = 12;
// A splash frame's untrimmed size.
inline constexpr int kSplashWidth = 118, kSplashHeight = 30;

// "Jumping.png" (502 x 161), laid out by hand: 26 frames, the twelve splash
// frames trimmed to what each paints (bottom-centred in its 118 x 30), so
// that everything fits.
const SheetSpec& jumping_sheet();
// "bgnode.png" (the far hills) and "underwater.png" (the water in front),
// square tiles the game repeats along its strips, H x H each.
const std::vector<ImageSpec>& scenery_images();
// "dino-fall-in-water", "dino-go-back-from-water", "JumpA1", "JumpA2", "happy",
// each "Sounds/<key>.mp3".
const std::vector<SoundSpec>& jumping_sounds();

}  // namespace themegen::jumping
