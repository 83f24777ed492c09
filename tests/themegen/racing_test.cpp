// The racing files' validator: a clean copy passes, each kind of break is named.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "themegen/common/activity.h"
#include "themegen/common/util.h"

namespace themegen {
// Declared in themegen itself: inside the unnamed namespace below it would name a different
// function, one with no definition to link to.
Activity racing_activity();
}

namespace {

namespace fs = std::filesystem;

// The racing folder's checks on a tree: its images, its sheets and its rules.
std::vector<std::string> validate_racing(const fs::path& root) {
  const themegen::Activity a = themegen::racing_activity();
  themegen::Checker c(root.string());
  for (const auto& im : a.images()) c.image_pair(im.path, im.width, im.height, im.hd);
  for (const auto* s : a.sheets()) c.sheet(*s);
  a.checks(c);
  return c.problems;
}
using nlohmann::ordered_json;

// A scratch copy of the racing folder that a test can break without touching the resources. The
// folders under root mirror the resource tree, so the checks find the same relative paths. scratch
// has to stay declared before root, because members are initialised in that order and root is
// built from scratch's path.
struct Copy {
  themegen::ScratchDir scratch;
  fs::path root = scratch.path() / "res";
  Copy() {
    fs::create_directories(root / "Assets/Pelmo/Games");
    fs::copy(fs::path(PELMO_RESOURCES) / "Assets/Pelmo/Games/Racing",
             root / "Assets/Pelmo/Games/Racing", fs::copy_options::recursive);
    // root exists by now, so the font lands inside it under its own name. Without the folder, copy
    // would make a file called res instead.
    fs::copy(fs::path(PELMO_RESOURCES) / "Doctor Soos Light 1.1.ttf", root);
  }
  fs::path racing(const std::string& rel) { return root / "Assets/Pelmo/Games/Racing" / rel; }
  // ordered_json keeps the keys in file order, so writing a file back changes nothing but the
  // edited values and the spacing.
  ordered_json read(const std::string& rel) {
    return ordered_json::parse(themegen::read_file(racing(rel)));
  }
  void write(const std::string& rel, const ordered_json& j) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // validator reads it.
    std::ofstream(racing(rel)) << j.dump();
  }
  // Gives the first element of that name in the layer, as a reference into level, so editing it
  // edits the document to be written back. A missing name throws, so a test cannot go on without
  // having broken anything.
  ordered_json& element(ordered_json& level, const std::string& layer, const std::string& name) {
    for (auto& l : level["level"])
      if (l["name"] == layer)
        for (auto& e : l["elements"])
          if (e["name"] == name) return e;
    throw std::runtime_error("no " + name);
  }
};

// The polygon text as numbers, and back.
std::vector<double> numbers(const ordered_json& level) {
  // The list alternates x and y: point k, counted from 0, has its x at 2k and its y at 2k + 1.
  std::vector<double> out;
  std::stringstream in(level["polygon"].get<std::string>());
  for (std::string f; std::getline(in, f, ',');) out.push_back(std::stod(f));
  return out;
}
void setNumbers(ordered_json& level, const std::vector<double>& n) {
  std::string text;
  // to_string writes six decimals, so 12.5 comes back as 12.500000: the text of untouched points
  // changes too, but not their place beyond that precision.
  for (double v : n) text += (text.empty() ? "" : ",") + std::to_string(v);
  level["polygon"] = text;
}

// Looks for a part of the message, so a test can leave out the measured figures at its end.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

}  // namespace

