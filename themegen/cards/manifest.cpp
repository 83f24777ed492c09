#include "themegen/cards/manifest.h"

namespace themegen::cards {

const std::vector<CardSpec>& card_specs() {
  // Lion, elephant, fish, apple, butterfly, car, duck, sailboat, penguin.
  static const std::vector<CardSpec> list = {
      {1, "01", 0xfff1b8}, {2, "03", 0xd7ecff}, {3, "04", 0xc9f3ef},
      {4, "06", 0xe6f7c8}, {5, "08", 0xfde0ef}, {6, "15", 0xffe2c4},
      {7, "19", 0xdcefff}, {8, "26", 0xd9f5ff}, {9, "30", 0xe9e2ff}};
  return list;
}

const SheetSpec& cards_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"CardsMatch", kFolder, 546, 476, {}, "cards"};
    // Four rows of 106, two pixels apart, the halves of one card side by
    // side where they fit: L1 R1 L2 R2 L3 / R3 L4 R4 L5 R5 / L6 R6 L7 R7 L8 /
    // R8 L9 R9 and the slot.
    const char* rows[4][5] = {{"left_1", "right_1", "left_2", "right_2", "left_3"},
                              {"right_3", "left_4", "right_4", "left_5", "right_5"},
                              {"left_6", "right_6", "left_7", "right_7", "left_8"},
                              {"right_8", "left_9", "right_9", "shadow", nullptr}};
    for (int r = 0; r < 4; ++r) {
      int x = 0;
      const int y = r * (kCardHeight + 2);
      for (const char* name : rows[r]) {
        if (!name) break;
        const std::string n = name;
        FrameSpec f;
        f.name = n;
        f.width = n.rfind("left_", 0) == 0    ? kLeftWidth
                  : n.rfind("right_", 0) == 0 ? kRightWidth
                                              : kShadowWidth;
        f.height = n == "shadow" ? kShadowHeight : kCardHeight;
        f.fixed_at = {{x, y}};
        s.frames.push_back(f);
        x += f.width + 2;
      }
    }
    return s;
  }();
  return sheet;
}

const ImageSpec& background_image() {
  static const ImageSpec image{
      std::string(kFolder) + "/Background.png", 2048, 768, "cards_bg", 0, false};
  return image;
}

const std::vector<SoundSpec>& cards_sounds() {
  static const std::vector<SoundSpec> list = [] {
    std::vector<SoundSpec> v;
    for (const char* key :
         {"cards-appearing", "bottom-left-card-appearing", "bottom-shadow-appearing",
          "card-pop-on-off", "pick-up", "right-placed", "wrong-placed", "cards-falling"})
      v.push_back({key, std::string(kFolder) + "/Sounds/" + key + ".mp3", key});
    return v;
  }();
  return list;
}

}  // namespace themegen::cards
