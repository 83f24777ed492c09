#pragma once
// JSON text to and from Value. Objects keep their keys in file order.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Value.h"

namespace engine {

// Parses a JSON document. Bad input (a syntax error, nesting deeper than
// kMaxJsonDepth) writes one console line naming `source` and gives nothing.
// Bytes after a zero byte that ends a whole document are ignored, with a
// console line.
std::optional<Value> parseJson(std::string_view text, std::string_view source);

// Writes a value as JSON: compact when indent < 0. Whole numbers are written
// without a fraction; numbers that JSON cannot hold (NaN, infinities) become null.
std::string toJson(const Value& value, int indent = -1);

inline constexpr int kMaxJsonDepth = 200;

}  // namespace engine
