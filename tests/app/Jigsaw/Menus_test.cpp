// The three menus no screen loads: the settings button's report, the
// settings window's switches and their stores, its closing by tap and back
// key, and the size chooser's fan, choice (its label stored, its report sent
// even when the back key closes the fan meanwhile) and busy times.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Classes/Jigsaw/Menus.h"
#include "app/common/comp_backbutton.h"
#include "app/main_old.h"
#include "jigsaw_fixture.h"

using namespace jigsawtest;

namespace {

// Its step, touch and backKey hide the ones inherited from Play, so a test here passes x and y
// separately, and the menus under test sit in a plain group put on the stage after the landing
// scene.
struct MenuRig : Play {
  MenuRig() {
    go(scene::landing);
    stage = std::make_shared<engine::Group>();
    tp.runtime.stage().insert(stage);
  }
  void step(double ms) { tp.runtime.step(ms); }
  // One frame runs after every event, so tapOn moves the clock on by two frames; the waits in the
  // size fan tests come on top of that.
  void touch(engine::TouchPhase ph, float x, float y) {
    tp.runtime.input().touch(1, ph, x, y);
    step(kFrame);
  }
  // The centre is read once, before the press, so the release lands on the same point even if the
  // press moves or scales the object.
  void tapOn(const engine::DisplayObject& o) {
    const engine::Vec2 c = centre(o.contentBounds());
    touch(engine::TouchPhase::Began, c.x, c.y);
    touch(engine::TouchPhase::Ended, c.x, c.y);
  }
  void backKey() {
    tp.runtime.input().key("back", true);
    tp.runtime.input().key("back", false);
    step(kFrame);
  }
  // Counts from the start of the rig, so tests compare the difference between two readings.
  int clicks() { return plays(tp, "effects/button.mp3"); }
  engine::Value stored(const char* key) { return tp.preferences.get(key); }
  std::shared_ptr<engine::Group> stage;
};

}  // namespace

TEST(JigsawMenus, TheSettingsButtonAsksItsOwnerWithAClick) {
  MenuRig r;
  auto menu = SettingsMenu::construct(*r.ctx);
  r.stage->insert(menu);
  const auto& d = r.tp.runtime.display();
  const engine::Bounds b = menu->settingsMenuButton->contentBounds();
  EXPECT_NEAR(b.xMax, d.screenOriginX + d.actualContentWidth - 8, 0.01);
  EXPECT_NEAR(b.yMax - b.yMin, 38, 0.01);
  std::vector<std::string> actions;
  menu->on<SettingSelected>([&](SettingSelected& e) { actions.push_back(e.action); });
  const int before = r.clicks();
  r.tapOn(*menu->settingsMenuButton);
  EXPECT_EQ(actions, std::vector<std::string>{"settings"});
  EXPECT_EQ(r.clicks() - before, 1);
}

TEST(JigsawMenus, TheWindowsSwitchesStartFromTheOptionsAndStoreEachChange) {
  MenuRig r;
  // Both options must be set before construct, as the switches take their starting state from
  // them: hint is row 5 and music row 0, the two false entries in the list below.
  r.ctx->settings.config.hint = false;
  r.ctx->settings.setMusic(false);
  auto w = SettingsWindow::construct(*r.ctx, *r.stage);
  const std::vector<bool> want = {false, true, true, true, true, false};
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(w->switches[i]->isOn(), want[i]) << SettingsWindow::rows()[i].action;

  r.tapOn(*w->switches[0]);  // music on
  EXPECT_EQ(r.stored("music").asString(), "on");
  EXPECT_EQ(r.ctx->settings.music, std::optional<std::string>("on"));
  r.tapOn(*w->switches[0]);  // and off again
  EXPECT_EQ(r.stored("music").asString(), "off");
  r.tapOn(*w->switches[2]);  // the overlay off
  EXPECT_FALSE(r.ctx->settings.config.overlay);
  // Music and sound are stored as the words "on" and "off", the overlay as a boolean. The type is
  // checked first so that a missing or text value can't pass for false.
  EXPECT_TRUE(r.stored("overlay").isBool() && !r.stored("overlay").asBool());
  r.tapOn(*w->switches[1]);  // sound off: the later clicks are silent
  EXPECT_EQ(r.stored("sound").asString(), "off");
  // Read after the tap that turned the sound off, so it makes no difference whether that tap
  // itself clicked.
  const int clicks = r.clicks();
  r.tapOn(*w->switches[5]);
  EXPECT_TRUE(r.ctx->settings.config.hint);
  EXPECT_EQ(r.clicks(), clicks + 0) << "no click once the sounds are off";
}

