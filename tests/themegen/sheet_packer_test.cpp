/*
 * Checks how frames become a sheet: they are sorted by file name, given places that do not
 * overlap, and written to a descriptor at one or two times their size. pack_sheet returns the
 * frames in name order and sheet_descriptor numbers them from 1 in that order, so a change to the
 * sorting also changes the numbers in frameIndex and in the sequences. Most tests use tiny made-up
 * sheets, while one packs every sheet of the theme.
 */
#include "themegen/common/sheet_packer.h"

#include <gtest/gtest.h>

#include "themegen/theme.h"

namespace themegen {
namespace {

// A frame without a fixed place, which the packer may put anywhere; it also counts as untrimmed
// unless a test sets the source fields.
FrameSpec named(const char* name, int w, int h) {
  FrameSpec f;
  f.name = name;
  f.width = w;
  f.height = h;
  return f;
}

// The place is the frame's top-left corner in sheet units. pack_sheet must keep it exactly or
// throw.
FrameSpec fixed(const char* name, int x, int y, int w, int h) {
  FrameSpec f = named(name, w, h);
  f.fixed_at = std::pair{x, y};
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
    // Asked the other way round as well, so a comparison that says yes to both orders fails;
    // sorting needs a strict order.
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
      // The far edge may equal the content size: a frame 10 wide at x 90 just fits a sheet 100
      // wide.
      EXPECT_LE(a.x + a.spec.width, sheet->content_width) << sheet->name << " " << a.spec.name;
      EXPECT_LE(a.y + a.spec.height, sheet->content_height) << sheet->name << " " << a.spec.name;
      if (a.spec.fixed_at) {
        EXPECT_EQ(a.x, a.spec.fixed_at->first);
        EXPECT_EQ(a.y, a.spec.fixed_at->second);
      }
      if (i > 0) {
        // The order is strict, so two frames with the same name on one sheet fail here too.
        EXPECT_TRUE(frame_name_less(placed[i - 1].spec.name, a.spec.name));
      }
      // Starting at i + 1 compares each pair once and never a frame with itself.
      for (size_t j = i + 1; j < placed.size(); ++j) {
        const auto& b = placed[j];
        // Strict comparisons let frames touch: one at x 0, 10 wide, and one at x 10 do not
        // overlap, since 10 < 10 is false.
        const bool overlap = a.x < b.x + b.spec.width && b.x < a.x + a.spec.width &&
                             a.y < b.y + b.spec.height && b.y < a.y + a.spec.height;
        EXPECT_FALSE(overlap) << sheet->name << ": " << a.spec.name << " and " << b.spec.name;
      }
    }
  }
}

TEST(ThemeSheetPacker, RefusesFramesThatCannotFitOrFixedPlacesThatClash) {
  struct Case {
    const char* what;
    std::vector<FrameSpec> frames;
  };
  // All on a 20 x 20 sheet. Two frames of 15 would need 30 in one direction; 10 + 11 = 21 passes
  // the right edge; the frame at (9, 9) shares one unit with the one ending at 10. In the last
  // case the fixed frame fills the top half, and the strip of 10 left below it is too low for a
  // frame 12 high.
  const Case cases[] = {
      {"no room", {named("a", 15, 15), named("b", 15, 15)}},
      {"fixed frame past the right edge", {fixed("a", 10, 0, 11, 5)}},
      {"fixed frame above the top", {fixed("a", 0, -1, 5, 5)}},
      {"fixed frames overlap", {fixed("a", 0, 0, 10, 10), fixed("b", 9, 9, 5, 5)}},
      {"no room beside fixed frames", {fixed("a", 0, 0, 20, 10), named("b", 12, 12)}},
  };
  for (const Case& c : cases) {
    const SheetSpec s{"tiny", "x", 20, 20, c.frames, "ui", {}};
    EXPECT_THROW(pack_sheet(s), std::runtime_error) << c.what;
  }
}

