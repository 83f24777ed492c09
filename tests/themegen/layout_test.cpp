/*
 * Checks the layout rules from both sides: a known good layout and generated ones must give no
 * errors, while copies of the good one, each spoiled by one edit, must give at least one. The
 * remaining tests take layouts through JSON and back, pinning the key order and the numbers
 * written as text. The spoiling edits address records by index: 0 is Solution, 1 is Shadow and the
 * pieces follow from 2.
 */
#include "themegen/common/puzzle_layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace themegen {
namespace {

std::vector<LayoutEntry> fixed_ten() {
  return puzzle("10").fixed_layout;
}

TEST(ThemeLayout, TheFixedExampleKeepsEveryRule) {
  EXPECT_TRUE(check_layout(fixed_ten(), 4).empty());
}

TEST(ThemeLayout, EachBrokenRuleIsReported) {
  struct Case {
    const char* what;
    std::function<void(std::vector<LayoutEntry>&)> spoil;
    // The piece count handed to the check; passing 8 with an untouched four-piece layout is itself
    // a broken case.
    int pieces;
  };
  const Case cases[] = {
      {"Shadow first", [](auto& l) { std::swap(l[0], l[1]); }, 4},
      {"a gap in the pieces", [](auto& l) { l[3].name = "3"; }, 4},
      {"too few records", [](auto& l) { l.pop_back(); }, 4},
      {"too many pieces", [](auto&) {}, 8},
      {"Shadow moved", [](auto& l) { l[1].x += 1; }, 4},
      {"Solution off centre",
       [](auto& l) {
         // Both records move together so that Shadow still matches Solution; moving one alone
         // would repeat the case above.
         l[0].x += 3;
         l[1].x += 3;
       },
       4},
      {"Solution too small", [](auto& l) { l[0].w = l[1].w = 600; }, 4},
      {"union short of the shadow margin", [](auto& l) { l[5].w -= 1; }, 4},
      {"union not at the corner",
       [](auto& l) {
         // The right edge stays put (499 + 414 = 529 + 384 = 913), so only the left edge leaves
         // the corner.
         l[2].x += 30;
         l[2].w -= 30;
       },
       4},
      {"waiting too near",
       [](auto& l) {
         l[2].sx = l[2].x + 100;
         l[2].sy = l[2].y + 321;
       },
       4},
      {"waiting off the space", [](auto& l) { l[3].sy = 1200; }, 4},
      {"waiting beyond the right", [](auto& l) { l[2].sx = 1700; }, 4},
      {"a piece without a waiting place", [](auto& l) { l[2].sx.reset(); }, 4},
      {"waiting under the back button",
       [](auto& l) {
         l[3].sx = 249;
         l[3].sy = 289;
       },
       4},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one edit from hiding behind another. Only the presence of
    // an error is tested, not which rule raised it.
    auto layout = fixed_ten();
    c.spoil(layout);
    EXPECT_FALSE(check_layout(layout, c.pieces).empty()) << c.what;
  }
}

TEST(ThemeLayout, MadeLayoutsKeepEveryRule) {
  // Pieces of pictures of several shapes, as the painters give them.
  const std::vector<std::vector<Box>> pictures = {
      {{0, 0, 500, 400}, {400, 100, 500, 500}, {100, 380, 300, 300}, {600, 500, 300, 200}},
      {{0, 0, 700, 300},
       {0, 250, 700, 340},
       {200, 100, 100, 100},
       {500, 400, 80, 90},
       {10, 500, 300, 91}},
      {{-50, -30, 300, 1000},
       {200, 200, 300, 500},
       {0, 900, 480, 120},
       {100, 0, 200, 200},
       {150, 400, 100, 100},
       {300, 700, 389, 200},
       {0, 600, 100, 100}},
  };
  for (const auto& boxes : pictures) {
    const auto layout = make_layout(boxes, nullptr, nullptr);
    const auto errors = check_layout(layout, static_cast<int>(boxes.size()));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  }
}

TEST(ThemeLayout, JsonKeepsTheFieldOrderAndDecimalText) {
  const auto doc = layout_json(fixed_ten());
  EXPECT_EQ(doc[0].dump(), R"({"name":"Solution","x":"499","y":"403","w":"1049","h":"730"})");
  EXPECT_EQ(doc[2].dump(),
            R"({"name":"1","sx":"1303","sy":"169","x":"499","y":"429","w":"414","h":"450"})");
  const auto back = parse_layout(nlohmann::json::parse(doc.dump()));
  ASSERT_EQ(back.size(), 6u);
  // The last piece keeps its waiting place, while Solution, written without sx, reads back with
  // none rather than zero.
  EXPECT_EQ(*back[5].sx, 544);
  EXPECT_FALSE(back[0].sx.has_value());
}

TEST(ThemeLayout, ReadsNumbersNotText) {
  // The leading zero must not matter: "0499" reads as decimal 499.
  auto doc =
      nlohmann::json::parse(R"([{"name":"Solution","x":"0499","y":"403","w":"1049","h":"730"}])");
  EXPECT_EQ(parse_layout(doc)[0].x, 499);
  doc[0]["x"] = "49.5";
  EXPECT_THROW(parse_layout(doc), std::invalid_argument);
  // A bare JSON number is refused too, even with a whole value; the exception's type is left open.
  doc[0]["x"] = 499;
  EXPECT_ANY_THROW(parse_layout(doc));
}

}  // namespace
}  // namespace themegen
