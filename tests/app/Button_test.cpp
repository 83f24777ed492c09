/*
 * Sends touches through the runtime to buttons and checks three results: which look shows, how
 * many clicks sounded and whether the owner's action ran. Normally a press shows the pressed look,
 * and a release over the button restores it, clicks and runs the action. The tests then cover what
 * departs from this: cancelled touches, slides, latching, disabling and cleaning. Rig places its
 * buttons at the same spot and has them share one action counter, so a test with several buttons
 * must remove or reset between them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/Classes/Button.h"
#include "components_fixture.h"

using namespace app;
using apptest::press;
using apptest::release;

namespace {

struct Rig : comptest::Components {
  int actions = 0;
  std::shared_ptr<Button> make(const std::function<void(ButtonOptions&)>& set = {}) {
    ButtonOptions o;
    o.off = o.on = "button-next";
    // set runs before the parent and scale are filled in, so a test can choose its own sc, but the
    // parent is the stage whatever it sets.
    if (set) set(o);
    o.parent = &p.runtime.stage();
    o.sc = o.sc.value_or(1);
    auto b = Button::constructFromSheet(*ctx, o);
    b->x = 100;
    b->y = 100;
    // The action captures this, so the Rig must outlive any touch on its buttons.
    b->onRelease([this] { ++actions; });
    return b;
  }
  void cancel(float x, float y) {
    p.runtime.input().touch(1, engine::TouchPhase::Cancelled, x, y);
    p.runtime.step(engine::Runtime::kFrameMs);
  }
  // Both flags are tested, so a button showing both looks, or neither, counts as neither resting
  // nor pressed.
  static bool resting(const Button& b) { return b.off->isVisible && !b.on->isVisible; }
  static bool pressed(const Button& b) { return !b.off->isVisible && b.on->isVisible; }
};

// By default a button hangs from its top-left corner at 100, 100, which puts this point 20 in from
// both edges.
constexpr float X = 120, Y = 120;  // on the button

}  // namespace

TEST(Button, SheetLooksScaleAndAnchor) {
  Rig r;
  auto b = r.make([](ButtonOptions& o) {
    o.off = "button-music-on";
    o.on = "button-music-off";
  });
  ASSERT_EQ(b->children().size(), 2u);
  EXPECT_EQ(b->children()[0], b->off);
  EXPECT_EQ(b->children()[1], b->on);
  EXPECT_EQ(b->disabled, nullptr);
  EXPECT_TRUE(Rig::resting(*b));
  EXPECT_TRUE(b->isEnabled());
  EXPECT_FLOAT_EQ(b->off->xScale, 1.35f);
  EXPECT_FLOAT_EQ(b->off->width(), 42);
  const engine::Bounds bb = b->off->contentBounds();
  EXPECT_NEAR(bb.xMin, 100, 1e-3) << "top-left at the origin";
  EXPECT_NEAR(bb.xMax - bb.xMin, 42 * 1.35f, 1e-3);

  auto plain = r.make([](ButtonOptions& o) {
    o.off = o.on = "home-1";
    o.sc = 0.8f;
    o.ax = 0.5f;
    o.ay = 1;
  });
  EXPECT_FLOAT_EQ(plain->off->xScale, 1) << "only sc 1 scales";
  // Anchors 0.5 and 1 put the origin at the middle of the bottom edge, so the centre and yMax both
  // come to 100.
  const engine::Bounds pb = plain->off->contentBounds();
  EXPECT_NEAR((pb.xMin + pb.xMax) / 2, 100, 1e-3);
  EXPECT_NEAR(pb.yMax, 100, 1e-3);

  auto d = r.make([](ButtonOptions& o) { o.disabled = "button-back"; });
  ASSERT_TRUE(d->disabled);
  EXPECT_EQ(d->children().size(), 3u);
  EXPECT_FALSE(d->disabled->isVisible);
}

TEST(Button, TapCancelAndSlideOff) {
  struct Case {
    const char* what;
    bool ignoreSound;
    int clicks;
  };
  // ignoreSound drops only the click: the action still runs once in both cases.
  for (const Case& c : {Case{"default", false, 1}, Case{"ignoreSound", true, 0}}) {
    Rig r;
    auto b = r.make([&](ButtonOptions& o) { o.ignoreSound = c.ignoreSound; });
    press(r.p.runtime, X, Y);
    EXPECT_TRUE(Rig::pressed(*b)) << c.what;
    release(r.p.runtime, X, Y);
    EXPECT_TRUE(Rig::resting(*b)) << c.what;
    EXPECT_EQ(r.clicks(), c.clicks) << c.what;
    EXPECT_EQ(r.actions, 1) << c.what;
  }
  Rig r;
  auto b = r.make();
  press(r.p.runtime, X, Y);
  r.cancel(X, Y);
  EXPECT_TRUE(Rig::resting(*b)) << "a cancel restores the resting look";
  EXPECT_EQ(r.actions, 0);

  // Sliding off before the release: no release reaches the button.
  press(r.p.runtime, X, Y);
  apptest::moveTo(r.p.runtime, 400, 400);
  const int before = r.clicks();
  release(r.p.runtime, 400, 400);
  // With no release delivered, the button keeps its pressed look, and the next touch starts from
  // that state.
  EXPECT_TRUE(Rig::pressed(*b));
  EXPECT_EQ(r.clicks(), before);
  EXPECT_EQ(r.actions, 0);
  // A release over it of a touch begun elsewhere restores it and clicks.
  press(r.p.runtime, 400, 400);
  apptest::moveTo(r.p.runtime, X, Y);
  release(r.p.runtime, X, Y);
  EXPECT_TRUE(Rig::resting(*b));
  EXPECT_EQ(r.clicks(), before + 1);
  // The first action in this Rig: the cancelled touch and the slide off ran none.
  EXPECT_EQ(r.actions, 1);
}

TEST(Button, LatchDisableAndClean) {
  Rig r;
  auto latch = r.make([](ButtonOptions& o) { o.onClickedOver = true; });
  press(r.p.runtime, X, Y);
  EXPECT_TRUE(Rig::resting(*latch)) << "a press only marks it";
  release(r.p.runtime, X, Y);
  EXPECT_TRUE(Rig::pressed(*latch)) << "the pressed look latches";
  EXPECT_EQ(r.clicks(), 0);
  r.p.runtime.step(500);
  EXPECT_TRUE(Rig::pressed(*latch));
  // The next button takes the same place and the same counter, so the latched one leaves and the
  // count starts over.
  latch->removeSelf();
  r.actions = 0;

  auto b = r.make([](ButtonOptions& o) { o.disabled = "button-back"; });
  b->disable();
  EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(b->off->isVisible);
  EXPECT_TRUE(b->disabled->isVisible);
  apptest::tap(r.p.runtime, X, Y);
  EXPECT_EQ(r.clicks(), 1) << "a disabled button still clicks";
  EXPECT_EQ(r.actions, 1) << "owners ask isEnabled themselves";
  b->enable();
  EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(Rig::resting(*b));
  EXPECT_FALSE(b->disabled->isVisible);

  // Cleaning detaches the owner only: the looks still change and the click still sounds, which
  // brings the clicks to 2 after the one made while disabled.
  b->clean();
  EXPECT_FALSE(b->hasTouchHandler());
  press(r.p.runtime, X, Y);
  EXPECT_TRUE(Rig::pressed(*b));
  release(r.p.runtime, X, Y);
  EXPECT_TRUE(Rig::resting(*b));
  EXPECT_EQ(r.clicks(), 2);
  EXPECT_EQ(r.actions, 1) << "after clean the owner's action no longer runs";
}

TEST(Button, ImageButtonsNeedAParent) {
  Rig r;
  ImageButtonOptions o;
  o.file_on = "Assets/Interface/close.png";
  o.w = 40;
  o.h = 30;
  // Without a parent nothing is built and the result is null; the same options succeed below once
  // the stage is set.
  EXPECT_EQ(Button::construct(*r.ctx, o), nullptr);
  engine::Group& stage = r.p.runtime.stage();
  o.parent = &stage;
  o.label = "OK";
  auto b = Button::constructWithLabel(*r.ctx, o);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->parent(), &stage);
  EXPECT_FLOAT_EQ(b->on->width(), 40);
  EXPECT_FLOAT_EQ(b->on->height(), 30);
  EXPECT_EQ(b->children().size(), 2u) << "the image and its label";
}
