#include "themegen/cleaning/manifest.h"

namespace themegen::cleaning {

const std::vector<std::string>& picture_ids() {
  static const std::vector<std::string> ids = {"02", "05", "07", "09", "13",
                                               "23", "26", "29", "30", "08"};
  return ids;
}

const SheetSpec& cleaning_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"Cleaning", kFolder, 439, 254, {}, "cleaning"};
    struct Size {
      const char* name;
      int w, h;
    };
    const Size sizes[] = {// the progress bar and the phase icons
                          {"bar-base", 296, 14},
                          {"bar-progress", 293, 10},
                          {"bar-target", 15, 15},
                          {"bar-blow", 22, 23},
                          {"bar-sponge", 20, 22},
                          {"bar-rain", 22, 23},
                          // the blower, its propeller, its stream and its puffs
                          {"blow", 58, 84},
                          {"propeler", 47, 43},
                          {"blow-eff", 69, 24},
                          {"blow-p1", 56, 16},
                          {"blow-p2", 36, 23},
                          {"blow-p3", 32, 9},
                          // the sponge and its bubble; the shower, its hose and its drops; the sun
                          {"sponge", 65, 88},
                          {"bubble", 31, 31},
                          {"rain", 53, 68},
                          {"water-hose-btm", 8, 18},
                          {"rain-drop1", 12, 20},
                          {"rain-drop2", 12, 20},
                          {"sun-corona", 91, 76},
                          // the character's stains, foam and leaves
                          {"stain1", 27, 27},
                          {"stain2", 22, 25},
                          {"stain3", 10, 13},
                          {"stain4", 15, 15},
                          {"stain5", 39, 40},
                          {"stain6", 31, 44},
                          {"stain7", 27, 25},
                          {"stain8", 19, 24},
                          {"foam1", 51, 38},
                          {"foam2", 59, 45},
                          {"foam3", 38, 36},
                          {"foam4", 39, 28},
                          {"foam5", 51, 32},
                          {"foam6", 43, 35},
                          {"foam7", 45, 32},
                          {"foam8", 52, 32},
                          {"foam9", 52, 40},
                          {"leaf-001", 47, 65},
                          {"leaf-002", 59, 65},
                          {"leaf-003", 33, 64},
                          {"leaf-004", 41, 65},
                          {"leaf-005", 66, 61},
                          {"leaf-006", 50, 51},
                          {"leaf-007", 43, 62},
                          {"leaf-008", 61, 56},
                          {"leaf-009", 45, 62},
                          // in the sheet, drawn by nothing
                          {"hairdryer", 86, 90},
                          {"leaf", 35, 67}};
    for (const Size& z : sizes) {
      FrameSpec f;
      f.name = z.name;
      f.width = z.w;
      f.height = z.h;
      s.frames.push_back(f);
    }
    FrameSpec sun;
    sun.name = "bar-sun";
    sun.width = 21;
    sun.height = 24;
    sun.trimmed = true;
    sun.source_x = 0;
    sun.source_y = 2;
    sun.source_width = 21;
    sun.source_height = 26;
    s.frames.push_back(sun);
    return s;
  }();
  return sheet;
}

const ImageSpec& background_image() {
  static const ImageSpec image{
      std::string(kFolder) + "/Background/background.png", 1628, 768, "cleaning_bg", 0, false};
  return image;
}

const ImageSpec& glow_image() {
  static const ImageSpec image{std::string(kFolder) + "/heater-glow.png", 97, 97, "cleaning_glow"};
  return image;
}

const std::vector<CleaningSound>& cleaning_sounds() {
  static const std::vector<CleaningSound> list = [] {
    std::vector<CleaningSound> v;
    const struct {
      const char* key;
      const char* file;
      bool loop;
    } files[] = {{"appear", "appear.mp3", false},
                 {"vanish", "vanish.mp3", false},
                 {"wind", "wind.wav", true},
                 {"sponge-loop", "sponge-loop.mp3", true},
                 {"rain", "rain.wav", true},
                 {"sun", "sun.wav", true},
                 {"leaf-detach", "leaf-detach.mp3", false},
                 {"bubble-pop", "bubble-pop.mp3", false},
                 {"water_fire1", "water_fire1.mp3", false},
                 {"water_fire2", "water_fire2.mp3", false},
                 {"Star", "Star.mp3", false}};
    for (const auto& f : files)
      v.push_back({f.key, std::string(kFolder) + "/Sounds/" + f.file, f.loop});
    return v;
  }();
  return list;
}

}  // namespace themegen::cleaning
