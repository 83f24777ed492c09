// The racing files' rules beyond files and sizes: the cars' grids and
// sequences, the shapes, the sounds and the font, the obstacles sized to
// their shapes, and what makes a level drivable to its end flag with the
// forward pedal alone.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "themegen/common/checker.h"
#include "themegen/racing/manifest.h"

namespace themegen {

namespace {

using nlohmann::json;
using racing::kFolder;

// What a shape module must hold for one body: the corner count of each polygon, in file order, and
// the extents of them all around the body's origin, with y growing downwards.
struct ShapeRule {
  const char* name;
  std::vector<int> corners;
  double x0, x1, y0, y1;
};

// Car2, for instance, reaches from 25 above its origin to 27 below it. A reshaped car fails until
// its row here changes too.
const std::vector<ShapeRule> kCarRules = {{"Car2", {8, 7, 6, 3}, -49.5, 46.5, -25, 27},
                                          {"Car6", {6, 3, 7, 4, 3, 5}, -54, 49, -32, 26},
                                          {"Car8", {6, 7, 4, 8, 3}, -46, 49, -35, 32},
                                          {"Car10", {7, 8, 4}, -50.5, 42.5, -41, 37}};
const std::vector<ShapeRule> kObstacleRules = {{"o1", {5, 5, 3}, -30, 30, -20, 16},
                                               {"o2", {5, 5}, -27, 26, -4.5, 14.5},
                                               {"o3", {7, 4}, -70, 54, 26, 58},
                                               {"o4", {6, 6}, -79.5, 79.5, 17.5, 52.5},
                                               {"o5", {6, 3, 5}, -30.5, 31.5, -10.5, 8.5},
                                               {"o6", {7, 4}, -17.5, 17.5, -8.5, 7.5},
                                               {"o7", {6, 3, 4}, -20, 21, -6.5, 6.5},
                                               {"o8", {6, 4, 3}, -26, 23, -11.5, 7.5},
                                               {"o9", {6, 4}, -23.5, 23.5, -8.5, 10.5},
                                               {"o10", {5, 5}, -29.5, 32.5, -23, 18}};

struct SheetRule {
  const char* name;
  int w, h;
  double wheel, legs_w, legs_h;
};
// Repeats the sizes held in cars(), so the two tables must be changed together.
const SheetRule kSheets[] = {{"Car2", 115, 62, 28, 79.5, 20},
                             {"Car6", 130, 66, 25, 75, 17},
                             {"Car8", 106, 76, 28.5, 78.5, 20},
                             {"Car10", 97, 88, 34, 83.5, 24.5}};

// The 1e-9 keeps rounding noise from adding a pixel: 28.5 gives 29, while 60.0000000001 stays 60.
int up(double v) {
  return static_cast<int>(std::ceil(v - 1e-9));
}

// Holds one method per group of rules and reports through the Checker. After a broken rule a
// method goes on where it can, so one run can report several faults.
class Rules {
 public:
  explicit Rules(Checker& c) : c_(c) {}
  void fail(const std::string& s) { c_.fail(s); }
  bool exists(const std::string& rel) { return c_.exists(rel); }
  std::string bytes(const std::string& rel) { return c_.bytes(rel); }
  bool load(const std::string& rel, json* out) { return c_.json(rel, out); }
  void png(const std::string& rel, int w, int h) { c_.image(rel, w, h); }
  // Answers false, with no report of its own, when the file is missing or png_size fails; the
  // error_code keeps is_regular_file from throwing.
  bool picture_size(const std::string& rel, int* w, int* h) {
    std::error_code ec;
    return fs::is_regular_file(c_.root() / rel, ec) && png_size(bytes(rel), w, h);
  }

  void cars() {
    for (const SheetRule& r : kSheets) {
      const std::string folder = std::string(kFolder) + "Cars/" + r.name + "/";
      // k is the scale: 1 for the plain sheet, 2 for the twin, whose sizes and positions are
      // exactly doubled.
      for (int k : {1, 2}) {
        const std::string base = folder + r.name + (k == 2 ? "-hd" : "");
        png(base + ".png", k * (2 * r.w + 6), k * (2 * r.h + 6));
        json d;
        if (load(base + ".json", &d)) car_descriptor(base + ".json", d, r, k);
        whole_in_frames(base + ".png", r, k);
      }
      png(folder + "Wheel.png", up(r.wheel), up(r.wheel));
      png(folder + "legs.png", up(r.legs_w), up(r.legs_h));
    }
  }

