#include "engine/storage/KeepAside.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// The first free "<name>.corrupt-N" (N from 1 to 999); none when all are taken.
fs::path freeNumbered(const fs::path& file) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
  }
  return {};
}

// A name the system makes free, made as an empty file (or an empty folder)
// that a rename or a copy takes over.
fs::path madeFree(const fs::path& file, bool folder) {
  fs::path pattern = file;
  pattern += ".corrupt-XXXXXX";
  std::string name = pattern.string();
  if (folder) return ::mkdtemp(name.data()) ? fs::path(name) : fs::path();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  ::close(fd);
  return name;
}

}  // namespace

std::optional<fs::path> keepAside(const fs::path& file) {
  std::error_code ec;
  if (const fs::path numbered = freeNumbered(file); !numbered.empty()) {
    fs::rename(file, numbered, ec);
    if (!ec) return numbered;
  }
  if (const fs::path made = madeFree(file, fs::is_directory(fs::symlink_status(file, ec)));
      !made.empty()) {
    fs::rename(file, made, ec);
    if (!ec) return made;
    fs::remove(made, ec);
  }
  return std::nullopt;
}

std::optional<fs::path> copyAside(const fs::path& file) {
  std::error_code ec;
  fs::path aside = freeNumbered(file);
  if (aside.empty()) aside = madeFree(file, false);
  if (!aside.empty() && fs::copy_file(file, aside, fs::copy_options::overwrite_existing, ec))
    return aside;
  return std::nullopt;
}

}  // namespace engine