// A sheet laid out by hand: every frame keeps its rectangle exactly, frames
// may touch each other and the edges, and untrimmed frames carry no source
// fields in either descriptor.
TEST(ThemeSheetPacker, AFullyFixedSheetKeepsItsLayout) {
  // The three frames of 200 square units each fill the 30 x 20 sheet completely, so there is no
  // spare room to move one. They are listed b, a, c to show that the result is still sorted by
  // name.
  const SheetSpec s{
      "fixed",
      "x",
      30,
      20,
      {fixed("b", 10, 0, 20, 10), fixed("a", 0, 0, 10, 20), fixed("c", 10, 10, 20, 10)},
      "ui",
      {}};
  const auto placed = pack_sheet(s);
  ASSERT_EQ(placed.size(), 3u);
  // Name, x and y for each frame; the one-letter name is held as its character code and turned
  // back into text below.
  const int expected[3][3] = {{'a', 0, 0}, {'b', 10, 0}, {'c', 10, 10}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(placed[i].spec.name, std::string(1, static_cast<char>(expected[i][0])));
    EXPECT_EQ(placed[i].x, expected[i][1]) << placed[i].spec.name;
    EXPECT_EQ(placed[i].y, expected[i][2]) << placed[i].spec.name;
  }
  for (int factor : {1, 2}) {
    const auto d = sheet_descriptor(s, placed, factor);
    for (const auto& f : d["sheet"]["frames"]) EXPECT_FALSE(f.contains("sourceX")) << f.dump();
    // Index 2 is c, placed at x 10, so the descriptor must say 10 and then 20.
    EXPECT_EQ(d["sheet"]["frames"][2]["x"], 10 * factor);
  }
}

TEST(ThemeDescriptor, SequencesNameFramesByNumberInThePlainDescriptorOnly) {
  SheetSpec s{"cars", "x", 100, 100, {}, "ui", {}};
  for (const char* n : {"face2", "face10", "body", "face1"}) s.frames.push_back(named(n, 10, 10));
  // Descriptor order: body, face1, face10, face2.
  s.sequences = {{"blink", {"face1", "face2", "face1"}, 400, 0}, {"still", {"face10"}, {}, {}}};
  const auto placed = pack_sheet(s);
  const auto one = sheet_descriptor(s, placed, 1);
  // Numbers count from 1 in descriptor order, so face1, face2, face1 becomes 2, 4, 2. A loopCount
  // of 0 is written, while a time or loopCount that was not set leaves its key out.
  EXPECT_EQ(one["sequenceData"].dump(),
            R"([{"name":"blink","frames":[2,4,2],"time":400,"loopCount":0},)"
            R"({"name":"still","frames":[3]}])");
  EXPECT_FALSE(sheet_descriptor(s, placed, 2).contains("sequenceData"));
  // No frame is called wheel, so the descriptor must refuse it. The places from before can be used
  // again because only the sequences changed.
  s.sequences = {{"broken", {"wheel"}, {}, {}}};
  EXPECT_THROW(sheet_descriptor(s, placed, 1), std::runtime_error);
}

TEST(ThemeDescriptor, TwinDoublesEveryValueAndOnlyTrimmedFramesCarrySourceFields) {
  SheetSpec s{"t", "x", 100, 50, {}, "ui", {}};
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
  // plain sorts before trim although it was added second. frameIndex counts from 1 but the frames
  // array from 0, so plain is number 1 here and frames[0] below.
  EXPECT_EQ(one["frameIndex"]["plain"], 1);
  EXPECT_EQ(one["frameIndex"]["trim"], 2);
  EXPECT_FALSE(one["sheet"]["frames"][0].contains("sourceX"));
  EXPECT_EQ(one["sheet"]["frames"][1]["sourceWidth"], 34);
  EXPECT_EQ(two["sheet"]["sheetContentWidth"], 200);
  // The packer is free to choose the places, so the twin is compared with the plain descriptor and
  // not with fixed numbers.
  for (const char* k : {"x", "y", "width", "height"}) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(two["sheet"]["frames"][i][k].get<int>(),
                2 * one["sheet"]["frames"][i][k].get<int>())
          << k;
    }
  }
  // The source fields double as well: 3 becomes 6.
  EXPECT_EQ(two["sheet"]["frames"][1]["sourceY"], 6);
}

}  // namespace
}  // namespace themegen
