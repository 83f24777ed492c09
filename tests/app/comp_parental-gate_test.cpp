#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ShellFixture.h"
#include "app/Classes/Background.h"
#include "app/common/comp_parental-gate.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace app;

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;

struct Gate : shelltest::Shell {
  int passed = 0, cancelled = 0, screenBacks = 0;
  std::shared_ptr<ParentalGate> gate;
  size_t stack = 0;

  int belowTaps = 0;

  Gate() {
    // The screen beneath: a button under the whole gate.
    auto below = rt.stage().add<engine::Rect>(W / 2, H / 2, W, H);
    below->addEventListener("tap", [this](engine::Event&) { return ++belowTaps, true; });
    ctx->backbutton->push([this] { ++screenBacks; });
    // Taken between the screen's push and the gate's, so an open gate means stack + 1 and a
    // finished one brings the size back to stack.
    stack = ctx->backbutton->size();
    gate = ParentalGate::ask(
        *ctx, rt.stage(), [this] { ++passed; }, [this] { ++cancelled; });
  }
  // A shared pointer keeps the button object alive after the gate is gone, which lets a test tap
  // the same button once more.
  engine::ObjectPtr button(int i) { return gate->answerButton(i)->shared_from_this(); }
  int rightPlace() const {
    const auto& q = gate->question();
    return static_cast<int>(std::find(q.answers.begin(), q.answers.end(), q.right()) -
                            q.answers.begin());
  }
  void tapCorner() { tap(5, H - 5); }  // on the dark layer, away from the panel
  void pressBack() {
    rt.input().key("back", true);
    rt.input().key("back", false);
    rt.step(kFrame);
  }
};

}  // namespace

TEST(ParentalGate, QuestionsHaveFourDistinctAnswersWithTheRightOneInEveryPlace) {
  engine::Random random(11);
  std::set<int> places;
  for (int n = 0; n < 400; ++n) {
    const auto q = ParentalGate::makeQuestion(random);
    // Factors run from 4 to 9 with a no larger than b, so products lie between 4 x 4 = 16 and 9 x
    // 9 = 81. Wrong answers have to stay in that range too, or their size alone would give them
    // away.
    ASSERT_GE(q.a, 4);
    ASSERT_LE(q.a, q.b);
    ASSERT_LE(q.b, 9);
    std::set<int> distinct(q.answers.begin(), q.answers.end());
    ASSERT_EQ(distinct.size(), 4u);
    ASSERT_EQ(std::count(q.answers.begin(), q.answers.end(), q.right()), 1);
    for (int v : q.answers) {
      ASSERT_GE(v, 16);
      ASSERT_LE(v, 81);
    }
    places.insert(static_cast<int>(std::find(q.answers.begin(), q.answers.end(), q.right()) -
                                   q.answers.begin()));
  }
  EXPECT_EQ(places.size(), 4u);
}

TEST(ParentalGate, ThreeRightAnswersInARowGoOnOnceAndLeaveTheBackStackAsItWas) {
  Gate g;
  EXPECT_EQ(g.ctx->backbutton->size(), g.stack + 1);
  EXPECT_EQ(ParentalGate::kRightAnswersNeeded, 3);
  for (int n = 1; n < ParentalGate::kRightAnswersNeeded; ++n) {
    SCOPED_TRACE(n);
    const GateQuestion asked = g.gate->question();
    EXPECT_EQ(g.gate->questionText()->text(),
              std::to_string(asked.a) + " x " + std::to_string(asked.b) + " =");
    g.tapOn(g.button(g.rightPlace()));
    EXPECT_EQ(g.passed, 0) << n << " right answer(s) are not enough";
    EXPECT_FALSE(g.gate->isRemoved());
    EXPECT_EQ(g.gate->rightAnswers(), n);
    const GateQuestion& next = g.gate->question();
    EXPECT_TRUE(next.a != asked.a || next.b != asked.b) << "another question is asked";
    EXPECT_EQ(g.gate->questionText()->text(),
              std::to_string(next.a) + " x " + std::to_string(next.b) + " =");
  }
  auto right = g.button(g.rightPlace());
  g.tapOn(right);
  EXPECT_EQ(g.passed, 1);
  EXPECT_EQ(g.cancelled, 0);
  EXPECT_TRUE(g.gate->isRemoved()) << "ask takes the gate down";
  EXPECT_EQ(g.belowTaps, 0) << "the answering tap does not reach the screen beneath";
  EXPECT_EQ(g.ctx->backbutton->size(), g.stack);
  g.tapOn(right);
  g.rt.step(500);
  EXPECT_EQ(g.passed, 1);
  g.pressBack();
  EXPECT_EQ(g.screenBacks, 1) << "the next back key reaches the screen below";
  EXPECT_EQ(ParentalGate::closedFor(*g.ctx), 0) << "a passed gate opens again at once";
}

