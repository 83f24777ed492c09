/*
 * Stores and reads text values by key over one shared, counted connection. The first open() runs
 * connect(), which settles which file is used: the copy in the data folder, a new empty database,
 * or the theme's file for reading only. read() and insert() wrap their work in open() and close(),
 * so they work alone or inside a caller's own open(); get() relies on a connection that is already
 * open. Both paths go through lookup(), which keeps a failed statement apart from a missing row.
 */
#include "app/common/comp_db.h"

#include <filesystem>
#include <system_error>

#include "app/AppContext.h"
#include "engine/core/Trace.h"
#include "engine/storage/KeepAside.h"

namespace app {

namespace {
constexpr const char* kTable = "puzzles";
// No column is declared unique, so one row per key holds only because insert() looks before it
// writes.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS puzzles (id, value)";
constexpr const char* kSelect = "SELECT value FROM puzzles WHERE id = ? LIMIT 1";
constexpr const char* kUpdate = "UPDATE puzzles SET value = ? WHERE id = ?";
constexpr const char* kInsert = "INSERT INTO puzzles (id, value) VALUES (?, ?)";
using Root = engine::Files::Root;
}  // namespace

Db::Db(AppContext& ctx) : Db(ctx.platform.files, std::string(current_teheme)) {}

Db::Db(const engine::Files& files, std::string theme)
    : files_(files), resource_("Assets/" + theme + "/data.db") {}

// On success the connection is left open on the new file. If the table cannot be made it is closed
// again, so a false result leaves nothing open.
bool Db::makeEmpty(const std::string& why) {
  engine::console("comp_db: " + why + "; an empty database is made");
  const auto made = files_.path(Root::Data, kCopy);
  if (!made || !db_.open(*made, engine::Database::Mode::Create)) return false;
  if (!db_.execute(kCreate)) {
    db_.close();
    return false;
  }
  return true;
}

std::optional<std::string> Db::fault() {
  if (!db_.isSound()) return "is not a database (or is damaged)";
  if (!db_.hasTable(kTable)) return std::string("has no table ") + kTable;
  return std::nullopt;
}

// On true the connection is open and has passed fault(). Example with a bad theme file and no copy
// yet: attempt 1 copies it, finds the fault and moves the copy aside; attempt 2 copies it again,
// finds the same fault, deletes that copy and makes an empty database.
bool Db::connect() {
  readOnly_ = false;
  namespace fs = std::filesystem;
  // A copy that is no puzzle database is kept aside, as a bad preference file
  // is, and the theme's file copied again; a second bad copy means the
  // theme's own file is bad, and an empty database takes its place.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    if (!files_.exists(Root::Data, kCopy)) {
      if (!files_.exists(Root::Resources, resource_))
        return makeEmpty("the theme has no " + resource_);
      // The result is not tested here: a failed copy leaves no regular file, which the check below
      // catches.
      files_.copy(Root::Resources, resource_, Root::Data, kCopy);
    }
    const auto copy = files_.path(Root::Data, kCopy);
    std::error_code ec;
    // A folder by that name fails here too, and the loop ends in favour of the theme's file.
    if (!copy || !fs::is_regular_file(*copy, ec) ||
        !db_.open(*copy, engine::Database::Mode::ReadWrite))
      break;
    const auto why = fault();
    if (!why) return true;
    // Closed before the file is deleted or moved, so that no connection is left on it.
    db_.close();
    if (attempt == 2) {
      fs::remove(*copy, ec);
      return makeEmpty("the theme's " + resource_ + " " + *why);
    }
    const auto aside = engine::keepAside(*copy);
    if (!aside) {
      engine::console("comp_db: " + copy->string() + " " + *why +
                      " and cannot be moved aside; it is left as it is");
      break;
    }
    engine::console("comp_db: " + copy->string() + " " + *why + "; kept as " + aside->string() +
                    ", copied again from the theme");
  }
  // No copy of our own: the theme's file, for reading only.
  engine::console("comp_db: no usable copy of " + resource_ +
                  " in the data folder; reading the theme's file, stores will fail");
  const auto theme = files_.path(Root::Resources, resource_);
  if (!theme || !db_.open(*theme, engine::Database::Mode::ReadOnly)) return false;
  if (const auto why = fault()) {
    engine::console("comp_db: the theme's " + resource_ + " " + *why);
    db_.close();
    return false;
  }
  readOnly_ = true;
  return true;
}

// Only the step from 0 to 1 caller connects. A failure leaves the count at 0, so a caller that got
// false must not call close().
bool Db::open() {
  if (callers_ == 0 && !connect()) {
    engine::console("comp_db: the database cannot be opened");
    return false;
  }
  ++callers_;
  return true;
}

void Db::close() {
  if (callers_ == 0) return;
  // With two callers, the first close takes the count from 2 to 1 and the connection stays.
  if (--callers_ == 0) db_.close();
}

bool Db::create() {
  if (!open()) return false;
  const bool ok = db_.execute(kCreate);
  close();
  return ok;
}

Db::Lookup Db::lookup(const std::string& id) {
  if (callers_ == 0) {
    engine::console("comp_db: a lookup of " + id + " with no open connection");
    return {};
  }
  auto rows = db_.query(kSelect, {engine::Value(id)});
  if (!rows) return {};
  if (rows->empty()) return {true, false, std::nullopt};
  const engine::Value& v = rows->front()["value"];
  if (!v.isString()) {
    engine::console("comp_db: the value stored under " + id + " is not text");
    // Reported as found although it has no value, so that insert() updates this row instead of
    // adding a second one.
    return {true, true, std::nullopt};
  }
  return {true, true, v.asString()};
}

std::optional<std::string> Db::get(const std::string& id) {
  return lookup(id).value;
}

Db::Read Db::read(const std::string& id) {
  if (!open()) return {};
  const Lookup l = lookup(id);
  // Closing here does not affect the result, as the lookup already holds its own string.
  close();
  return {l.ok, l.value};
}

std::optional<std::string> Db::get_value(const std::string& id) {
  return read(id).value;
}

// Also false when the stored value is not text or the database could not be read, so false does
// not prove that the row is missing.
bool Db::has_key(const std::string& id) {
  return get_value(id).has_value();
}

bool Db::insert(const std::string& id, const std::string& value) {
  if (!open()) {
    engine::console("comp_db: " + id + " was not stored");
    return false;
  }
  const Lookup before = lookup(id);
  bool ok = false;
  // After a failed lookup nothing is written: the key may have a row, and adding one could
  // duplicate it.
  if (!before.ok) {
    ok = false;
  } else if (before.found) {
    ok = db_.execute(kUpdate, {engine::Value(value), engine::Value(id)});
  } else {
    ok = db_.execute(kInsert, {engine::Value(id), engine::Value(value)});
    if (ok) engine::console("comp_db: added " + id + ": " + value);
  }
  // The error text is read before close(), which may end the connection it belongs to.
  if (!ok) engine::console("comp_db: " + id + " was not stored: " + db_.lastError());
  close();
  return ok;
}

}  // namespace app
