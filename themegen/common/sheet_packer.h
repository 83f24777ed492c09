// Packing the frames of a sprite sheet, its descriptor and writing both
// images and both descriptors.
#pragma once

#include <cairo.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "themegen/common/assets.h"
#include "themegen/common/util.h"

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
// keeping fixed places (a sheet whose frames are all fixed keeps its layout
// exactly); the result is in descriptor order. Throws when the frames do not
// fit, or a fixed frame leaves the sheet or overlaps another.
std::vector<PlacedFrame> pack_sheet(const SheetSpec& sheet, int padding = 2);

// The descriptor module as JSON; `factor` 2 gives the "-hd" twin, which
// carries no sequences.
nlohmann::ordered_json sheet_descriptor(const SheetSpec& sheet,
                                        const std::vector<PlacedFrame>& frames, int factor);
// The sheet's `sequenceData`: its sequences with frame names turned into
// 1-based frame numbers. Throws on a name the sheet does not hold.
nlohmann::ordered_json sequence_data(const SheetSpec& sheet);

// Paints one frame into the sheet image, in plain pixel units (the canvas
// scales for the twin); nothing is translated or clipped.
using FramePainter = std::function<void(cairo_t*, const PlacedFrame&)>;
// Translates to the frame's place and clips to its rectangle around `paint`.
void within_frame(cairo_t* cr, const PlacedFrame& frame, const std::function<void()>& paint);
// Writes the sheet's image, its "-hd" twin and both descriptors.
void write_sheet(const fs::path& root, const SheetSpec& sheet,
                 const std::vector<PlacedFrame>& frames, const FramePainter& paint);

}  // namespace themegen
