#include "themegen/jumping/manifest.h"

namespace themegen::jumping {

namespace {

struct Place {
  const char* name;
  int x, y, w, h;
};

}  // namespace

const SheetSpec& jumping_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"Jumping", kFolder, 502, 161, {}, "jumping"};
    // Rows: the dinos, the unicorn and the buttons; the bar and two
    // platforms; the third platform, the lives and the bar's marks; the
    // splash frames in the room that is left.
    for (const Place& p :
         {Place{"dino1", 0, 0, 91, 75}, Place{"dino2", 93, 0, 91, 75},
          Place{"end-unicorn", 186, 0, 106, 73}, Place{"one_jump", 294, 0, 99, 56},
          Place{"two_jumps", 395, 0, 99, 56}, Place{"bar-base", 0, 77, 296, 14},
          Place{"bar-progress", 0, 93, 293, 10}, Place{"platform1", 298, 77, 91, 24},
          Place{"platform2", 391, 77, 111, 23}, Place{"platform3", 0, 105, 105, 24},
          Place{"life-empty", 107, 105, 32, 32}, Place{"life-full", 141, 105, 32, 32},
          Place{"bar-target", 175, 105, 15, 15}, Place{"bar-unicorn", 192, 105, 25, 26}}) {
      FrameSpec f;
      f.name = p.name;
      f.width = p.w;
      f.height = p.h;
      f.fixed_at = {{p.x, p.y}};
      s.frames.push_back(f);
    }
    // Splash frame n: its stored size and place. The splash rises to its
    // full 118 x 30 at the sixth frame and falls back into rings.
    const Place splash[kSplashFrames] = {
        {"", 183, 139, 34, 12},  {"", 451, 105, 50, 20},  {"", 107, 139, 74, 22},
        {"", 0, 131, 96, 30},    {"", 339, 105, 110, 30}, {"", 219, 105, 118, 30},
        {"", 219, 137, 112, 24}, {"", 333, 137, 104, 22}, {"", 294, 58, 96, 17},
        {"", 392, 58, 88, 14},   {"", 439, 147, 62, 10},  {"", 439, 137, 60, 8}};
    for (int n = 1; n <= kSplashFrames; ++n) {
      const Place& p = splash[n - 1];
      FrameSpec f;
      f.name = "splash_seq" + std::to_string(n);
      f.width = p.w;
      f.height = p.h;
      f.trimmed = true;
      f.source_x = (kSplashWidth - p.w) / 2;
      f.source_y = kSplashHeight - p.h;
      f.source_width = kSplashWidth;
      f.source_height = kSplashHeight;
      f.fixed_at = {{p.x, p.y}};
      s.frames.push_back(f);
    }
    return s;
  }();
  return sheet;
}

const std::vector<ImageSpec>& scenery_images() {
  static const std::vector<ImageSpec> list = {
      {std::string(kFolder) + "/bgnode.png", 512, 512, "jumping_hills", 0, true},
      {std::string(kFolder) + "/underwater.png", 512, 512, "jumping_water", 0, true}};
  return list;
}

const std::vector<SoundSpec>& jumping_sounds() {
  static const std::vector<SoundSpec> list = [] {
    std::vector<SoundSpec> v;
    for (const char* key :
         {"dino-fall-in-water", "dino-go-back-from-water", "JumpA1", "JumpA2", "happy"})
      v.push_back({key, std::string(kFolder) + "/Sounds/" + key + ".mp3", key});
    return v;
  }();
  return list;
}

}  // namespace themegen::jumping
