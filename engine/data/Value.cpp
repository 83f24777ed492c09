/*
 * Implements the checked access to Value's variant. Readers never convert or throw: a wrong type,
 * a bad index or an absent key gives the fallback or a shared empty object. Writers do the
 * opposite and change the value's type when it does not fit. Tables are plain vectors searched
 * from the front, which keeps insertion order at the cost of a linear lookup.
 */
#include "engine/data/Value.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {
// The accessors return references, so the empty answers must be objects that outlive the call;
// these statics are built on first use and shared.
const Value& nothing() {
  static const Value none;
  return none;
}
const Value::Array& noItems() {
  static const Value::Array none;
  return none;
}
const Value::Table& noEntries() {
  static const Value::Table none;
  return none;
}
}  // namespace

// Only a stored boolean counts: the number 1 gives the fallback, not true.
bool Value::asBool(bool fallback) const {
  const bool* b = std::get_if<bool>(&data_);
  return b ? *b : fallback;
}

double Value::asNumber(double fallback) const {
  const double* n = std::get_if<double>(&data_);
  return n ? *n : fallback;
}

std::string Value::asString(std::string fallback) const {
  const std::string* s = std::get_if<std::string>(&data_);
  return s ? *s : fallback;
}

size_t Value::size() const {
  if (const Array* a = std::get_if<Array>(&data_)) return a->size();
  if (const Table* t = std::get_if<Table>(&data_)) return t->size();
  return 0;
}

const Value& Value::operator[](size_t index) const {
  const Array* a = std::get_if<Array>(&data_);
  if (!a || index >= a->size()) return nothing();
  return (*a)[index];
}

const Value& Value::operator[](int index) const {
  return index < 0 ? nothing() : (*this)[static_cast<size_t>(index)];
}

// A value of another type loses its content here. The argument is taken by value, so pushing an
// element of this same list is fine.
void Value::push(Value v) {
  if (!isArray()) data_ = Array{};
  std::get<Array>(data_).push_back(std::move(v));
}

const Value::Array& Value::items() const {
  const Array* a = std::get_if<Array>(&data_);
  return a ? *a : noItems();
}

bool Value::has(std::string_view key) const {
  if (const Table* t = std::get_if<Table>(&data_))
    for (const auto& [k, v] : *t)
      if (k == key) return true;
  return false;
}

// The reference points into the table, so a later set or remove on it may leave it dangling.
const Value& Value::operator[](std::string_view key) const {
  if (const Table* t = std::get_if<Table>(&data_))
    for (const auto& [k, v] : *t)
      if (k == key) return v;
  return nothing();
}

// An existing key keeps its position and gets the new value; this is what keeps keys unique when a
// table is built through set.
void Value::set(std::string_view key, Value v) {
  if (!isTable()) data_ = Table{};
  Table& t = std::get<Table>(data_);
  for (auto& [k, old] : t) {
    if (k == key) {
      old = std::move(v);
      return;
    }
  }
  t.emplace_back(std::string(key), std::move(v));
}

bool Value::remove(std::string_view key) {
  Table* t = std::get_if<Table>(&data_);
  if (!t) return false;
  for (auto it = t->begin(); it != t->end(); ++it) {
    if (it->first == key) {
      // The erase invalidates the iterator, so the method returns at once. The other entries keep
      // their order.
      t->erase(it);
      return true;
    }
  }
  return false;
}

const Value::Table& Value::entries() const {
  const Table* t = std::get_if<Table>(&data_);
  return t ? *t : noEntries();
}

std::string describe(const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      return "null";
    case Value::Type::Bool:
      return v.asBool() ? "true" : "false";
    case Value::Type::Number: {
      const double n = v.asNumber();
      char buf[32];
      // Whole numbers below 1e15 print plainly, 3 as "3"; others get 17 digits, enough to tell any
      // two doubles apart, so 0.1 prints as 0.10000000000000001. Both forms fit the buffer.
      if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", n);
      else
        std::snprintf(buf, sizeof buf, "%.17g", n);
      return buf;
    }
    case Value::Type::String:
      return "\"" + v.asString() + "\"";
    case Value::Type::Array: {
      std::string s = "[";
      for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + describe(v[i]);
      return s + "]";
    }
    case Value::Type::Table: {
      std::string s = "{";
      bool first = true;
      for (const auto& [k, e] : v.entries()) {
        s += (first ? "" : ", ") + k + ": " + describe(e);
        first = false;
      }
      return s + "}";
    }
  }
  return "null";
}

}  // namespace engine
