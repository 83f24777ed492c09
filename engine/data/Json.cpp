#include "engine/data/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Printable.h"
#include "engine/core/Trace.h"
#include "engine/data/ReadError.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

constexpr int64_t kExactWhole = int64_t{1} << 53;  // doubles hold every whole number up to it
constexpr double kExactLimit = static_cast<double>(kExactWhole);
constexpr int kNumberOverflow = 406;  // the JSON library's error for such a number
constexpr int kMostDropped = 32;      // more than that: the document is damaged

// A key path as a console line names it: game_config.global_coin_count, list[2].
std::string shownPath(const std::vector<std::string>& path) {
  std::string s;
  for (const auto& part : path) s += (s.empty() || part[0] == '[' ? "" : ".") + part;
  return excerpt(s);
}
std::string joined(const std::vector<std::string>& path) {
  std::string s;
  for (const auto& part : path) s += part + '\x1e';
  return s;
}

// Builds Values straight from the reader's events, in linear time however
// many keys a table has: a later duplicate key replaces the value in its
// place, as the library's own tree does.
class Builder : public nlohmann::json_sax<Json> {
 public:
  Builder(std::string_view source, const JsonReading& how,
          const std::unordered_set<std::string>& drops)
      : source_(source), how_(how), drops_(drops) {}

  std::optional<Value> root;
  // The failure, when the reader stopped.
  std::string error;
  bool overflow = false;            // a number too large for a double stopped it
  size_t position = 0;              // where the reader stopped (bytes read)
  std::vector<std::string> holder;  // the path of the table entry holding that number

  bool null() override { return put(Value()); }
  bool boolean(bool b) override { return put(Value(b)); }
  bool number_integer(number_integer_t n) override {
    if (how_.noteInexact && (n > kExactWhole || n < -kExactWhole))
      noteWhole(static_cast<double>(n), std::to_string(n));
    return put(Value(static_cast<double>(n)));
  }
  bool number_unsigned(number_unsigned_t n) override {
    if (how_.noteInexact && n > static_cast<number_unsigned_t>(kExactWhole))
      noteWhole(static_cast<double>(n), std::to_string(n));
    return put(Value(static_cast<double>(n)));
  }
  bool number_float(number_float_t n, const string_t& literal) override {
    // A whole number past the 64-bit integers comes here with its digits.
    if (how_.noteInexact && literal.find_first_of(".eE") == std::string::npos)
      noteWhole(n, literal);
    return put(Value(n));
  }
  bool string(string_t& s) override { return put(Value(std::move(s))); }
  bool binary(binary_t&) override { return put(Value()); }
  bool start_object(std::size_t) override { return open(true); }
  bool key(string_t& k) override {
    Frame& f = frames_.back();
    f.key = std::move(k);
    f.drop = !drops_.empty() && drops_.count(joined(path())) != 0;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t at, const std::string&,
                   const nlohmann::detail::exception& e) override {
    position = at;
    overflow = e.id == kNumberOverflow;
    // The nearest table entry around the number is what it costs.
    holder = path();
    while (!holder.empty() && holder.back()[0] == '[') holder.pop_back();
    error = e.what();
    return false;
  }

 private:
  struct Frame {
    bool object;
    Value::Table table;
    Value::Array array;
    std::string key;
    bool drop = false;
    std::unordered_map<std::string, size_t> seen;  // the table's keys, to their places
  };

  std::vector<std::string> path() const {
    std::vector<std::string> p;
    for (const auto& f : frames_)
      p.push_back(f.object ? f.key : "[" + std::to_string(f.array.size()) + "]");
    return p;
  }
  void noteWhole(double n, const std::string& literal) {
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", n);
    if (literal == digits) return;
    console("JSON in " + excerpt(source_) + ": the whole number " + excerpt(literal) + " at " +
            shownPath(path()) + " is beyond what a number keeps exactly; read as " + digits);
  }
  bool open(bool object) {
    if (frames_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
      error = "nesting deeper than " + std::to_string(kMaxJsonDepth);
      return false;
    }
    frames_.push_back(Frame{object, {}, {}, {}, false, {}});
    return true;
  }
  bool close() {
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    return f.object ? put(Value(std::move(f.table))) : put(Value(std::move(f.array)));
  }
  bool put(Value v) {
    if (frames_.empty()) {
      root = std::move(v);
      return true;
    }
    Frame& f = frames_.back();
    if (!f.object) {
      f.array.push_back(std::move(v));
      return true;
    }
    if (f.drop) return true;
    const auto [it, fresh] = f.seen.try_emplace(f.key, f.table.size());
    if (fresh)
      f.table.emplace_back(std::move(f.key), std::move(v));
    else
      f.table[it->second].second = std::move(v);
    return true;
  }

