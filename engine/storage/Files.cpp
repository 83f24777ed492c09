/*
 * Turns a root and a relative path into a real path and runs the file operations on it. The
 * constructor settles the three roots once. exists and read go straight through path, while write,
 * copy and makeFolders pass writable first, which turns the resource root away. A refused path
 * comes back as nullopt and ends the operation with false or nothing, so callers see no exception
 * for it.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/storage/AtomicWrite.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
const char* rootName(Files::Root r) {
  switch (r) {
    case Files::Root::Resources:
      return "resources";
    case Files::Root::Data:
      return "data";
    case Files::Root::Temporary:
      return "temporary";
  }
  return "?";
}

fs::path makeOwnTemporary() {
  const char* base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp fills in the X's and creates the folder
  // with owner-only rights.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/pelmo-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) {
    console(std::string("cannot make a temporary folder: ") + std::strerror(errno));
    // The constructor reads an empty path as failure and then does not claim ownership.
    return {};
  }
  return fs::path(name.data());
}
}  // namespace

bool makePrivateFolder(const fs::path& folder) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present and goes on to the
  // lstat check, which refuses it.
  if (!fs::exists(fs::symlink_status(folder, ec))) {
    if (!folder.parent_path().empty()) fs::create_directories(folder.parent_path(), ec);
    // EEXIST means the folder appeared since the check above; the tests below then decide whether
    // it will do.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      console("cannot make the folder " + folder.string() + ": " + std::strerror(errno));
      return false;
    }
  }
  struct stat st {};
  // lstat looks at the entry itself, so a link fails even when it points to a folder.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    console("refusing " + folder.string() + " as a private folder: not a folder of this user");
    return false;
  }
  // An existing folder with rights 0755, for example, is narrowed to 0700 here.
  if ((st.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
    console("cannot make " + folder.string() + " private: " + std::strerror(errno));
    return false;
  }
  return true;
}

Files::Files(fs::path resources, fs::path data)
    : resources_(std::move(resources)), data_(std::move(data)) {
  if (!data_.empty()) {
    std::error_code ec;
    if (!fs::is_directory(data_, ec)) {
      fs::create_directories(data_, ec);
      if (ec) console("cannot make the data folder " + data_.string() + ": " + ec.message());
    }
    if (makePrivateFolder(data_ / "tmp")) temporary_ = data_ / "tmp";
  }
  // Reached without a data folder, or when its "tmp" could not be made private. ownsTemporary_ is
  // set only on this way, so the destructor leaves a "tmp" under the data folder alone.
  if (temporary_.empty()) {
    temporary_ = makeOwnTemporary();
    ownsTemporary_ = !temporary_.empty();
    // With no data folder of its own the app keeps its data there too.
    if (data_.empty()) data_ = temporary_;
  }
}

Files::~Files() {
  if (ownsTemporary_) {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(temporary_, ec);
  }
}

const fs::path& Files::root(Root r) const {
  switch (r) {
    case Root::Resources:
      return resources_;
    case Root::Data:
      return data_;
    case Root::Temporary:
      return temporary_;
  }
  return resources_;
}

std::optional<fs::path> Files::path(Root r, std::string_view relative) const {
  const fs::path rel(relative);
  // Joining an absolute path with / would replace the root altogether, so it is refused before the
  // join.
  if (rel.has_root_path()) {
    console("refusing the path \"" + std::string(relative) + "\": not relative to the " +
            rootName(r) + " folder");
    return std::nullopt;
  }
  const fs::path normal = rel.lexically_normal();
  // After normalising, a path that climbs out starts with "..": "a/../b" becomes "b" and passes,
  // "a/../../b" becomes "../b" and is refused. This works on the text alone, so the file need not
  // exist.
  if (!normal.empty() && *normal.begin() == "..") {
    console("refusing the path \"" + std::string(relative) + "\": it climbs out of the " +
            rootName(r) + " folder");
    return std::nullopt;
  }
  // "", "." and "a/.." all name the root itself.
  if (normal.empty() || normal == ".") return root(r);
  return root(r) / normal;
}

bool Files::exists(Root r, std::string_view relative) const {
  const auto p = path(r, relative);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

std::optional<std::string> Files::read(Root r, std::string_view relative) const {
  const auto p = path(r, relative);
  if (!p) return std::nullopt;
  std::error_code ec;
  // Opening a folder as a stream can succeed on some systems and fail only when read, so it is
  // caught here with a clear message.
  if (fs::is_directory(*p, ec)) {
    console("cannot read " + p->string() + ": it is a folder");
    return std::nullopt;
  }
  std::ifstream in(*p, std::ios::binary);
  if (!in) {
    console("cannot read " + p->string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file sets the fail state on bytes, not on in, so it still reads as an empty string.
  bytes << in.rdbuf();
  if (in.bad()) {
    console("cannot read " + p->string());
    return std::nullopt;
  }
  return std::move(bytes).str();
}

std::optional<fs::path> Files::writable(Root r, std::string_view relative) const {
  if (r == Root::Resources) {
    console("refusing to write \"" + std::string(relative) + "\" in the resource folder");
    return std::nullopt;
  }
  return path(r, relative);
}

bool Files::write(Root r, std::string_view relative, std::string_view bytes) const {
  const auto p = writable(r, relative);
  // Parent folders are not made here; when they are missing the write fails, so makeFolders has to
  // come first.
  return p && writeFileAtomically(*p, bytes);
}

bool Files::copy(Root from, std::string_view source, Root to, std::string_view destination) const {
  // The target is settled before the source is read, so a refused destination costs no read.
  const auto target = writable(to, destination);
  if (!target) return false;
  const auto bytes = read(from, source);
  return bytes && writeFileAtomically(*target, *bytes);
}

bool Files::makeFolders(Root r, std::string_view relative) const {
  const auto p = writable(r, relative);
  if (!p) return false;
  std::error_code ec;
  if (fs::is_directory(*p, ec)) return true;
  // New folders are private; existing parents are left as they are.
  std::vector<fs::path> missing;
  // Collects missing folders from the deepest up. For "a/b" under an existing root that gives a/b,
  // then a, which is why the loop below runs backwards.
  for (fs::path q = *p; !q.empty() && !fs::exists(q, ec); q = q.parent_path()) {
    missing.push_back(q);
    // The top of the file system is its own parent; without this stop the walk would not end
    // there.
    if (q == q.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      console("cannot make the folder " + it->string() + ": " + std::strerror(errno));
      return false;
    }
  }
  // The loop above accepts EEXIST even when a file has the name, so the last word is given here.
  if (!fs::is_directory(*p, ec)) {
    console("cannot make the folder " + p->string() + ": a file stands there");
    return false;
  }
  return true;
}

}  // namespace engine
