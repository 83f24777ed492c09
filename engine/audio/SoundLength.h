#pragma once
// How long a sound file plays, known from its bytes without decoding it: a
// WAV by its header, an MP3 by its frames (Mp3Frames.h).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The length in ms of a WAV's sound: its data over its block size and rate
// (a compressed one by the sample count its "fact" chunk gives). Nothing for
// bytes that are no WAV; a WAV whose data is cut short lasts as far as it goes.
std::optional<double> wavLengthMs(std::string_view bytes);

// A WAV's or an MP3's length in ms; nothing, with the reason in `error`, for
// other bytes.
std::optional<double> soundLengthMs(std::string_view bytes, std::string& error);

}  // namespace engine
