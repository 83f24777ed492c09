/*
 * Writes a Value as lines by walking it depth first. dump puts a scalar on one line, and gives a
 * list or table an opening line, its children and a closing brace, all appended to the one vector
 * that dumpLines returns.
 */
#include "engine/data/Dump.h"

#include <charconv>

namespace engine {
namespace {

std::string scalar(const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      return "nil";
    case Value::Type::Bool:
      return v.asBool() ? "true" : "false";
    case Value::Type::Number: {
      char text[32];
      // The shortest form of a double fits in 32 characters, so the result is not checked for
      // overflow; 672.0 gives "672".
      const auto end = std::to_chars(text, text + sizeof text, v.asNumber()).ptr;
      return std::string(text, end);
    }
    case Value::Type::String:
      return "\"" + v.asString() + "\"";
    // Lists and tables do not get here, because dump handles them first.
    default:
      return {};
  }
}

void dump(const std::string& indent, const std::string& head, const Value& v,
          std::vector<std::string>& out) {
  if (!v.isArray() && !v.isTable()) {
    out.push_back(indent + head + scalar(v));
    return;
  }
  out.push_back(indent + head + (v.isArray() ? "list: {" : "table: {"));
  const std::string inner = indent + "  ";
  if (v.isArray()) {
    for (size_t i = 0; i < v.size(); ++i)
      dump(inner, "[" + std::to_string(i + 1) + "] => ", v[i], out);
  } else {
    for (const auto& [key, child] : v.entries()) dump(inner, "[" + key + "] => ", child, out);
  }
  out.push_back(indent + "}");
}

}  // namespace

std::vector<std::string> dumpLines(const Value& value) {
  std::vector<std::string> out;
  dump("", "", value, out);
  return out;
}

}  // namespace engine