  // Each face shows the car whole: nothing drawn on its frame's outermost
  // pixels, where a car reaching past the frame would be cut off.
  void whole_in_frames(const std::string& rel, const SheetRule& r, int k) {
    cairo_surface_t* s = cairo_image_surface_create_from_png((c_.root() / rel).c_str());
    // A picture that cannot be read, or whose format is not ARGB32, gets no report from this
    // method.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
      cairo_surface_flush(s);
      const unsigned char* px = cairo_image_surface_get_data(s);
      const int stride = cairo_image_surface_get_stride(s);
      const int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
      auto alpha = [&](int x, int y) {
        // Anything outside the sheet counts as transparent, so a sheet smaller than expected is
        // not read past its end.
        if (x < 0 || y < 0 || x >= sw || y >= sh) return 0u;
        uint32_t v;
        // ARGB32 keeps a pixel as one 32-bit word in the machine's byte order with alpha in the
        // top byte, so the word is read whole and shifted.
        std::memcpy(&v, px + y * stride + x * 4, 4);
        return v >> 24;
      };
      for (int i = 0; i < 4; ++i) {
        // The same grid as in car_sheet, times k: in Car2's twin the fourth frame starts at 2 *
        // 119 = 238, 2 * 66 = 132.
        const int x0 = k * (2 + (i % 2) * (r.w + 2)), y0 = k * (2 + (i / 2) * (r.h + 2));
        const int w = k * r.w, h = k * r.h;
        bool edge = false;
        // One pixel that is not fully transparent on the frame's four border lines is enough to
        // fail it.
        for (int x = x0; x < x0 + w; ++x) edge = edge || alpha(x, y0) || alpha(x, y0 + h - 1);
        for (int y = y0; y < y0 + h; ++y) edge = edge || alpha(x0, y) || alpha(x0 + w - 1, y);
        if (edge) fail(rel + ": frame " + std::to_string(i + 1) + " is drawn up to its edge");
      }
    }
    cairo_surface_destroy(s);
  }

  // Compares a descriptor with values computed from the table. at() throws on a missing key, and
  // the catch turns that into one malformed report, so the rules after that point are not tried.
  void car_descriptor(const std::string& rel, const json& d, const SheetRule& r, int k) {
    static const char* names[] = {"normal", "ooo", "smile", "speed"};
    try {
      const auto& sheet = d.at("sheet");
      if (sheet.at("sheetContentWidth") != k * (2 * r.w + 6) ||
          sheet.at("sheetContentHeight") != k * (2 * r.h + 6))
        fail(rel + ": wrong content size");
      const auto& frames = sheet.at("frames");
      if (frames.size() != 4) fail(rel + ": not four frames");
      for (size_t i = 0; i < std::min<size_t>(4, frames.size()); ++i) {
        const int c = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        const auto& f = frames[i];
        if (f.at("name") != names[i] || f.at("x") != k * (2 + c * (r.w + 2)) ||
            f.at("y") != k * (2 + row * (r.h + 2)) || f.at("width") != k * r.w ||
            f.at("height") != k * r.h || f.contains("sourceX"))
          fail(rel + ": frame " + std::to_string(i + 1) + " is not " + names[i] +
               " in its place on the grid");
        // frameIndex counts from 1, so the default 0 makes a missing name fail.
        if (d.at("frameIndex").value(names[i], 0) != static_cast<int>(i + 1))
          fail(rel + ": frameIndex of " + names[i] + " is wrong");
      }
      if (k == 2) {
        if (d.contains("sequenceData")) fail(rel + ": a twin carries no sequences");
        return;
      }
      std::vector<int> hit(16, 2);
      hit.push_back(1);
      // Frames go by their numbers from 1: hit is sixteen 2s (ooo) and a 1 (normal). The array
      // must match as a whole, so an extra key or another order of sequences fails, while the
      // order of keys inside an object does not matter.
      const json expected =
          json::array({{{"name", "normal"}, {"frames", {1}}, {"time", 2500}, {"loopCount", 100000}},
                       {{"name", "hit"}, {"frames", hit}, {"time", 1500}, {"loopCount", 1}},
                       {{"name", "jump"}, {"frames", {2, 1}}, {"time", 1500}, {"loopCount", 1}},
                       {{"name", "smile"}, {"frames", {3}}},
                       {{"name", "speed"}, {"frames", {1, 4}}, {"time", 1000}, {"loopCount", 1}}});
      if (d.value("sequenceData", json()) != expected) fail(rel + ": the face sequences are wrong");
    } catch (const std::exception& e) {
      fail(rel + ": malformed (" + e.what() + ")");
    }
  }

