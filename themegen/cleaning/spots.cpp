// Where the washing game dirties each picture. The points are taken from the
// picture itself: only pixels well inside the figure qualify (far enough from
// any transparent pixel that a stain or a leaf centred there lies on the
// figure), and the points are spread over it by always taking the
// qualifying pixel farthest from those already taken. The stains come first;
// the leaves keep away from them too, so a blown leaf never leaves a stain
// just where it lay.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "themegen/cleaning/cleaning.h"
#include "themegen/common/canvas.h"
#include "themegen/common/placement.h"

namespace themegen::cleaning {

namespace {

constexpr unsigned char kOpaque = 250;
// How far inside the figure a point must lie, in plain picture pixels; a
// thin figure that has too few such pixels takes points nearer its edge.
constexpr int kStainClearance = 12, kLeafClearance = 10, kLeastClearance = 3;

// Each pixel's distance (in whole steps along rows and columns) to the
// nearest pixel that is not opaque; 0 off the figure.
std::vector<int> clearance(const Alpha& alpha) {
  const int w = alpha.width, h = alpha.height;
  std::vector<int> d(static_cast<size_t>(w * h), -1);
  std::deque<std::pair<int, int>> queue;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (alpha.at(x, y) >= kOpaque) continue;
      d[static_cast<size_t>(y * w + x)] = 0;
      queue.push_back({x, y});
    }
  }
  // The outside of the picture counts as transparent.
  for (int y = 0; y < h; ++y) {
    for (int x : {0, w - 1}) {
      if (d[static_cast<size_t>(y * w + x)] < 0) {
        d[static_cast<size_t>(y * w + x)] = 1;
        queue.push_back({x, y});
      }
    }
  }
  for (int x = 0; x < w; ++x) {
    for (int y : {0, h - 1}) {
      if (d[static_cast<size_t>(y * w + x)] < 0) {
        d[static_cast<size_t>(y * w + x)] = 1;
        queue.push_back({x, y});
      }
    }
  }
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    const int here = d[static_cast<size_t>(y * w + x)];
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nx = x + s[0], ny = y + s[1];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      int& there = d[static_cast<size_t>(ny * w + nx)];
      if (there >= 0) continue;
      there = here + 1;
      queue.push_back({nx, ny});
    }
  }
  return d;
}

int to_units(double px, int size) {
  return static_cast<int>(std::lround((px + 0.5 - size / 2.0) * kPictureScale));
}

// Takes `count` points among the pixels at least `need` inside the figure,
// each the farthest from every point taken before (those in `taken` too).
std::vector<Spot> spread(const Alpha& alpha, const std::vector<int>& inside, int need, int count,
                         std::vector<std::pair<int, int>>& taken) {
  std::vector<std::pair<int, int>> candidates;
  for (; need >= kLeastClearance; --need) {
    candidates.clear();
    for (int y = 0; y < alpha.height; ++y) {
      for (int x = 0; x < alpha.width; ++x) {
        if (inside[static_cast<size_t>(y * alpha.width + x)] < need) continue;
        // The point as the game reads it must land on an opaque pixel.
        const int ux = to_units(x, alpha.width), uy = to_units(y, alpha.height);
        if (alpha.at(spot_px(alpha, ux), spot_py(alpha, uy)) < kOpaque) continue;
        candidates.push_back({x, y});
      }
    }
    if (static_cast<int>(candidates.size()) >= count * 20) break;
  }
  std::vector<double> nearest(candidates.size(), std::numeric_limits<double>::infinity());
  auto note = [&](std::pair<int, int> p) {
    for (size_t i = 0; i < candidates.size(); ++i) {
      const double dx = candidates[i].first - p.first, dy = candidates[i].second - p.second;
      nearest[i] = std::min(nearest[i], dx * dx + dy * dy);
    }
  };
  for (const auto& p : taken) note(p);
  std::vector<Spot> out;
  for (int k = 0; k < count && !candidates.empty(); ++k) {
    size_t best = 0;
    if (taken.empty()) {
      // The first point: the one deepest inside the figure.
      for (size_t i = 1; i < candidates.size(); ++i) {
        const auto [x, y] = candidates[i];
        const auto [bx, by] = candidates[best];
        if (inside[static_cast<size_t>(y * alpha.width + x)] >
            inside[static_cast<size_t>(by * alpha.width + bx)])
          best = i;
      }
    } else {
      for (size_t i = 1; i < candidates.size(); ++i)
        if (nearest[i] > nearest[best]) best = i;
    }
    const auto p = candidates[best];
    taken.push_back(p);
    note(p);
    out.push_back({to_units(p.first, alpha.width), to_units(p.second, alpha.height)});
  }
  return out;
}

}  // namespace

