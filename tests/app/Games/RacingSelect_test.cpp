// The car and level selection: the carousel's start, swipes, arrows and dots,
// the layout of the panel pair, and a level tap racing the car and level
// chosen; the back key and the back button going home.
#include <gtest/gtest.h>

#include "app/Classes/Games/Racing/Racing.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/Scenes/Games/scene-racing-select.h"
#include "games_fixture.h"

using namespace app;
using gamestest::Rig;

namespace {

// Opens the car and level selection the way the app reaches it, through the director, then drives
// it with synthetic touches. The helpers look the scene up afresh on each call and dereference it
// unchecked, so they hold only while the selection is still loaded.
struct SelectRig : Rig {
  explicit SelectRig(std::optional<std::string> car = {}) {
    SceneParams p;
    p.car = car;
    ctx->director->animateBottomTo(scene::games::racing_select, p);
    // Lets the opening transition run before a test reads positions or taps.
    step(1000);
  }
  SceneRacingSelect* scene() {
    return dynamic_cast<SceneRacingSelect*>(ctx->scenes.scene(scene::games::racing_select));
  }
  CarSelect& cars() { return *scene()->ui()->cars; }
  std::string current() { return ctx->scenes.currentSceneName(); }
  engine::Vec2 centreOf(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  // A sideways drag over the panel by `dx` content units (the pair's scale undone).
  void swipe(float dx, bool beginOnPanel = true) {
    // The centre is taken once, before the first touch, so all three phases share it. Began and
    // Ended lie `dx` apart in both modes; off the panel the drag starts 400 to the left, yet its
    // Moved point still falls near the panel's centre.
    const engine::Vec2 c = centreOf(*cars().panel);
    const float x0 = beginOnPanel ? c.x : c.x - 400;
    touch(engine::TouchPhase::Began, x0, c.y - 60);
    touch(engine::TouchPhase::Moved, c.x + dx / 2, c.y - 60);
    touch(engine::TouchPhase::Ended, x0 + dx, c.y - 60);
  }
  // Counts run from the rig's start, so a test that has already tapped must compare differences.
  size_t clicks() { return plays("effects/button.mp3"); }
  size_t swipes() { return plays("swipe.mp3"); }
};

}  // namespace

TEST(RacingSelect, TheCarouselStartsOnTheCarNamedAndThePairFillsSevenTenthsOfTheHeight) {
  struct Case {
    std::optional<std::string> car;
    // Counted from 1 in the order Car2, Car6, Car8, Car10. No car and an unknown one such as Car99
    // both give 1.
    int position;
  } cases[] = {{std::nullopt, 1}, {"Car8", 3}, {"Car10", 4}, {"Car99", 1}};
  for (const Case& c : cases) {
    SelectRig r(c.car);
    // Ends the test here if the selection did not open, before `cars()` would go through a null
    // scene.
    ASSERT_EQ(r.current(), scene::games::racing_select);
    EXPECT_EQ(r.cars().position(), c.position) << c.car.value_or("-");
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(r.cars().dots[i]->child(0)->isVisible, i + 1 == c.position) << "the full dot";
      EXPECT_EQ(r.cars().dots[i]->child(1)->isVisible, i + 1 != c.position);
    }
  }
  SelectRig r;
  const auto& ui = *r.scene()->ui();
  // In the pair's own units, before its scale; the bounds below are in scaled screen units, hence
  // the comparison with the screen's height.
  EXPECT_FLOAT_EQ(ui.levels->x, 211.5f + 20);
  const engine::Bounds b = ui.contentBounds();
  EXPECT_NEAR(b.yMax - b.yMin, 0.7f * r.H(), 0.5);
  EXPECT_NEAR((b.xMin + b.xMax) / 2, r.rt.display().screenOriginX + r.W() / 2, 0.5);
  EXPECT_NEAR(ui.xScale * 468, ui.xScale * (211.5f + 20 + 236.5f), 1e-3);
  // The car stands on the panel's middle; level 5's tile in the grid's middle.
  EXPECT_FLOAT_EQ(r.cars().picture->y, 261.5f / 2);
  EXPECT_FLOAT_EQ(r.cars().picture->width(), 119);
  // The buttons count from 0, so index 4 is level 5 and index 8 is level 9.
  EXPECT_FLOAT_EQ(ui.levels->buttons[4]->x, 73.45f);
  EXPECT_FLOAT_EQ(ui.levels->buttons[8]->y, 146);
  EXPECT_NEAR(r.scene()->counter()->x + r.scene()->counter()->width(),
              r.rt.display().screenOriginX + r.W(), 0.01);
}

