#pragma once
// The key-value puzzle database: text values under text keys in the table
// `puzzles` (untyped columns `id` and `value`, one row per key) of the
// theme's SQLite file. Its users are the older puzzle screens: the layout
// converter stores a puzzle's layout under the puzzle's name, the older
// puzzle screen reads it back.
//
// The theme's file "Assets/<theme>/data.db" lies in the read-only resource
// folder; the database the app opens is a copy of it in the data folder,
// made on first use, so that a store never writes into the resources. A copy
// that is no puzzle database (random bytes, cut short, empty, its table
// gone) is kept aside as "data.db.corrupt-N", as a bad preference file is,
// with a console line, and the theme's file is copied again. When no copy
// can be made (a read-only data folder, a folder by that name), the theme's
// file is opened read-only: lookups work, stores fail and say so. Without a
// usable theme file an empty database with the table is made in the data
// folder.
//
// Keys and values reach the database only as bound parameters of constant
// statements. Every statement's outcome is checked; a failure writes a
// console line, and a store answers false. The connection is shared by the
// whole app and counts its callers: each open is matched by a close, and it
// closes when the last caller closes, so one caller never closes it under
// another. The module lives in module memory: ctx.modules.of<Db>().

#include <optional>
#include <string>

#include "engine/data/Database.h"
#include "engine/storage/Files.h"

namespace app {

class AppContext;

class Db {
 public:
  static constexpr const char* kCopy = "data.db";  // in the data folder

  // The theme's file is fixed here, from the theme key.
  explicit Db(AppContext& ctx);
  Db(const engine::Files& files, std::string theme);

  // "Assets/<theme>/data.db" in the resource folder.
  const std::string& resourceFile() const { return resource_; }

  // Opens the connection for one more caller; false (with a console line)
  // when no database could be opened.
  bool open();
  // Closes for one caller: the connection ends with the last one. Nothing
  // when it is not open.
  void close();
  // Makes the table unless it is there (open, then close).
  bool create();
  // Stores the value under the key: the row of the key gets the new value,
  // or a new row is added (with a console line naming both). False, with a
  // console line, when the database could not be written.
  bool insert(const std::string& id, const std::string& value);
  // The value of a key on the open connection (neither opens nor closes);
  // nothing when the key has no row, the value is not text, or no connection
  // is open (with a console line for the last two).
  std::optional<std::string> get(const std::string& id);
  // The same, opening and closing around it.
  std::optional<std::string> get_value(const std::string& id);
  // The same, telling whether the database was read at all (a key without a
  // row is read and has no value).
  struct Read {
    bool read = false;
    std::optional<std::string> value;
  };
  Read read(const std::string& id);
  bool has_key(const std::string& id);

  bool isOpen() const { return callers_ > 0; }
  int callers() const { return callers_; }
  // Whether the open connection is the theme's file, read-only.
  bool readOnly() const { return readOnly_; }

 private:
  struct Lookup {
    bool ok = false;     // the statement ran
    bool found = false;  // the key has a row
    std::optional<std::string> value;
  };
  Lookup lookup(const std::string& id);
  bool connect();
  bool makeEmpty(const std::string& why);
  // Why the open connection is no puzzle database; nothing when it is one.
  std::optional<std::string> fault();

  const engine::Files& files_;
  std::string resource_;
  engine::Database db_;
  int callers_ = 0;
  bool readOnly_ = false;
};

}  // namespace app
