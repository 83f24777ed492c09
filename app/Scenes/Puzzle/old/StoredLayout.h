#pragma once
// The layout of an older puzzle as the database keeps it under the puzzle's
// name: a JSON object with the outline `shadow` (`source`, its centre `x`,
// `y`) and the `pieces` in drawing order, each with its picture `source`, its
// centre in place `tx`, `ty` and the centre of its start place `x`, `y`.
// Coordinates are points: x within a 480-point-wide area, y from the top of
// the canvas. A coordinate may be a JSON number or decimal text.
//
// The text comes from a file anyone can write, so it is checked: a picture
// path must be a relative path in the resource folder that does not climb out
// of it and names a PNG or JPEG file, and a coordinate must be a finite
// number. A piece that fails is skipped with a console line; a layout without
// a good outline or without any good piece is refused with one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"

namespace app::puzzle::old {

struct StoredShadow {
  std::string source;
  double x = 0, y = 0;
};

struct StoredPiece {
  std::string source;
  double tx = 0, ty = 0;  // in place
  double x = 0, y = 0;    // the start place
};

struct StoredLayout {
  StoredShadow shadow;
  std::vector<StoredPiece> pieces;
};

// A picture path the older screens may load (see above).
bool isPicturePath(std::string_view path);
// A number given as a JSON number or as decimal text (blanks around it
// allowed); nothing for anything else, or a value that is not finite.
std::optional<double> numberOf(const engine::Value& v);
std::optional<double> decimalOf(std::string_view text);

// A float as the number its shortest decimal text names (0.1f gives 0.1,
// not 0.10000000149011612), so that what is written is what was shown.
double asWritten(float v);

// Reads the stored text of the puzzle `name` (named on the console lines).
std::optional<StoredLayout> parseStoredLayout(std::string_view json, const std::string& name);
// The JSON text of a layout, every coordinate a number.
std::string storedLayoutJson(const StoredLayout& layout);

}  // namespace app::puzzle::old
