#pragma once
// The place of an optional speech pack in the temporary folder. It can tell
// whether a pack is there; downloading does nothing, so the recorded speech
// always comes from the app's own resources.

#include <string>

#include "engine/storage/Files.h"

namespace app {

class DownloadManager {
 public:
  struct UnzipEvent {
    bool isError = false;
  };

  explicit DownloadManager(const engine::Files& files) : files_(files) {}

  // Makes "speech/<language>" in the temporary folder when missing; true when
  // the pack's marker file (`first_file`) lies in it.
  bool check_for_root(const std::string& language) const;
  void download_language(const std::string& language) const { (void)language; }
  void download() const {}
  void on_download_finished() const {}
  // "Error!" or "un unpack finished" on the console.
  void on_unzip_finished(const UnzipEvent& event) const;

 private:
  const engine::Files& files_;
};

}  // namespace app
