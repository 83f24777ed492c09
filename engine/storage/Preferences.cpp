/*
 * Reads are served from values_, while the writer works on a copy of its own that starts from the
 * same entries; each change goes to both, which keeps them in step. Loading ends before the writer
 * exists, so clearing leftovers and moving a bad file aside cannot collide with a write. The
 * writer's failures are printed from here, at the next change or flush.
 */
#include "engine/storage/Preferences.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Trace.h"
#include "engine/data/Json.h"
#include "engine/storage/KeepAside.h"

namespace engine {
namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
  load();
  // A null writer_ is how handOver and flush later know that nothing may be written.
  if (!readOnly_) writer_ = std::make_unique<StoreWriter>(file_, values_.entries());
}

Preferences::~Preferences() {
  // Called here although the writer's destructor flushes too, because only this flush prints a
  // failure.
  flush();
}

std::optional<Value> Preferences::decode(std::string_view text, std::string_view source,
                                         size_t* dropped) {
  JsonReading how;
  // A value that cannot be held is left out and counted in dropped, instead of failing the whole
  // text.
  how.dropUnholdable = how.noteInexact = true;
  how.dropped = dropped;
  auto v = parseJson(text, source, how);
  if (!v) return std::nullopt;
  if (!v->isTable()) {
    console("preferences " + std::string(source) + ": the file holds no table");
    return std::nullopt;
  }
  return v;
}

std::string Preferences::encode(const Value& table) {
  return toJson(table, 2) + "\n";
}

void Preferences::load() {
  std::error_code ec;
  // What an interrupted write left behind is of no use: the file itself holds
  // the last complete state.
  const fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
  const std::string prefix = temporaryPrefix(file_);
  // rfind with position 0 matches only at the start of the name: for "prefs.json" it removes names
  // that begin with ".prefs.json.tmp-".
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);

  // symlink_status does not follow links, so a link to a missing file counts as present and is set
  // aside below, not taken for a first run.
  if (!fs::exists(fs::symlink_status(file_, ec))) return;  // first run: nothing stored
  if (fs::is_directory(file_, ec)) {
    setAside("cannot be read: it is a folder");
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    setAside(std::string("cannot be read: ") + std::strerror(errno));
    return;
  }
  size_t dropped = 0;
  auto v = decode(text.str(), file_.string(), &dropped);
  if (!v) {
    setAside("is not a preference file");
    return;
  }
  values_ = KeyedTable(v->entries());
  // The copy has to be made now, while the file still holds the dropped values: the first write
  // replaces it without them. If no copy can be made, the values just read stay in use but the
  // store becomes read-only.
  if (dropped > 0) keepCopy("had " + std::to_string(dropped) + " value(s) that could not be read");
}

void Preferences::keepCopy(const std::string& why) {
  if (const auto aside = copyAside(file_)) {
    console("preferences " + file_.string() + " " + why + "; a copy is kept as " + aside->string() +
            ", the other values are read");
    return;
  }
  // No copy can be kept: the file is not written over this run.
  readOnly_ = true;
  console("preferences " + file_.string() + " " + why +
          "; no copy of it could be kept, so it is left as it is and nothing is stored this run");
}

void Preferences::setAside(const std::string& why) {
  if (const auto aside = keepAside(file_)) {
    console("preferences " + file_.string() + " " + why + "; kept as " + aside->string() +
            ", starting from the defaults");
    return;
  }
  // It stays where it is, and nothing is written over it this run.
  readOnly_ = true;
  console("preferences " + file_.string() + " " + why +
          "; it could not be moved aside, so it is left as it is and nothing is stored this "
          "run; starting from the defaults");
}

bool Preferences::set(std::string_view key, Value value) {
  return set(Value::Table{{std::string(key), std::move(value)}});
}

bool Preferences::set(const Value::Table& entries) {
  // Memory is changed first, so get sees the new values even when handOver answers false.
  for (const auto& [k, v] : entries) values_.set(k, v);
  return handOver(entries);
}

// True means handed over, not written: a failure of this write shows up at a later call, just as
// an earlier one is printed here.
bool Preferences::handOver(Value::Table changes) {
  reportFailure();
  if (!writer_) {
    console("preferences " + file_.string() + ": not written, the unreadable file is kept there");
    return false;
  }
  writer_->change(std::move(changes));
  return true;
}

bool Preferences::flush() {
  if (!writer_) return false;
  const bool ok = writer_->flush();
  reportFailure();
  return ok;
}

void Preferences::reportFailure() {
  if (!writer_) return;
  if (const std::string failure = writer_->takeFailure(); !failure.empty()) console(failure);
}

void Preferences::setBeforeRename(BeforeRename hook) {
  beforeRename_ = std::move(hook);
  if (writer_) writer_->setBeforeRename(beforeRename_);
}

}  // namespace engine
