/*
 * Runs SQL on one SQLite connection and turns the result rows into Values. The connection pointer
 * is the state the methods share: open sets it, close clears it, and run refuses to work while it
 * is null. Both execute and query go through run, which prepares the text, checks it, binds the
 * parameters and steps to the end; query hands it a vector to fill, execute hands it null. A
 * failure leaves its message in error_, and the next run that succeeds clears it.
 */
#include "engine/data/Database.h"

#include <sqlite3.h>

#include <cmath>
#include <utility>

#include "engine/core/Trace.h"

namespace engine {
namespace {
// A statement that finalizes itself however its run ends.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  // Finalizing a null statement does nothing, so a return after a failed prepare needs no case of
  // its own.
  ~Statement() { sqlite3_finalize(stmt); }
};

// Semicolons count as space, so "SELECT 1; ;" passes as one statement, while a comment after the
// semicolon counts as further text and is refused.
bool onlySpace(const char* s, const char* end) {
  for (; s < end; ++s)
    if (!(*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == ';')) return false;
  return true;
}
}  // namespace

Database::~Database() {
  close();
}

// The source is left with a null connection, so its destructor cannot close the one that moved
// here.
Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      name_(std::move(other.name_)),
      error_(std::move(other.error_)) {}

Database& Database::operator=(Database&& other) noexcept {
  // Without this test, assigning an object to itself would close its own connection.
  if (this != &other) {
    close();
    db_ = std::exchange(other.db_, nullptr);
    name_ = std::move(other.name_);
    error_ = std::move(other.error_);
  }
  return *this;
}

void Database::fail(std::string message) {
  error_ = std::move(message);
  console("database " + name_ + ": " + error_);
}