  // A shape module against its table of corner counts and extents.
  std::map<std::string, json> shapes(const std::string& rel, const std::vector<ShapeRule>& rules,
                                     double friction) {
    // Collects the fixtures by shape name for pictures() and levels(). It stays empty if the file
    // cannot be loaded; a shape that breaks a rule is still handed on.
    std::map<std::string, json> out;
    json d;
    if (!load(rel, &d)) return out;
    try {
      const auto& data = d.at("data");
      if (data.size() != rules.size()) fail(rel + ": " + std::to_string(data.size()) + " shapes");
      for (const auto& r : rules) {
        if (!data.contains(r.name)) {
          fail(rel + ": no shape " + r.name);
          continue;
        }
        const auto& fixtures = data.at(r.name);
        out[r.name] = fixtures;
        std::vector<int> counts;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& f : fixtures) {
          const std::vector<double> p = f.at("shape").get<std::vector<double>>();
          counts.push_back(static_cast<int>(p.size() / 2));
          // 6 to 16 numbers are 3 to 8 corners. An area of 0 or less means a flat or anticlockwise
          // polygon.
          if (p.size() % 2 || p.size() < 6 || p.size() > 16 || !racing::is_convex(p) ||
              racing::signed_area2(p) <= 0)
            fail(rel + ": " + r.name +
                 " has a polygon that is not convex, clockwise, 3 to 8 corners");
          for (size_t i = 0; i < p.size(); i += 2) {
            x0 = std::min(x0, p[i]);
            x1 = std::max(x1, p[i]);
            y0 = std::min(y0, p[i + 1]);
            y1 = std::max(y1, p[i + 1]);
          }
          if (f.at("pe_fixture_id") != "" || f.at("density") != 2 || f.at("friction") != friction ||
              f.at("bounce") != 0 ||
              f.at("filter") != json{{"categoryBits", 1}, {"maskBits", 65535}, {"groupIndex", 0}})
            fail(rel + ": " + r.name + " has a fixture of the wrong material or filter");
        }
        if (counts != r.corners) fail(rel + ": " + r.name + " has the wrong polygons");
        // Exact comparison works because the table's values are whole or half numbers, which a
        // double holds without error.
        if (x0 != r.x0 || x1 != r.x1 || y0 != r.y0 || y1 != r.y1)
          fail(rel + ": " + r.name + " does not span its extents");
      }
    } catch (const std::exception& e) {
      fail(rel + ": malformed (" + e.what() + ")");
    }
    return out;
  }

