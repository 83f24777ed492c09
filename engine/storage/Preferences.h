#pragma once
// The preference store: typed values (text, number, boolean, nested table)
// under text keys, kept in one JSON file and written whole, atomically, at
// every change. A stored false reads back as false; an absent key reads as
// nothing.
//
// A file that cannot be read or parsed, or that does not hold a JSON object,
// is never overwritten: it is renamed aside to "<name>.corrupt-N" (or, when
// every N up to 999 is taken, to another free name), a console line says so,
// and the store starts empty (every key at its default). When it cannot be
// moved at all it stays as it is and the store writes nothing this run.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Value.h"
#include "engine/storage/AtomicWrite.h"

namespace engine {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  // A copy of the value under a key; nothing when absent.
  Value get(std::string_view key) const { return values_[key]; }
  bool has(std::string_view key) const { return values_.has(key); }
  const Value& all() const { return values_; }
  const std::filesystem::path& file() const { return file_; }

  // Stores a value and writes the file at once. Nothing as the value removes
  // the key. False when the file could not be written (the value is kept in
  // memory and goes to disk with the next successful write).
  bool set(std::string_view key, Value value);
  // Stores several keys with one write.
  bool set(const Value::Table& entries);
  bool remove(std::string_view key) { return set(key, Value()); }

  // Tests stop a write between the temporary file and the rename here.
  void setBeforeRename(BeforeRename hook) { beforeRename_ = std::move(hook); }

  // The file's text to the store's table (nothing when it is not one), and back.
  static std::optional<Value> decode(std::string_view text, std::string_view source);
  static std::string encode(const Value& table);

 private:
  void load();
  void setAside(const std::string& why);
  bool save();

  std::filesystem::path file_;
  Value values_ = Value::table();
  BeforeRename beforeRename_;
  bool readOnly_ = false;  // an unreadable file could not be moved aside
};

}  // namespace engine
