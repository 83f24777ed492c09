#pragma once
// The preference store: typed values (text, number, boolean, nested table)
// under text keys, kept in one JSON file. A stored false reads back as false;
// an absent key reads as nothing.
//
// A change is in the store at once and handed to its writer thread
// (StoreWriter.h), which writes the latest whole state atomically: no caller
// waits for the disk, a crash leaves the last state written, and flush()
// (at a suspend, at the end, and in the destructor) waits until all of it is
// on the disk.
//
// At load, one value that cannot be read costs only its own key: a number
// too large to hold is read as absent, with a console line naming the key,
// and the file is kept aside as a copy ("<name>.corrupt-N") before the next
// write replaces it. A file that cannot be read or parsed at all, or that
// does not hold a JSON object, is never overwritten: it is renamed aside to
// "<name>.corrupt-N" (or, when every N up to 999 is taken, to another free
// name), a console line says so, and the store starts empty (every key at
// its default). When it cannot be moved at all it stays as it is and the
// store writes nothing this run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Value.h"
#include "engine/storage/AtomicWrite.h"
#include "engine/storage/KeyedTable.h"
#include "engine/storage/StoreWriter.h"

namespace engine {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  ~Preferences();  // flushes

  // A copy of the value under a key; nothing when absent.
  Value get(std::string_view key) const { return values_.get(key); }
  bool has(std::string_view key) const { return values_.has(key); }
  // Every entry, in order (a copy: for tests and tools).
  Value all() const { return Value(values_.entries()); }
  const std::filesystem::path& file() const { return file_; }

  // Stores a value and hands the new state to the writer. Nothing as the
  // value removes the key. False when nothing can be written this run (the
  // file could not be moved aside); the value is kept in memory either way.
  bool set(std::string_view key, Value value);
  // Stores several keys as one change.
  bool set(const Value::Table& entries);
  bool remove(std::string_view key) { return set(key, Value()); }

  // Waits until every change so far is on the disk. False when the last
  // write failed (its console line is written here; the values go with the
  // next write) or nothing can be written this run.
  bool flush();

  // Tests stop a write between the temporary file and the rename here (on
  // the writer's thread).
  void setBeforeRename(BeforeRename hook);

  // The file's text to the store's table (nothing when it is not one), and
  // back. `dropped` is set to the number of entries left out.
  static std::optional<Value> decode(std::string_view text, std::string_view source,
                                     size_t* dropped = nullptr);
  static std::string encode(const Value& table);

 private:
  void load();
  void setAside(const std::string& why);
  void keepCopy(const std::string& why);
  bool handOver(Value::Table changes);
  void reportFailure();

  std::filesystem::path file_;
  KeyedTable values_;
  std::unique_ptr<StoreWriter> writer_;  // none when nothing can be written
  BeforeRename beforeRename_;
  bool readOnly_ = false;  // an unreadable file could not be moved aside
};

}  // namespace engine
