// What every folder's validator rules stand on: reading a generated tree and
// collecting one line per problem.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "themegen/common/assets.h"
#include "themegen/common/util.h"

namespace themegen {

class Checker {
 public:
  explicit Checker(const std::string& root) : root_(root) {}
  std::vector<std::string> problems;

  void fail(const std::string& s) { problems.push_back(s); }
  const fs::path& root() const { return root_; }

  // Each of these reports what is wrong and returns whether the file is there
  // (and readable) at all.
  bool exists(const std::string& rel);  // a non-empty regular file
  std::string bytes(const std::string& rel);
  bool json(const std::string& rel, nlohmann::json* out);
  // A PNG (or JPEG for ".jpg" and ".jpeg") of exactly w x h pixels without time or text chunks.
  void image(const std::string& rel, int w, int h);
  // The image and, when `hd`, its "-hd" twin at twice the size; false on any problem.
  bool image_pair(const std::string& rel, int w, int h, bool hd = true);
  void mp3(const std::string& rel);  // an MP3 stream without tags or the encoder's name
  // An MP3 loop: the same, opening with a sound length frame (encode_mp3_loop).
  void mp3_loop(const std::string& rel);
  void wav(const std::string& rel);  // a readable 16-bit PCM WAV with samples
  // Both images and descriptors of a sheet against its spec.
  void sheet(const SheetSpec& spec);
  // A property list of one dictionary of strings, in order.
  std::vector<std::pair<std::string, std::string>> plist(const std::string& rel);

  // Runs checks on the theme configuration (read once; reported once when
  // missing or not JSON, and then the checks do not run), reporting what they
  // throw as "ThemeConfig: malformed (...)".
  void theme_config(const std::function<void(const nlohmann::json&)>& checks);
  // Runs checks that read a document, reporting what they throw as "what: malformed (...)".
  void guard(const std::string& what, const std::function<void()>& checks);

 private:
  void mp3_stream(const std::string& rel, bool loop);
  void sheet_descriptor_check(const SheetSpec& spec, const nlohmann::json& d, int factor,
                              const std::string& rel);
  fs::path root_;
  nlohmann::json config_;
  bool config_read_ = false, config_ok_ = false;
};

// The pixel size of a PNG file (from its header); false when it is not a PNG.
bool png_size(const std::string& bytes, int* width, int* height);
// Chunk types of a PNG file, in order.
std::vector<std::string> png_chunks(const std::string& bytes);

}  // namespace themegen
