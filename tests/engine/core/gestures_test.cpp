/*
 * Scripted fingers press, move and release over rectangles on a live stage, and the checks compare
 * what the gesture helpers did with what objects lying beneath heard. A touch phase is queued in
 * the runtime's input and delivered by the frame stepped right after it, so a check can follow the
 * call directly. Cancels take another path: they are dispatched straight to the object, and the
 * input goes on treating the finger as down. Rectangles are placed by their centre, and of two
 * that overlap, the one added later gets the touch first.
 */
#include "engine/core/Gestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Owns its own runtime, so a new Fingers for a case starts with an empty stage, no focus and no
// finger down.
struct Fingers {
  Runtime rt;
  void press(float x, float y, int id = 1) { send(id, TouchPhase::Began, x, y); }
  void moveTo(float x, float y, int id = 1) { send(id, TouchPhase::Moved, x, y); }
  void release(float x, float y, int id = 1) { send(id, TouchPhase::Ended, x, y); }
  // Queues the phase, then runs one whole frame to deliver it. Without the step the touch would
  // still be waiting when the caller checks its result.
  void send(int id, TouchPhase phase, float x, float y) {
    rt.input().touch(id, phase, x, y);
    rt.step(Runtime::kFrameMs);
  }
  // What a widget that takes a touch over sends to the object it takes it from.
  static void cancel(DisplayObject& obj, int id, float x, float y, float xStart, float yStart) {
    // Built by hand, so the start point has to be filled in as well: the input, which knows where
    // the touch began, has no part in this event. A later release of the same id is still
    // delivered as the real end of the touch.
    TouchEvent e;
    e.id = id;
    e.phase = TouchPhase::Cancelled;
    e.x = x;
    e.y = y;
    e.xStart = xStart;
    e.yStart = yStart;
    obj.dispatchEvent(e);
  }
};

}  // namespace

// The slop is an exclusive limit: with 30, a release 29 to the side acts and one at 30 does not.
// The default axes look sideways, so 150 down does no harm there, while SlopAxes::Both also
// refuses 5 down at a slop of 5. A rule without a slop accepts any distance over the object.
TEST(TapMark, ActsOnlyOnAReleaseWithinTheSlopOnTheRuleAxes) {
  struct Case {
    const char* what;
    TapRule rule;
    // Offset of the release from the press at 200,200. The square spans 0 to 400 both ways, so
    // even 180,-170 (released at 380,30) is still over the object and the rule alone decides.
    float dx, dy;
    bool acts;
  } cases[] = {
      {"sideways, far down", {.slop = 30}, 29, 150, true},
      {"sideways, back", {.slop = 30}, -29, 0, true},
      {"sideways, at the slop", {.slop = 30}, 30, 0, false},
      {"sideways, beyond", {.slop = 30}, -31, 0, false},
      {"both, inside", {.slop = 5, .axes = SlopAxes::Both}, 4, -4, true},
      {"both, down at the slop", {.slop = 5, .axes = SlopAxes::Both}, 0, 5, false},
      {"both, sideways at the slop", {.slop = 5, .axes = SlopAxes::Both}, -5, 0, false},
      {"no slop", {}, 180, -170, true},
  };
  for (const auto& c : cases) {
    Fingers f;
    auto obj = f.rt.stage().add<Rect>(200, 200, 400, 400);
    int acted = 0;
    onTap(*obj, c.rule, Claim::Every, [&] { ++acted; });
    f.press(200, 200);
    f.moveTo(200 + c.dx / 2, 200 + c.dy / 2);
    f.release(200 + c.dx, 200 + c.dy);
    EXPECT_EQ(acted, c.acts ? 1 : 0) << c.what;
  }
}

