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

// How a stored document is read (the preference store's file): one value that
// cannot be read costs only its own key.
struct JsonReading {
  // A number too large to hold (1e999) drops the nearest table entry around
  // it, with a console line naming its key, instead of failing the document.
  bool dropUnholdable = false;
  // A whole number beyond 2^53 that a double does not keep exactly gets a
  // console line naming its key (it is read as the nearest double).
  bool noteInexact = false;
  size_t* dropped = nullptr;  // set to the number of entries dropped
};
std::optional<Value> parseJson(std::string_view text, std::string_view source,
                               const JsonReading& how);

// Writes a value as JSON: compact when indent < 0. Whole numbers are written
// without a fraction; numbers that JSON cannot hold (NaN, infinities) become null.
std::string toJson(const Value& value, int indent = -1);
// A table's entries as a JSON object, without copying them into a Value.
std::string toJson(const Value::Table& table, int indent);

inline constexpr int kMaxJsonDepth = 200;

}  // namespace engine
