#include "themegen/ball/manifest.h"

#include <stdexcept>

namespace themegen::ball {

const SheetSpec& ball_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"BallThrow", kFolder, 468, 468, {}, "ball"};
    struct Place {
      const char* name;
      int x, y, w, h;
    };
    // The bushes across the top; under them four columns: two dino figures
    // in each of the first three and the balls with the goal mark and the
    // marker in the fourth; the two bars along the bottom.
    for (const Place& p :
         {Place{"shrub", 0, 0, 465, 148}, Place{"dino_4", 0, 150, 138, 153},
          Place{"dino_5", 0, 305, 138, 141}, Place{"dino_6", 140, 150, 133, 141},
          Place{"dino_1", 140, 293, 126, 140}, Place{"dino_3", 275, 150, 112, 121},
          Place{"dino_2", 275, 273, 106, 134}, Place{"ball1", 389, 150, 71, 71},
          Place{"ball2", 389, 223, 71, 71}, Place{"ball3", 389, 296, 71, 71},
          Place{"bar-target", 389, 369, 15, 15}, Place{"progress-ball", 406, 369, 18, 18},
          Place{"bar-progress", 140, 435, 293, 10}, Place{"bar-base", 0, 448, 296, 14}}) {
      FrameSpec f;
      f.name = p.name;
      f.width = p.w;
      f.height = p.h;
      f.fixed_at = {{p.x, p.y}};
      s.frames.push_back(f);
    }
    return s;
  }();
  return sheet;
}

const FrameSpec& frame(const std::string& name) {
  for (const FrameSpec& f : ball_sheet().frames)
    if (f.name == name) return f;
  throw std::out_of_range("no ball frame " + name);
}

const std::vector<ImageSpec>& ball_images() {
  static const std::vector<ImageSpec> list = {
      {std::string(kFolder) + "/BgPattern.png", 512, 512, "ball_bg"},
      {std::string(kFolder) + "/wall.png", 217, 217, "ball_wall"},
      {std::string(kFolder) + "/wallcap.png", 217, 217, "ball_wallcap"},
  };
  return list;
}

const std::vector<SoundSpec>& ball_sounds() {
  static const std::vector<SoundSpec> list = [] {
    std::vector<SoundSpec> v;
    for (const char* key : {"throw", "hit", "ball-in", "dino-appear"})
      v.push_back({key, std::string(kFolder) + "/Sounds/" + key + ".mp3", key});
    return v;
  }();
  return list;
}

double dino_radius(int n) {
  static constexpr double radii[kDinos] = {48.01, 29, 35.128, 40.05, 39.115, 35};
  if (n < 1 || n > kDinos) throw std::out_of_range("no dino " + std::to_string(n));
  return radii[n - 1];
}

}  // namespace themegen::ball