// With a slop of 10 the first touch strays 80 away but is released 3 from its press, so it acts.
// The second stays near and is released 80 away, so the count remains 1.
TEST(TapMark, TheReleasePointCountsNotTheWayThere) {
  Fingers f;
  auto obj = f.rt.stage().add<Rect>(200, 200, 400, 400);
  int acted = 0;
  onTap(*obj, {.slop = 10}, Claim::None, [&] { ++acted; });
  f.press(100, 100);
  f.moveTo(180, 100);  // out beyond the slop...
  f.moveTo(103, 100);  // ...and back
  f.release(103, 100);
  EXPECT_EQ(acted, 1);
  f.press(100, 100);
  f.moveTo(103, 100);
  f.release(180, 100);
  EXPECT_EQ(acted, 1) << "ended out of the slop";
}

// A cancel that may act still has to pass the slop: with 15, a cancel 3 away acts and one 40 away
// does not. Either way the mark is used up, so the release that follows adds nothing.
TEST(TapMark, ACancelEndsTheMarkAndActsOnlyWhereTheRuleSays) {
  struct Case {
    bool cancelActs;
    float cancelDx;
    bool acts;
  } cases[] = {{false, 0, false}, {true, 3, true}, {true, 40, false}};
  for (const auto& c : cases) {
    Fingers f;
    auto obj = f.rt.stage().add<Rect>(200, 200, 400, 400);
    int acted = 0;
    onTap(*obj, {.slop = 15, .cancelActs = c.cancelActs}, Claim::Every, [&] { ++acted; });
    f.press(100, 100);
    Fingers::cancel(*obj, 1, 100 + c.cancelDx, 100, 100, 100);
    EXPECT_EQ(acted, c.acts ? 1 : 0) << c.cancelActs << " " << c.cancelDx;
    f.release(100, 100);  // the real end of the cancelled touch: the mark is gone
    EXPECT_EQ(acted, c.acts ? 1 : 0) << c.cancelActs << " " << c.cancelDx;
  }
}

TEST(TapMark, TheFocusHoldsTheTouchToItsEndAndACancelGivesItUp) {
  Fingers f;
  auto below = f.rt.stage().add<Rect>(300, 100, 200, 200);
  auto obj = f.rt.stage().add<Rect>(50, 50, 100, 100);
  std::vector<std::string> belowHeard;
  below->on<TouchEvent>([&](TouchEvent& e) {
    belowHeard.push_back(phaseName(e.phase));
    return true;
  });
  int acted = 0;
  onTap(*obj, {.slop = 15, .focus = &f.rt.input()}, Claim::Every, [&] { ++acted; });

  // Released over another object: the marked one still hears it, within the slop.
  f.press(50, 50);
  EXPECT_EQ(f.rt.input().focus(1), obj.get());
  // At 300,60 the finger is outside the object (0 to 100) and over the other one (200 to 400),
  // which would hear this move if the focus did not hold the touch. The release at 60,60 is 10
  // from the press, within the slop of 15.
  f.moveTo(300, 60);
  f.moveTo(60, 60);
  f.release(60, 60);
  EXPECT_EQ(acted, 1);
  EXPECT_TRUE(belowHeard.empty());
  EXPECT_EQ(f.rt.input().focus(1), nullptr);

  // Cancelled by hand, as a widget taking the touch over would: the focus goes
  // at once, so the rest of the touch reaches what lies under the finger.
  f.press(50, 50);
  Fingers::cancel(*obj, 1, 50, 50, 50, 50);
  EXPECT_EQ(f.rt.input().focus(1), nullptr);
  f.moveTo(300, 60);
  f.release(300, 60);
  // Still 1, because this rule leaves cancelActs at its default and the cancel ends the mark
  // without acting.
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(belowHeard, (std::vector<std::string>{"moved", "ended"}));
}

