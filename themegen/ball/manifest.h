// The ball game's assets, all under "Assets/Pelmo/Games/Ball/": the sheet
// "BallThrow" of balls, dino figures, bushes and the progress bar, the
// background tile, the wall's two tiles, the four sounds and the shape data
// `dinopolygons` (one circle for each figure).
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen::ball {

inline constexpr const char* kFolder = "Assets/Pelmo/Games/Ball";
inline constexpr const char* kShapes = "Assets/Pelmo/Games/Ball/dinopolygons.json";
inline constexpr int kDinos = 6;

// "BallThrow.png" (468 x 468): 14 untrimmed frames laid out by hand (the
// packer cannot fit them): "ball1" .. "ball3", "dino_1" .. "dino_6",
// "shrub", "bar-base", "bar-progress", "bar-target", "progress-ball".
const SheetSpec& ball_sheet();
// The size of a frame of the sheet.
const FrameSpec& frame(const std::string& name);

// "BgPattern.png" (a square tile drawn as high as the screen), "wall.png"
// and "wallcap.png" (square tiles drawn 216.25 across).
const std::vector<ImageSpec>& ball_images();

// "throw", "hit", "ball-in", "dino-appear", each "Sounds/<key>.mp3".
const std::vector<SoundSpec>& ball_sounds();

// The radius of dino n's circle at scale 1.
double dino_radius(int n);

}  // namespace themegen::ball
