#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/comp_backbutton.h"

using app::Backbutton;

namespace {

struct Keys {
  engine::Runtime rt;
  int quits = 0;
  Backbutton bb{rt, [this] { ++quits; }};
  std::vector<std::string> answers;

  Keys() { bb.initlistener(); }
  void send(const std::string& name, bool down) {
    rt.input().key(name, down, [this](bool handled) { answers.push_back(handled ? "h" : "-"); });
    rt.step(engine::Runtime::kFrameMs);
  }
  void back() {
    send("back", true);
    send("back", false);
  }
  void wait(double ms) { rt.step(ms); }
};

}  // namespace

TEST(Backbutton, EmptyStackQuitsAndAHandlerRunsOnceThenPops) {
  Keys k;
  k.back();
  EXPECT_EQ(k.quits, 1);
  k.wait(600);
  int ran = 0;
  k.bb.push([&] { ++ran; });
  k.back();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(k.bb.size(), 0u);
  EXPECT_EQ(k.quits, 1);
  EXPECT_EQ(k.answers, (std::vector<std::string>{"h", "h", "h", "h"}));
}

TEST(Backbutton, SecondReleaseWithinHalfASecondIsSwallowed) {
  Keys k;
  int ran = 0;
  k.bb.push([&] { ++ran; });
  k.bb.push([&] { ++ran; });
  k.back();
  k.back();  // inside the 500 ms after the first release
  EXPECT_EQ(ran, 1);
  k.wait(600);
  k.back();
  EXPECT_EQ(ran, 2);
}

TEST(Backbutton, ScreenLockSwallowsEveryKeyAndPressesMadeMeanwhileDoNotCount) {
  Keys k;
  int ran = 0;
  k.bb.push([&] { ++ran; });
  k.bb.lock();
  k.send("back", true);
  k.send("volumeUp", true);
  k.bb.unlock();
  k.send("back", false);  // its press came while locked: ignored
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(k.answers, (std::vector<std::string>{"h", "h", "-"}));
}

TEST(Backbutton, ReleaseTimerDoesNotLiftAScreensLock) {
  Keys k;
  int ran = 0;
  k.bb.push([&] { ++ran; });
  k.bb.push([&] {
    ++ran;
    k.bb.lock();  // a celebration starts right after a back release
  });
  k.back();
  k.wait(600);  // the 500-ms timer fires: the screen's lock must hold
  k.back();
  EXPECT_EQ(ran, 1);
  k.bb.unlock();
  k.back();
  EXPECT_EQ(ran, 2);
}

TEST(Backbutton, SelfPushingHandlerStaysAndTheFirstBareReleaseIsIgnored) {
  Keys k;
  int ran = 0;
  std::function<void()> again = [&] {
    ++ran;
    k.bb.push(again);
  };
  k.bb.push(again);
  k.send("back", false);  // no press before it
  EXPECT_EQ(ran, 0);
  for (int i = 0; i < 3; ++i) {
    k.back();
    k.wait(600);
  }
  EXPECT_EQ(ran, 3);
  EXPECT_EQ(k.bb.size(), 1u);
  EXPECT_EQ(k.quits, 0);
}

TEST(Backbutton, SimulateBackAndPopOnAnEmptyStackDoNothing) {
  Keys k;
  k.bb.pop();
  k.bb.simulate_back();
  EXPECT_EQ(k.quits, 0);
  EXPECT_FALSE(k.bb.isLocked());
  int ran = 0;
  k.bb.push([&] { ++ran; });
  k.bb.simulate_back();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(k.bb.isLocked()) << "simulate_back takes no lock";
}

// A game's back key opens its pause dialog by pushing the dialog's handler
// while it runs. The stack calls the top handler and only then removes the top
// entry, so what goes is the handler just pushed: the game's own handler stays
// on top and answers the next back key (which then goes home).
TEST(Backbutton, AHandlerThatPushesWhileItRunsStaysOnTop) {
  Keys k;
  std::vector<std::string> ran;
  k.bb.push([&] { ran.push_back("screen"); });
  k.bb.push([&] {
    ran.push_back("game");
    k.bb.push([&] { ran.push_back("dialog"); });
  });
  k.back();
  EXPECT_EQ(k.bb.size(), 2u);
  k.wait(600);
  k.back();
  EXPECT_EQ(ran, (std::vector<std::string>{"game", "game"}));
  EXPECT_EQ(k.bb.size(), 2u);
}

// A swallowing handler takes every press while its token lives; once the
// token has gone, one press takes it off and the handler beneath answers.
TEST(Backbutton, ASwallowingHandlerLastsAsLongAsItsToken) {
  Keys k;
  int beneath = 0;
  k.bb.push([&] { ++beneath; });
  auto token = k.bb.pushSwallowing();
  for (int i = 0; i < 3; ++i) {
    k.back();
    k.wait(600);
  }
  EXPECT_EQ(beneath, 0);
  EXPECT_EQ(k.bb.size(), 2u);
  token.reset();
  k.back();
  k.wait(600);
  EXPECT_EQ(beneath, 0) << "the press that takes it off does nothing else";
  k.back();
  EXPECT_EQ(beneath, 1);
  EXPECT_EQ(k.quits, 0);
}