TEST(ParentalGate, AWrongAnswerCancelsAfterItsMarkAndShutsTheGateForThirtySeconds) {
  // Wrong at once, and wrong after one right answer: both close the gate.
  for (int rightFirst : {0, 1}) {
    SCOPED_TRACE(rightFirst);
    Gate g;
    if (rightFirst) g.tapOn(g.button(g.rightPlace()));
    // The next place along, wrapping from 3 to 0, is sure to be wrong, since just one answer is
    // right.
    const int wrong = (g.rightPlace() + 1) % 4;
    const double at = g.rt.now();
    g.tapOn(g.button(wrong));
    EXPECT_TRUE(g.gate->isBlocked());
    EXPECT_TRUE(g.gate->errorMark(wrong)->isVisible);
    g.rt.step(200);
    EXPECT_FLOAT_EQ(g.gate->errorMark(wrong)->alpha, 1);
    g.tapOn(g.button(g.rightPlace()));  // nothing counts any more
    g.tapCorner();
    g.pressBack();
    EXPECT_EQ(g.cancelled, 0) << "the mark is shown first";
    g.rt.step(600);
    EXPECT_EQ(g.cancelled, 1);
    EXPECT_EQ(g.passed, 0);
    EXPECT_EQ(g.screenBacks, 0);
    EXPECT_EQ(g.ctx->backbutton->size(), g.stack);

    // Shut: the guarded action is refused, with a line, and counts as a cancel.
    int passed = 0, cancelled = 0;
    // Uses counters of its own, apart from the fixture's, so the refused call's cancel is not
    // mixed up with the first one.
    auto askAgain = [&] {
      return ParentalGate::ask(
          *g.ctx, g.rt.stage(), [&] { ++passed; }, [&] { ++cancelled; });
    };
    engine::testing::ConsoleCapture console;
    // Steps by whatever is left up to 100 ms before the end of the shut span, however long the
    // taps above took. The 200 ms step further down then lands about 100 ms past it, so both sides
    // of the limit are tried.
    g.rt.step(at + ParentalGate::kClosedAfterWrongMs - 100 - g.rt.now());
    EXPECT_FALSE(askAgain());
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(console.contains("the action is refused")) << "a line says why";
    EXPECT_EQ(g.ctx->backbutton->size(), g.stack) << "nothing was pushed";
    g.rt.step(200);
    auto again = askAgain();
    ASSERT_TRUE(again) << "open again after 30 s";
    EXPECT_EQ(again->rightAnswers(), 0) << "from the first question";
    EXPECT_EQ(passed, 0);
  }
}

