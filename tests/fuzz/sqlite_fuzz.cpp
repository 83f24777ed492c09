// The database reader from arbitrary bytes. The first byte chooses:
//   even  the rest is a key and a value, stored as text and as a blob through
//         bound parameters and read back unchanged by column name;
//   odd   the rest is a database file: every table is read, no crash.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Trace.h"
#include "engine/data/Database.h"

namespace {
std::filesystem::path folder;

void roundTrip(const std::string& bytes) {
  engine::Database db;
  if (!db.openInMemory()) std::abort();
  if (!db.execute("CREATE TABLE puzzles (id, value)")) std::abort();
  const std::string key = bytes.substr(0, bytes.size() / 2);
  const std::string value = bytes.substr(bytes.size() / 2);
  if (!db.execute("INSERT INTO puzzles (id, value) VALUES (?, ?)", {key, value})) std::abort();
  const auto rows = db.query("SELECT value FROM puzzles WHERE id = ? LIMIT 1", {key});
  if (!rows || rows->size() != 1 || (*rows)[0]["value"].asString() != value) std::abort();
  const auto blob = db.query("SELECT CAST(? AS BLOB) AS b", {bytes});
  if (!blob || (*blob)[0]["b"].asString() != bytes) std::abort();
}

void readFile(const std::string& bytes) {
  const std::filesystem::path file = folder / "fuzz.db";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  engine::Database db;
  if (!db.open(file, engine::Database::Mode::ReadOnly)) return;
  const auto tables = db.query("SELECT name FROM sqlite_master WHERE type = 'table' LIMIT 20");
  if (!tables) return;
  for (const auto& t : *tables) {
    std::string name = t["name"].asString();
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += "\"";
    db.query("SELECT * FROM " + quoted + " LIMIT 100");
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  char pattern[] = "/tmp/pelmo-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  folder = pattern;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    roundTrip(bytes);
  else
    readFile(bytes);
  return 0;
}
