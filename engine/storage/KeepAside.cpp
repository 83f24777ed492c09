#include "engine/storage/KeepAside.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

std::optional<fs::path> keepAside(const fs::path& file) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(n);
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(file, aside, ec);
    if (!ec) return aside;
    break;
  }
  // Every numbered name taken: a name the system makes free (an empty file,
  // or an empty folder for a folder), which the rename takes over.
  fs::path pattern = file;
  pattern += ".corrupt-XXXXXX";
  std::string name = pattern.string();
  bool made = false;
  if (fs::is_directory(fs::symlink_status(file, ec))) {
    made = ::mkdtemp(name.data()) != nullptr;
  } else if (const int fd = ::mkstemp(name.data()); fd >= 0) {
    ::close(fd);
    made = true;
  }
  if (made) {
    fs::rename(file, name, ec);
    if (!ec) return fs::path(name);
    fs::remove(name, ec);
  }
  return std::nullopt;
}

}  // namespace engine
