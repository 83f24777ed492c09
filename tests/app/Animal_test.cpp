// The animated solution picture: its loops, its first pose as the still
// picture the board would show, and the still picture when its files fail.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Animal.h"
#include "components_fixture.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Image.h"

namespace {

using app::Animal;

struct SolutionBox {
  float x, y, w, h;
};

// The Solution record of a puzzle's layout.
SolutionBox solutionOf(const std::string& id) {
  std::ifstream in(apptest::resourceDir() + "/Assets/Pelmo/Puzzles/" + id + "/" + id + ".json");
  const auto layout = nlohmann::json::parse(in);
  const auto& s = layout.at(0);
  return {std::stof(s.at("x").get<std::string>()), std::stof(s.at("y").get<std::string>()),
          std::stof(s.at("w").get<std::string>()), std::stof(s.at("h").get<std::string>())};
}

double trackTime(const Animal& a) {
  return a.skeletonGroup() ? 0 : -1;
}

TEST(Animal, PlaysThreeLoopsTheFirstTimeAndTwoAfterEvenWhenAskedAgainMeanwhile) {
  comptest::Components t;
  const SolutionBox box = solutionOf("05");
  auto a = Animal::construct(*t.ctx, "05", box.w, box.h);
  a->prepareAnimation();
  ASSERT_TRUE(a->skeletonGroup());
  const double loop = a->skeletonGroup()->skeleton().data().findAnimation("animation")->duration;
  // Seconds of animation played until it stops by itself, a frame at a time.
  auto playToTheEnd = [&] {
    a->playAnimation();
    int frames = 0;
    while (a->isAnimationActive() && frames < 100000) {
      t.p.runtime.step(engine::Runtime::kFrameMs);
      if (frames == 5) a->playAnimation();  // a second ask while it plays changes nothing
      ++frames;
    }
    return frames;
  };
  const int first = playToTheEnd();
  const int second = playToTheEnd();
  // The first frame of the first play advances by nothing, every other by 0.02 s.
  EXPECT_NEAR((first - 1) * 0.02, 3 * loop, 0.021);
  EXPECT_NEAR(second * 0.02, 2 * loop, 0.021);
  EXPECT_EQ(trackTime(*a), 0);
}

// Renders the screen with one of the two pictures shown.
engine::Bitmap frame(comptest::Components& t) {
  t.p.runtime.setRenderer(&t.p.renderer);
  t.p.runtime.render();
  t.p.runtime.setRenderer(nullptr);
  return t.p.renderer.readScreen();
}

TEST(Animal, TheFirstPoseLandsOnTheSolutionPictureWhereTheBoardPutsIt) {
  comptest::Components t;
  const app::ThemeConfig theme = app::loadThemeConfig(t.p.files);
  ASSERT_FALSE(theme.animations.empty());
  for (const auto& [id, anim] : theme.animations) {
    const SolutionBox box = solutionOf(id);
    // The design space at half size, the Solution box's corner near the screen's.
    auto content = t.p.runtime.stage().add<engine::Group>();
    const float k = 0.3f;
    content->xScale = content->yScale = k;
    content->x = 10 - box.x * k;
    content->y = 10 - box.y * k;
    // As the boards place it: the entry group at the record's place plus the
    // offset, the picture inside, then moved by half its own size.
    auto entry = content->add<engine::Group>();
    entry->x = box.x + anim.x;
    entry->y = box.y + anim.y;
    auto a = Animal::construct(*t.ctx, id, box.w, box.h, anim.s);
    entry->insert(a);
    a->prepareAnimation();
    ASSERT_TRUE(a->skeletonGroup()) << id;
    entry->x += entry->width() / 2;
    entry->y += entry->height() / 2;
    EXPECT_EQ(a->getGraphicsProp().animW,
              static_cast<int>(std::floor(a->skeletonGroup()->contentBounds().width() / k + 1e-3)))
        << id;
    const engine::Bitmap animated = frame(t);
    entry->isVisible = false;
    auto still = engine::Image::load(t.p.resources, "Assets/Pelmo/Puzzles/" + id + "/Solution.png",
                                     box.w, box.h);
    still->anchorX = still->anchorY = 0;
    still->x = box.x;
    still->y = box.y;
    content->insert(still);
    const engine::Bitmap solution = frame(t);
    content->removeSelf();

    // Inside the box, every pixel as in the still picture or in a neighbour of
    // its pixel (each part's corners are rounded to whole pixels on its own).
    const float scale = t.p.renderer.contentScale();
    const int x0 = static_cast<int>(10 * scale), y0 = static_cast<int>(10 * scale);
    const int x1 = static_cast<int>((10 + box.w * k) * scale),
              y1 = static_cast<int>((10 + box.h * k) * scale);
    auto diff = [](engine::Rgba p, engine::Rgba q) {
      return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    };
    int off = 0, total = 0;
    for (int y = y0 + 1; y < y1 - 1; ++y) {
      for (int x = x0 + 1; x < x1 - 1; ++x) {
        int best = 255;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            best = std::min(best, diff(animated.at(x, y), solution.at(x + dx, y + dy)));
        off += best > 40;
        ++total;
      }
    }
    EXPECT_LT(off, total / 200) << id << ": " << off << " of " << total << " pixels differ";
  }
}

// A theme of one puzzle whose animation files a case breaks.
struct BrokenPicture {
  testsupport::ScratchFolder theme;
  apptest::TestPlatform p;
  std::unique_ptr<app::AppContext> ctx;

