#pragma once
// XML property lists to Value: <dict> becomes a table whose keys keep file
// order, <array> a list, <string>/<date>/<data> a text, <integer>/<real> a
// number, <true/>/<false/> a boolean. The document's value is the first
// element inside <plist> (or the root itself when it is not <plist>).

#include <optional>
#include <string_view>

#include "engine/data/Value.h"

namespace engine {

// Bad input (not XML, an unknown element, a number that is not one, nesting
// deeper than kMaxPlistDepth) writes one console line naming `source` and
// gives nothing. A dictionary whose last key has no value drops that key.
std::optional<Value> parsePlist(std::string_view text, std::string_view source);

inline constexpr int kMaxPlistDepth = 200;

}  // namespace engine