// The mark belongs to one touch at a time. With multitouch on, finger 2 takes it from finger 1, so
// the first release gives 0 and the second gives 1. With it off, finger 1 acts at its release and
// finger 2 adds nothing.
TEST(TapMark, OnlyTheTouchThatSetTheMarkCanAct) {
  // A second finger: ignored with multitouch off; with it on, the last press
  // takes the mark, so the object acts once.
  for (bool multitouch : {false, true}) {
    Fingers f;
    f.rt.input().setMultitouch(multitouch);
    auto obj = f.rt.stage().add<Rect>(200, 200, 400, 400);
    int acted = 0;
    onTap(*obj, {.slop = 10}, Claim::Every, [&] { ++acted; });
    f.press(100, 100, 1);
    f.press(200, 200, 2);
    f.release(100, 100, 1);
    EXPECT_EQ(acted, multitouch ? 0 : 1) << multitouch;
    f.release(200, 200, 2);
    EXPECT_EQ(acted, 1) << multitouch;
  }

  // A mark whose release went unheard (no focus) does not let another touch
  // that began elsewhere act when it ends over the object.
  Fingers f;
  auto obj = f.rt.stage().add<Rect>(50, 50, 100, 100);
  int acted = 0;
  onTap(*obj, {}, Claim::Every, [&] { ++acted; });
  f.press(50, 50);
  f.moveTo(300, 50);
  f.release(300, 50);  // off the object, which never hears it
  // This touch has id 1 again, the same as the one whose release went unheard, so a matching id
  // must not be enough to act on the old mark.
  f.press(300, 50);
  f.moveTo(50, 50);
  f.release(50, 50);
  EXPECT_EQ(acted, 0);
}

TEST(TapMark, ClaimSaysWhetherTheTouchGoesOnAndTheActionMayRemoveTheObject) {
  for (Claim claim : {Claim::None, Claim::Every}) {
    Fingers f;
    auto below = f.rt.stage().add<Rect>(50, 50, 100, 100);
    auto obj = f.rt.stage().add<Rect>(50, 50, 100, 100);
    int belowHeard = 0, acted = 0;
    // Returns nothing and so claims nothing; it counts the phases that got past the object above.
    below->on<TouchEvent>([&](TouchEvent&) { ++belowHeard; });
    // The action drops the stage's hold on the object and the test's own while the tap is still
    // being handled, so the calling code has to cope with the object going away during the call.
    onTap(*obj, {}, claim, [&] {
      ++acted;
      obj->removeSelf();
      obj.reset();
    });
    f.press(50, 50);
    f.release(50, 50);
    EXPECT_EQ(acted, 1);
    // With Claim::None the press and the release both go on to the object below, which makes 2;
    // with Claim::Every neither does.
    EXPECT_EQ(belowHeard, claim == Claim::None ? 2 : 0);
    f.press(50, 50);
    f.release(50, 50);
    EXPECT_EQ(acted, 1) << "gone with the object";
  }
}

TEST(TouchBlocker, SwallowsEveryTouchAndTapEvenWhenTransparentUntilItStops) {
  Fingers f;
  auto below = f.rt.stage().add<Rect>(50, 50, 100, 100);
  std::vector<std::string> heard;
  below->on<TouchEvent>([&](TouchEvent& e) {
    heard.push_back(phaseName(e.phase));
    return true;
  });
  below->addEventListener("tap", [&](Event&) {
    heard.push_back("tap");
    return false;
  });
  // Would record a touch that no object claimed. It stays silent in the unblocked part too,
  // because the listener on the rectangle below returns true.
  f.rt.events().on<TouchEvent>([&](TouchEvent&) { heard.push_back("screen"); });
  auto blocker = f.rt.stage().add<TouchBlocker>(0, 0, 200, 200);
  // Anchored at its top left corner, the blocker spans 0 to 200 and covers the whole rectangle
  // below.
  blocker->anchorX = blocker->anchorY = 0;
  blocker->alpha = 0;
  f.press(50, 50);
  f.moveTo(52, 50);
  f.release(52, 50);
  EXPECT_TRUE(heard.empty());

  blocker->setBlocking(false);
  // Stopping twice must be the same as stopping once, and the blocker can still be turned on again
  // afterwards.
  blocker->setBlocking(false);
  f.press(50, 50);
  f.release(50, 50);
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended", "tap"}));

  heard.clear();
  blocker->setBlocking(true);
  EXPECT_TRUE(blocker->blocking());
  f.press(50, 50);
  f.release(50, 50);
  EXPECT_TRUE(heard.empty());
}

