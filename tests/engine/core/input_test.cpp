/*
 * Feeds a Runtime made-up touches, keys and system events and checks which listeners hear them, in
 * what order and with what answer. Apart from the direct hitTest query, a test sets up listeners,
 * feeds input, steps the runtime by one frame and then reads what was recorded. Several inputs may
 * precede one step, and the records must show them in the order they were fed. Rect takes its
 * centre first and then its size, so Rect(50, 50, 100, 100) spans 0 to 100 both ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace engine;

namespace {

struct Touches {
  Runtime rt;
  std::vector<std::string> log;

  // A listener that logs "<name>:<phase>" and claims the touch when asked.
  void listen(const ObjectPtr& o, const std::string& name, bool claim) {
    // The lambda holds `this`, so a Touches must stay at its address once listen() has run. The
    // returned claim decides whether the touch goes on to the object underneath.
    o->on<TouchEvent>([this, name, claim](TouchEvent& e) {
      log.push_back(name + ":" + phaseName(e.phase));
      return claim;
    });
  }
  void press(float x, float y, int id = 1) { rt.input().touch(id, TouchPhase::Began, x, y); }
  void moveTo(float x, float y, int id = 1) { rt.input().touch(id, TouchPhase::Moved, x, y); }
  void release(float x, float y, int id = 1) { rt.input().touch(id, TouchPhase::Ended, x, y); }
  void frame() { rt.step(Runtime::kFrameMs); }
};

}  // namespace

TEST(Input, TopmostClaimStopsPropagationAndUnclaimedReachTheScreen) {
  Touches t;
  auto below = t.rt.stage().add<Rect>(50, 50, 100, 100);
  auto above = t.rt.stage().add<Rect>(50, 50, 40, 40);
  t.listen(below, "below", true);
  t.listen(above, "above", false);
  t.rt.events().on<TouchEvent>([&](TouchEvent& e) {
    t.log.push_back(std::string("screen:") + phaseName(e.phase));
    return true;
  });
  t.press(50, 50);     // both hit: above passes it on, below claims it
  // (95, 95) lies inside `below`, which spans 0 to 100, so a delivered second finger would add
  // another "below:began" to the log.
  t.press(95, 95, 2);  // multitouch off: a second finger is ignored
  t.frame();
  t.release(200, 200);  // nothing under it: the screen gets it
  t.frame();
  EXPECT_EQ(t.log, (std::vector<std::string>{"above:began", "below:began", "screen:ended"}));
}

TEST(Input, HitTestSkipsInvisibleAndTransparentUnlessHitTestable) {
  Touches t;
  auto a = t.rt.stage().add<Rect>(10, 10, 20, 20);
  auto group = t.rt.stage().add<Group>();
  auto inGroup = group->add<Rect>(10, 10, 20, 20);
  struct Case {
    bool visible;
    float alpha;
    bool hitTestable;
    bool hit;
  } cases[] = {{true, 1, false, true},
               {false, 1, false, false},
               {true, 0, false, false},
               {false, 1, true, true},
               {true, 0, true, true}};
  // Each pass sets all three fields on both objects, so nothing carries over from the case before.
  // The child inside the group keeps its own defaults, so its result depends on the group's state
  // alone.
  for (const auto& c : cases) {
    a->isVisible = c.visible;
    a->alpha = c.alpha;
    a->isHitTestable = c.hitTestable;
    group->isVisible = c.visible;
    group->alpha = c.alpha;
    group->isHitTestable = c.hitTestable;
    // Both rectangles cover (10, 10), so one query answers for the plain object and for the child.
    const auto hits = t.rt.input().hitTest({10, 10});
    const bool hitA = std::find(hits.begin(), hits.end(), a) != hits.end();
    const bool hitChild = std::find(hits.begin(), hits.end(), inGroup) != hits.end();
    EXPECT_EQ(hitA, c.hit) << c.visible << c.alpha << c.hitTestable;
    EXPECT_EQ(hitChild, c.hit) << "through the group " << c.visible << c.alpha << c.hitTestable;
  }
}

TEST(Input, FocusSendsTheWholeTouchToOneObjectAndEndsWithIt) {
  Touches t;
  auto knob = t.rt.stage().add<Rect>(10, 10, 20, 20);
  auto other = t.rt.stage().add<Rect>(300, 300, 50, 50);
  t.listen(other, "other", true);
  knob->on<TouchEvent>([&](TouchEvent& e) {
    t.log.push_back(std::string("knob:") + phaseName(e.phase));
    // Focus is taken per finger, under the id of the touch being handled. Without it the move to
    // (300, 300) would land on `other`, which spans 275 to 325.
    if (e.phase == TouchPhase::Began) t.rt.input().setFocus(knob, e.id);
    return true;
  });
  t.press(10, 10);
  t.moveTo(300, 300);  // over `other`, but focused on the knob
  t.release(300, 300);
  t.frame();
  EXPECT_EQ(t.rt.input().focus(1), nullptr) << "focus ends with the touch";
  // The same finger id is used again: left-over focus would send this press to the knob instead of
  // `other`.
  t.press(300, 300);
  t.frame();
  EXPECT_EQ(t.log,
            (std::vector<std::string>{"knob:began", "knob:moved", "knob:ended", "other:began"}));
}

TEST(Input, RemovedFocusObjectIsNeverReachedAgain) {
  Touches t;
  auto piece = t.rt.stage().add<Rect>(10, 10, 20, 20);
  int calls = 0;
  // Capturing by reference leaves the listener without an owning pointer of its own, which the
  // expiry check below relies on.
  piece->on<TouchEvent>([&](TouchEvent& e) {
    ++calls;
    t.rt.input().setFocus(piece, e.id);
    return true;
  });
  t.press(10, 10);
  t.frame();
  piece->removeSelf();
  WeakObject weak = piece;
  piece.reset();
  EXPECT_TRUE(weak.expired()) << "the stage was the only owner";
  // (12, 12) is still within the area the piece covered, so a stale focus or a stale hit would
  // raise `calls` above 1.
  t.moveTo(12, 12);
  t.release(12, 12);
  t.frame();
  EXPECT_EQ(calls, 1);
}

TEST(Input, TapOnlyWhenTheFingerStayedCloseAndDoubleTapsCount) {
  Touches t;
  auto button = t.rt.stage().add<Rect>(50, 50, 100, 100);
  std::vector<int> taps;
  button->on<TapEvent>([&](TapEvent& e) {
    taps.push_back(e.numTaps);
    return true;
  });
  t.press(50, 50);
  // A drift of 5 across and 2 down still counts as a tap. The next tap follows a frame later at
  // nearly the same place and reports numTaps 2.
  t.moveTo(55, 52);
  t.release(55, 52);
  t.frame();
  t.press(50, 50);
  t.release(50, 50);
  t.frame();
  t.press(50, 50);
  t.moveTo(90, 50);  // a drag, not a tap
  // The finger is still over the button, which reaches to 100, so it is the 40 units travelled
  // that rule out the tap, not leaving the object.
  t.release(90, 50);
  t.frame();
  EXPECT_EQ(taps, (std::vector<int>{1, 2}));
}

TEST(Input, MultitouchDeliversEveryFinger) {
  Touches t;
  t.rt.input().setMultitouch(true);
  auto pad = t.rt.stage().add<Rect>(100, 100, 200, 200);
  std::vector<int> ids;
  pad->on<TouchEvent>([&](TouchEvent& e) {
    if (e.phase == TouchPhase::Began) ids.push_back(e.id);
    return true;
  });
  t.press(50, 50, 1);
  t.press(60, 60, 2);
  t.frame();
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST(Input, KeysAnswerWhetherTheyWereHandled) {
  Runtime rt;
  std::vector<std::string> answers;
  rt.events().on<KeyEvent>([](KeyEvent& e) { return e.keyName == "back"; });
  auto answer = [&](const std::string& what) {
    // `what` is copied because the callback outlives the call that made it; `handled` carries the
    // key listener's verdict, true only for "back".
    return [&answers, what](bool handled) {
      answers.push_back(what + (handled ? " handled" : " ignored"));
    };
  };
  rt.input().key("back", true, answer("back down"));
  rt.input().key("volumeUp", true, answer("volumeUp down"));
  rt.step(Runtime::kFrameMs);
  EXPECT_EQ(answers, (std::vector<std::string>{"back down handled", "volumeUp down ignored"}));
}

TEST(Input, SystemEventsReachRuntimeListeners) {
  Runtime rt;
  std::vector<std::string> seen;
  rt.events().on<SystemEvent>([&](SystemEvent& e) { seen.push_back(e.type); });
  rt.input().system("applicationSuspend");
  rt.input().system("applicationResume");
  rt.step(Runtime::kFrameMs);
  EXPECT_EQ(seen, (std::vector<std::string>{"applicationSuspend", "applicationResume"}));
}