int spot_px(const Alpha& alpha, int x) {
  return static_cast<int>(std::floor(alpha.width / 2.0 + x / kPictureScale));
}
int spot_py(const Alpha& alpha, int y) {
  return static_cast<int>(std::floor(alpha.height / 2.0 + y / kPictureScale));
}

Alpha picture_alpha(const std::string& id) {
  // As the puzzles write "Solution.png": half its layout box, rounded up.
  const PuzzleSpec& spec = puzzle(id);
  const Subject subject = make_subject(spec.subject);
  const SubjectPlacement at = place_subject(spec, subject);
  const auto solution = std::find_if(at.layout.begin(), at.layout.end(),
                                     [](const LayoutEntry& e) { return e.name == "Solution"; });
  const int w = (solution->w + 1) / 2, h = (solution->h + 1) / 2;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_scale(cr, static_cast<double>(w) / solution->w, static_cast<double>(h) / solution->h);
  cairo_translate(cr, -solution->x, -solution->y);
  draw_parts(cr, subject, at, 0);
  cairo_surface_flush(c.surface());
  Alpha alpha;
  alpha.width = w;
  alpha.height = h;
  alpha.a.resize(static_cast<size_t>(w * h));
  const unsigned char* data = cairo_image_surface_get_data(c.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) alpha.a[static_cast<size_t>(y * w + x)] = row[x] >> 24;
  }
  return alpha;
}

PictureSpots spots_from_alpha(const Alpha& alpha) {
  const std::vector<int> inside = clearance(alpha);
  std::vector<std::pair<int, int>> taken;
  PictureSpots s;
  s.stains = spread(alpha, inside, kStainClearance, kStainPoints, taken);
  s.leafs = spread(alpha, inside, kLeafClearance, kLeafPoints, taken);
  return s;
}

PictureSpots derive_spots(const std::string& id) {
  return spots_from_alpha(picture_alpha(id));
}

nlohmann::ordered_json spots_json() {
  auto points = [](const std::vector<Spot>& list) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const Spot& p : list) a.push_back({{"x", p.x}, {"y", p.y}});
    return a;
  };
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const std::string& id : picture_ids()) {
    const PictureSpots s = derive_spots(id);
    all[id] = {{"stains", points(s.stains)}, {"leafs", points(s.leafs)}};
  }
  return all;
}

std::vector<std::string> spot_problems(const std::string& id, const nlohmann::json& record,
                                       const Alpha& alpha) {
  std::vector<std::string> out;
  const struct {
    const char* list;
    size_t least;
  } kinds[] = {{"stains", kMinStains}, {"leafs", kMinLeaves}};
  for (const auto& k : kinds) {
    const nlohmann::json* list =
        record.is_object() && record.contains(k.list) ? &record[k.list] : nullptr;
    if (!list || !list->is_array() || list->size() < k.least) {
      out.push_back(id + ": fewer than " + std::to_string(k.least) + " " + k.list);
      continue;
    }
    for (const auto& p : *list) {
      if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number_integer() ||
          !p["y"].is_number_integer()) {
        out.push_back(id + ": a point of " + k.list + " is not {x, y} in whole numbers");
        continue;
      }
      const int x = p["x"], y = p["y"];
      if (alpha.at(spot_px(alpha, x), spot_py(alpha, y)) < kOpaque) {
        out.push_back(id + ": " + k.list + " point (" + std::to_string(x) + ", " +
                      std::to_string(y) + ") is off the figure");
      }
    }
  }
  return out;
}

void check_spots(Checker& c) {
  nlohmann::json all;
  if (!c.json(kSpotsPath, &all)) return;
  c.guard(kSpotsPath, [&] {
    for (const std::string& id : picture_ids()) {
      const std::string rel = "Assets/Pelmo/Puzzles/" + id + "/Solution.png";
      if (!c.exists(rel)) continue;
      cairo_surface_t* s = cairo_image_surface_create_from_png((c.root() / rel).c_str());
      if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        c.fail(rel + ": unreadable");
        cairo_surface_destroy(s);
        continue;
      }
      cairo_surface_flush(s);
      Alpha alpha;
      alpha.width = cairo_image_surface_get_width(s);
      alpha.height = cairo_image_surface_get_height(s);
      alpha.a.resize(static_cast<size_t>(alpha.width * alpha.height));
      const unsigned char* data = cairo_image_surface_get_data(s);
      const int stride = cairo_image_surface_get_stride(s);
      const bool has_alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
      for (int y = 0; y < alpha.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < alpha.width; ++x)
          alpha.a[static_cast<size_t>(y * alpha.width + x)] = has_alpha ? row[x] >> 24 : 255;
      }
      cairo_surface_destroy(s);
      const nlohmann::json record = all.contains(id) ? all[id] : nlohmann::json();
      for (const std::string& p : spot_problems(id, record, alpha)) c.fail(kSpotsPath + (": " + p));
    }
  });
}

}  // namespace themegen::cleaning
