// Pelmo's twelve animations, named as the app asks for them, each with its
// voice event ("snd_" ...), and the moments of each one's beats (claps,
// steps, notes, landings) that its voice follows.
#pragma once

#include <string>
#include <vector>

#include "themegen/character/rig.h"

namespace themegen::character {

// How far the arms hang outward in the setup pose, in degrees.
inline constexpr double kArmSetup = 20;

std::vector<RigAnimation> pelmo_animations();

// When an animation's voice event fires and where its beats fall, in the
// animation's own seconds.
struct VoiceCue {
  std::string animation;
  double event = 0;
  std::vector<double> beats;
};
const std::vector<VoiceCue>& voice_cues();

}  // namespace themegen::character
