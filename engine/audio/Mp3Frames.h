#pragma once
// A look at the frames of an MP3 file, to tell one that was cut short: the
// decoder plays such a file to where it ends without a word.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What is wrong with the bytes of an MP3 file ("its last frame ends at byte
// 5230 of 4096"), or nothing when its frames end with the file. Tags before
// and after the frames (ID3, APE) are passed over; bytes the walk does not
// understand end it without a finding.
std::optional<std::string> mp3CutShort(std::string_view bytes);

}  // namespace engine
