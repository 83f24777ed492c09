/*
 * Carries a level's text to outlines the ground can be built from: split and pointsOf read the
 * points, the smoothing passes round them, and split_polygons cuts and closes the result. The
 * functions share no state and return new values, so they can be used singly. Smoothing has to
 * come before cutting, as it would move the closing points of a finished piece.
 */
#include "app/Classes/Games/Racing/LevelUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Trace.h"

namespace app::LevelUtils {

namespace {

Point mid(Point a, Point b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The whole field must be a number once outer spaces are gone: " 12.5 " gives 12.5, while "12px"
// and an empty field give nothing. from_chars ignores the locale, so the decimal sign is always a
// point. It also reads "inf" and "nan", hence the isfinite test.
std::optional<float> decimal(const std::string& field) {
  size_t a = 0, b = field.size();
  while (a < b && std::isspace(static_cast<unsigned char>(field[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(field[b - 1]))) --b;
  if (a == b) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(field.data() + a, field.data() + b, v);
  if (ec != std::errc() || end != field.data() + b || !std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  // An empty separator is found at every position without moving on, so the loop below would never
  // end.
  if (separator.empty()) {
    if (!text.empty()) out.push_back(text);
    return out;
  }
  size_t at = 0;
  // Only one leading separator is skipped: ",a,,b," gives "a", "" and "b", but ",,a" gives "" and
  // "a".
  if (text.compare(0, separator.size(), separator) == 0) at = separator.size();
  while (at < text.size()) {
    const size_t next = text.find(separator, at);
    if (next == std::string::npos) {
      out.push_back(text.substr(at));
      break;
    }
    out.push_back(text.substr(at, next - at));
    at = next + separator.size();
  }
  return out;
}

std::optional<std::string> jsonFile(const engine::Files& files, const std::string& path,
                                    engine::Files::Root folder) {
  if (!files.exists(folder, path)) return std::nullopt;
  return files.read(folder, path);
}

Points pointsOf(const std::string& polygonText) {
  const auto fields = split(polygonText, ",");
  Points out;
  size_t bad = 0;
  // A bad pair is dropped as a whole, so later pairs stay in step: "1,2,x,4,5,6" gives (1, 2) and
  // (5, 6).
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    const auto x = decimal(fields[i]), y = decimal(fields[i + 1]);
    if (x && y)
      out.push_back({*x, *y});
    else
      ++bad;
  }
  if (bad)
    engine::console("racing ground: " + std::to_string(bad) +
                    " point(s) of the polygon text are not numbers; left out");
  return out;
}

// Inner corners are not copied, which is what rounds them. (0, 0), (4, 8) becomes (0, 0), (1, 2),
// (2, 4), (3, 6), (4, 0). Fewer than two points come back unchanged.
Points smooth_vertices(const Points& p) {
  if (p.size() < 2) return p;
  Points out;
  out.reserve(3 * p.size());
  out.push_back(p.front());
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const Point m = mid(p[i], p[i + 1]);
    out.push_back(mid(p[i], m));
    out.push_back(m);
    out.push_back(mid(p[i + 1], m));
  }
  out.push_back({p.back().x, p[p.size() - 2].y});
  return out;
}

// Adds just one point a pass: (0, 0), (4, 8) becomes (0, 0), (2, 4), (4, 0).
Points smooth_vertices_simple(const Points& p) {
  if (p.size() < 2) return p;
  Points out;
  out.reserve(p.size() + 1);
  out.push_back(p.front());
  for (size_t i = 0; i + 1 < p.size(); ++i) out.push_back(mid(p[i], p[i + 1]));
  out.push_back({p.back().x, p[p.size() - 2].y});
  return out;
}

// The count roughly triples with each of the a passes, so keep a small: 100 points with a = 2 and
// b = 3 grow to 299, 896 and at last 899.
Points smooth_vertices_pow(Points points, int a, int b) {
  for (int i = 0; i < a; ++i) points = smooth_vertices(points);
  for (int i = 0; i < b; ++i) points = smooth_vertices_simple(points);
  return points;
}

std::vector<Points> split_polygons(const Points& points, float bottomY) {
  std::vector<Points> out;
  if (points.empty()) return out;
  Points piece;
  for (size_t i = 1; i <= points.size(); ++i) {
    const Point p = points[i - 1];
    // The cut point ends this piece, raised by 0.1 as y grows downwards, and also starts the next
    // at its true height. The new piece begins on the bottom line, so its front is its bottom-left
    // corner.
    if (i % kPiecePoints == 0) {
      piece.push_back({p.x, p.y - 0.1f});
      piece.push_back({p.x, bottomY});
      out.push_back(std::move(piece));
      piece = {{p.x, bottomY}};
    }
    piece.push_back(p);
  }
  piece.push_back({points.back().x, bottomY});
  // A last piece that began at the very last point lies on one vertical
  // line: no area, nothing to drive on.
  const bool flat = std::all_of(piece.begin(), piece.end(),
                                [&](const Point& q) { return q.x == piece.front().x; });
  // Any non-empty outline yields at least one piece, even a flat one, so a caller may take the
  // first without checking.
  if (!flat || out.empty()) out.push_back(std::move(piece));
  return out;
}

std::vector<float> simplify_vertices(const Points& points) {
  std::vector<float> out;
  out.reserve(points.size() * 2);
  for (const Point& p : points) {
    out.push_back(p.x);
    out.push_back(p.y);
  }
  return out;
}

}  // namespace app::LevelUtils
