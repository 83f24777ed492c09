#include "themegen/ball/manifest.h"

#include <stdexcept>

namespace themegen::ball {

const SheetSpec& ball_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"BallThrow", kFolder, 468, 468, {}, "ball"};
    // The bushes across the top; under them four columns: two dino figures
    // in each of the first three and the balls with the goal mark and the
    // marker in the fourth; the two bars along the bottom.
    s.frames = {
        frame_at("shrub", 465, 148, 0, 0),           frame_at("dino_4", 138, 153, 0, 150),
        frame_at("dino_5", 138, 141, 0, 305),        frame_at("dino_6", 133, 141, 140, 150),
        frame_at("dino_1", 126, 140, 140, 293),      frame_at("dino_3", 112, 121, 275, 150),
        frame_at("dino_2", 106, 134, 275, 273),      frame_at("ball1", 71, 71, 389, 150),
        frame_at("ball2", 71, 71, 389, 223),         frame_at("ball3", 71, 71, 389, 296),
        frame_at("bar-target", 15, 15, 389, 369),    frame_at("progress-ball", 18, 18, 406, 369),
        frame_at("bar-progress", 293, 10, 140, 435), frame_at("bar-base", 296, 14, 0, 448)};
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
