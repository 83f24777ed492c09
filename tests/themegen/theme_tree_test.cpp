// The generated theme checked against the generator's manifest.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "themegen/common/util.h"
#include "themegen/theme.h"

namespace {

namespace fs = std::filesystem;

// Runs the theme validator over the generated resources and over deliberately damaged copies, and
// looks straight at the pixels of the gate panel pictures. The first test wants the untouched tree
// to give no problems; the next two copy the tree into a scratch directory, break chosen files and
// search the returned messages, so the shared resources stay unchanged. Every test skips itself
// when the build does not generate the theme.
TEST(ThemeTree, GeneratedTreeMatchesTheManifest) {
  if (!PELMO_GENERATE_THEME) GTEST_SKIP() << "the build does not generate the theme";
  const auto problems = themegen::validate_theme(PELMO_RESOURCES);
  for (const auto& p : problems) ADD_FAILURE() << p;
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s) in " << PELMO_RESOURCES;
}

bool mentions(const std::vector<std::string>& problems, const std::string& what) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

TEST(ThemeTree, ValidatorNoticesAMissingPieceAWrongFrameAndABrokenLayout) {
  if (!PELMO_GENERATE_THEME) GTEST_SKIP() << "the build does not generate the theme";
  themegen::ScratchDir scratch;
  const fs::path copy = scratch.path() / "res";
  fs::copy(PELMO_RESOURCES, copy, fs::copy_options::recursive);

  fs::remove(copy / "Assets/Pelmo/Puzzles/07/3.png");
  const fs::path ui = copy / "Assets/Interface/ui.json";
  auto sheet = nlohmann::json::parse(themegen::read_file(ui));
  sheet["sheet"]["frames"][0]["height"] = 42;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before validate_theme reads it.
  std::ofstream(ui) << sheet.dump();
  const fs::path layout = copy / "Assets/Pelmo/Puzzles/12/12.json";
  auto doc = nlohmann::ordered_json::parse(themegen::read_file(layout));
  // The layout keeps x as a string, so the number is parsed, moved by one and written back as a
  // string; a shift of one is enough to part the Shadow from the Solution.
  doc[1]["x"] = std::to_string(std::stoi(doc[1]["x"].get<std::string>()) + 1);
  std::ofstream(layout) << doc.dump();

  const auto problems = themegen::validate_theme(copy.string());
  EXPECT_TRUE(mentions(problems, "missing: Assets/Pelmo/Puzzles/07/3.png"));
  EXPECT_TRUE(mentions(problems, "frame button-back has the wrong size"));
  EXPECT_TRUE(mentions(problems, "puzzle 12: Shadow does not lie exactly under Solution"));
  // The exact count shows that each of the three edits yields one message and no side reports.
  EXPECT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
}

// Documents that do not parse are reported, and the other checks still run.
TEST(ThemeTree, ValidatorReportsUnreadableDocumentsInsteadOfStopping) {
  if (!PELMO_GENERATE_THEME) GTEST_SKIP() << "the build does not generate the theme";
  themegen::ScratchDir scratch;
  const fs::path copy = scratch.path() / "res";
  fs::copy(PELMO_RESOURCES, copy, fs::copy_options::recursive);
  std::ofstream(copy / "Assets/Pelmo/Puzzles/03/03.json") << "[";
  // This parses as JSON but lacks the expected content, so only the malformed message is looked
  // for, while the bare bracket above has to give both messages.
  std::ofstream(copy / "Assets/Pelmo/ThemeConfig.json") << "{\"titles\": {}}";
  fs::remove(copy / "Assets/Pelmo/sounds/music.mp3");

  const auto problems = themegen::validate_theme(copy.string());
  EXPECT_TRUE(mentions(problems, "Assets/Pelmo/Puzzles/03/03.json: not JSON"));
  EXPECT_TRUE(mentions(problems, "Assets/Pelmo/Puzzles/03/03.json: malformed"));
  EXPECT_TRUE(mentions(problems, "ThemeConfig: malformed"));
  EXPECT_TRUE(mentions(problems, "missing: Assets/Pelmo/sounds/music.mp3"));
}

// The gate writes its question and answer buttons over the lower half of the
// lock panel (around x 99 to 503, y 200 to 333): nothing may be drawn there.
TEST(ThemeTree, GatePanelLeavesTheAnswerAreaPlain) {
  if (!PELMO_GENERATE_THEME) GTEST_SKIP() << "the build does not generate the theme";
  for (const auto& [file, k] :
       {std::pair{"parent_lock.png", 1}, std::pair{"parent_lock-hd.png", 2}}) {
    const std::string path = std::string(PELMO_RESOURCES) + "/common/Images/parent-gate/" + file;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto pixel = [&](int x, int y) {
      return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    };
    // The area's top left pixel is the reference, so the test holds for whatever plain colour the
    // panel has. With k = 2 the scanned area is x 60 to 1015 and y 380 to 679.
    const uint32_t plain = pixel(30 * k, 190 * k);
    int drawn = 0;
    for (int y = 190 * k; y < 340 * k; ++y) {
      for (int x = 30 * k; x < 508 * k; ++x) drawn += pixel(x, y) != plain;
    }
    EXPECT_EQ(drawn, 0) << file;
    cairo_surface_destroy(s);
  }
}

}  // namespace
