#pragma once
// Stateless helpers of the racing ground: splitting the level's polygon text,
// reading a level file, the two smoothing passes and their driver, cutting
// the smoothed outline into pieces and flattening points into numbers.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/storage/Files.h"

namespace app::LevelUtils {

using Point = engine::Vec2;
using Points = std::vector<Point>;

// The most outline points one piece of ground holds (its cut points).
inline constexpr size_t kPiecePoints = 10000;

// The stretches of text between separators (a plain text, not a pattern).
// A separator at the very start or end adds no empty field; two in a row
// make one.
std::vector<std::string> split(const std::string& text, const std::string& separator);

// The whole file at `path` under `folder`, or nothing when it cannot be read.
std::optional<std::string> jsonFile(const engine::Files& files, const std::string& path,
                                    engine::Files::Root folder = engine::Files::Root::Resources);

// The level's polygon text as points: the fields read in twos as x and y (an
// odd last field is ignored). A pair with a field that is not a decimal
// number is left out, with a console line.
Points pointsOf(const std::string& polygonText);

// The three-point pass: p1, then a quarter, half and three quarters of the
// way along each edge, then (x of pn, y of pn-1): 3n - 1 points.
Points smooth_vertices(const Points& points);
// The midpoint pass: p1, the midpoint of each edge, then (x of pn, y of pn-1): n + 1 points.
Points smooth_vertices_simple(const Points& points);
// a three-point passes, then b midpoint passes.
Points smooth_vertices_pow(Points points, int a, int b);

// Cuts an outline into pieces of at most kPiecePoints points, each closed
// along the bottom line; neighbours meet at the cut point. A piece that
// would have no area (an outline of an exact multiple of kPiecePoints
// points ends in one) is not made.
std::vector<Points> split_polygons(const Points& points, float bottomY = 480);

// x1, y1, x2, y2, ...
std::vector<float> simplify_vertices(const Points& points);

}  // namespace app::LevelUtils
