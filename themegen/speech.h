// Speech: the language list, each language's word table and cheer list as
// property lists, and their recordings spoken with espeak-ng.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "themegen/manifest.h"
#include "themegen/util.h"

namespace themegen {

// A property list of one dictionary of strings, entries in the given order.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries);

void write_language_list(const fs::path& root);
void write_language(const fs::path& root, const Language& language, ScratchDir& scratch);

}  // namespace themegen
