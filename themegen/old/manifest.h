// The files of the modules that no screen loads: the effects' art, the older
// info screen and language list, the older puzzle screens' interface under
// "Assets/interface/" (lower case, as they name it), the older puzzles with
// their pictures, layout documents and the puzzle database, and the
// performance readout's font.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"
#include "themegen/common/util.h"

namespace themegen::old {

// Every single image of the folder but the older puzzles' pictures.
const std::vector<ImageSpec>& images();

// A copy of a system font under the name the app asks for.
struct FontCopy {
  std::string path, source;
};
const FontCopy& readout_font();  // "Courier New Bold.ttf"

inline constexpr const char* kDatabase = "Assets/Pelmo/data.db";
inline constexpr const char* kPictures = "Assets/Pelmo/images";  // + "/<puzzle>/"

// The converter's puzzle and its layout documents (version 3, version 2 and
// plain), beside its pictures.
inline constexpr const char* kConverterPuzzle = "armchair";
std::string document_path(const std::string& kind);  // "v3", "v2", "plain"

}  // namespace themegen::old
