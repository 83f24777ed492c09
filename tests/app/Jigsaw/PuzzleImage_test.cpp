#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../main_test_platform.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Jigsaw/PuzzleImage.h"
#include "engine/core/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Image.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace app;
using namespace app::jigsaw;
namespace fs = std::filesystem;

namespace {

constexpr const char* kTheme = "Pelmo";

// A context with every service made, drawing on the test platform's screen.
struct Rig {
  apptest::TestPlatform tp;
  std::unique_ptr<AppContext> ctx = tp.makeContext();
  explicit Rig(int pw = 1280, int ph = 720) : tp(pw, ph) { tp.drawing(); }
  JigsawEntry dog() const { return ctx->themeConf->jigsaw.at(0); }
  fs::path cacheFile(const std::string& name = "Pelmo_j1.png") const {
    return tp.files.root(engine::Files::Root::Temporary) / name;
  }
  std::string bytes(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  engine::ObjectPtr board(bool cache = true, const JigsawEntry* entry = nullptr) {
    return PuzzleImage::constructAsSnapShot(*ctx, kTheme, entry ? *entry : dog(), 535, 405, cache);
  }
  // The render's share of pixels that are not transparent.
  static double covered(const engine::Snapshot& s) {
    const engine::Bitmap& b = s.texture()->pixels();
    size_t n = 0;
    for (const auto& px : b.pixels()) n += px.a > 0;
    return b.empty() ? 0 : static_cast<double>(n) / b.pixels().size();
  }
  // No leftovers of an interrupted atomic write.
  size_t temporaries() const {
    size_t n = 0;
    for (const auto& f : fs::directory_iterator(cacheFile().parent_path()))
      n += f.path().filename().string().rfind(".", 0) == 0;
    return n;
  }
};

}  // namespace

// The first cached request renders and writes "<theme>_<name>.png"; a later
// cached request (another size too) shows that file without rendering; a
// request without caching always renders and writes nothing.
TEST(PuzzleImage, TheCacheIsWrittenOnceAndShownAfter) {
  Rig r;
  ASSERT_FALSE(fs::exists(r.cacheFile()));
  auto first = std::dynamic_pointer_cast<engine::Snapshot>(r.board());
  ASSERT_TRUE(first) << "the first request renders";
  EXPECT_GT(Rig::covered(*first), 0.99) << "the whole picture";
  ASSERT_TRUE(fs::exists(r.cacheFile()));
  const engine::Bitmap written = engine::Bitmap::load(r.cacheFile().string());
  EXPECT_EQ(written.width(), 792) << "535 units at the screen's 1.48 pixels a unit";
  EXPECT_EQ(written.height(), 600);
  const std::string bytes = r.bytes(r.cacheFile());
  EXPECT_EQ(r.temporaries(), 0u);

  auto again = std::dynamic_pointer_cast<engine::Image>(r.board());
  ASSERT_TRUE(again) << "a later request shows the file";
  EXPECT_FLOAT_EQ(again->width(), 535);
  EXPECT_FLOAT_EQ(again->height(), 405);
  EXPECT_EQ(again->anchorX, 0);
  EXPECT_EQ(again->texture()->width(), 792);
  auto fresh = r.board(false);
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::Snapshot>(fresh)) << "no cache: a render";
  EXPECT_EQ(r.bytes(r.cacheFile()), bytes) << "written once";

  // A later run on the same data folder reads the file at once.
  auto later = r.tp.makeContext();
  auto shown = PuzzleImage::constructAsSnapShot(*later, kTheme, r.dog(), 535, 405, true);
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::Image>(shown));
}

// On screens of the "-ipadhd" set the file holds the render at half the
// screen's resolution, and reads back at that size; the picture shown keeps
// the screen's.
TEST(PuzzleImage, TheCacheIsWrittenAtHalfTheResolutionOfTheLargestScreens) {
  for (auto [pw, ph] : {std::pair{1280, 720}, std::pair{2732, 2048}}) {
    Rig r(pw, ph);
    const float scale = r.tp.runtime.display().contentScale;
    const bool half = scale >= 1.7f;
    EXPECT_EQ(half, pw > 2000) << scale;
    auto first = std::dynamic_pointer_cast<engine::Snapshot>(r.board());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->texture()->width(), static_cast<int>(std::ceil(535 * scale))) << pw;
    const engine::Bitmap file = engine::Bitmap::load(r.cacheFile().string());
    EXPECT_EQ(file.width(), static_cast<int>(std::ceil(535 * (half ? scale / 2 : scale)))) << pw;
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Image>(r.board())) << pw << ": and read back";
  }
}

