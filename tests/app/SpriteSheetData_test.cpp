/*
 * Checks that sprite sheets are found by frame name, by image path and by display scale, using the
 * resource directory and a temporary copy of part of it. A sheet comes from an engine::Resources;
 * a name is turned into a frame index, and the index into a record holding the stored and the full
 * size. The scale test builds its own small directory tree and removes it when done. The last test
 * rewrites the sequences of a shared module between building two sprites, so the order of its
 * steps is the point of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/Assets/Interface/SpriteSheetData.h"
#include "engine/render/Sprite.h"
#include "test_resources.h"

using namespace app;

namespace {

std::string resources() {
  return apptest::resourceDir();
}

// Keeps only the last path component, so results from different resource roots can be compared
// with a bare file name.
std::string endOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

TEST(SpriteSheetData, InterfaceFramesByName) {
  engine::Resources res(resources());
  const SheetModule sheet = ui(res);
  ASSERT_TRUE(sheet.isLoaded());
  EXPECT_FLOAT_EQ(sheet.getSheet().contentWidth, 293);
  EXPECT_FLOAT_EQ(sheet.getSheet().contentHeight, 512);
  // The stored size and the full size are separate expectations, and the stored one may be the
  // larger: button-back is 42x43 in the sheet but 42x42 as a frame.
  struct Case {
    const char* name;
    float w, h, fullW, fullH;
  };
  const Case cases[] = {
      {"button-back", 42, 43, 42, 42},          {"button-home", 42, 43, 42, 42},
      {"button-language", 120, 41, 120, 41},    {"button-more-apps", 123, 36, 123, 35},
      {"button-pagination-on", 14, 14, 14, 14}, {"button-pagination-left", 22, 27, 22, 27},
      {"home-3", 120, 191, 120, 191},           {"shadow-panel", 53, 53, 52, 52}};
  for (const Case& c : cases) {
    const auto n = sheet.getFrameIndex(c.name);
    ASSERT_TRUE(n.has_value()) << c.name;
    const engine::SheetFrame* f = sheet.getSheet().frame(*n);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->name, c.name);
    EXPECT_FLOAT_EQ(f->width, c.w) << c.name;
    EXPECT_FLOAT_EQ(f->height, c.h) << c.name;
    EXPECT_TRUE(f->trimmed) << c.name
                            << ": every frame of the interface sheets carries its source size";
    EXPECT_FLOAT_EQ(f->fullWidth(), c.fullW) << c.name;
    EXPECT_FLOAT_EQ(f->fullHeight(), c.fullH) << c.name;
    // The image must take the full width, not the stored one. Among these cases shadow-panel alone
    // tells them apart in width: 53 stored, 52 full.
    auto img = sheet.newImage(c.name);
    ASSERT_TRUE(img);
    EXPECT_FLOAT_EQ(img->width(), c.fullW) << c.name;
  }
  // An unknown or empty name gives an empty optional, and newImage gives null instead of some
  // default frame.
  EXPECT_FALSE(sheet.getFrameIndex("button-nope").has_value());
  EXPECT_FALSE(sheet.getFrameIndex("").has_value());
  EXPECT_EQ(sheet.newImage("button-nope"), nullptr);

  const SheetModule dialogs = GameDialogs(res);
  EXPECT_FLOAT_EQ(dialogs.getSheet().contentWidth, 360);
  const auto star = dialogs.getFrameIndex("star-empty");
  ASSERT_TRUE(star);
  const engine::SheetFrame* f = dialogs.getSheet().frame(*star);
  // One string compares six numbers at once. The 81x75 picture sits 2 in from each side of its
  // 85x79 canvas: 2 + 81 + 2 = 85 and 2 + 75 + 2 = 79.
  EXPECT_EQ(std::to_string(int(f->width)) + "x" + std::to_string(int(f->height)) + " in " +
                std::to_string(int(f->sourceWidth)) + "x" + std::to_string(int(f->sourceHeight)) +
                " at " + std::to_string(int(f->sourceX)) + "," + std::to_string(int(f->sourceY)),
            "81x75 in 85x79 at 2,2");
  // Frame numbers follow the byte order of the file names: capitals first.
  EXPECT_LT(*dialogs.getFrameIndex("Paused"), *dialogs.getFrameIndex("btn-next"));

  // Any sheet by its image: the puzzle thumbnails.
  const SheetModule thumbs = sheetModule(res, "Assets/Pelmo/Puzzles/MainMenu/mainmenu.png");
  EXPECT_TRUE(thumbs.isLoaded());
  EXPECT_EQ(thumbs.getSheet().frames.size(), 30u);
}

TEST(SpriteSheetData, VariantByContentScale) {
  // A copy of the interface sheet with an "-ipadhd" image beside it.
  const auto dir =
      std::filesystem::temp_directory_path() / ("pelmo-sheets-" + std::to_string(::getpid()));
  // The process id in the name keeps test processes running side by side apart. Existing
  // directories are accepted here, and overwrite_existing lets the copies replace leftover files.
  std::filesystem::create_directories(dir / "Assets/Interface");
  const auto from = std::filesystem::path(resources()) / "Assets/Interface";
  for (const char* f : {"ui.png", "ui.json", "ui-hd.png"})
    std::filesystem::copy_file(from / f, dir / "Assets/Interface" / f,
                               std::filesystem::copy_options::overwrite_existing);
  // This is a byte copy of the -hd image, so its texture has the same width; the file name is what
  // shows which variant was chosen.
  std::filesystem::copy_file(from / "ui-hd.png", dir / "Assets/Interface/ui-ipadhd.png",
                             std::filesystem::copy_options::overwrite_existing);
  struct Case {
    float scale;
    const char* file;  // in the theme as generated, and with an "-ipadhd" image
    const char* withIpad;
    int texWidth;
  };
  // 1.29 and 1.3 stand on either side of the switch to -hd, whose texture is twice as wide (2 *
  // 293 = 586). At 1.8 the -ipadhd image is taken where it exists, otherwise the choice falls back
  // to -hd.
  for (const Case& c :
       {Case{1.0f, "ui.png", "ui.png", 293}, Case{1.29f, "ui.png", "ui.png", 293},
        Case{1.3f, "ui-hd.png", "ui-hd.png", 586}, Case{1.5f, "ui-hd.png", "ui-hd.png", 586},
        Case{1.8f, "ui-hd.png", "ui-ipadhd.png", 586}}) {
    engine::Resources theme(resources(), c.scale), copy(dir.string(), c.scale);
    EXPECT_EQ(endOf(variantFile(theme, kUiImage)), c.file) << c.scale;
    EXPECT_EQ(endOf(variantFile(copy, kUiImage)), c.withIpad) << c.scale;
    const SheetModule sheet = ui(theme);
    ASSERT_TRUE(sheet.isLoaded());
    ASSERT_TRUE(sheet.imageSheet()->texture());
    EXPECT_EQ(sheet.imageSheet()->texture()->width(), c.texWidth) << c.scale;
    // The plain descriptor serves every image; frames keep their canvas size.
    EXPECT_FLOAT_EQ(sheet.getSheet().contentWidth, 293);
    auto img = sheet.newImage("home-3");
    EXPECT_FLOAT_EQ(img->width(), 120);
    EXPECT_FLOAT_EQ(img->height(), 191);
  }
  std::filesystem::remove_all(dir);
}

TEST(SpriteSheetData, SequencesWrittenAtRunTimeServeWhoeverWritesLast) {
  engine::Resources res(resources());
  SheetModule a = GameDialogs(res);
  SheetModule b = GameDialogs(res);  // the same shared module
  a.setSequenceData({engine::SpriteSequence{"stars", {9, 10, 9}, 300, 1}});
  // Has to be built before the second write, because a sprite keeps the sequences in force when it
  // was made.
  auto first = std::make_shared<engine::Sprite>(a.imageSheet());
  b.setSequenceData({engine::SpriteSequence{"buttons", {3, 4}, 200, 0}});
  auto second = std::make_shared<engine::Sprite>(b.imageSheet());
  ASSERT_EQ(a.getSequenceData().size(), 1u);
  EXPECT_EQ(a.getSequenceData()[0].name, "buttons")
      << "the module is shared: the last write is in force";
  // A write replaces the whole list, so the second sprite does not know "stars", and it does not
  // reach back into the first sprite, which does not know "buttons".
  EXPECT_TRUE(first->setSequence("stars"));
  EXPECT_FALSE(first->setSequence("buttons"));
  EXPECT_TRUE(second->setSequence("buttons"));
  EXPECT_FALSE(second->setSequence("stars"));
}
