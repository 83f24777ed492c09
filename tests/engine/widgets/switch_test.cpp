/*
 * Sends touches to an on/off switch through the runtime's input and checks its state and the
 * changes it announces. The fixture puts a 60 x 30 switch at (100, 100), so it covers x 100..160
 * and y 100..130, and steps one frame after each touch. Its handler logs each announced state, so
 * an empty log shows that nothing was flipped by touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/OnOffSwitch.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

struct Fixture {
  Runtime rt;
  std::shared_ptr<OnOffSwitch> sw;
  std::vector<bool> changes;

  explicit Fixture(Group* parent = nullptr) {
    sw = std::make_shared<OnOffSwitch>(rt, false, 60, 30);
    (parent ? *parent : rt.stage()).insert(sw);
    sw->x = 100;
    sw->y = 100;
    sw->on<SwitchEvent>([this](SwitchEvent& e) { changes.push_back(e.isOn); });
  }
  void touch(TouchPhase p, float x, float y) {
    rt.input().touch(1, p, x, y);
    rt.step(Runtime::kFrameMs);
  }
  void tap(float x, float y) {
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Ended, x, y);
  }
};

}  // namespace

TEST(OnOffSwitch, ATapFlipsItAndTellsTheNewState) {
  Fixture f;
  f.tap(110, 115);
  EXPECT_TRUE(f.sw->isOn());
  f.tap(155, 105);
  EXPECT_FALSE(f.sw->isOn());
  f.sw->setOn(true);  // set by code: no event
  EXPECT_TRUE(f.sw->isOn());
  f.tap(130, 200);  // not on it
  EXPECT_EQ(f.changes, (std::vector<bool>{true, false}));
}

TEST(OnOffSwitch, TheKnobSitsAtTheEndOfItsState) {
  Fixture f;
  const float offX = f.sw->child(1)->contentBounds().xMin;
  f.sw->setOn(true);
  const float onX = f.sw->child(1)->contentBounds().xMax;
  // Both ends allow 5 units: the off knob starts before 105, the on knob ends between 155 and the
  // switch's right edge at 160.
  EXPECT_LT(offX, 105);
  EXPECT_GT(onX, 155);
  EXPECT_LE(onX, 160);
}

TEST(OnOffSwitch, ATouchThatLeavesOrIsCancelledFlipsNothing) {
  Fixture f;
  f.touch(TouchPhase::Began, 110, 115);
  f.touch(TouchPhase::Moved, 300, 300);  // it keeps the touch (focus) while outside
  f.touch(TouchPhase::Ended, 300, 300);
  EXPECT_TRUE(f.changes.empty());

  // In a scroll view, a drag from the switch scrolls and flips nothing.
  Runtime& rt = f.rt;
  auto view = rt.stage().add<ScrollView>(rt, ScrollView::Options{400, 200, 800});
  view->content().insert(f.sw);
  f.touch(TouchPhase::Began, 110, 115);
  f.touch(TouchPhase::Moved, 110, 100);
  f.touch(TouchPhase::Moved, 110, 60);
  f.touch(TouchPhase::Ended, 110, 60);
  EXPECT_TRUE(f.changes.empty());
  EXPECT_GT(view->scrollY(), 0);
  // The move to 100 only hands the touch to the view; the next one scrolls 100 - 60 = 40, so the
  // switch's middle is now at y 75.
  f.tap(110, 115 - view->scrollY());
  EXPECT_EQ(f.changes, (std::vector<bool>{true}));
}
