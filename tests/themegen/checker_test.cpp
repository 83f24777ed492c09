#include "themegen/common/checker.h"

#include <gtest/gtest.h>

#include "themegen/common/sheet_packer.h"
#include "themegen/common/sound_files.h"

namespace themegen {
namespace {

// A folder's sheet with sequences and its gapless loops, written by the
// shared writers, pass; a descriptor whose sequences drifted from the spec,
// a cut WAV and a missing one are each reported by name.
TEST(ThemeChecker, ChecksSheetSequencesAndWavLoops) {
  ScratchDir scratch;
  const fs::path root = scratch.path();
  SheetSpec sheet{"fx", "Assets/FX", 40, 20, {}, "fx"};
  for (const char* n : {"puff1", "puff2", "puff3"}) {
    FrameSpec f;
    f.name = n;
    f.width = f.height = 10;
    sheet.frames.push_back(f);
  }
  sheet.sequences = {{"puff", {"puff1", "puff2", "puff3"}, 500, 0}};
  write_sheet(root, sheet, pack_sheet(sheet), [](cairo_t*, const PlacedFrame&) {});
  write_file(root, "Assets/wind.wav", encode_wav(Samples(100, 0.1f), 22050));
  {
    Checker c(root.string());
    c.sheet(sheet);
    c.wav("Assets/wind.wav");
    EXPECT_TRUE(c.problems.empty()) << ::testing::PrintToString(c.problems);
  }
  const std::string wav = encode_wav(Samples(100, 0.1f), 22050);
  write_file(root, "Assets/rain.wav", wav.substr(0, 30));
  SheetSpec drifted = sheet;
  drifted.sequences[0].frames = {"puff3", "puff2", "puff1"};
  Checker c(root.string());
  c.sheet(drifted);
  c.wav("Assets/rain.wav");
  c.wav("Assets/sun.wav");
  EXPECT_EQ(c.problems, (std::vector<std::string>{"Assets/FX/fx.json: wrong sequences",
                                                  "Assets/rain.wav: WAV format cut short: "
                                                  "Assets/rain.wav",
                                                  "missing: Assets/sun.wav"}));
}

}  // namespace
}  // namespace themegen
