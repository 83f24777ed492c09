/*
 * Checks how the Director keeps its previous and current scene names in step with the scene
 * manager through animated changes, overlays and jumps. Probe scenes write each create and enter
 * to one shared list, which the App rig empties when it is built. Tests step 500 ms after an
 * animated change before they go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Classes/Util/Director.h"
#include "engine/scene/TypedScene.h"

using namespace app;

namespace {

std::vector<std::string> events;

class Probe : public engine::TypedScene<SceneParams> {
 protected:
  void create(const SceneParams& p) override {
    // An absent index is logged as -1, which tells it apart from a parameter that arrived.
    events.push_back(name() + " create " + std::to_string(p.bobject_index.value_or(-1)));
  }
  void enter(const SceneParams& p) override {
    events.push_back(name() + " enter " + std::to_string(p.bobject_index.value_or(-1)));
  }
};

struct App {
  engine::Runtime rt;
  engine::SceneManager scenes{rt};
  int barsHidden = 0;
  Director director{scenes, [this] { ++barsHidden; }};
  App() {
    events.clear();
    for (const char* n : {kHomeScene, "Scenes.Puzzle.main-menu", "Scenes.Puzzle.scene-puzzle",
                          "Scenes.transition-helper-ADS"})
      scenes.registerScene<Probe>(n);
    // The hide-bars count is still 0 after this, so the tests count the Director's own changes
    // alone.
    scenes.gotoScene(kHomeScene);  // start-up opens home without the Director
  }
};

}  // namespace

TEST(Director, StartsOnHomeAndRecordsTheSceneLeft) {
  App a;
  EXPECT_EQ(a.director.previousScene, kHomeScene);
  EXPECT_EQ(a.director.currentScene, kHomeScene);
  a.director.animateBottomTo("Scenes.Puzzle.scene-puzzle");
  a.rt.step(500);
  SceneParams back;
  back.bobject_index = 7;
  a.director.animateTopTo("Scenes.Puzzle.main-menu", back);
  EXPECT_EQ(a.director.previousScene, "Scenes.Puzzle.scene-puzzle");
  EXPECT_EQ(a.director.currentScene, "Scenes.Puzzle.main-menu");
  a.rt.step(500);
  EXPECT_EQ(events.back(), "Scenes.Puzzle.main-menu enter 7");
  EXPECT_EQ(events[events.size() - 2], "Scenes.Puzzle.main-menu create 7");
  EXPECT_EQ(a.barsHidden, 2) << "every change hides the system bars again";
}

TEST(Director, OverlayAndJumpKeepTheSceneUnderTheOverlayAsPrevious) {
  App a;
  a.director.animateBottomTo("Scenes.Puzzle.main-menu");
  a.rt.step(500);
  a.director.showOverlay("Scenes.transition-helper-ADS");
  EXPECT_EQ(a.director.previousScene, "Scenes.Puzzle.main-menu");
  // The overlay does not count as the scene left, so the jump records the menu that lay under it.
  a.director.jumpToScene("Scenes.Puzzle.scene-puzzle");
  EXPECT_EQ(a.director.previousScene, "Scenes.Puzzle.main-menu");
  EXPECT_EQ(a.director.currentScene, "Scenes.Puzzle.scene-puzzle");
  EXPECT_EQ(a.scenes.currentSceneName(), "Scenes.Puzzle.scene-puzzle");
  EXPECT_EQ(a.scenes.overlayName(), "") << "going elsewhere takes the overlay down";
}

TEST(Director, GoingBackToThePreviousSceneByItsOwnFieldGoesThere) {
  App a;
  a.director.animateBottomTo("Scenes.Puzzle.main-menu");
  a.rt.step(500);
  // The argument is the very field this call changes. The target has to be taken before
  // previousScene is overwritten with the menu, or the move would not lead home.
  a.director.animateBottomTo(a.director.previousScene);
  a.rt.step(500);
  EXPECT_EQ(a.scenes.currentSceneName(), kHomeScene);
  EXPECT_EQ(a.director.previousScene, "Scenes.Puzzle.main-menu");
}