TEST(TouchBlocker, AnObjectCanSwallowTheTapsAloneOrEverythingUntilUnswallowed) {
  Fingers f;
  auto below = f.rt.stage().add<Rect>(50, 50, 100, 100);
  std::vector<std::string> heard;
  below->on<TouchEvent>([&](TouchEvent& e) { heard.push_back(phaseName(e.phase)); });
  below->addEventListener("tap", [&](Event&) {
    heard.push_back("tap");
    return false;
  });
  auto cover = f.rt.stage().add<Rect>(50, 50, 100, 100);

  // Taps only: the touch phases go on to what lies under the cover.
  const ListenerId taps = swallowTaps(*cover);
  f.press(50, 50);
  f.release(50, 50);
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
  // Has to go before the next part: left in place, it would go on swallowing the tap that the last
  // check expects to hear.
  cover->removeEventListener(taps);

  heard.clear();
  Swallowed all = swallowTouches(*cover);
  f.press(50, 50);
  f.release(50, 50);
  EXPECT_TRUE(heard.empty());
  unswallow(*cover, all);
  // Undoing with the same handle a second time must do nothing.
  unswallow(*cover, all);
  f.press(50, 50);
  f.release(50, 50);
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended", "tap"}));
}

namespace {

// One phase of a scripted touch; a cancel is sent by hand to the object, as a
// widget taking the touch over sends it.
struct Scripted {
  int id;
  char what;  // 'p'ress, 'm'ove, 'r'elease, 'c'ancel
  float x, y;
};

// Turns a step into text so that a whole drag can be compared as one string. A phase the drag
// ignores gives an empty string and leaves no trace.
std::string describe(const DragStep& s) {
  std::string out;
  switch (s.phase) {
    case DragPhase::None:
      return "";
    case DragPhase::Began:
      out = "began";
      break;
    case DragPhase::Moved:
      out = "moved";
      break;
    case DragPhase::Ended:
      // A cancel arrives as DragPhase::Ended and differs from a release by its flag alone.
      out = s.cancelled ? "cancelled" : "ended";
      break;
  }
  auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
  // "by" is the whole way from the press and "step" the way since the last reported position. Just
  // the x values are written, so movement up or down goes unchecked here.
  return out + " " + std::to_string(s.touch) + " from " + n(s.press.x) + " by " + n(s.moved().x) +
         " step " + n(s.step.x) + ";";
}

}  // namespace

