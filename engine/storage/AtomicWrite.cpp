/*
 * Each step runs only if the one before it succeeded, and a failed system call up to the rename
 * removes the temporary file and leaves the target as it was. The overload with a failure string
 * does the work silently; the other calls it and prints the text. A stop by the hook sets no text,
 * so it returns false without a console line.
 */
#include "engine/storage/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace engine {
namespace {
// A write may take fewer bytes than asked: if 6 of 10 go out, p moves on by 6 and 4 are left for
// the next round. An interrupted call is simply repeated, and empty input succeeds at once.
bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

std::string temporaryPrefix(const std::filesystem::path& file) {
  return "." + file.filename().string() + ".tmp-";
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const BeforeRename& beforeRename) {
  std::string failure;
  const bool ok = writeFileAtomically(file, bytes, beforeRename, failure);
  if (!failure.empty()) console(failure);
  return ok;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const BeforeRename& beforeRename, std::string& failure) {
  const std::filesystem::path folder =
      file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::string pattern = (folder / (temporaryPrefix(file) + "XXXXXX")).string();
  // mkstemp puts the chosen name into the buffer itself, so it needs writable characters with a
  // closing null.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');

  auto fail = [&](const char* what, int err) {
    failure = "cannot write " + file.string() + ": " + what + ": " + std::strerror(err);
    return false;
  };

  const int fd = ::mkstemp(name.data());
  if (fd < 0) return fail("no temporary file", errno);
  const std::filesystem::path temporary(name.data());
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
    // Saved first, because close and unlink can change errno.
    const int err = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail("writing the temporary file", err);
  }
  // A close can still report a write error, so it is checked before the target is replaced.
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return fail("closing the temporary file", err);
  }
  if (beforeRename && !beforeRename(temporary)) return false;
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return fail("renaming the temporary file", err);
  }
  syncFolder(folder);
  return true;
}

}  // namespace engine
