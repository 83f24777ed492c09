// Puzzle layouts: making one from the pieces' boxes, checking the rules every
// layout keeps, and the JSON form the boards read.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "themegen/common/puzzle_list.h"

namespace themegen {

// The solved boxes of the pieces (without the drop-shadow margin) in design
// units, before centring. Returns the whole layout: the Solution box centred
// in the design space, the pieces' boxes with their margin and the scatter
// places around the picture.
std::vector<LayoutEntry> make_layout(const std::vector<Box>& piece_boxes, int* dx, int* dy);

// Every rule a layout keeps; returns one line per broken rule (empty: fine).
std::vector<std::string> check_layout(const std::vector<LayoutEntry>& layout, int pieces);

nlohmann::ordered_json layout_json(const std::vector<LayoutEntry>& layout);
// Reads the JSON form back; throws on a malformed document.
std::vector<LayoutEntry> parse_layout(const nlohmann::json& doc);

// The rules' numbers.
inline constexpr int kSolutionMinW = 689, kSolutionMaxW = 1212;
inline constexpr int kSolutionMinH = 591, kSolutionMaxH = 1082;
inline constexpr int kScatterMinX = -43, kScatterMaxX = 1822;
inline constexpr int kScatterMinY = 29, kScatterMaxY = 1173;
inline constexpr int kScatterMaxRight = 2065, kScatterMaxBottom = 1528;
inline constexpr int kScatterMinDistance = 322;
// The corner under the play screen's back button, which no waiting piece may
// reach into: on a 4:3 screen the button covers the design space up to 187
// across and 191 down (275 on the hard board, 30 canvas units higher), on a
// 5:4 one up to 237 across; on wider screens it lies beside the design space.
inline constexpr int kBackCornerRight = 250, kBackCornerBottom = 290;

}  // namespace themegen
