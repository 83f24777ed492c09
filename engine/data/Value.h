#pragma once
// A plain value as the readers and the preference store hand it around:
// nothing, a boolean, a number, a text, a list, or a table whose keys keep the
// order in which they were added. A missing table entry reads as nothing, so a
// caller can walk a path without checking each step.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value {
 public:
  enum class Type { Null, Bool, Number, String, Array, Table };
  using Array = std::vector<Value>;
  using Entry = std::pair<std::string, Value>;
  using Table = std::vector<Entry>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(int n) : data_(static_cast<double>(n)) {}
  Value(long n) : data_(static_cast<double>(n)) {}
  Value(long long n) : data_(static_cast<double>(n)) {}
  Value(double n) : data_(n) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(Array a) : data_(std::move(a)) {}
  Value(Table t) : data_(std::move(t)) {}

  static Value array() { return Value(Array{}); }
  static Value table() { return Value(Table{}); }

  Type type() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return type() == Type::Null; }
  bool isBool() const { return type() == Type::Bool; }
  bool isNumber() const { return type() == Type::Number; }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isTable() const { return type() == Type::Table; }

  // The value as that type, or the fallback when it holds another type.
  bool asBool(bool fallback = false) const;
  double asNumber(double fallback = 0) const;
  std::string asString(std::string fallback = {}) const;

  // Lists: size, element (nothing past the end), append (turns a non-list into a list).
  size_t size() const;  // elements of a list, entries of a table, else 0
  const Value& operator[](size_t index) const;
  const Value& operator[](int index) const;  // so that v[0] is an index, not a key
  void push(Value v);
  const Array& items() const;

  // Tables: entry by key (nothing when absent), set (replaces in place, or
  // appends; turns a non-table into a table), remove, entries in order.
  bool has(std::string_view key) const;
  const Value& operator[](std::string_view key) const;
  const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  void set(std::string_view key, Value v);
  bool remove(std::string_view key);
  const Table& entries() const;

  friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Table> data_;
};

// A short readable form for console lines and test failures.
std::string describe(const Value& v);

}  // namespace engine
