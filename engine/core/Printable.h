#pragma once
// Text as a console or trace line may quote it: printable characters as they
// are (UTF-8 included), everything else (control bytes, bytes that are not
// UTF-8) as \xNN, and at most `most` bytes of the result, cut short with
// "..." on a character's boundary.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string printable(std::string_view text, size_t most = std::string::npos);

}  // namespace engine