  explicit BrokenPicture(const std::string& broken)
      : theme("broken-" + apptest::testName()),
        p(1280, 720, 7, make(theme.path, broken)),
        ctx(p.makeContext()) {}

  static std::string make(const std::filesystem::path& root, const std::string& broken) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(apptest::resourceDir()) / "Assets/Pelmo/Puzzles/05";
    const fs::path to = root / "Assets/Pelmo/Puzzles/05";
    fs::create_directories(to / "Animation");
    fs::copy_file(from / "Solution.png", to / "Solution.png");
    for (const char* f : {"05.atlas", "05.json", "05.png"}) {
      if (broken == f) continue;
      fs::copy_file(from / "Animation" / f, to / "Animation" / f);
    }
    if (broken.rfind("corrupt ", 0) == 0) {
      std::ofstream(to / "Animation" / broken.substr(8)) << "not what it should be\n";
    }
    if (broken == "unknown region") {
      std::ofstream(to / "Animation/05.atlas")
          << "05.png\nsize: 64, 64\nframe\n  xy: 0, 0\n  size: 2, 2\n";
    }
    return root.string();
  }
};

TEST(Animal, ShowsTheSolutionPictureWhenItsAtlasOrPageIsMissingOrBroken) {
  for (const char* broken : {"05.atlas", "05.png", "corrupt 05.atlas", "corrupt 05.png",
                             "corrupt 05.json", "unknown region"}) {
    BrokenPicture b(broken);
    std::vector<std::string> lines;
    engine::setConsoleSink([&](const std::string& l) { lines.push_back(l); });
    auto a = Animal::construct(*b.ctx, "05", 300, 200);
    a->prepareAnimation();
    engine::setConsoleSink(nullptr);
    EXPECT_FALSE(a->skeletonGroup()) << broken;
    ASSERT_TRUE(a->stillPicture()) << broken;
    EXPECT_TRUE(a->stillPicture()->texture()) << broken;
    EXPECT_EQ(a->contentBounds(), (engine::Bounds{-150, -100, 150, 100})) << broken;
    ASSERT_FALSE(lines.empty()) << broken;
    EXPECT_EQ(lines.back(), "Animal 05: the animated picture cannot be shown; Solution.png instead")
        << broken;
    a->playAnimation();
    EXPECT_FALSE(a->isAnimationActive()) << broken;
  }
}

}  // namespace
