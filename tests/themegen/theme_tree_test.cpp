// The generated theme checked against the generator's manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "themegen/util.h"
#include "themegen/validate.h"

namespace {

namespace fs = std::filesystem;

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
  std::ofstream(ui) << sheet.dump();
  const fs::path layout = copy / "Assets/Pelmo/Puzzles/12/12.json";
  auto doc = nlohmann::ordered_json::parse(themegen::read_file(layout));
  doc[1]["x"] = std::to_string(std::stoi(doc[1]["x"].get<std::string>()) + 1);
  std::ofstream(layout) << doc.dump();

  const auto problems = themegen::validate_theme(copy.string());
  EXPECT_TRUE(mentions(problems, "missing: Assets/Pelmo/Puzzles/07/3.png"));
  EXPECT_TRUE(mentions(problems, "frame button-back has the wrong size"));
  EXPECT_TRUE(mentions(problems, "puzzle 12: Shadow does not lie exactly under Solution"));
  EXPECT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
}

}  // namespace
