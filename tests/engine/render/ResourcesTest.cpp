/*
 * Exercises image and sprite sheet loading against real files written to a temporary folder. Each
 * Resources test makes its own folder, fills it with small PNG, JPEG or JSON files, then asks a
 * Resources object for textures or sheets and checks which file was used, what was cached and what
 * went to the console. ConsoleCatcher collects those console lines, so it is created just before
 * the requests whose messages count. The SpriteSheetData tests need no files and parse descriptor
 * text directly, and kDescriptor serves both them and the sheet test.
 */
#include "engine/render/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "RenderFixture.h"
#include "engine/core/Trace.h"

namespace engine::testing {
namespace {

// Makes the parent folders first, because an output stream does not create them and would write
// nothing. Binary mode keeps image bytes unchanged on platforms that translate line ends.
void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Collects console lines for as long as it lives. The sink captures this, so the object has to
// stay where it was made. The destructor installs an empty sink, otherwise a later line would be
// pushed into a vector that is gone.
struct ConsoleCatcher {
  ConsoleCatcher() {
    setConsoleSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~ConsoleCatcher() { setConsoleSink({}); }
  std::vector<std::string> lines;
};

TEST(Resources, VariantByContentScaleWithFallback) {
  TempDir dir;
  // "all" has every variant, "nohd" lacks -ipadhd, "plain" has only itself.
  std::filesystem::create_directories(dir / "img");
  // The sizes double with each variant, 4, 8 and 16 pixels, so the width of a loaded image tells
  // which file it came from.
  for (const char* name : {"all", "nohd", "plain"})
    solid(4, 4, px(1, 1, 1)).savePng(dir / (std::string("img/") + name + ".png"));
  solid(8, 8, px(2, 2, 2)).savePng(dir / "img/all-hd.png");
  solid(16, 16, px(3, 3, 3)).savePng(dir / "img/all-ipadhd.png");
  solid(8, 8, px(2, 2, 2)).savePng(dir / "img/nohd-hd.png");
  struct Case {
    float scale;
    const char* all;
    const char* nohd;
  };
  // 1.29 and 1.3 pin the point where -hd takes over, 1.5 and 1.7 enclose the step to -ipadhd. At
  // 1.7 the image without -ipadhd falls back to -hd, not straight to the plain file.
  const Case cases[] = {{1.29f, "all.png", "nohd.png"},
                        {1.3f, "all-hd.png", "nohd-hd.png"},
                        {1.5f, "all-hd.png", "nohd-hd.png"},
                        {1.7f, "all-ipadhd.png", "nohd-hd.png"},
                        {1.8f, "all-ipadhd.png", "nohd-hd.png"}};
  for (const Case& c : cases) {
    Resources res(dir.str(), c.scale);
    EXPECT_EQ(res.choose("img/all.png").file, dir / (std::string("img/") + c.all)) << c.scale;
    EXPECT_EQ(res.choose("img/nohd.png").file, dir / (std::string("img/") + c.nohd)) << c.scale;
    EXPECT_EQ(res.choose("img/plain.png").file, dir / "img/plain.png") << c.scale;
    // Whatever is loaded stands for the plain 4 x 4 image.
    for (const char* name : {"img/all.png", "img/nohd.png", "img/plain.png"}) {
      auto t = res.texture(name);
      ASSERT_TRUE(t) << name;
      // At 1.8, all.png is 16 pixels wide and stands for 16 / 4 = 4, while nohd.png is 8 wide and
      // stands for 8 / 2 = 4. Layout can therefore use plainWidth whatever variant was loaded.
      EXPECT_FLOAT_EQ(t->plainWidth(), 4) << name << " at " << c.scale;
    }
  }
}

// Returns the bytes of the whole file, or an empty string if it cannot be opened.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// At 1.8 the search starts at the cut -ipadhd file, goes on to the corrupt -hd file and ends at
// the plain image. At 1.5 it starts at -hd.
TEST(Resources, AVariantThatCannotBeReadGivesWayToTheNextLowerOne) {
  TempDir dir;
  solid(4, 4, px(1, 1, 1)).savePng(dir / "a.png");
  solid(16, 16, px(3, 3, 3)).savePng(dir / "whole.png");
  const std::string png = slurp(dir / "whole.png");
  writeFile(dir / "a-ipadhd.png", png.substr(0, png.size() / 2));  // cut short
  writeFile(dir / "a-hd.png", "not an image at all");              // corrupt
  for (float scale : {1.8f, 1.5f}) {
    SCOPED_TRACE(scale);
    Resources res(dir.str(), scale);
    ConsoleCatcher console;
    auto t = res.texture("a.png");
    ASSERT_TRUE(t) << "the plain image, as if the others were missing";
    EXPECT_EQ(t->width(), 4);
    EXPECT_FLOAT_EQ(t->plainWidth(), 4);
    auto names = [&](const std::string& file) {
      return std::any_of(console.lines.begin(), console.lines.end(),
                         [&](const std::string& l) { return l.find(file) != std::string::npos; });
    };
    EXPECT_TRUE(names(dir / "a-hd.png"));
    // A variant above the chosen scale is never opened, so at 1.5 the broken -ipadhd file must not
    // be mentioned.
    EXPECT_EQ(names(dir / "a-ipadhd.png"), scale >= 1.7f);
    const size_t said = console.lines.size();
    // Both the test's reference and the cache are dropped, so the next request has to go back to
    // the files. The broken variants are then reported a second time, which shows as a larger line
    // count.
    t.reset();
    res.clear();
    EXPECT_TRUE(res.texture("a.png"));
    EXPECT_GT(console.lines.size(), said) << "a fresh start tries again";
  }
}

TEST(Resources, ACutShortJpegIsShownAndNamed) {
  TempDir dir;
  // Noise, so that the cut falls in the picture's data, past its tables.
  Bitmap noise(128, 128);
  // A fixed seed gives the same picture on each run. The unsigned multiplication wraps by
  // definition, and the three channels come from the upper 24 bits of the seed.
  uint32_t seed = 7;
  for (Rgba& p : noise.pixels()) {
    seed = seed * 1664525u + 1013904223u;
    p = px(seed >> 24, seed >> 16 & 255, seed >> 8 & 255);
  }
  // The surface belongs to the caller and is freed once the JPEG is written.
  SDL_Surface* s = noise.toSurface();
  ASSERT_EQ(IMG_SaveJPG(s, (dir / "whole.jpg").c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  const std::string jpeg = slurp(dir / "whole.jpg");
  // Two thirds of the bytes keep the headers and the first part of the picture, enough for a
  // decoder to show something.
  writeFile(dir / "cut.jpg", jpeg.substr(0, jpeg.size() * 2 / 3));
  Resources res(dir.str(), 1);
  ConsoleCatcher console;
  // The whole file goes first and must stay silent, so the single line counted later can only come
  // from the cut one. Unlike the cut PNG above, a cut JPEG still yields a texture.
  EXPECT_TRUE(res.texture("whole.jpg"));
  EXPECT_TRUE(console.lines.empty());
  EXPECT_TRUE(res.texture("cut.jpg"));
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_NE(console.lines[0].find(dir / "cut.jpg"), std::string::npos);
  EXPECT_NE(console.lines[0].find("cut short"), std::string::npos);
}

TEST(Resources, TexturesLoadOncePerFileAndMissingOnesAreEmpty) {
  TempDir dir;
  solid(2, 2, px(9, 9, 9)).savePng(dir / "a.png");
  solid(4, 4, px(9, 9, 9)).savePng(dir / "a-hd.png");
  Resources res(dir.str(), 1);
  auto first = res.texture("a.png");
  EXPECT_EQ(first, res.texture("a.png"));
  // The cache goes by the file chosen, not the name asked for: at 1.5 the same name leads to
  // a-hd.png. The first texture is still held here, so the two pointers cannot be equal by reuse
  // of an address.
  res.setContentScale(1.5f);
  auto hd = res.texture("a.png");
  EXPECT_NE(first, hd);
  EXPECT_EQ(hd->width(), 4);
  ConsoleCatcher console;
  EXPECT_EQ(res.texture("missing.png"), nullptr);
  // The failure is remembered too, so the second request returns null without another message.
  EXPECT_EQ(res.texture("missing.png"), nullptr);
  EXPECT_EQ(console.lines.size(), 1u) << "one line per missing file";
}

// A file written anew is read again once it is forgotten, also one that
// could not be read before; the bytes of a PNG made in memory read back as
// the same picture.
TEST(Resources, AForgottenFileIsReadAgain) {
  TempDir dir;
  const std::string file = dir / "cache.png";
  Bitmap picture = solid(3, 2, px(10, 20, 30));
  // One pixel with its own colour and partial alpha makes the later comparison sensitive to
  // position, channel order and alpha. PNG is lossless, so exact equality can be asked for.
  picture.at(2, 1) = {200, 100, 50, 128};
  writeFile(file, "not yet a picture");
  Resources res(dir.str(), 1);
  ConsoleCatcher console;
  EXPECT_EQ(res.texture(file), nullptr);
  writeFile(file, picture.encodePng());
  EXPECT_EQ(res.texture(file), nullptr) << "a file that failed stays failed until forgotten";
  res.forget(file);
  auto read = res.texture(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pixels().pixels(), picture.pixels());
  // The file is now 5 pixels wide, but the cached texture of width 3 is served until forget is
  // called.
  writeFile(file, solid(5, 5, px(1, 1, 1)).encodePng());
  EXPECT_EQ(res.texture(file)->width(), 3) << "kept until forgotten";
  res.forget(file);
  EXPECT_EQ(res.texture(file)->width(), 5);
  EXPECT_EQ(read->width(), 3) << "a texture handed out stays as it was";
}

// home-3 has no source fields and so counts as untrimmed, while star-empty has all four. The
// second sequence gives a start and a count in place of a frame list.
const char* kDescriptor = R"({
  "sheet": {"frames": [
      {"name": "button-back", "x": 0, "y": 0, "width": 42, "height": 43,
       "sourceX": 0, "sourceY": 0, "sourceWidth": 42, "sourceHeight": 42},
      {"name": "home-3", "x": 42, "y": 0, "width": 120, "height": 191},
      {"name": "star-empty", "x": 162, "y": 0, "width": 81, "height": 75,
       "sourceX": 2, "sourceY": 2, "sourceWidth": 85, "sourceHeight": 79}],
    "sheetContentWidth": 293, "sheetContentHeight": 512},
  "frameIndex": {"button-back": 1, "home-3": 2, "star-empty": 3},
  "sequenceData": [{"name": "run", "frames": [1, 2, 3], "time": 400, "loopCount": 0},
                   {"name": "two", "start": 2, "count": 2}]
})";

// Frames are numbered from 1, which leaves 0 to mean no such frame, and frame(0) is null. For
// star-empty the stored width is 81 but fullWidth gives the 85 of sourceWidth. Start 2 with count
// 2 becomes the list {2, 3}.
TEST(SpriteSheetData, ReadsFramesIndexAndSequences) {
  std::string error;
  auto d = SpriteSheetData::parse(kDescriptor, &error);
  ASSERT_TRUE(d) << error;
  EXPECT_FLOAT_EQ(d->contentWidth, 293);
  const SheetFrame* home = d->frame(d->frameNumber("home-3"));
  ASSERT_TRUE(home);
  EXPECT_EQ(home->width, 120);
  EXPECT_EQ(home->height, 191);
  EXPECT_FALSE(home->trimmed);
  const SheetFrame* star = d->frame(d->frameNumber("star-empty"));
  ASSERT_TRUE(star && star->trimmed);
  EXPECT_EQ(star->fullWidth(), 85);
  EXPECT_EQ(star->sourceX, 2);
  EXPECT_EQ(d->frameNumber("no-such-frame"), 0);
  EXPECT_EQ(d->frame(0), nullptr);
  ASSERT_EQ(d->sequences.size(), 2u);
  EXPECT_EQ(d->sequence("run")->frames, (std::vector<int>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(d->sequence("run")->time, 400);
  EXPECT_EQ(d->sequence("two")->frames, (std::vector<int>{2, 3}));
}

// The bad texts are, in order, empty, malformed, not an object at the root, a sheet of zero width,
// a width that is no number, and a sheet without frames. Each must fail and also fill in the
// error.
TEST(SpriteSheetData, RejectsWhatIsNotADescriptor) {
  const char* bad[] = {
      "",
      "{not json",
      "[]",
      R"({"sheet": {"frames": [], "sheetContentWidth": 0, "sheetContentHeight": 10}})",
      R"({"sheet": {"frames": [{"x": 0, "y": 0, "width": "w", "height": 1}], "sheetContentWidth": 1, "sheetContentHeight": 1}})",
      R"({"sheet": {"sheetContentWidth": 1, "sheetContentHeight": 1}})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(SpriteSheetData::parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // Index entries and sequence frames that name no frame are dropped, not fatal.
  std::vector<std::string> warnings;
  auto d = SpriteSheetData::parse(
      R"({"sheet": {"frames": [{"x": 0, "y": 0, "width": 1, "height": 1, "sourceX": 0}],
          "sheetContentWidth": 1, "sheetContentHeight": 1},
          "frameIndex": {"a": 1, "b": 7, "c": "x"},
          "sequenceData": [{"name": "s", "frames": [1, 9]}, {"frames": [1]}]})",
      nullptr, &warnings);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->frameNumber("a"), 1);
  EXPECT_EQ(d->frameNumber("b"), 0);
  EXPECT_FALSE(d->frames[0].trimmed) << "partial trim fields";
  ASSERT_EQ(d->sequences.size(), 1u);
  EXPECT_EQ(d->sequences[0].frames, std::vector<int>{1});
  // The five are the lone sourceX, index entries b and c, frame 9 in sequence s, and the sequence
  // without a name.
  EXPECT_EQ(warnings.size(), 5u);
}

// The descriptor is found by the image's path with .json in place of .png. A sheet is returned
// even when loading fails, with a frame count of 0, so callers can test the count instead of the
// pointer.
TEST(Resources, SheetsBesideTheirImage) {
  TempDir dir;
  writeFile(dir / "Assets/Interface/ui.json", kDescriptor);
  solid(293, 512, px(5, 5, 5)).savePng(dir / "Assets/Interface/ui.png");
  Resources res(dir.str(), 1);
  auto sheet = res.sheet("Assets/Interface/ui.png");
  ASSERT_TRUE(sheet->texture());
  EXPECT_EQ(sheet->frameCount(), 3);
  EXPECT_EQ(sheet, res.sheet("Assets/Interface/ui.png"));

  ConsoleCatcher console;
  solid(4, 4, px(5, 5, 5)).savePng(dir / "broken.png");
  // Valid JSON of the wrong shape, so this reaches the descriptor checks and not just the JSON
  // parser.
  writeFile(dir / "broken.json", "{\"sheet\": 3}");
  auto broken = res.sheet("broken.png");
  EXPECT_EQ(broken->frameCount(), 0);
  auto noDescriptor = res.sheet("Assets/Interface/ui-none.png");
  EXPECT_EQ(noDescriptor->frameCount(), 0);
  EXPECT_EQ(noDescriptor->texture(), nullptr);
  EXPECT_GE(console.lines.size(), 2u);
  // The broken sheet was asked for first, so its message comes first.
  EXPECT_NE(console.lines.front().find("broken.json"), std::string::npos);
}

// Each image takes 1448 x 1448 x 4 = 8,386,816 bytes once decoded. The test tells images that only
// the cache keeps from one that is also held outside.
TEST(Resources, ReleasedImagesStayWithinTheRecentBudgetAndMissingOnesAreReportedOnce) {
  TempDir dir;
  // Five images of 8 MB each: more than the recent budget holds once released.
  for (int i = 0; i < 5; ++i)
    solid(1448, 1448, px(i, 0, 0)).savePng(dir / ("big" + std::to_string(i) + ".png"));
  Resources res(dir.str());
  // A weak pointer watches the image without keeping it alive. With the returned temporary gone,
  // only the cache can still own it.
  std::weak_ptr<SdlTexture> first = res.texture("big0.png");
  ASSERT_FALSE(first.expired()) << "kept as recently used though nobody holds it";
  EXPECT_EQ(res.texture("big0.png"), first.lock()) << "a second ask shares the loaded image";
  TexturePtr held = res.texture("big1.png");
  // These results are discarded at once, so they join big0 among the released images, while big1
  // stays held by the test.
  for (int i = 2; i < 5; ++i) res.texture("big" + std::to_string(i) + ".png");
  EXPECT_TRUE(first.expired()) << "the oldest released image is freed beyond the budget";
  EXPECT_EQ(res.texture("big1.png"), held) << "an image in use is never dropped";

  ConsoleCatcher console;
  EXPECT_EQ(res.texture("nothing.png"), nullptr);
  EXPECT_EQ(res.texture("nothing.png"), nullptr);
  EXPECT_EQ(console.lines.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