  void pictures(const std::map<std::string, json>& obstacles) {
    // The fixed drawn sizes, rounded up.
    const std::pair<const char*, std::pair<int, int>> fixed[] = {
        {"Ending.png", {117, 137}},
        {"UI/coins-count-short.png", {127, 40}},
        {"UI/coins-counter-single.png", {23, 29}},
        {"Scenes/River/coin.png", {24, 30}},
        {"Scenes/River/bcoin.png", {46, 58}},
        {"Road/River/Pattern.png", {512, 512}},
        {"Road/River/base.png", {100, 100}}};
    for (const auto& [rel, size] : fixed) png(std::string(kFolder) + rel, size.first, size.second);
    for (const char* pedal : {"fw", "fw-on", "bw", "bw-on", "jump", "jump-on"})
      png(std::string(kFolder) + "UI/" + pedal + ".png", 157, 160);
    // Obstacles: the box around the shape, centred on the body's origin.
    for (const auto& [name, fixtures] : obstacles) {
      // The farther side from the origin sets the size: o3 spans x -70..54 and y 26..58, which
      // asks for 2 * 70 by 2 * 58, that is 140 x 116, although the shape lies wholly below the
      // centre.
      double mx = 0, my = 0;
      for (const auto& f : fixtures)
        for (size_t i = 0; i + 1 < f.at("shape").size(); i += 2) {
          mx = std::max(mx, std::fabs(f.at("shape")[i].get<double>()));
          my = std::max(my, std::fabs(f.at("shape")[i + 1].get<double>()));
        }
      png(std::string(racing::kScenery) + name + ".png", up(2 * mx), up(2 * my));
    }
  }

  void sounds() {
    for (const auto& s : racing::racing_sounds()) c_.mp3(s.path);
    c_.wav(racing::kEngineLoop);
    if (exists(racing::kFontPath)) {
      const std::string b = bytes(racing::kFontPath).substr(0, 4);
      // The length 4 is needed because the first literal starts with a zero byte, where a plain C
      // string would end.
      if (b != std::string("\0\1\0\0", 4) && b != "OTTO" && b != "true")
        fail(std::string(racing::kFontPath) + ": not a font");
    }
  }

  // Levels are read in order, since each is held against the one before. One that cannot be loaded
  // or throws is left out, and the next is compared with the last level that was read.
  void levels(const std::map<std::string, json>& obstacles) {
    json parallax;
    double longest = 0, lastLength = 0;
    // -1 lets the first level have no hardships. Length must grow strictly, while hardships may
    // stay equal.
    int lastHard = -1;
    for (int n = 1; n <= racing::kLevels; ++n) {
      json d;
      const std::string rel = racing::level_path(n);
      if (!load(rel, &d)) continue;
      try {
        Level lv = level(rel, d, obstacles);
        if (lv.length <= lastLength) fail(rel + ": not longer than the level before");
        if (lv.hardships < lastHard) fail(rel + ": fewer obstacles and mud than the level before");
        lastLength = lv.length;
        lastHard = lv.hardships;
        longest = std::max(longest, lv.length);
      } catch (const std::exception& e) {
        fail(rel + ": malformed (" + e.what() + ")");
      }
    }
    if (!load(racing::kParallax, &parallax)) return;
    try {
      const auto& layers = parallax.at("level");
      std::vector<std::string> names;
      for (const auto& l : layers) names.push_back(l.at("name"));
      if (names != std::vector<std::string>{"clouds", "hills", "pattern"})
        fail("paralax.json: the layers are not clouds, hills and pattern");
      // The widest screen shows about 2 x 1100 units at the smallest zoom.
      const std::map<std::string, double> rates = {{"clouds", 1.05}, {"pattern", 1.25}};
      for (const auto& l : layers) {
        double reach = 0;
        for (const auto& e : l.at("elements")) {
          element_file("paralax.json", e);
          reach = std::max(reach, e.at("x").get<double>() + e.at("width").get<double>());
        }
        auto it = rates.find(l.at("name"));
        // The stretch to cover grows with the rate: for a longest level of 21000, clouds must
        // reach 21000 * (1 - 1 / 1.05) + 2200 = 3200 and pattern 21000 * 0.2 + 2200 = 6400. Hills
        // have no rate and so no such rule.
        if (it != rates.end() && reach < longest * (1 - 1 / it->second) + 2200)
          fail("paralax.json: " + it->first + " ends at " +
               std::to_string(static_cast<int>(reach)) + ", short of the longest level");
      }
    } catch (const std::exception& e) {
      fail(std::string("paralax.json: malformed (") + e.what() + ")");
    }
  }

 private:
  struct Level {
    double length = 0;
    int hardships = 0;
  };

