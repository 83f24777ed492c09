#pragma once
// A table of values under text keys, in the order the keys came, found by
// key in constant time: the preference store's contents, which a damaged or
// foreign file can make hundreds of thousands of keys long.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/data/Value.h"

namespace engine {

class KeyedTable {
 public:
  KeyedTable() = default;
  explicit KeyedTable(Value::Table entries) : entries_(std::move(entries)) { reindex(); }

  // The value under a key; nothing when absent.
  const Value& get(std::string_view key) const {
    const auto it = index_.find(std::string(key));
    return it == index_.end() ? none() : entries_[it->second].second;
  }
  bool has(std::string_view key) const { return index_.count(std::string(key)) != 0; }
  // Replaces the value in its place, or appends it; nothing removes the key.
  void set(std::string_view key, Value value) {
    const auto it = index_.find(std::string(key));
    if (value.isNull()) {
      if (it == index_.end()) return;
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
      reindex();  // rare: the later entries move up
    } else if (it != index_.end()) {
      entries_[it->second].second = std::move(value);
    } else {
      index_.emplace(std::string(key), entries_.size());
      entries_.emplace_back(std::string(key), std::move(value));
    }
  }
  const Value::Table& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

 private:
  static const Value& none() {
    static const Value nothing;
    return nothing;
  }
  void reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
  }

  Value::Table entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