TEST(Drag, FollowsTheTouchesTheRuleSaysFromTheirPressToTheirEnd) {
  struct Case {
    const char* what;
    // With a threshold of 20, a press at 100 and a move to 110 report nothing. The move to 125
    // begins the drag with 25 already covered but a step of 0, so the object does not jump; the
    // move to 130 then steps by 5.
    DragRule rule;
    std::vector<Scripted> phases;
    // The steps expected, joined in order. With DragOwner::Any the latest press is the origin for
    // all fingers: after a press at 200, finger 1 moving to 110 gives by -90 and step -90. Finger
    // 2 released at 230 then gives by 30 and step 120, which is 230 less 110, and the later
    // release of finger 1 is not reported.
    std::string steps;
  } cases[] = {
      {"one finger",
       {},
       {{1, 'p', 100, 100}, {1, 'm', 110, 100}, {1, 'm', 115, 100}, {1, 'r', 120, 100}},
       "began 1 from 100 by 0 step 0;moved 1 from 100 by 10 step 10;"
       "moved 1 from 100 by 15 step 5;ended 1 from 100 by 20 step 5;"},
      {"last owner: the second press takes it",
       {.owner = DragOwner::Last},
       {{1, 'p', 100, 100},
        {2, 'p', 200, 100},
        {1, 'm', 110, 100},
        {2, 'm', 205, 100},
        {1, 'r', 110, 100},
        {2, 'r', 210, 100}},
       "began 1 from 100 by 0 step 0;began 2 from 200 by 0 step 0;"
       "moved 2 from 200 by 5 step 5;ended 2 from 200 by 10 step 5;"},
      {"first owner: the second press is ignored",
       {.owner = DragOwner::First},
       {{1, 'p', 100, 100},
        {2, 'p', 200, 100},
        {2, 'm', 205, 100},
        {1, 'm', 110, 100},
        {2, 'r', 210, 100},
        {1, 'r', 120, 100}},
       "began 1 from 100 by 0 step 0;moved 1 from 100 by 10 step 10;"
       "ended 1 from 100 by 20 step 10;"},
      {"any owner: every finger moves it, the first end ends it",
       {.owner = DragOwner::Any},
       {{1, 'p', 100, 100},
        {2, 'p', 200, 100},
        {1, 'm', 110, 100},
        {2, 'r', 230, 100},
        {1, 'r', 120, 100}},
       "began 1 from 100 by 0 step 0;began 2 from 200 by 0 step 0;"
       "moved 1 from 200 by -90 step -90;ended 2 from 200 by 30 step 120;"},
      {"threshold: begins where the finger reaches it",
       {.threshold = 20},
       {{1, 'p', 100, 100},
        {1, 'm', 110, 100},
        {1, 'm', 125, 100},
        {1, 'm', 130, 100},
        {1, 'r', 130, 100}},
       "began 1 from 100 by 25 step 0;moved 1 from 100 by 30 step 5;"
       "ended 1 from 100 by 30 step 0;"},
      {"threshold: a touch that ends short of it ends nothing",
       {.threshold = 20},
       {{1, 'p', 100, 100}, {1, 'm', 119, 100}, {1, 'r', 119, 100}},
       ""},
      {"a cancel ends it like a release; the touch's own end is not heard again",
       {},
       {{1, 'p', 100, 100}, {1, 'm', 110, 100}, {1, 'c', 112, 100}, {1, 'r', 150, 100}},
       "began 1 from 100 by 0 step 0;moved 1 from 100 by 10 step 10;"
       "cancelled 1 from 100 by 12 step 2;"},
      {"a cancel before the threshold ends nothing",
       {.threshold = 20},
       {{1, 'p', 100, 100}, {1, 'c', 130, 100}},
       ""},
  };
  for (const auto& c : cases) {
    Fingers f;
    // Needed for the cases with two fingers; without it the second press would be ignored before
    // the drag's owner rule could decide.
    f.rt.input().setMultitouch(true);
    auto obj = f.rt.stage().add<Rect>(200, 200, 400, 400);
    Drag drag(c.rule);
    std::string steps;
    obj->on<TouchEvent>([&](TouchEvent& e) {
      steps += describe(drag.feed(e));
      return true;
    });
    for (const Scripted& p : c.phases) {
      switch (p.what) {
        case 'p':
          f.press(p.x, p.y, p.id);
          break;
        case 'm':
          f.moveTo(p.x, p.y, p.id);
          break;
        case 'r':
          f.release(p.x, p.y, p.id);
          break;
        case 'c':
          // The start point 100,100 matches the press in the cases that send a cancel.
          Fingers::cancel(*obj, p.id, p.x, p.y, 100, 100);
          break;
      }
    }
    EXPECT_EQ(steps, c.steps) << c.what;
    // Holds as well for touches that ended short of the threshold, where no end was reported.
    EXPECT_FALSE(drag.held()) << c.what;
  }
}

