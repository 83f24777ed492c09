#pragma once
// A look at the frames of an MP3 file: to tell one that was cut short (the
// decoder plays such a file to where it ends without a word), and to know how
// long the decoder's sound of it lasts without decoding it.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What is wrong with the bytes of an MP3 file ("its last frame ends at byte
// 5230 of 4096"), or nothing when its frames end with the file. Tags before
// and after the frames (ID3, APE) are passed over; bytes the walk does not
// understand end it without a finding.
std::optional<std::string> mp3CutShort(std::string_view bytes);

// How long the decoder's sound of an MP3 file lasts, in ms: the samples of
// its whole frames over their rate. A first frame that is an information
// frame ("Xing" or "Info") is no sound; the encoder's delay and padding it
// names are left out, as the decoder leaves them out. Nothing when the bytes
// hold no frame.
std::optional<double> mp3LengthMs(std::string_view bytes);

}  // namespace engine
