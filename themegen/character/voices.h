// The mascot's twelve voice clips, "Assets/Character/audio/<animation>.mp3",
// each timed to its animation from the moment its voice event fires: claps
// on the claps, a drum on the dance steps, a sung note on each note.
#pragma once

#include <string>

#include "themegen/common/util.h"

namespace themegen::character {

inline constexpr const char* kCharacterAudio = "Assets/Character/audio";

// The clip of one animation, as MP3 bytes.
std::string character_voice(const std::string& animation, ScratchDir& scratch);

}  // namespace themegen::character
