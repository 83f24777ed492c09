// The thirty shape puzzles, whose pictures every activity borrows: subjects,
// piece counts, the thumbnail sheet, the animated solutions and the numbers
// of the design space their layouts live in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "themegen/common/assets.h"

namespace themegen {

inline constexpr int kDesignWidth = 2048;
inline constexpr int kDesignHeight = 1536;
inline constexpr int kShadowDx = 5;  // the boards' drop shadow offset that
inline constexpr int kShadowDy = 6;  // every piece box leaves room for

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

struct LayoutEntry {
  std::string name;
  std::optional<int> sx, sy;
  int x = 0, y = 0, w = 0, h = 0;
};

struct PuzzleSpec {
  std::string id;       // "01" .. "30"
  std::string subject;  // English word, also the painter key
  int pieces = 0;
  int thumb_w = 0, thumb_h = 0;           // frame of the thumbnail sheet
  bool thumb_trimmed = true;              // carries the (untrimmed) source fields
  std::vector<LayoutEntry> fixed_layout;  // when the layout is fixed exactly
};

const std::vector<PuzzleSpec>& puzzles();
const PuzzleSpec& puzzle(const std::string& id);
std::string puzzle_folder(const std::string& id);  // "Assets/Pelmo/Puzzles/NN"

// The older puzzles the older puzzle screen shows, in the order its next
// arrow follows: theme subjects, so that the word tables hold their words.
const std::vector<std::string>& older_puzzle_names();

struct PuzzleAnimation {
  std::string id;
  double s, x, y;
};
const std::vector<PuzzleAnimation>& puzzle_animations();

const SheetSpec& thumbnails_sheet();

}  // namespace themegen