bool Database::open(const std::filesystem::path& file, Mode mode) {
  close();
  // Set before the attempt, because fail puts the name in its console line.
  name_ = file.string();
  error_.clear();
  int flags = SQLITE_OPEN_READONLY;
  if (mode == Mode::ReadWrite) flags = SQLITE_OPEN_READWRITE;
  if (mode == Mode::Create) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(name_.c_str(), &db_, flags, nullptr);
  // SQLite can hand back a connection even when opening fails. It holds the message, so that is
  // read first, and it must still be closed. Success does not prove the file is a database, since
  // SQLite reads the content later; isSound tests that.
  if (rc != SQLITE_OK) {
    fail(std::string("cannot open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  return true;
}

bool Database::openInMemory() {
  return open(":memory:", Mode::Create);
}

void Database::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Database::isSound() {
  auto rows = query("PRAGMA quick_check");
  if (!rows) return false;
  // A healthy database answers with the single row "ok". Otherwise the rows list problems, and the
  // first one goes into the message.
  if (rows->size() == 1 && rows->front()["quick_check"].asString() == "ok") return true;
  fail("damaged: " +
       (rows->empty() ? std::string("no answer") : rows->front()["quick_check"].asString()));
  return false;
}

bool Database::hasTable(std::string_view table) {
  // The name is compared case by case, so "Users" does not match "users". Views and temporary
  // tables are not found.
  auto rows = query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                    {Value(std::string(table))});
  return rows && !rows->empty();
}

bool Database::execute(std::string_view sql, const std::vector<Value>& params) {
  return run(sql, params, nullptr);
}

std::optional<std::vector<Value>> Database::query(std::string_view sql,
                                                  const std::vector<Value>& params) {
  std::vector<Value> rows;
  // Rows gathered before a failing step are thrown away, so a caller never gets a partial result.
  if (!run(sql, params, &rows)) return std::nullopt;
  return rows;
}

bool Database::run(std::string_view sql, const std::vector<Value>& params,
                   std::vector<Value>* rows) {
  if (!db_) {
    error_ = "not open";
    console("database: a statement on a closed connection: " + std::string(sql));
    return false;
  }
  Statement s;
  const char* tail = nullptr;
  // The length is passed along, so the text needs no terminating zero. tail is set to where the
  // first statement ended.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &s.stmt, &tail) !=
      SQLITE_OK) {
    fail(std::string(sqlite3_errmsg(db_)) + " in: " + std::string(sql));
    return false;
  }
  // Empty text, or text with only comments, prepares without an error but gives no statement.
  if (!s.stmt) {
    fail("no statement in: " + std::string(sql));
    return false;
  }
  // One statement per call: a second one in the text is never run.
  if (!onlySpace(tail, sql.data() + sql.size())) {
    fail("more than one statement in: " + std::string(sql));
    return false;
  }
  // SQLite reads an unbound placeholder as NULL without complaint, so a wrong count is caught
  // here, before anything runs.
  const int expected = sqlite3_bind_parameter_count(s.stmt);
  if (expected != static_cast<int>(params.size())) {
    fail("the statement takes " + std::to_string(expected) + " parameters, given " +
         std::to_string(params.size()) + ": " + std::string(sql));
    return false;
  }
  for (int i = 0; i < expected; ++i) {
    const Value& p = params[static_cast<size_t>(i)];
    int rc = SQLITE_OK;
    switch (p.type()) {
      case Value::Type::Null:
        rc = sqlite3_bind_null(s.stmt, i + 1);
        break;
      case Value::Type::Bool:
        rc = sqlite3_bind_int(s.stmt, i + 1, p.asBool() ? 1 : 0);
        break;
      case Value::Type::Number: {
        const double n = p.asNumber();
        // 3.0 is bound as the integer 3 and 2.5 as a real. 1e300 is whole too, but lies past 2^53
        // and stays a real, which also keeps the cast within the 64-bit range.
        if (n == std::floor(n) && std::fabs(n) <= 9007199254740992.0)
          rc = sqlite3_bind_int64(s.stmt, i + 1, static_cast<sqlite3_int64>(n));
        else
          rc = sqlite3_bind_double(s.stmt, i + 1, n);
        break;
      }
      case Value::Type::String: {
        // This copy dies at the end of the case, before the statement is stepped, so
        // SQLITE_TRANSIENT makes SQLite take its own copy.
        const std::string text = p.asString();
        rc = sqlite3_bind_text64(s.stmt, i + 1, text.data(), text.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
      }
      case Value::Type::Array:
      case Value::Type::Table:
        fail("parameter " + std::to_string(i + 1) + " is a list or a table: " + std::string(sql));
        return false;
    }
    if (rc != SQLITE_OK) {
      fail(std::string("cannot bind parameter ") + std::to_string(i + 1) + ": " +
           sqlite3_errmsg(db_));
      return false;
    }
  }
  // Stepping is what carries the statement out, so execute goes through every row as well, without
  // reading the columns.
  for (;;) {
    const int rc = sqlite3_step(s.stmt);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      fail(std::string(sqlite3_errmsg(db_)) + " in: " + std::string(sql));
      return false;
    }
    if (!rows) continue;
    Value row = Value::table();
    const int columns = sqlite3_column_count(s.stmt);
    for (int c = 0; c < columns; ++c) {
      const char* name = sqlite3_column_name(s.stmt, c);
      Value v;
      switch (sqlite3_column_type(s.stmt, c)) {
        case SQLITE_INTEGER:
          // Integers beyond 2^53 may be rounded here: 9007199254740993 becomes 9007199254740992.
          v = Value(static_cast<double>(sqlite3_column_int64(s.stmt, c)));
          break;
        case SQLITE_FLOAT:
          v = Value(sqlite3_column_double(s.stmt, c));
          break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
          // Text is read as bytes with its length, so zero bytes inside it survive. An empty blob
          // comes back as a null pointer and becomes an empty text.
          const void* bytes = sqlite3_column_blob(s.stmt, c);
          const int n = sqlite3_column_bytes(s.stmt, c);
          v = Value(bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(n))
                          : std::string());
          break;
        }
        default:
          break;
      }
      row.set(name ? name : "", std::move(v));
    }
    rows->push_back(std::move(row));
  }
  error_.clear();
  return true;
}

}  // namespace engine