// Random taps mostly land on the panel: one beside every answer is a miss,
// and a way out taken half way counts as well. Both close the gate and shut
// it as a wrong answer does; a way out before any answer shuts nothing.
TEST(ParentalGate, AMissOrAWayOutHalfWayShutsTheGateAsAWrongAnswer) {
  enum Then { Miss, LayerHalfWay, BackHalfWay };
  for (Then then : {Miss, LayerHalfWay, BackHalfWay}) {
    SCOPED_TRACE(then);
    Gate g;
    if (then != Miss) g.tapOn(g.button(g.rightPlace()));
    if (then == Miss) {
      // Above the answers, on the lock picture: no button there.
      const engine::Bounds b = g.gate->answerButton(0)->contentBounds();
      g.tap((b.xMin + b.xMax) / 2, b.yMin - 60);
    }
    if (then == LayerHalfWay) g.tapCorner();
    if (then == BackHalfWay) g.pressBack();
    g.rt.step(700);
    EXPECT_EQ(g.cancelled, 1);
    EXPECT_EQ(g.passed, 0);
    EXPECT_NEAR(ParentalGate::closedFor(*g.ctx), 30000 - 700, 50);
    EXPECT_EQ(g.ctx->backbutton->size(), g.stack);
  }
}

// Each wrong answer in turn shuts the gate twice as long, up to ten minutes;
// passing the gate brings the first length back.
TEST(ParentalGate, EachWrongAnswerDoublesTheShutUntilTheGateIsPassed) {
  shelltest::Shell s;
  auto answer = [&](bool right) {
    s.rt.step(ParentalGate::closedFor(*s.ctx) + 100);  // open again
    auto gate = ParentalGate::ask(
        *s.ctx, s.rt.stage(), [] {}, [] {});
    EXPECT_TRUE(gate);
    if (!gate) return 0.0;
    for (int n = 0; n < (right ? ParentalGate::kRightAnswersNeeded : 1); ++n) {
      const auto& q = gate->question();
      const int place = static_cast<int>(std::find(q.answers.begin(), q.answers.end(), q.right()) -
                                         q.answers.begin());
      s.tapOn(gate->answerButton(right ? place : (place + 1) % 4)->shared_from_this());
    }
    const double shut = ParentalGate::closedFor(*s.ctx);
    s.rt.step(700);  // the mark, and the gate goes
    return shut;
  };
  const double seconds[] = {30, 60, 120, 240, 480, 600, 600};
  for (double expected : seconds) EXPECT_NEAR(answer(false), expected * 1000, 50) << expected;
  EXPECT_EQ(answer(true), 0) << "passed: open at once";
  EXPECT_NEAR(answer(false), 30000, 50) << "and the next wrong answer shuts it for 30 s again";
  EXPECT_NEAR(answer(false), 60000, 50);
}

TEST(ParentalGate, EveryWayOutCancelsOnceEvenWhenRepeatedWhileClosing) {
  // Each way out, then every way out again while the gate closes.
  enum Way { Layer, Close, Back };
  for (Way first : {Layer, Close, Back}) {
    SCOPED_TRACE(first);
    Gate g;
    auto act = [&](Way w) {
      if (w == Layer) g.tapCorner();
      if (w == Close) g.tapOn(g.gate->closeMark()->shared_from_this());
      if (w == Back) g.pressBack();
    };
    act(first);
    EXPECT_EQ(g.belowTaps, 0) << "no tap reaches the screen beneath the gate";
    for (Way again : {Layer, Close, Layer}) act(again);  // within the 50 or 100 ms of closing
    g.tapOn(g.button(g.rightPlace()));
    g.rt.step(300);
    EXPECT_EQ(g.cancelled, 1);
    EXPECT_EQ(g.passed, 0);
    EXPECT_EQ(g.screenBacks, 0);
    EXPECT_EQ(g.ctx->backbutton->size(), g.stack) << "the gate's handler went, the screen's stays";
    EXPECT_EQ(ParentalGate::closedFor(*g.ctx), 0) << "only a wrong answer shuts the gate";
    g.rt.step(600);  // past the key lock
    g.pressBack();
    EXPECT_EQ(g.screenBacks, 1) << "the next back key reaches the screen below";
  }
}

