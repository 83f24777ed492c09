/*
 * Holds two tables that tie a sound's key and output path to the recipe name that synthesizes it.
 * The start-up table spells out its paths, while the picture table derives them from the keys. The
 * recipe strings must match names that synth_effect accepts, since an unknown one makes it throw.
 * Both tables are built on first use and then shared by reference.
 */
#include "themegen/sounds/manifest.h"

namespace themegen {

const std::vector<SoundSpec>& startup_sounds() {
  static const std::vector<SoundSpec> list = {
      {"break", "Assets/sounds/effects/elements-break.mp3", "break"},
      {"click", "Assets/sounds/effects/wood-click.mp3", "click"},
      {"aplause", "Assets/sounds/effects/applause/aplauz-2sec.mp3", "applause"},
      {"baloon_pop", "Assets/sounds/effects/baloon_pop.mp3", "balloon_pop"},
      {"slide", "Assets/sounds/effects/slide.mp3", "slide"},
      {"swipe", "Assets/sounds/effects/swipe.mp3", "swipe"},
      {"wrong", "Assets/sounds/effects/wrong.mp3", "wrong"},
      {"button", "Assets/sounds/effects/button.mp3", "button"},
      {"piece_place", "Assets/sounds/effects/piece-put-right.mp3", "piece_place"},
      {"piece_missplace", "Assets/sounds/effects/piece-back.mp3", "piece_back"},
      {"coverbox-open", "Assets/sounds/effects/coverbox-open.mp3", "coverbox_open"},
      {"bubble-pop", "Assets/sounds/effects/bubble-pop.mp3", "bubble_pop"},
      {"circle-come", "Assets/sounds/effects/circle-come.mp3", "circle_come"},
      {"ending", "Assets/Pelmo/Games/Sounds/ending.mp3", "ending"},
      {"fireworks-pop", "Assets/Pelmo/Games/Sounds/fireworks-pop.mp3", "fireworks_pop"},
      {"star", "Assets/Pelmo/Games/Sounds/star.mp3", "star"},
      {"button-appearing", "Assets/Pelmo/Games/Sounds/slide.mp3", "appearing"},
  };
  return list;
}

// Fixed clips of some pictures (their animals' voices) and the random ones.
const std::vector<SoundSpec>& picture_clips() {
  static const std::vector<SoundSpec> list = [] {
    std::vector<SoundSpec> v = {
        {"d3", "", "moo"},    {"d4", "", "woof"},   {"d11", "", "meow"},
        {"d12", "", "quack"}, {"d13a", "", "beep"}, {"d13b", "", "honk"},
        {"d17", "", "baa"},   {"d18", "", "oink"},  {"d19", "", "neigh"},
    };
    // The upper limit goes with the cases of fun(), where 17 is served by the default branch.
    // Raising it alone would only repeat that clip.
    for (int i = 1; i <= 17; ++i)
      v.push_back({"rand" + std::to_string(i), "", "fun" + std::to_string(i)});
    // This runs after the random clips are added, so it fills the empty paths of both groups: "d3"
    // becomes "Assets/Pelmo/sounds/Sounds/d3.mp3".
    for (auto& s : v) s.path = "Assets/Pelmo/sounds/Sounds/" + s.key + ".mp3";
    return v;
  }();
  return list;
}

}  // namespace themegen
