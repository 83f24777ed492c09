/*
 * Feeds layout documents to parsePuzzleLayout and checks the entries it returns, or that a bad
 * document gives no layout and at least one console line. The last test loads the theme's thirty
 * puzzles through completePuzzle.
 */
#include <gtest/gtest.h>

#include "app/Assets/PuzzleLayout.h"
#include "main_test_platform.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace app;

namespace {

// Only piece 1 has sx and sy, so the other records exercise the fallback to x and y.
const char* kTen = R"([
  {"name": "Solution", "x": "499", "y": "403", "w": "1049", "h": "730"},
  {"name": "Shadow", "x": "499", "y": "403", "w": "1049", "h": "730"},
  {"name": "1", "sx": "1303", "sy": "0169", "x": "499", "y": "429", "w": "414", "h": "450"},
  {"name": "2", "x": "672", "y": "403", "w": "389", "h": "328"}
])";

}  // namespace

TEST(PuzzleLayout, ReadsDecimalTextAsTheNumbersItDenotes) {
  const auto layout = parsePuzzleLayout(kTen, "10", "10.json");
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->pieceCount(), 2);
  EXPECT_EQ(layout->solution().name, "Solution");
  EXPECT_DOUBLE_EQ(layout->solution().w, 1049);
  // Entries keep the order of the records, and the two whole-picture records come first, so piece
  // 1 is at index 2.
  const LayoutEntry& one = layout->entries[2];
  EXPECT_DOUBLE_EQ(one.startX(), 1303);
  EXPECT_DOUBLE_EQ(one.startY(), 169) << "a leading zero denotes the same number";
  // Records without a waiting place wait where they are solved.
  EXPECT_DOUBLE_EQ(layout->shadow().startX(), 499);
  EXPECT_DOUBLE_EQ(layout->entries[3].startY(), 403);
}

TEST(PuzzleLayout, ADocumentThatIsNotALayoutGivesNothingAndAConsoleLine) {
  // The two records each layout needs. Most cases below add one faulty record to them; the last
  // puts a second Shadow in front, so Solution no longer comes first.
  const std::string good = R"({"name": "Solution", "x": "1", "y": "1", "w": "9", "h": "9"},
                              {"name": "Shadow", "x": "1", "y": "1", "w": "9", "h": "9"})";
  for (const std::string& doc : {
           std::string("not json"),
           std::string(R"({"name": "Solution"})"),
           "[" + good + "]",                                                            // no pieces
           "[" + good + R"(, {"name": "2", "x": "1", "y": "1", "w": "9", "h": "9"}])",  // a gap
           "[" + good + R"(, {"name": "1", "x": "1x", "y": "1", "w": "9", "h": "9"}])",
           "[" + good + R"(, {"name": "1", "x": "1", "y": "1", "w": "0", "h": "9"}])",
           "[" + good + R"(, {"name": "1", "x": "1", "y": "1", "w": "9", "h": "inf"}])",
           "[" + good + R"(, {"name": "1", "sx": "", "x": "1", "y": "1", "w": "9", "h": "9"}])",
           R"([{"name": "Shadow", "x": "1", "y": "1", "w": "9", "h": "9"}, )" + good + "]",
       }) {
    engine::testing::ConsoleCapture console;
    EXPECT_FALSE(parsePuzzleLayout(doc, "07", "07.json")) << doc;
    EXPECT_FALSE(console.lines.empty()) << doc;
  }
}

TEST(PuzzleLayout, EveryPuzzleOfTheThemeIsComplete) {
  apptest::TestPlatform tp;
  // The total catches a piece record lost from a layout that would still pass as complete with one
  // piece fewer.
  int pieces = 0;
  for (int i = 1; i <= 30; ++i) {
    const std::string id = (i < 10 ? "0" : "") + std::to_string(i);
    const auto layout = completePuzzle(tp.files, tp.resources, id);
    ASSERT_TRUE(layout) << id;
    pieces += layout->pieceCount();
  }
  EXPECT_EQ(pieces, 170);
}
