/*
 * Detects a speech pack by its marker file and reports the end of an unpacking on the console.
 */
#include "app/common/comp_download_manager.h"

#include "app/config.h"
#include "engine/core/Trace.h"

namespace app {

bool DownloadManager::check_for_root(const std::string& language) const {
  using Root = engine::Files::Root;
  const std::string folder = "speech/" + language;
  // A folder that can't be made counts as no pack.
  if (!files_.makeFolders(Root::Temporary, folder)) return false;
  return files_.exists(Root::Temporary, folder + "/" + std::string(first_file));
}

void DownloadManager::on_unzip_finished(const UnzipEvent& event) const {
  engine::console(event.isError ? "Error!" : "un unpack finished");
}

}  // namespace app
