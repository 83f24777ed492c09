// Speech: the language list, each language's word table and cheer list as
// property lists, and their recordings spoken with espeak-ng.
#pragma once

#include "themegen/common/util.h"
#include "themegen/speech/manifest.h"

namespace themegen {

void write_language_list(const fs::path& root);
void write_language(const fs::path& root, const Language& language, ScratchDir& scratch);

}  // namespace themegen
