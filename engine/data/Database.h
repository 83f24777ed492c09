#pragma once
// A small wrapper over one SQLite connection. Statements are constant text
// with '?' placeholders; values reach the database only as bound parameters.
// A row is a Value table from column name to value (integers and reals give
// numbers, text and blobs give texts, NULL gives nothing). Every failure
// writes one console line and answers false or nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"

struct sqlite3;

namespace engine {

class Database {
 public:
  enum class Mode { ReadOnly, ReadWrite, Create };  // Create: read-write, made when missing

  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;

  // Opens a database file (closing one that is open). False on failure.
  bool open(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);
  // A private database that lives in memory until closed.
  bool openInMemory();
  void close();
  bool isOpen() const { return db_ != nullptr; }

  // Runs one statement; parameters bind to its placeholders in order
  // (booleans as 0 or 1, whole numbers as integers; lists and tables are refused).
  bool execute(std::string_view sql, const std::vector<Value>& params = {});
  // Runs one statement and gives all its rows, or nothing on failure.
  std::optional<std::vector<Value>> query(std::string_view sql,
                                          const std::vector<Value>& params = {});
  // Whether the open file reads as a whole database: false for a file that
  // is not one (random bytes), one cut short or otherwise damaged.
  bool isSound();
  // Whether the open database has a table of that name (false too when it
  // cannot be read).
  bool hasTable(std::string_view table);
  // The last error message of this connection ("" when none).
  const std::string& lastError() const { return error_; }

 private:
  bool run(std::string_view sql, const std::vector<Value>& params, std::vector<Value>* rows);
  void fail(std::string message);

  sqlite3* db_ = nullptr;
  std::string name_;
  std::string error_;
};

}  // namespace engine
