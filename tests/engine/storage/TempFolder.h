/*
 * Makes a uniquely named folder under /tmp and deletes it with its contents when the object goes
 * out of scope; writeText and readText fill and inspect files as raw bytes.
 */
#pragma once
// A fresh private folder for one test, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::testing {

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/pelmo-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so pattern must be a writable array.
    if (mkdtemp(pattern)) path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path, ec);
  }
  // A copy would delete the same folder a second time, perhaps while the other still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path path;
};

inline void writeText(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace engine::testing