TEST(Drag, TheFocusIsTakenAtThePressAndGivenUpAtTheEndOrAStop) {
  Fingers f;
  f.rt.input().setMultitouch(true);
  auto below = f.rt.stage().add<Rect>(300, 100, 200, 200);
  auto obj = f.rt.stage().add<Rect>(50, 50, 100, 100);
  int belowHeard = 0;
  below->on<TouchEvent>([&](TouchEvent&) {
    ++belowHeard;
    return true;
  });
  Drag drag({.focus = &f.rt.input(), .owner = DragOwner::First, .threshold = 5});
  std::string steps;
  obj->on<TouchEvent>([&](TouchEvent& e) {
    steps += describe(drag.feed(e));
    return true;
  });

  // Waiting for the threshold the focus is already held: the drag goes on
  // over another object, which hears nothing of it.
  f.press(50, 50);
  EXPECT_EQ(f.rt.input().focus(1), obj.get());
  EXPECT_TRUE(drag.held());
  EXPECT_FALSE(drag.active());
  f.press(60, 60, 2);  // ignored by the first owner: no focus for it
  EXPECT_EQ(f.rt.input().focus(2), nullptr);
  f.release(60, 60, 2);
  // 250 from the press, far past the threshold of 5, so the drag begins here, with the finger
  // already over the other object.
  f.moveTo(300, 50);
  EXPECT_TRUE(drag.active());
  f.release(320, 50);
  EXPECT_EQ(belowHeard, 0);
  EXPECT_EQ(steps, "began 1 from 50 by 250 step 0;ended 1 from 50 by 270 step 20;");
  EXPECT_EQ(f.rt.input().focus(1), nullptr);

  // A stop forgets the drag and lets the rest of its touch go where it falls.
  steps.clear();
  f.press(50, 50);
  f.moveTo(60, 50);
  // Reports no step of its own, which is why the text below has a beginning and no end.
  drag.stop();
  EXPECT_FALSE(drag.held());
  EXPECT_EQ(f.rt.input().focus(1), nullptr);
  f.moveTo(300, 50);
  f.release(300, 50);
  EXPECT_EQ(steps, "began 1 from 50 by 10 step 0;");
  EXPECT_EQ(belowHeard, 2);
}

TEST(Drag, OnDragClaimsByTheRuleAndAHandlerMayRemoveTheObject) {
  // A second finger the first owner ignores goes on under Claim::Taken.
  struct Case {
    Claim claim;
    // Seven phases are sent in all. Claim::None lets all 7 through. Claim::Every holds back the
    // five sent while the object exists and leaves the last 2. Claim::Taken also lets through the
    // press and release of the ignored second finger, which makes 4.
    int belowHeard;
  } cases[] = {{Claim::None, 7}, {Claim::Every, 2}, {Claim::Taken, 4}};
  for (const auto& c : cases) {
    Fingers f;
    f.rt.input().setMultitouch(true);
    auto below = f.rt.stage().add<Rect>(50, 50, 100, 100);
    auto obj = f.rt.stage().add<Rect>(50, 50, 100, 100);
    int belowHeard = 0;
    below->on<TouchEvent>([&](TouchEvent&) {
      ++belowHeard;
      return true;
    });
    std::string heard;
    onDrag(*obj, {.owner = DragOwner::First}, c.claim,
           {.began = [&](const DragStep&) { heard += "b"; },
            .moved = [&](const DragStep&) { heard += "m"; },
            .ended =
                [&](const DragStep&) {
                  heard += "e";
                  // The object goes while its drag is still handling the release, yet that release
                  // counts as claimed under Claim::Every and Claim::Taken.
                  obj->removeSelf();
                  obj.reset();
                }});
    f.press(50, 50, 1);
    f.press(60, 60, 2);
    f.moveTo(60, 50, 1);
    f.release(60, 60, 2);
    f.release(60, 50, 1);
    f.press(50, 50);  // the object is gone with its drag
    f.release(50, 50);
    EXPECT_EQ(heard, "bme") << static_cast<int>(c.claim);
    EXPECT_EQ(belowHeard, c.belowHeard) << static_cast<int>(c.claim);
  }
}