TEST(ParentalGate, ABackKeyWhileTheLayerCancelWaitsTakesOnlyTheGatesHandler) {
  Gate g;
  g.tapCorner();  // the layer's 100 ms wait starts
  g.pressBack();  // the gate's handler runs (doing nothing more) and leaves the stack
  // The layer's wait runs out in here. Its cancel still has to arrive, though the back key has
  // already taken the gate's handler off the stack.
  g.rt.step(300);
  EXPECT_EQ(g.cancelled, 1);
  EXPECT_EQ(g.screenBacks, 0);
  EXPECT_EQ(g.ctx->backbutton->size(), g.stack)
      << "the wait's end must not pop the screen's handler";
}

// The gate over the interface background on a 1280x720 screen. Set
// PELMO_PICTURES to a folder to keep the picture.
TEST(ParentalGate, DrawsItsPanelOverTheDimmedScreen) {
  // Declared before the shell, which is given its address, so that it is destroyed after the
  // shell.
  engine::SdlRenderer renderer(1280, 720);
  const auto content = computeContent(1280, 720);
  renderer.setCanvas(content.contentWidth, content.contentHeight);
  shelltest::Shell s;
  s.rt.setRenderer(&renderer);
  s.rt.display() = renderer.display();
  s.res.setContentScale(renderer.display().contentScale);
  s.rt.stage().insert(Background::construct(*s.ctx));
  s.rt.render();
  const auto plain = renderer.readScreen();
  auto gate = ParentalGate::construct(*s.ctx, s.rt.stage());
  s.rt.step(kFrame);
  const auto shot = renderer.readScreen();
  if (const char* dir = std::getenv("PELMO_PICTURES"))
    shot.savePng(std::string(dir) + "/parental-gate.png");
  // The weights add up to 1, so the result keeps the scale of the channels: (200, 100, 50) gives
  // 60 + 59 + 5.5 = 124.5. In the corner check the extra 1 lets a black pixel pass, as 0 is not
  // below 0.4 times 0.
  auto luminance = [](engine::Rgba c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; };
  // A corner is dimmed by the dark layer.
  EXPECT_LT(luminance(shot.at(10, 710)), 0.4 * luminance(plain.at(10, 710)) + 1);
  // The lock panel's middle is bright.
  const auto lock = gate->questionText()->parent()->children().front()->contentBounds();
  // Bounds are in canvas units and the picture is read in pixels, hence the scaling.
  const float scale = renderer.display().contentScale;
  const auto mid = shot.at(static_cast<int>((lock.xMin + lock.xMax) / 2 * scale),
                           static_cast<int>((lock.yMin + lock.yMax) / 2 * scale));
  EXPECT_GT(luminance(mid), 150);
}

TEST(ParentalGate, TheComponentItselfDispatchesOneCancelForRepeatedReleases) {
  // An owner that listens but leaves the gate up until it is done with it.
  shelltest::Shell s;
  int screenBacks = 0;
  s.ctx->backbutton->push([&] { ++screenBacks; });
  const size_t stack = s.ctx->backbutton->size();
  auto gate = ParentalGate::construct(*s.ctx, s.rt.stage());
  int cancels = 0, completes = 0;
  gate->addEventListener("onCancel", [&](engine::Event&) { return ++cancels, true; });
  gate->addEventListener("onComplete", [&](engine::Event&) { return ++completes, true; });
  // The listener leaves the gate up after the first tap, so the gate itself has to ignore the
  // second tap and the close mark.
  s.tap(5, shelltest::Shell::H - 5);
  s.tap(5, shelltest::Shell::H - 5);
  s.tapOn(gate->closeMark()->shared_from_this());
  s.rt.step(300);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(s.ctx->backbutton->size(), stack) << "its handler is removed once, the screen's stays";
  // The handler already left with the cancel, so clearing must not take another one off the stack;
  // that would be the screen's.
  gate->clear();
  gate->removeSelf();
  EXPECT_EQ(s.ctx->backbutton->size(), stack);
  s.rt.step(600);
  s.back();
  EXPECT_EQ(screenBacks, 1);
}
