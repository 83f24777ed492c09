// Screenshots of what a puzzle's celebration shows, rendered headless through
// the app's own components until the play screens come: the solved picture
// animated where a board puts it, and the mascot mid-performance in front.
// They are written to tests/integration/shots/ in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Animal.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Background.h"
#include "tests/app/main_test_platform.h"

namespace {

struct Celebration {
  apptest::TestPlatform p;
  std::unique_ptr<app::AppContext> ctx = p.makeContext();
  std::filesystem::path shots =
      std::filesystem::path(std::getenv("PELMO_BUILD_DIR")) / "tests/integration/shots";
  engine::GroupPtr view = p.runtime.stage().add<engine::Group>();

  Celebration() {
    std::filesystem::create_directories(shots);
    view->insert(app::Background::construct(*ctx));
  }
  ~Celebration() { view->removeSelf(); }

  // The solved picture of a puzzle placed as a board places it, the design
  // space fitted to the screen's height.
  std::shared_ptr<app::Animal> picture(const std::string& id) {
    std::ifstream in(apptest::resourceDir() + "/Assets/Pelmo/Puzzles/" + id + "/" + id + ".json");
    const auto s = nlohmann::json::parse(in).at(0);
    const float x = std::stof(s.at("x").get<std::string>()),
                y = std::stof(s.at("y").get<std::string>());
    const float w = std::stof(s.at("w").get<std::string>()),
                h = std::stof(s.at("h").get<std::string>());
    const app::PuzzleAnimation anim = app::loadThemeConfig(p.files).animations.at(id);
    const float H = p.runtime.display().actualContentHeight,
                W = p.runtime.display().actualContentWidth;
    auto board = view->add<engine::Group>();
    board->xScale = board->yScale = H / 1536;
    board->x = (W - 2048 * board->xScale) / 2;
    auto entry = board->add<engine::Group>();
    entry->x = x + anim.x;
    entry->y = y + anim.y;
    auto a = app::Animal::construct(*ctx, id, w, h, anim.s);
    entry->insert(a);
    a->prepareAnimation();
    entry->x += entry->width() / 2;
    entry->y += entry->height() / 2;
    return a;
  }

  void shot(const std::string& name) {
    p.runtime.setRenderer(&p.renderer);
    p.runtime.render();
    p.runtime.setRenderer(nullptr);
    ASSERT_TRUE(p.renderer.saveScreenshot((shots / name).string()));
  }
};

TEST(CelebrationShots, TheMascotMidPerformanceInFrontOfTheSolvedPicture) {
  Celebration c;
  c.picture("05");
  std::shared_ptr<app::AnimalAnimation> mascot;
  for (uint64_t seed = 1; !mascot || mascot->row().aname != "hooray"; ++seed) {
    if (mascot) mascot->removeSelf();
    c.p.runtime.random().seed(seed);
    mascot = app::AnimalAnimation::construct(*c.ctx, *c.view, "puzzle");
  }
  mascot->startPuzzleAnimation();
  c.p.runtime.step(750 + 520);  // risen, and up in the air with both arms raised
  ASSERT_TRUE(mascot->isAnimationActive());
  const engine::Bounds b = mascot->contentBounds();
  EXPECT_GE(b.yMin, 0);
  EXPECT_LE(b.yMax, c.p.runtime.display().actualContentHeight);
  c.shot("mascot-mid-performance.png");
}

TEST(CelebrationShots, TheAnimatedSolvedPictureMidLoop) {
  Celebration c;
  auto owl = c.picture("23");
  owl->playAnimation();                              // as the board's say_my_name does
  c.p.runtime.step(12 * engine::Runtime::kFrameMs);  // the wings up
  ASSERT_TRUE(owl->isAnimationActive());
  c.shot("animated-solved-picture.png");
}

}  // namespace
