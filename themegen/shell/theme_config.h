// The theme configuration module, the privacy notice and the fonts.
#pragma once

#include <nlohmann/json.hpp>

#include "themegen/common/util.h"

namespace themegen {

nlohmann::ordered_json theme_config();
void write_theme_config(const fs::path& root);
void write_privacy_notice(const fs::path& root);
void write_fonts(const fs::path& root);

}  // namespace themegen
