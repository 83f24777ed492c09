/*
 * Holds the washing game's fixed tables: picture ids, sheet layout, two images and the sounds.
 * Each table is built on the first call of its function and kept in a local static, so callers
 * share one constant copy and may keep references or pointers to it. The tasks that write the
 * assets and the checks that read them back both work from these tables, so a changed path or flag
 * reaches both sides at once.
 */
#include "themegen/cleaning/manifest.h"

namespace themegen::cleaning {

const std::vector<std::string>& picture_ids() {
  // The order matters to the contact sheet, which lays the pictures out five to a row by index:
  // "23", at index 5, opens the second row and "08" closes it.
  static const std::vector<std::string> ids = {"02", "05", "07", "09", "13",
                                               "23", "26", "29", "30", "08"};
  return ids;
}

const SheetSpec& cleaning_sheet() {
  // The lambda lets the frames be filled in once while the finished sheet stays const.
  static const SheetSpec sheet = [] {
    SheetSpec s{"Cleaning", kFolder, 439, 254, {}, "cleaning"};
    // Laid out by hand, one pixel apart: with the usual two the 48 frames
    // do not fit the sheet.
    struct Size {
      // Size comes before position, in the order frame_at takes them below; a swapped pair would
      // still compile, as all four are plain ints.
      const char* name;
      int w, h, x, y;
    };
    // The gaps can be checked by adding up: "bar-base" is 14 high at y 0, so "bar-progress" starts
    // at 15; that one is 10 high, so "blow-eff" starts at 26. "bubble" ends exactly on the bottom
    // edge, 223 + 31 = 254. A frame that grows runs into its neighbours unless they are moved too.
    const Size sizes[] = {// the progress bar and the phase icons
                          {"bar-base", 296, 14, 0, 0},
                          {"bar-progress", 293, 10, 0, 15},
                          {"bar-target", 15, 15, 37, 61},
                          {"bar-blow", 22, 23, 312, 224},
                          {"bar-sponge", 20, 22, 153, 143},
                          {"bar-rain", 22, 23, 335, 224},
                          // the blower, its propeller, its stream and its puffs
                          {"blow", 58, 84, 0, 168},
                          {"propeler", 47, 43, 226, 151},
                          {"blow-eff", 69, 24, 0, 26},
                          {"blow-p1", 56, 16, 59, 237},
                          {"blow-p2", 36, 23, 0, 51},
                          {"blow-p3", 32, 9, 37, 51},
                          // the sponge and its bubble; the shower, its hose and its drops; the sun
                          {"sponge", 65, 88, 87, 77},
                          {"bubble", 31, 31, 280, 223},
                          {"rain", 53, 68, 59, 168},
                          {"water-hose-btm", 8, 18, 353, 187},
                          {"rain-drop1", 12, 20, 167, 228},
                          {"rain-drop2", 12, 20, 213, 92},
                          {"sun-corona", 91, 76, 297, 0},
                          // the character's stains, foam and leaves
                          {"stain1", 27, 27, 240, 195},
                          {"stain2", 22, 25, 144, 228},
                          {"stain3", 10, 13, 213, 113},
                          {"stain4", 15, 15, 53, 61},
                          {"stain5", 39, 40, 274, 182},
                          {"stain6", 31, 44, 174, 26},
                          {"stain7", 27, 25, 116, 228},
                          {"stain8", 19, 24, 364, 176},
                          {"foam1", 51, 38, 70, 26},
                          {"foam2", 59, 45, 180, 206},
                          {"foam3", 38, 36, 314, 187},
                          {"foam4", 39, 28, 240, 223},
                          {"foam5", 51, 32, 122, 26},
                          {"foam6", 43, 35, 320, 151},
                          {"foam7", 45, 32, 274, 149},
                          {"foam8", 52, 32, 333, 118},
                          {"foam9", 52, 40, 333, 77},
                          {"leaf-001", 47, 65, 389, 68},
                          {"leaf-002", 59, 65, 153, 77},
                          {"leaf-003", 33, 64, 255, 26},
                          {"leaf-004", 41, 65, 213, 26},
                          {"leaf-005", 66, 61, 113, 166},
                          {"leaf-006", 50, 51, 386, 134},
                          {"leaf-007", 43, 62, 289, 77},
                          {"leaf-008", 61, 56, 226, 92},
                          {"leaf-009", 45, 62, 180, 143},
                          // in the sheet, drawn by nothing
                          {"hairdryer", 86, 90, 0, 77},
                          {"leaf", 35, 67, 389, 0}};
    for (const Size& z : sizes) s.frames.push_back(frame_at(z.name, z.w, z.h, z.x, z.y));
    // The one trimmed frame, so it is added apart from the table, whose rows have no trim fields.
    // The sheet stores 21 x 24 pixels; the untrimmed picture is 21 x 26 with the stored part 2
    // pixels down, and 2 + 24 = 26 means nothing was cut at the bottom. Keep these numbers in
    // agreement, since the contact sheet centres a trimmed frame by its source size and shifts it
    // by its source offset.
    FrameSpec sun = frame_at("bar-sun", 21, 24, 364, 151);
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

// Unlike the background's spec, this one leaves the trailing members at their defaults.
const ImageSpec& glow_image() {
  static const ImageSpec image{std::string(kFolder) + "/heater-glow.png", 97, 97, "cleaning_glow"};
  return image;
}

const std::vector<CleaningSound>& cleaning_sounds() {
  // The key selects what synth_cleaning_sound makes, and the file name's extension selects how it
  // is encoded. The loop flag changes the encoding of MP3 files alone, so of the four loops only
  // "sponge-loop" depends on it there.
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
    // The folder is wrapped in std::string because two C strings cannot be joined with +. The
    // "wind" row becomes "Assets/Pelmo/Games/Cleaning/Sounds/wind.wav".
    for (const auto& f : files)
      v.push_back({f.key, std::string(kFolder) + "/Sounds/" + f.file, f.loop});
    return v;
  }();
  return list;
}

}  // namespace themegen::cleaning