TEST(JigsawMenus, TheWindowAsksToCloseOnceByTapOrBackKeyAndLeavesTheScreensHandler) {
  for (int way = 0; way < 3; ++way) {  // back key, close button, dim layer
    MenuRig r;
    const size_t handlers = r.ctx->backbutton->size();
    auto w = SettingsWindow::construct(*r.ctx, *r.stage);
    EXPECT_EQ(r.ctx->backbutton->size(), handlers + 1);
    int closes = 0;
    // The window only asks; the listener does the closing. A second request from the same tap or
    // key would show as closes being 2.
    w->on<CloseAsked>([&](engine::Event&) {
      ++closes;
      w->close();
    });
    if (way == 0)
      r.backKey();
    else if (way == 1)
      r.tapOn(*w->close_btn);
    else {
      const float x = r.tp.runtime.display().screenOriginX + 5;
      r.touch(engine::TouchPhase::Began, x, 5);
      r.touch(engine::TouchPhase::Ended, x, 5);
    }
    EXPECT_EQ(closes, 1) << way;
    EXPECT_TRUE(w->isRemoved());
    EXPECT_EQ(r.ctx->backbutton->size(), handlers) << way;
  }
}

TEST(JigsawMenus, TheSizeFanOpensOnAnArcAndAChoiceStoresTheGridsLabel) {
  MenuRig r;
  // The entry's place in sizeConf is its place in the fan: entry 2 is the item found marked
  // further down.
  r.ctx->settings.selected_size = app::sizeConf()[2];  // "4x3"
  auto menu = SizeMenu::construct(*r.ctx, 400, 400);
  r.stage->insert(menu);
  int selected = 0;
  menu->on<SizeSelected>([&](engine::Event&) { ++selected; });
  r.tapOn(*menu->button);
  ASSERT_TRUE(menu->isOpen());
  ASSERT_EQ(menu->items.size(), 5u);
  EXPECT_TRUE(menu->isBusy());
  // The check for zero selections comes after the long step, so a choice wrongly accepted here
  // would have had time to report itself.
  r.tapOn(*menu->items[4].group);  // while the fan opens: nothing
  r.step(1200);
  EXPECT_FALSE(menu->isBusy());
  EXPECT_EQ(selected, 0);
  for (int i = 1; i <= 5; ++i) {
    // itemOffset counts from 1 while items counts from 0, and the offset is relative to the menu's
    // own point, 400, 400.
    const engine::Vec2 off = SizeMenu::itemOffset(i, 5);
    EXPECT_NEAR(menu->items[i - 1].group->x, 400 + off.x, 0.01);
    EXPECT_NEAR(menu->items[i - 1].group->y, 400 + off.y, 0.01);
    EXPECT_LT(off.y, 0) << "above the button";
  }
  // With y growing downwards, straight up is -90 degrees, so the first item sits about 43 degrees
  // to the left of it.
  EXPECT_NEAR(std::atan2(SizeMenu::itemOffset(1, 5).y, SizeMenu::itemOffset(1, 5).x) * 180 / M_PI,
              -133.1, 0.1);
  EXPECT_EQ(menu->items[2].circle->fillColor().r, 0) << "the current grid marked";

  r.tapOn(*menu->items[4].group);  // "5x4"
  // The label, the setting and the mark change with the tap itself; the report follows between the
  // two steps below, over 150 ms later.
  EXPECT_EQ(r.stored("selected_size").asString(), "5x4") << "the label, as the start-up reads it";
  EXPECT_EQ(r.ctx->settings.selected_size.label, "5x4");
  EXPECT_EQ(menu->items[4].circle->fillColor().r, 0);
  EXPECT_EQ(menu->items[2].circle->fillColor().r, 1);
  r.step(150);
  EXPECT_EQ(selected, 0);
  r.step(100);
  EXPECT_EQ(selected, 1);
  r.step(800);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(menu->fan, nullptr);
}

TEST(JigsawMenus, TheBackKeyAfterAChoiceClosesTheFanAndTheChoiceIsStillReported) {
  MenuRig r;
  r.ctx->settings.selected_size = app::sizeConf()[1];
  auto menu = SizeMenu::construct(*r.ctx, 400, 400);
  r.stage->insert(menu);
  int selected = 0;
  menu->on<SizeSelected>([&](engine::Event&) { ++selected; });
  const size_t handlers = r.ctx->backbutton->size();
  r.tapOn(*menu->button);
  r.step(1200);
  r.tapOn(*menu->items[0].group);  // "3x2"
  // Keeps the back key inside the wait between choice and report, which the previous test shows to
  // be longer than 150 ms.
  r.step(100);
  r.backKey();
  r.step(1000);
  EXPECT_EQ(selected, 1);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(menu->isBusy());
  EXPECT_EQ(r.stored("selected_size").asString(), "3x2");
  // Equal to the count taken before the fan opened, so closing early leaves no extra handler
  // behind.
  EXPECT_EQ(r.ctx->backbutton->size(), handlers);
  r.tapOn(*menu->button);
  EXPECT_TRUE(menu->isOpen()) << "it opens again";
}
