// The screen base: what a screen makes through its scope ends when it exits,
// and a chain of its waits never reaches it once it has gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "app/Classes/Util/Director.h"
#include "components_fixture.h"
#include "engine/core/Shapes.h"

using namespace app;

namespace {

std::vector<std::string> steps;

// A celebration of three steps, each a blocking wait of 1 s started by the
// last, touching the screen's own objects (so a step that ran after the
// screen had gone would use freed memory).
class Celebrating : public AppScene {
 public:
  using AppScene::AppScene;

 protected:
  void create(const SceneParams&) override {
    picture_ = view().add<engine::Rect>(100, 100, 50, 50);
    scope().frame([this](const engine::FrameEvent&) { ++frames_; });
  }
  void enter(const SceneParams&) override { step(1); }

 private:
  void step(int n) {
    overlayAndWait(1000, [this, n] {
      picture_->alpha = 0.5f;
      steps.push_back(name() + " step " + std::to_string(n) + " after " + std::to_string(frames_) +
                      " frames");
      if (n < 3) step(n + 1);
    });
  }
  std::shared_ptr<engine::Rect> picture_;
  int frames_ = 0;
};

struct Rig : comptest::Components {
  Rig() {
    steps.clear();
    ctx->scenes.registerScene("Scenes.celebrating",
                              [this] { return std::make_unique<Celebrating>(*ctx); });
    ctx->scenes.registerScene<comptest::Target>(kHomeScene);
  }
};

}  // namespace

TEST(AppScene, AChainOfWaitsStopsWhenTheScreenIsLeftMidway) {
  Rig r;
  r.ctx->scenes.gotoScene("Scenes.celebrating");
  r.p.runtime.step(1500);
  ASSERT_EQ(steps.size(), 1u) << "the first step ran while the screen was shown";
  // The screen goes (a system resume or an advertisement can change it even
  // while its waits block touches), and is discarded.
  r.ctx->director->jumpToScene(kHomeScene);
  r.ctx->scenes.discardAllExceptCurrent();
  r.p.runtime.step(5000);
  EXPECT_EQ(steps.size(), 1u) << "no later step reached the screen that had gone";
  EXPECT_EQ(r.ctx->overlay.pending(), 0u) << "the pending wait's blocker still ended at its time";
}

TEST(AppScene, AWaitOwnedByARemovedGroupSkipsItsCallback) {
  Rig r;
  auto group = r.p.runtime.stage().add<engine::Group>();
  int called = 0;
  r.ctx->overlay.overlayAndWait(group, 500, [&] { ++called; });
  r.ctx->overlay.overlayAndWait(engine::Lifeline(), 500, [&] { ++called; });
  group->removeSelf();
  r.p.runtime.step(600);
  EXPECT_EQ(called, 1) << "only the wait that belongs to nothing called back";
}
