#include <gtest/gtest.h>

#include "app/Scenes/Puzzle/old/scene-settings.h"
#include "app/Scenes/SceneNames.h"
#include "engine/render/Image.h"
#include "tests/app/main_test_platform.h"

namespace {

using namespace apptest;

// The app opened on one of the older screens.
struct OpenedOn {
  TestPlatform tp;
  std::unique_ptr<app::AppContext> ctx;
  explicit OpenedOn(const char* scene) {
    tp.platform.firstScene = scene;
    ctx = app::start(tp.platform);
    tp.runtime.step(100);
  }
  std::string current() const { return ctx->scenes.currentSceneName(); }
  void settle() { tp.runtime.step(600); }
};

TEST(OlderDifficulty, CloseActsOnItsReleaseAndBackGoesToTheChooser) {
  OpenedOn app(app::scene::puzzle::old::settings);
  auto* screen =
      dynamic_cast<app::puzzle::old::SceneSettings*>(app.ctx->scenes.scene(app.current()));
  ASSERT_TRUE(screen && screen->panel());
  const engine::Image& close = *screen->closeMark();
  press(app.tp.runtime, close.x, close.y);
  app.settle();
  EXPECT_EQ(app.current(), app::scene::puzzle::old::settings) << "nothing at the press";
  release(app.tp.runtime, close.x, close.y);
  app.settle();
  EXPECT_EQ(app.current(), app::scene::puzzle::main_menu);

  OpenedOn again(app::scene::puzzle::old::settings);
  again.tp.runtime.input().key("volumeUp", true);
  again.tp.runtime.input().key("volumeUp", false);
  again.settle();
  EXPECT_EQ(again.current(), app::scene::puzzle::old::settings);
  again.tp.runtime.input().key("back", true);
  again.tp.runtime.input().key("back", false);
  again.settle();
  EXPECT_EQ(again.current(), app::scene::puzzle::main_menu);
}

}  // namespace