  std::string_view source_;
  const JsonReading& how_;
  const std::unordered_set<std::string>& drops_;
  std::vector<Frame> frames_;
};

// The library's description, with what it quotes of the input cut short.
std::string described(const std::string& what) {
  const std::string mark = "last read: '";
  const size_t at = what.find(mark);
  const size_t end = what.rfind('\'');
  if (at == std::string::npos || end < at + mark.size()) return what;
  // The error is at the end of what was read: that end is what is quoted.
  const size_t from = at + mark.size();
  std::string read = what.substr(from, end - from);
  std::string shown = excerpt(read);
  if (read.size() > kExcerptBytes) {
    size_t cut = read.size() - kExcerptBytes;
    while (cut < read.size() && (static_cast<unsigned char>(read[cut]) & 0xc0) == 0x80) ++cut;
    shown = "..." + printable(read.substr(cut));
  }
  return what.substr(0, from) + shown + what.substr(end);
}

// The number literal that ends at `end`, replaced by null; false when there is none.
bool replaceNumber(std::string& text, size_t end) {
  if (end > text.size()) return false;
  size_t start = end;
  while (start > 0 &&
         std::string_view("0123456789+-.eE").find(text[start - 1]) != std::string::npos)
    --start;
  if (start == end || !std::isinf(std::strtod(text.substr(start, end - start).c_str(), nullptr)))
    return false;
  text.replace(start, end - start, "null");
  return true;
}

// Every table entry is written as it stands: the keys of a Value table are
// distinct, so none needs the library's own (linear) search for the key.
Json toNlohmann(const Value& v);
Json tableJson(const Value::Table& entries) {
  Json o = Json::object();
  auto& members = o.get_ref<Json::object_t&>();
  members.reserve(entries.size());
  for (const auto& [k, e] : entries) members.emplace_back(k, toNlohmann(e));
  return o;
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
      if (n == std::floor(n) && std::fabs(n) <= kExactLimit) return static_cast<int64_t>(n);
      return n;
    }
    case Value::Type::String:
      return v.asString();
    case Value::Type::Array: {
      Json a = Json::array();
      for (const auto& e : v.items()) a.push_back(toNlohmann(e));
      return a;
    }
    case Value::Type::Table:
      return tableJson(v.entries());
  }
  return nullptr;
}
}  // namespace

std::optional<Value> parseJson(std::string_view text, std::string_view source) {
  return parseJson(text, source, JsonReading{});
}

std::optional<Value> parseJson(std::string_view text, std::string_view source,
                               const JsonReading& how) {
  std::string edited;  // the text with the numbers that cannot be held taken out
  bool usingEdited = false;
  std::unordered_set<std::string> drops;
  std::vector<std::vector<std::string>> dropped;
  for (;;) {
    const std::string_view input = usingEdited ? std::string_view(edited) : text;
    Builder builder(source, how, drops);
    if (Json::sax_parse(input.begin(), input.end(), &builder) && builder.root) {
      if (const size_t end = text.find('\0'); end != std::string_view::npos)
        console("JSON in " + excerpt(source) + ": the document ends at byte " +
                std::to_string(end) + "; the " + std::to_string(text.size() - end) +
                " bytes after it are ignored");
      for (const auto& path : dropped)
        console("JSON in " + excerpt(source) + ": the number at " + shownPath(path) +
                " is too large to hold; " + shownPath(path) + " is read as absent");
      if (how.dropped) *how.dropped = dropped.size();
      return std::move(builder.root);
    }
    const bool canDrop = how.dropUnholdable && builder.overflow && !builder.holder.empty() &&
                         dropped.size() < static_cast<size_t>(kMostDropped);
    if (canDrop) {
      if (!usingEdited) edited.assign(text);
      usingEdited = true;
      if (replaceNumber(edited, builder.position)) {
        drops.insert(joined(builder.holder));
        dropped.push_back(builder.holder);
        continue;
      }
    }
    readError("JSON", source, described(builder.error));
    return std::nullopt;
  }
}

std::string toJson(const Value& value, int indent) {
  // Invalid UTF-8 in a text is replaced rather than refused: writing never fails.
  return toNlohmann(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string toJson(const Value::Table& table, int indent) {
  return tableJson(table).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