TEST(RacingTheme, TheValidatorNamesEachBrokenRule) {
  if (!PELMO_GENERATE_THEME) GTEST_SKIP() << "the build does not generate the theme";
  Copy c;
  ASSERT_EQ(validate_racing(c.root), std::vector<std::string>{});

  // Level 2 loses its big coin; level 3 gets a point out of order; level 4 a
  // coin high above the road; level 5 a floating obstacle; level 6 a cliff;
  // level 8's hollow behind the start gets a roof too high to hold a car.
  auto l2 = c.read("Levels/2.json");
  for (auto& l : l2["level"])
    if (l["name"] == "coins") {
      auto& els = l["elements"];
      els.erase(std::remove_if(els.begin(), els.end(),
                               [](const auto& e) { return e["name"] == "bcoin.png"; }),
                els.end());
    }
  c.write("Levels/2.json", l2);
  auto l3 = c.read("Levels/3.json");
  auto n3 = numbers(l3);
  const size_t mid3 = (n3.size() / 4) * 2;  // a point halfway along
  n3[mid3 + 2] = n3[mid3] + 1;              // the next point's x just after it
  setNumbers(l3, n3);
  c.write("Levels/3.json", l3);
  auto l4 = c.read("Levels/4.json");
  auto& coin = c.element(l4, "coins", "coin.png");
  coin["y"] = coin["y"].get<double>() - 100;
  c.write("Levels/4.json", l4);
  auto l5 = c.read("Levels/5.json");
  std::string kind5;
  for (auto& l : l5["level"])
    if (l["name"] == "obsticles") {
      auto& o = l["elements"][0];
      kind5 = o["name"].get<std::string>().substr(0, o["name"].get<std::string>().size() - 4);
      o["y"] = o["y"].get<double>() - 30;
    }
  c.write("Levels/5.json", l5);
  auto l6 = c.read("Levels/6.json");
  auto n6 = numbers(l6);
  n6[(n6.size() / 4) * 2 + 1] += 200;  // halfway along, a point 200 lower
  setNumbers(l6, n6);
  c.write("Levels/6.json", l6);
  auto l8 = c.read("Levels/8.json");
  auto n8 = numbers(l8);
  for (size_t i = 4; i < n8.size(); i += 2)
    if (n8[i] < n8[i - 2]) n8[i + 1] -= 300;
  setNumbers(l8, n8);
  c.write("Levels/8.json", l8);

  // Car10's second face drawn up to its frame's left edge.
  {
    const std::string sheet = c.racing("Cars/Car10/Car10.png").string();
    cairo_surface_t* s = cairo_image_surface_create_from_png(sheet.c_str());
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, 2 + 97 + 2, 40, 1, 5);  // frame 2 begins at x 101
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, sheet.c_str());
    cairo_surface_destroy(s);
  }

  // A car frame off its grid place, a bent polygon, clouds too short.
  auto car = c.read("Cars/Car8/Car8.json");
  car["sheet"]["frames"][2]["x"] = 3;
  c.write("Cars/Car8/Car8.json", car);
  auto shapes = c.read("Cars/AllCars.json");
  auto& poly = shapes["data"]["Car6"][0]["shape"];
  poly[2] = -40;  // a corner pulled inwards
  poly[3] = 20;
  c.write("Cars/AllCars.json", shapes);
  auto parallax = c.read("Levels/paralax.json");
  auto& clouds = parallax["level"][0]["elements"];
  clouds = ordered_json::array({clouds[0]});
  c.write("Levels/paralax.json", parallax);

  const auto problems = validate_racing(c.root);
  EXPECT_TRUE(mentions(problems, "2.json: the coins layer does not hold"));
  EXPECT_TRUE(mentions(problems, "3.json: points " + std::to_string(mid3 / 2 + 1) + " and "));
  EXPECT_TRUE(mentions(problems, "8.json: no hollow with a low roof"));
  EXPECT_TRUE(mentions(problems, "4.json: the coin at x"));
  EXPECT_TRUE(mentions(problems, "5.json: " + kind5 + " does not rest on the ground"));
  EXPECT_TRUE(mentions(problems, "6.json: steep ground"));
  EXPECT_TRUE(mentions(problems, "Car8.json: frame 3 is not smile"));
  EXPECT_TRUE(mentions(problems, "Car10.png: frame 2 is drawn up to its edge"));
  EXPECT_FALSE(mentions(problems, "Car10.png: frame 1 is drawn")) << "the others whole";
  EXPECT_TRUE(mentions(problems, "AllCars.json: Car6 has a polygon that is not convex"));
  EXPECT_TRUE(mentions(problems, "paralax.json: clouds ends at"));
  EXPECT_FALSE(mentions(problems, "1.json")) << ::testing::PrintToString(problems);
  EXPECT_FALSE(mentions(problems, "7.json")) << ::testing::PrintToString(problems);
}
