#pragma once
// A resource folder that is the generated theme but for the files a test
// damages. Every entry is a link into the theme; a folder on the way to a
// damaged file becomes a real folder of links. While it lives, the test
// platforms made (TestPlatform, StartedApp and the fixtures on them) read it.
//
//   apptest::DamagedTheme theme;
//   theme.damage("Assets/Character/TOBRIK.atlas", std::nullopt);  // missing
//   activitytest::Activity app;                                     // reads it

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "test_resources.h"
#include "tests/support/RecordingPlatform.h"

namespace apptest {

class DamagedTheme {
 public:
  DamagedTheme() : theme_(resourceDir()) {
    link(theme_, folder_.path);
    ::setenv("PELMO_RESOURCES", folder_.path.c_str(), 1);
  }
  ~DamagedTheme() { ::setenv("PELMO_RESOURCES", theme_.c_str(), 1); }
  DamagedTheme(const DamagedTheme&) = delete;
  DamagedTheme& operator=(const DamagedTheme&) = delete;

  const std::filesystem::path& root() const { return folder_.path; }
  const std::filesystem::path& theme() const { return theme_; }

  // The file `relative` gets `bytes`, or goes when there are none.
  void damage(const std::string& relative, const std::optional<std::string>& bytes) {
    namespace fs = std::filesystem;
    const fs::path file(relative);
    fs::path at = folder_.path, from = theme_;
    for (const fs::path& part : file.parent_path()) {
      at /= part;
      from /= part;
      if (fs::is_symlink(at)) {
        fs::remove(at);
        link(from, at);
      }
    }
    fs::remove(folder_.path / file);
    if (bytes) std::ofstream(folder_.path / file, std::ios::binary) << *bytes;
  }
  // The theme's own bytes of a file, to cut or garble.
  std::string original(const std::string& relative) const {
    std::ifstream in(theme_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  // A real folder `to` holding a link to every entry of `from`.
  static void link(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& e : std::filesystem::directory_iterator(from))
      std::filesystem::create_symlink(e.path(), to / e.path().filename());
  }

  std::filesystem::path theme_;
  testsupport::ScratchFolder folder_{"damaged-theme"};
};

// The ways a mascot's files are damaged: missing, cut short and garbled.
struct MascotDamage {
  const char* file;
  const char* how;  // "missing", "cut", "garbled"
};
inline constexpr MascotDamage kMascotDamages[] = {
    {"Assets/Character/TOBRIK.atlas", "missing"},
    {"Assets/Character/TOBRIK.json", "cut"},
    {"Assets/Character/TOBRIK.json", "garbled"},
};
inline void damageMascot(DamagedTheme& theme, const MascotDamage& d) {
  const std::string bytes = theme.original(d.file);
  if (std::string(d.how) == "missing")
    theme.damage(d.file, std::nullopt);
  else if (std::string(d.how) == "cut")
    theme.damage(d.file, bytes.substr(0, bytes.size() / 3));
  else
    theme.damage(d.file, std::string(bytes.rbegin(), bytes.rend()));
}

}  // namespace apptest
