// The cards game's assets: its background, the sheet of card halves
// "CardsMatch" and its sounds, all under "Assets/Pelmo/Games/Cards/".
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen::cards {

inline constexpr const char* kFolder = "Assets/Pelmo/Games/Cards";
inline constexpr int kCards = 9;

// A whole card in sheet pixels: the left half shows x 0 to 99 of it, the
// right half x 77 to 190, so the two overlap by 22 where their cut runs.
inline constexpr int kCardWidth = 190, kCardHeight = 106;
inline constexpr int kLeftWidth = 99, kRightWidth = 113;
inline constexpr int kRightFrom = kCardWidth - kRightWidth;  // 77
// The empty slot, and where it lies beside the left half.
inline constexpr int kShadowWidth = 105, kShadowHeight = 98;
inline constexpr int kShadowX = 81, kShadowY = 4;

// Card n (1 .. 9): the puzzle picture it shows and its colour.
struct CardSpec {
  int number;
  std::string puzzle;  // the puzzle id whose picture the card shows
  unsigned color;      // the card's ground
};
const std::vector<CardSpec>& card_specs();

// "CardsMatch.png" (546 x 476): "left_1" .. "left_9", "right_1" .. "right_9"
// and "shadow", laid out by hand (the packer cannot fit them).
const SheetSpec& cards_sheet();
// "Background.png", drawn 2048 x 768: a plain image without a "-hd" twin.
const ImageSpec& background_image();
// The eight sounds the game registers, each "Sounds/<key>.mp3".
const std::vector<SoundSpec>& cards_sounds();

}  // namespace themegen::cards