TEST(RacingSelect, SwipesArrowsAndDotsWrapRoundTheFourCars) {
  SelectRig r;
  r.swipe(20);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car2") << "20 sideways is no swipe";
  EXPECT_EQ(r.swipes(), 0u);
  // One unit past the limit: a swipe must exceed 20. From Car2, the first, going back wraps to
  // Car10, the last.
  r.swipe(21);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car10") << "rightwards: the previous car, wrapping";
  EXPECT_EQ(r.swipes(), 1u);
  r.swipe(-60);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car2") << "leftwards: the next car, wrapping";
  r.swipe(-60, false);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car2") << "began off the panel: no swipe";

  // Five taps follow: one on the left arrow, two on the right, two on dots. The tap on the dot
  // already showing changes no car but still clicks, so the difference is 5.
  const size_t before = r.clicks();
  r.tapOn(*r.cars().prev);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car10");
  r.tapOn(*r.cars().nextButton);
  r.tapOn(*r.cars().nextButton);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car6");
  r.tapOn(*r.cars().dots[1]);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car6") << "the dot of the car on show";
  r.tapOn(*r.cars().dots[2]);
  EXPECT_EQ(r.cars().getSelectedCar(), "Car8");
  EXPECT_TRUE(r.cars().dots[2]->child(0)->isVisible);
  EXPECT_EQ(r.clicks() - before, 5u);
  // Eight children in all, four of them the dots; a picture left behind by an earlier change would
  // raise the count.
  EXPECT_EQ(r.cars().numChildren(), 1u + 1 + 4 + 1 + 1) << "one picture at a time";
}

TEST(RacingSelect, ALevelTapRacesTheCarOnShowOnThatLevelAndAdvancesTheRotation) {
  SelectRig r;
  r.tapOn(*r.cars().nextButton);  // Car6
  int finished = 0;
  // Attached before the tap, because the event is expected during it: `finished` is checked before
  // any further time is stepped.
  r.scene()->ui()->on<SelectionFinish>([&](SelectionFinish& e) {
    ++finished;
    EXPECT_EQ(e.level, 7);
    EXPECT_EQ(e.car, "Car6");
  });
  r.tapOn(*r.scene()->ui()->levels->buttons[6]);
  EXPECT_EQ(finished, 1);
  r.step(1500);
  ASSERT_EQ(r.current(), scene::games::racing);
  auto* race = dynamic_cast<GameScene*>(r.ctx->scenes.scene(scene::games::racing));
  auto game = std::dynamic_pointer_cast<Racing>(race->game());
  ASSERT_TRUE(game);
  EXPECT_EQ(game->carName(), "Car6");
  EXPECT_EQ(game->level(), 7);
  // The rotation moves on from where it stood (a fresh install: the first turn).
  EXPECT_EQ(r.tp.preferences.get("saved_car_index").asNumber(), 2);
  EXPECT_EQ(r.tp.preferences.get("saved_level_index").asNumber(), 2);
}

TEST(RacingSelect, TheBackKeyAndTheBackButtonGoHome) {
  // Each way out needs its own rig, since the first one leaves the selection.
  for (bool key : {true, false}) {
    SelectRig r;
    if (key)
      r.backKey();
    else
      r.tapOn(*r.scene()->backButton()->off);
    r.step(1500);
    EXPECT_EQ(r.current(), scene::landing) << (key ? "key" : "button");
  }
}