// A cache file is trusted only when it reads back at the size a render would
// have: otherwise the picture is rendered again (never a blank board) and the
// file written anew.
TEST(PuzzleImage, AnUntrustedCacheFileIsRenderedAgain) {
  std::string good;
  {
    Rig r;
    r.board();
    good = r.bytes(r.cacheFile());
  }
  engine::Bitmap tiny(10, 10, {255, 0, 0, 255});
  struct Case {
    const char* what;
    std::string bytes;
  };
  for (const Case& c :
       {Case{"truncated", good.substr(0, good.size() / 2)}, Case{"not a picture", "hello"},
        Case{"empty", ""}, Case{"another size", tiny.encodePng()}}) {
    Rig r;
    std::ofstream(r.cacheFile(), std::ios::binary) << c.bytes;
    engine::testing::ConsoleCapture console;
    auto shown = std::dynamic_pointer_cast<engine::Snapshot>(r.board());
    ASSERT_TRUE(shown) << c.what << ": rendered again";
    EXPECT_GT(Rig::covered(*shown), 0.99) << c.what;
    EXPECT_TRUE(console.contains("rendering it again")) << c.what;
    const engine::Bitmap now = engine::Bitmap::load(r.cacheFile().string());
    EXPECT_EQ(now.width(), 792) << c.what << ": the file is written anew";
    EXPECT_EQ(now.height(), 600) << c.what;
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Image>(r.board()))
        << c.what << ": and shown from then on";
  }
}

// A theme or picture name that cannot name a plain file is never cached: no
// file is written anywhere, and the picture still shows.
TEST(PuzzleImage, ANameThatIsNoPlainFileNameIsNotCached) {
  Rig r;
  EXPECT_EQ(PuzzleImage::cacheFileName("Pelmo", r.dog()), "Pelmo_j1.png");
  for (const char* name : {"../j1", "a/b", "", "j1.png"}) {
    JigsawEntry e = r.dog();
    e.name = name;
    EXPECT_FALSE(PuzzleImage::cacheFileName(kTheme, e)) << name;
    engine::testing::ConsoleCapture console;
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Snapshot>(r.board(true, &e))) << name;
    EXPECT_TRUE(console.contains("cannot name a cache file")) << name;
    EXPECT_TRUE(fs::is_empty(r.cacheFile().parent_path())) << name;
  }
}

// The layers: the background at 1024 x 768, the figure at its place and its
// own size, the top layer only for an entry with `topx`; a place that is no
// number counts as 0, with a console line.
TEST(PuzzleImage, ThePictureIsItsLayersAtTheirPlaces) {
  Rig r;
  JigsawEntry e = r.dog();
  auto plain = PuzzleImage::construct(*r.ctx, kTheme, e);
  ASSERT_EQ(plain->numChildren(), 2u);
  EXPECT_FLOAT_EQ(plain->child(0)->width(), 1024);
  EXPECT_FLOAT_EQ(plain->child(1)->x, 111);
  EXPECT_FLOAT_EQ(plain->child(1)->y, 116);
  EXPECT_GT(plain->child(1)->width(), 100) << "the figure's own size";
  e.topx = "12";
  e.topy = "34";
  e.x = "left";
  engine::testing::ConsoleCapture console;
  auto top = PuzzleImage::construct(*r.ctx, kTheme, e);
  ASSERT_EQ(top->numChildren(), 3u);
  EXPECT_FLOAT_EQ(top->child(2)->x, 12);
  EXPECT_FLOAT_EQ(top->child(2)->y, 34);
  EXPECT_FLOAT_EQ(top->child(1)->x, 0);
  EXPECT_TRUE(console.contains("has no number in its x"));
}

// The end picture's figure sits at its place scaled to the picture; each tap
// on it is reported, but a tap during its swell does not start another.
TEST(PuzzleImage, TheEndPicturesFigureSwellsOnceAndReportsEveryTap) {
  Rig r;
  auto end = PuzzleImage::constructFinalImage(*r.ctx, kTheme, r.dog(), 535, 405);
  r.tp.runtime.stage().insert(end);
  const float k = 535.0f / 1024;
  EXPECT_NEAR(end->figure->contentBounds().xMin, 111 * k, 0.01);
  EXPECT_NEAR(end->figure->contentBounds().yMin, 116 * k, 0.01);
  int reported = 0;
  end->addEventListener("onItemTouched", [&](engine::Event&) {
    ++reported;
    return true;
  });
  const engine::Bounds b = end->figure->contentBounds();
  const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
  float peak = 0;
  for (int tap = 0; tap < 2; ++tap) {
    apptest::tap(r.tp.runtime, x, y);
    for (int f = 0; f < 5; ++f) {
      r.tp.runtime.step(engine::Runtime::kFrameMs);
      peak = std::max(peak, static_cast<float>(end->figure->xScale));
    }
  }
  r.tp.runtime.step(400);
  EXPECT_EQ(reported, 2);
  EXPECT_LT(peak, 1.1f + 1e-4f);
  EXPECT_FLOAT_EQ(end->figure->xScale, 1);
  EXPECT_FALSE(end->figure->isShaking);
  end->clean();
  apptest::tap(r.tp.runtime, x, y);
  EXPECT_EQ(reported, 2) << "cleaned: the figure hears no more";
}
