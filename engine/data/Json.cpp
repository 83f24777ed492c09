/*
 * Turns JSON text into a Value tree and back, with nlohmann's ordered_json as the step between.
 * parseJson parses under a depth limit and then lets fromJson copy the tree recursively; toJson
 * goes the other way through toNlohmann and dumps the result. Reading errors travel as exceptions
 * and end in parseJson, whose caller sees an empty optional.
 */
#include "engine/data/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Trace.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

// Derives from std::exception through runtime_error, so the one catch in parseJson reports it just
// like a syntax error.
struct TooDeep : std::runtime_error {
  TooDeep() : std::runtime_error("nesting deeper than " + std::to_string(kMaxJsonDepth)) {}
};

Value fromJson(const Json& j) {
  switch (j.type()) {
    case Json::value_t::boolean:
      return Value(j.get<bool>());
    case Json::value_t::number_integer:
      // Value holds numbers as double only, so integers beyond 2^53 are rounded: 9007199254740993
      // becomes 9007199254740992.
      return Value(static_cast<double>(j.get<int64_t>()));
    case Json::value_t::number_unsigned:
      return Value(static_cast<double>(j.get<uint64_t>()));
    case Json::value_t::number_float:
      return Value(j.get<double>());
    case Json::value_t::string:
      return Value(j.get<std::string>());
    case Json::value_t::array: {
      Value a = Value::array();
      for (const auto& e : j) a.push(fromJson(e));
      return a;
    }
    case Json::value_t::object: {
      Value t = Value::table();
      for (const auto& [k, e] : j.items()) t.set(k, fromJson(e));
      return t;
    }
    default:  // null, binary, discarded
      return Value();
  }
}

Json toNlohmann(const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      return nullptr;
    case Value::Type::Bool:
      return v.asBool();
    case Value::Type::Number: {
      const double n = v.asNumber();
      if (!std::isfinite(n)) return nullptr;
      // Whole numbers within the exactly representable range are written as integers.
      if (n == std::floor(n) && std::fabs(n) <= 9007199254740992.0) return static_cast<int64_t>(n);
      // Fractions such as 2.5 and whole numbers past 2^53 such as 1e300 stay floating point, which
      // keeps the cast above within int64_t.
      return n;
    }
    case Value::Type::String:
      return v.asString();
    case Value::Type::Array: {
      // Starting from an explicit array makes an empty list come out as [] and not as null; the
      // table case does the same for {}.
      Json a = Json::array();
      for (const auto& e : v.items()) a.push_back(toNlohmann(e));
      return a;
    }
    case Value::Type::Table: {
      Json o = Json::object();
      for (const auto& [k, e] : v.entries()) o[k] = toNlohmann(e);
      return o;
    }
  }
  return nullptr;
}
}  // namespace

std::optional<Value> parseJson(std::string_view text, std::string_view source) {
  try {
    // Throwing while the parser is still at work stops deep input early and also bounds the
    // recursion of fromJson afterwards.
    Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxJsonDepth) throw TooDeep();
      return true;
    };
    const Json j = Json::parse(text.begin(), text.end(), limit);
    // The reader takes a zero byte for the end of the input: what follows it
    // is not read, and not silently.
    if (const size_t end = text.find('\0'); end != std::string_view::npos)
      console("JSON in " + std::string(source) + ": the document ends at byte " +
              std::to_string(end) + "; the " + std::to_string(text.size() - end) +
              " bytes after it are ignored");
    return fromJson(j);
  } catch (const std::exception& e) {
    console("JSON error in " + std::string(source) + ": " + e.what());
    return std::nullopt;
  }
}

std::string toJson(const Value& value, int indent) {
  // Invalid UTF-8 in a text is replaced rather than refused: writing never fails.
  return toNlohmann(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
