#include "themegen/sheet_packer.h"

#include <gtest/gtest.h>

namespace themegen {
namespace {

FrameSpec named(const char* name, int w, int h) {
  FrameSpec f;
  f.name = name;
  f.width = w;
  f.height = h;
  return f;
}

TEST(ThemeFrameOrder, FollowsTheByteOrderOfTheFileNames) {
  struct Case {
    const char* first;
    const char* second;
  };
  // Names sort as text with ".png" on: digits are not numbers, "-" sorts
  // below ".", and capitals come before small letters.
  const Case cases[] = {
      {"splash_seq10", "splash_seq2"},
      {"leaf-001", "leaf"},
      {"Completed", "btn-next"},
      {"Paused", "completedBg"},
      {"home-1", "home-2"},
      {"button-music-off", "button-music-on"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(frame_name_less(c.first, c.second)) << c.first << " before " << c.second;
    EXPECT_FALSE(frame_name_less(c.second, c.first)) << c.second << " after " << c.first;
  }
  std::vector<FrameSpec> frames;
  for (const char* n : {"leaf", "splash_seq2", "leaf-001", "splash_seq10"})
    frames.push_back(named(n, 1, 1));
  const auto sorted = sorted_frames(frames);
  std::vector<std::string> names;
  for (const auto& f : sorted) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"leaf-001", "leaf", "splash_seq10", "splash_seq2"}));
}

TEST(ThemeSheetPacker, EverySheetOfTheThemeFitsWithoutOverlapAndKeepsFixedPlaces) {
  for (const SheetSpec* sheet : all_sheets()) {
    const auto placed = pack_sheet(*sheet);
    ASSERT_EQ(placed.size(), sheet->frames.size()) << sheet->name;
    for (size_t i = 0; i < placed.size(); ++i) {
      const auto& a = placed[i];
      EXPECT_GE(a.x, 0);
      EXPECT_GE(a.y, 0);
      EXPECT_LE(a.x + a.spec.width, sheet->content_width) << sheet->name << " " << a.spec.name;
      EXPECT_LE(a.y + a.spec.height, sheet->content_height) << sheet->name << " " << a.spec.name;
      if (a.spec.fixed_at) {
        EXPECT_EQ(a.x, a.spec.fixed_at->first);
        EXPECT_EQ(a.y, a.spec.fixed_at->second);
      }
      if (i > 0) {
        EXPECT_TRUE(frame_name_less(placed[i - 1].spec.name, a.spec.name));
      }
      for (size_t j = i + 1; j < placed.size(); ++j) {
        const auto& b = placed[j];
        const bool overlap = a.x < b.x + b.spec.width && b.x < a.x + a.spec.width &&
                             a.y < b.y + b.spec.height && b.y < a.y + a.spec.height;
        EXPECT_FALSE(overlap) << sheet->name << ": " << a.spec.name << " and " << b.spec.name;
      }
    }
  }
}

TEST(ThemeSheetPacker, RefusesFramesThatCannotFit) {
  SheetSpec s{"tiny", "x", 20, 20, {named("a", 15, 15), named("b", 15, 15)}, "ui"};
  EXPECT_THROW(pack_sheet(s), std::runtime_error);
}

TEST(ThemeDescriptor, TwinDoublesEveryValueAndOnlyTrimmedFramesCarrySourceFields) {
  SheetSpec s{"t", "x", 100, 50, {}, "ui"};
  FrameSpec plain = named("plain", 10, 20);
  FrameSpec trimmed = named("trim", 30, 20);
  trimmed.trimmed = true;
  trimmed.source_x = 2;
  trimmed.source_y = 3;
  trimmed.source_width = 34;
  trimmed.source_height = 25;
  s.frames = {trimmed, plain};
  const auto placed = pack_sheet(s);
  const auto one = sheet_descriptor(s, placed, 1);
  const auto two = sheet_descriptor(s, placed, 2);
  EXPECT_EQ(one["frameIndex"]["plain"], 1);
  EXPECT_EQ(one["frameIndex"]["trim"], 2);
  EXPECT_FALSE(one["sheet"]["frames"][0].contains("sourceX"));
  EXPECT_EQ(one["sheet"]["frames"][1]["sourceWidth"], 34);
  EXPECT_EQ(two["sheet"]["sheetContentWidth"], 200);
  for (const char* k : {"x", "y", "width", "height"}) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(two["sheet"]["frames"][i][k].get<int>(),
                2 * one["sheet"]["frames"][i][k].get<int>())
          << k;
    }
  }
  EXPECT_EQ(two["sheet"]["frames"][1]["sourceY"], 6);
}

}  // namespace
}  // namespace themegen
