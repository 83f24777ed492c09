// The shell's assets: the interface sheets, the single images of the screens,
// the more-apps banners, the fonts and the text files.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen {

const SheetSpec& ui_sheet();
const SheetSpec& dialogs_sheet();

const std::vector<ImageSpec>& shell_images();

struct Banner {
  std::string image;  // resource path of the banner picture
  std::string apk;
  std::string caption;  // what the banner shows
};
const std::vector<Banner>& app_banners();

struct FontCopy {
  std::string path;    // name in the resource folder
  std::string source;  // Debian font file it is copied from
};
const std::vector<FontCopy>& fonts();
inline constexpr const char* kPrivacyPath = "Privacy.txt";

}  // namespace themegen
