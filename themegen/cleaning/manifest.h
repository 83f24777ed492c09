// The washing game's assets, all under "Assets/Pelmo/Games/Cleaning/": the
// sheet "Cleaning" of tools, character items and progress bar, the
// background, the heater's glow, the eleven sounds and the table of the
// spots where each picture is dirtied.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen::cleaning {

inline constexpr const char* kFolder = "Assets/Pelmo/Games/Cleaning";
inline constexpr const char* kSpotsPath = "Assets/Pelmo/Games/Cleaning/Spots.json";

// The puzzle pictures the game washes.
const std::vector<std::string>& picture_ids();

// At least this many points per picture; the game draws 8 stains and 15 leaves.
inline constexpr int kStainPoints = 16, kLeafPoints = 20;
inline constexpr int kMinStains = 8, kMinLeaves = 15;
// The character shows its picture at 55 % of the plain file's size.
inline constexpr double kPictureScale = 0.55;

// "Cleaning.png" (439 x 254): 48 frames laid out by hand, numbered in the
// sorted order of their names; "bar-sun" is trimmed from 21 x 26 by 2
// pixels at the top.
const SheetSpec& cleaning_sheet();
// "Background/background.png", drawn 1628 x 768: a plain image without a twin.
const ImageSpec& background_image();
// "heater-glow.png", drawn 96.5 x 97: the sun's warm glow, white to orange.
const ImageSpec& glow_image();

// The eleven sounds, "Sounds/<file>"; the three ".wav" loops and the MP3
// loop "sponge-loop" play without a gap.
struct CleaningSound {
  std::string key;
  std::string path;
  bool loop;
};
const std::vector<CleaningSound>& cleaning_sounds();

}  // namespace themegen::cleaning
