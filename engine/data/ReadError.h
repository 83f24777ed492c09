#pragma once
// The one form of a reader's error line: "<format> error in <source>: <what>",
// where what a reader quotes from its input (the bytes it last read, a name)
// is cut to a short excerpt of printable text.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kExcerptBytes = 40;  // what a line quotes of the input
inline constexpr size_t kDetailBytes = 240;  // the whole description

void readError(std::string_view format, std::string_view source, std::string_view what);

// `text` cut to the excerpt's length, as printable text.
std::string excerpt(std::string_view text);

}  // namespace engine