  // An element names a picture of the tree by its file name, at a size.
  void element_file(const std::string& rel, const json& e) {
    const std::string name = e.at("name"), src = e.at("src");
    // Without a slash rfind gives npos, npos + 1 wraps to 0, and the whole src is compared.
    if (src.substr(src.rfind('/') + 1) != name) fail(rel + ": element " + name + " names " + src);
    if (!(e.at("width").get<double>() > 0 && e.at("height").get<double>() > 0))
      fail(rel + ": element " + name + " has no size");
    // The reads below serve as checks: get throws when x, y or rotation is missing or not a
    // number, and the caller reports the file as malformed.
    exists(src);
    (void)e.at("x").get<double>();
    (void)e.at("y").get<double>();
    (void)e.at("rotation").get<double>();
  }

  // Checks one level and returns its length and hardships for levels() to compare. The points come
  // first and the flags next, because slopes, coins and obstacles are measured against them. An
  // early return leaves fields not yet filled at 0.
  Level level(const std::string& rel, const json& d, const std::map<std::string, json>& obstacles) {
    Level out;
    if (!d.at("config").at("height").is_number()) fail(rel + ": config has no height");
    // The polygon text.
    std::vector<std::pair<double, double>> pts;
    {
      const std::string text = d.at("polygon");
      std::vector<double> nums;
      size_t at = 0;
      // The <= lets an empty last field through to stod, so a trailing comma or an empty text
      // throws and is reported as malformed.
      while (at <= text.size()) {
        const size_t comma = text.find(',', at);
        const std::string field =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        size_t used = 0;
        nums.push_back(std::stod(field, &used));
        // "12px" reads as 12 with used at 2 of 4 characters, so it is reported here.
        if (used != field.size()) fail(rel + ": polygon field '" + field + "' is not a number");
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
      if (nums.size() % 2) fail(rel + ": the polygon has an odd number of fields");
      for (size_t i = 0; i + 1 < nums.size(); i += 2) pts.push_back({nums[i], nums[i + 1]});
    }
    if (pts.size() < 3) {
      fail(rel + ": the polygon has too few points");
      return out;
    }
    // pts.front() is the bottom-left corner and the ground starts at index 1, hence the loops from
    // 1 below.
    out.length = pts.back().first - pts.front().first;
    double lowest = -1e9;
    // y grows downwards, so the largest y is the lowest ground: with ground down to 700, the
    // bottom corner must be at 1300 or more.
    for (size_t i = 1; i < pts.size(); ++i) lowest = std::max(lowest, pts[i].second);
    if (pts.front().second < lowest + 600)
      fail(rel + ": the bottom line is not far below the ground");
    if (pts.back().second != pts[pts.size() - 2].second)
      fail(rel + ": the last two points are not level");
    // Ground height at x, interpolated between the points around it: (100, 500) and (200, 520)
    // give 510 at 150. The binary search needs points ordered by x, which a rule below asks of
    // them from sx - 200 on; do not use it for the folded ground behind that.
    auto surface = [&](double x) {
      auto it = std::lower_bound(pts.begin() + 1, pts.end(), x,
                                 [](const auto& p, double v) { return p.first < v; });
      if (it == pts.begin() + 1) return it->second;
      if (it == pts.end()) return pts.back().second;
      const auto& [x1, y1] = *it;
      const auto& [x0, y0] = *(it - 1);
      return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    };
    auto flat = [&](double x0, double x1, double y, double tolerance) {
      for (double x = x0; x <= x1; x += 2)
        if (std::fabs(surface(x) - y) > tolerance) return false;
      return true;
    };
    // The smallest y among the points in the range. With no point there it stays 1e9, so a missing
    // rise fails the tests that use it.
    auto highest = [&](double x0, double x1) {
      double y = 1e9;
      for (size_t i = 1; i < pts.size(); ++i)
        if (pts[i].first >= x0 && pts[i].first <= x1) y = std::min(y, pts[i].second);
      return y;
    };

    // Layers and their elements.
    const json* coins = nullptr;
    for (const auto& l : d.at("level")) {
      const std::string name = l.at("name");
      if (name == "coins") coins = &l;
      for (const auto& e : l.at("elements")) element_file(rel, e);
    }
    if (!coins) {
      fail(rel + ": no coins layer");
      return out;
    }
    // Pointers into d, which outlives them. When a second flag of a kind turns up it is reported
    // and the first is kept.
    const json *start = nullptr, *end = nullptr;
    int bcoins = 0, others = 0;
    for (const auto& e : coins->at("elements")) {
      const std::string n = e.at("name");
      if (n == "startflag.png")
        start = start ? (fail(rel + ": two start flags"), start) : &e;
      else if (n == "endflag.png")
        end = end ? (fail(rel + ": two end flags"), end) : &e;
      else if (n == "bcoin.png")
        ++bcoins;
      else if (n != "coin.png")
        ++others;
    }
    if (!start || !end || bcoins != 1 || others)
      fail(rel +
           ": the coins layer does not hold a start flag, an end flag, one big coin and coins");
    // The rules below measure from both flags. hardships is still 0 here, so levels() may also
    // report this level as having fewer than the one before.
    if (!start || !end) return out;
    auto num = [](const json& e, const char* k) { return e.at(k).get<double>(); };
    const double sx = num(*start, "x"), sw = num(*start, "width");
    // y is the picture's top edge, so y plus the height is the flag's foot.
    const double sFoot = num(*start, "y") + num(*start, "height");
    const double ex = num(*end, "x"), ew = num(*end, "width");
    const double eFoot = num(*end, "y") + num(*end, "height");
    if (ex <= sx) fail(rel + ": the end flag is not after the start flag");
    if (!flat(sx - 200, sx + sw + 200, sFoot, 1))
      fail(rel + ": the start flag is not on flat ground");
    if (!flat(ex - 50, ex + ew + 300, eFoot, 1))
      fail(rel + ": the end flag's foot is not on the ground with flat ground after it");
    // Higher means smaller y: with the foot at 500, some point behind the start must have a y of
    // 200 or less.
    if (highest(pts.front().first, sx - 200) > sFoot - 300)
      fail(rel + ": no high rise at the start");
    // From the start on the points run left to right; behind it the ground
    // may fold back under itself, and does: the rise has a hollow at its foot
    // with a roof low enough to hold a reversing car.
    bool folded = false, roofed = false;
    // Starts at 2, because the step from point 0 to point 1 leads from the bottom corner to the
    // ground.
    for (size_t i = 2; i < pts.size(); ++i) {
      const double dx = pts[i].first - pts[i - 1].first;
      if (pts[i - 1].first >= sx - 200 && dx < 5) {
        fail(rel + ": points " + std::to_string(i) + " and " + std::to_string(i + 1) +
             " are not increasing by at least 5 in x");
        break;
      }
      // A step to the left is a fold. Its new point counts as a low roof when it lies 20 to 130
      // above the start's foot: with the foot at 500, a y from 370 to 480.
      if (dx < 0) {
        folded = true;
        const double lift = sFoot - pts[i].second;
        roofed = roofed || (lift >= 20 && lift <= 130);
      }
    }
    if (!folded || !roofed)
      fail(rel + ": no hollow with a low roof at the foot of the start's rise");
    if (highest(ex + ew + 300, pts.back().first) > eFoot - 300)
      fail(rel + ": no high rise at the end");

    // Gentle between the flags: no steep slope, no sharp crest.
    for (size_t i = 4; i + 3 < pts.size(); ++i) {
      const double x = pts[i].first;
      if (x < sx || x > ex) continue;
      const double h = pts[i + 3].first - pts[i].first, g = pts[i].first - pts[i - 3].first;
      const double s1 = (pts[i].second - pts[i - 3].second) / g;
      const double s2 = (pts[i + 3].second - pts[i].second) / h;
      if (std::fabs(s2) > 0.6) {
        fail(rel + ": steep ground at x " + std::to_string(static_cast<int>(x)));
        break;
      }
      const double curvature = (s2 - s1) / ((g + h) / 2);  // > 0: a crest (y grows downwards)
      // The radius of curvature, where 1e-12 avoids dividing by 0 on straight ground. For g = h =
      // 60 and slopes from -0.1 to 0.1, the curvature is 0.2 / 60 and the radius about 305, too
      // sharp; from -0.05 to 0.05 it is about 602, which passes. Dips have no such limit.
      const double radius = std::pow(1 + s2 * s2, 1.5) / std::max(1e-12, std::fabs(curvature));
      if (curvature > 0 && radius < 500) {
        fail(rel + ": a sharp crest at x " + std::to_string(static_cast<int>(x)));
        break;
      }
    }

    // Coins just above the road, between the flags.
    int count = 0;
    for (const auto& e : coins->at("elements")) {
      const std::string n = e.at("name");
      const double x = num(e, "x"), y = num(e, "y");
      if (n == "coin.png") {
        ++count;
        // Measured from the coin's top edge: at 15, its own height, it touches the road, and at 35
        // it floats 20 above.
        const double lift = surface(x) - y;
        if (x < sx || x > ex || lift < 15 || lift > 35) {
          fail(rel + ": the coin at x " + std::to_string(static_cast<int>(x)) +
               " is not just above the road between the flags");
        }
        if (num(e, "width") != 12 || num(e, "height") != 15)
          fail(rel + ": a coin of the wrong size");
      } else if (n == "bcoin.png") {
        // For the big coin the gap runs from its lower edge to the road under its middle.
        const double mid = x + num(e, "width") / 2, lift = surface(mid) - (y + num(e, "height"));
        if (lift < 15 || lift > 80) fail(rel + ": the big coin is not above the road");
      }
    }
    if (count < 70) fail(rel + ": " + std::to_string(count) + " coins, fewer than 70");

    // Obstacles and mud on flat ground, resting on it.
    for (const auto& l : d.at("level")) {
      const std::string name = l.at("name");
      // The spelling must match the layer names in the level files, or those layers would be
      // passed over.
      if (name != "obsticles" && name != "sensors") continue;
      for (const auto& e : l.at("elements")) {
        ++out.hardships;
        // Cuts off the four characters of ".png": o1.png becomes o1, the key into the obstacle
        // shapes.
        const std::string file = e.at("name"), kind = file.substr(0, file.size() - 4);
        const double x = num(e, "x"), y = num(e, "y"), w = num(e, "width"), h = num(e, "height");
        const double ground = surface(x + w / 2);
        if (!flat(x - 50, x + w + 50, ground, 1))
          fail(rel + ": " + kind + " at x " + std::to_string(static_cast<int>(x)) +
               " is not on flat ground");
        int pw = 0, ph = 0;
        if (picture_size(e.at("src"), &pw, &ph) && (pw != w || ph != h))
          fail(rel + ": " + kind + " is not drawn at its picture's size");
        if (name == "sensors") {
          if (kind != "sinkhole") fail(rel + ": an unknown sensor " + kind);
          if (!(y < ground && y + h > ground))
            fail(rel + ": the mud does not reach across the road");
          continue;
        }
        auto it = obstacles.find(kind);
        if (it == obstacles.end()) {
          fail(rel + ": no obstacle shape " + kind);
          continue;
        }
        double maxY = -1e9;
        for (const auto& f : it->second)
          for (size_t i = 1; i < f.at("shape").size(); i += 2)
            maxY = std::max(maxY, f.at("shape")[i].get<double>());
        // The body's origin is the picture's centre, and maxY is how far the lowest corner lies
        // below it. o1 is 40 high with maxY 16, so on ground at 500 its y must be within 1 of 500
        // - 20 - 16 = 464.
        if (std::fabs(y + h / 2 + maxY - ground) > 1)
          fail(rel + ": " + kind + " does not rest on the ground");
      }
    }
    return out;
  }

  Checker& c_;
};

}  // namespace

namespace racing {

// The obstacle shapes are read before the pictures and levels, which take sizes and resting
// heights from them. Car fixtures must have friction 0, obstacles 0.7.
void check_racing(Checker& c) {
  Rules r(c);
  r.cars();
  r.shapes(kAllCars, kCarRules, 0);
  const auto obstacles = r.shapes(kObstacles, kObstacleRules, 0.7);
  r.pictures(obstacles);
  r.sounds();
  r.levels(obstacles);
}

}  // namespace racing

}  // namespace themegen
