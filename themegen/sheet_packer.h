// Packing the frames of a sprite sheet and writing its descriptor.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "themegen/manifest.h"

namespace themegen {

struct PlacedFrame {
  FrameSpec spec;
  int x = 0, y = 0;
};

// Frame order of a descriptor: the ascending byte order of the pictures' file
// names with ".png" ("leaf-001.png" before "leaf.png", "seq10" before "seq2").
std::vector<FrameSpec> sorted_frames(std::vector<FrameSpec> frames);
bool frame_name_less(const std::string& a, const std::string& b);

// Places every frame inside the sheet's content size, `padding` pixels apart,
// keeping fixed places; the result is in descriptor order. Throws when the
// frames do not fit.
std::vector<PlacedFrame> pack_sheet(const SheetSpec& sheet, int padding = 2);

// The descriptor module as JSON; `factor` 2 gives the "-hd" twin.
nlohmann::ordered_json sheet_descriptor(const SheetSpec& sheet,
                                        const std::vector<PlacedFrame>& frames, int factor);

}  // namespace themegen
