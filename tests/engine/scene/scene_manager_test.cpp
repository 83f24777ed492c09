// The scene manager on the virtual clock: handler order for every kind of
// change, parameters, overlays, waiting requests, discarding and touches.
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/scene/TypedScene.h"

using namespace engine;

namespace {

// Both fields are optional, so a handler can tell a parameter that was not passed from one with an
// ordinary value.
struct Params {
  std::optional<int> level;
  std::optional<std::string> next_scene;
};

using Log = std::vector<std::string>;

// A scene that writes each handler call to a shared log as its name, the handler and the level, so
// that a test can compare the whole order of calls at once. The hooks let a test act from inside
// create or enter.
class Recorder : public TypedScene<Params> {
 public:
  using Hook = std::function<void(Recorder&, const Params&)>;
  Recorder(Log& log, Hook onCreate = {}, Hook onEnter = {})
      : log_(log), onCreate_(std::move(onCreate)), onEnter_(std::move(onEnter)) {}

 protected:
  void create(const Params& p) override {
    // Logged before the hook runs, so anything the hook sets off appears after this line in the
    // log.
    log_.push_back(name() + " create" + describe(p));
    if (onCreate_) onCreate_(*this, p);
  }
  void enter(const Params& p) override {
    log_.push_back(name() + " enter" + describe(p));
    if (onEnter_) onEnter_(*this, p);
  }
  void exit() override { log_.push_back(name() + " exit"); }
  void destroy() override { log_.push_back(name() + " destroy"); }

 private:
  // Starts with a space so that it can be appended directly: level 3 gives "Scenes.b create
  // level=3", and no level gives "Scenes.b create". next_scene is not written to the log.
  static std::string describe(const Params& p) {
    return p.level ? " level=" + std::to_string(*p.level) : "";
  }
  Log& log_;
  Hook onCreate_, onEnter_;
};

// The width and the height differ, so a slide that used the wrong one would begin at a visibly
// wrong place.
constexpr float kW = 400, kH = 300;

// Holds one runtime and one scene manager with a set of registered recorder scenes. All of them
// write to the same log, and console lines are collected apart from it. Time moves only when a
// test steps the runtime.
class Scenes : public ::testing::Test {
 protected:
  Scenes() {
    rt.display().actualContentWidth = kW;
    rt.display().actualContentHeight = kH;
    for (const char* n : {"Scenes.a", "Scenes.b", "Scenes.c", "Scenes.Puzzle.b", "Scenes.ad"})
      add(n);
    // A pass-through scene: discards the others and cross-fades on to next_scene.
    add("Scenes.helper", {}, [](Recorder& s, const Params& p) {
      // This hook runs on enter, when the helper is already the current scene. Discarding comes
      // first so that a target still loaded from before loses its view and has to be created again
      // with the new parameters.
      s.manager().discardAllExceptCurrent();
      s.manager().gotoScene(p.next_scene.value_or("Scenes.a"), p, Transition::crossFade(400));
    });
    // Installed after the registrations, so the counts in the tests cover only lines written from
    // here on.
    setConsoleSink([this](const std::string& line) { console.push_back(line); });
  }
  // The sink is set for the whole process and captures this fixture, so it must be taken out
  // before the fixture's members go.
  ~Scenes() override { setConsoleSink({}); }

  void add(const std::string& name, Recorder::Hook onCreate = {}, Recorder::Hook onEnter = {}) {
    // The hooks are captured by value because the factory is called after add has returned, and
    // again if the scene is discarded and visited later.
    sm.registerScene(name, [this, onCreate, onEnter] {
      return std::make_unique<Recorder>(log, onCreate, onEnter);
    });
  }
  // Only for a scene that is loaded, since the result of the lookup is dereferenced unchecked.
  Group& view(const std::string& name) { return sm.scene(name)->view(); }
  // Goes to a scene at once and forgets the log so far.
  void startAt(const std::string& name) {
    // With no transition given, the handlers have run by the time the call returns, so clearing
    // the log afterwards removes all of them.
    sm.gotoScene(name);
    log.clear();
  }

  Runtime rt;
  // Declared after the runtime it is built on, so it is also destroyed before it.
  SceneManager sm{rt};
  Log log, console;
};

TEST_F(Scenes, EveryEffectExitsCreatesAndEntersAfterItsDuration) {
  struct Case {
    SceneEffect effect;
    float startX, startY;  // where the incoming view begins
  };
  // The incoming view starts one screen away on the side it comes from. y grows downwards, so
  // SlideDown starts at -300 and moves to 0, while SlideLeft starts at x 400.
  const Case cases[] = {
      {SceneEffect::SlideDown, 0, -kH}, {SceneEffect::SlideUp, 0, kH},
      {SceneEffect::SlideLeft, kW, 0},  {SceneEffect::SlideRight, -kW, 0},
      {SceneEffect::CrossFade, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(sceneEffectName(c.effect));
    // These hide the fixture's own runtime, manager and log, so each effect begins with no scene
    // loaded and the clock at its start.
    Runtime rt;
    rt.display().actualContentWidth = kW;
    rt.display().actualContentHeight = kH;
    SceneManager sm(rt);
    Log log;
    for (const char* n : {"Scenes.a", "Scenes.b"})
      sm.registerScene(n, [&log] { return std::make_unique<Recorder>(log); });
    sm.gotoScene("Scenes.a");
    log.clear();

    Params p;
    p.level = 3;
    ASSERT_TRUE(sm.gotoScene("Scenes.b", p, {c.effect, 400}));
    // The exit and the create have already happened when the call returns, and only the enter
    // waits for the transition to end.
    EXPECT_EQ(log, (Log{"Scenes.a exit", "Scenes.b create level=3"}));
    EXPECT_EQ(sm.currentSceneName(), "Scenes.b");
    EXPECT_TRUE(sm.isTransitioning());
    Group& in = sm.scene("Scenes.b")->view();
    Group& out = sm.scene("Scenes.a")->view();
    EXPECT_FLOAT_EQ(in.x, c.startX);
    EXPECT_FLOAT_EQ(in.y, c.startY);
    if (c.effect == SceneEffect::CrossFade) {
      EXPECT_FLOAT_EQ(in.alpha, 0);
    }

    rt.step(200);
    EXPECT_EQ(log.size(), 2u) << "entered before the transition ended";
    if (c.effect == SceneEffect::CrossFade) {
      // A wide range around one half, so the check does not depend on the exact easing curve.
      EXPECT_GT(in.alpha, 0.3f);
      EXPECT_LT(in.alpha, 0.7f);
      EXPECT_NEAR(out.alpha, 1 - in.alpha, 1e-5);
    } else {
      // Both views travel the same way, one screen apart.
      EXPECT_LT(std::abs(in.x) + std::abs(in.y), kW + kH);
      EXPECT_GT(std::abs(in.x) + std::abs(in.y), 0);
      // The gap between the views stays constant. For SlideLeft, an incoming view at x 200 puts
      // the outgoing one at -200, and -200 - 200 is -400, the negated start.
      EXPECT_FLOAT_EQ(out.x - in.x, -c.startX);
      EXPECT_FLOAT_EQ(out.y - in.y, -c.startY);
    }

    // 200 and 220 ms make 420, just past the 400 ms duration.
    rt.step(220);
    EXPECT_EQ(log, (Log{"Scenes.a exit", "Scenes.b create level=3", "Scenes.b enter level=3"}));
    EXPECT_FALSE(sm.isTransitioning());
    EXPECT_EQ(in.x, 0);
    EXPECT_EQ(in.y, 0);
    EXPECT_EQ(in.alpha, 1);
    EXPECT_FALSE(out.isVisible);
    EXPECT_TRUE(sm.isLoaded("Scenes.a")) << "a left scene stays until it is discarded";
  }
}

TEST_F(Scenes, InstantChangeRunsEveryHandlerWithinTheCall) {
  Params p;
  p.level = 7;
  sm.gotoScene("Scenes.a", p);
  // A duration of zero makes even a slide instant, with enter called before gotoScene returns.
  sm.gotoScene("Scenes.b", p, Transition::slideDown(0));
  EXPECT_EQ(log, (Log{"Scenes.a create level=7", "Scenes.a enter level=7", "Scenes.a exit",
                      "Scenes.b create level=7", "Scenes.b enter level=7"}));
  EXPECT_FALSE(view("Scenes.a").isVisible);
  EXPECT_TRUE(view("Scenes.b").isVisible);
}

TEST_F(Scenes, CreateRunsOnlyWhenTheSceneHasNoView) {
  startAt("Scenes.a");
  sm.gotoScene("Scenes.b");
  sm.gotoScene("Scenes.a");  // a still has its view: no create
  EXPECT_EQ(log, (Log{"Scenes.a exit", "Scenes.b create", "Scenes.b enter", "Scenes.b exit",
                      "Scenes.a enter"}));
  log.clear();
  // Held weakly, so the test itself does not keep the view in existence.
  WeakObject bView = sm.scene("Scenes.b")->viewPtr();
  EXPECT_EQ(sm.discardAllExceptCurrent(), 1);
  EXPECT_EQ(log, (Log{"Scenes.b destroy"}));
  // The view counts as dead right after the discard, but its memory is only required to be
  // released once a frame has been stepped.
  EXPECT_FALSE(alive(bView));
  rt.step(Runtime::kFrameMs);
  EXPECT_TRUE(bView.expired());
  sm.gotoScene("Scenes.b");
  EXPECT_EQ(log, (Log{"Scenes.b destroy", "Scenes.a exit", "Scenes.b create", "Scenes.b enter"}));
}

TEST_F(Scenes, ScenesOfOneShortNameInTwoFoldersStayApart) {
  startAt("Scenes.b");
  sm.gotoScene("Scenes.Puzzle.b");
  EXPECT_EQ(log, (Log{"Scenes.b exit", "Scenes.Puzzle.b create", "Scenes.Puzzle.b enter"}));
  EXPECT_TRUE(sm.isLoaded("Scenes.b"));
  EXPECT_NE(sm.scene("Scenes.b"), sm.scene("Scenes.Puzzle.b"));
}

TEST_F(Scenes, OverlayLeavesTheSceneUnderItAloneAndNeverCountsAsCurrent) {
  startAt("Scenes.a");
  Params p;
  p.level = 2;
  ASSERT_TRUE(sm.showOverlay("Scenes.ad", p));
  EXPECT_EQ(log, (Log{"Scenes.ad create level=2", "Scenes.ad enter level=2"}));
  EXPECT_EQ(sm.currentSceneName(), "Scenes.a");
  EXPECT_EQ(sm.overlayName(), "Scenes.ad");
  EXPECT_EQ(view("Scenes.ad").parent(), &sm.overlayLayer());
  EXPECT_TRUE(view("Scenes.a").isVisible);

  // Discarding keeps the overlay and the current scene.
  EXPECT_EQ(sm.discardAllExceptCurrent(), 0);

  log.clear();
  EXPECT_TRUE(sm.hideOverlay());
  EXPECT_EQ(log, (Log{"Scenes.ad exit", "Scenes.ad destroy"}));
  EXPECT_EQ(sm.overlayName(), "");
  EXPECT_FALSE(sm.hideOverlay());

  // Going elsewhere with an overlay shown takes it down first.
  sm.showOverlay("Scenes.ad");
  log.clear();
  sm.gotoScene("Scenes.b", {}, Transition::slideUp(400));
  rt.step(500);
  // The overlay's exit and destroy come before the exit of the scene under it, even though the
  // change itself is animated.
  EXPECT_EQ(log, (Log{"Scenes.ad exit", "Scenes.ad destroy", "Scenes.a exit", "Scenes.b create",
                      "Scenes.b enter"}));
  EXPECT_FALSE(sm.isLoaded("Scenes.ad"));
}

TEST_F(Scenes, ReplayThroughAPassThroughSceneBuildsTheSceneAfresh) {
  Params first;
  first.level = 1;
  sm.gotoScene("Scenes.a", first);
  log.clear();
  Params again;
  again.level = 2;
  again.next_scene = "Scenes.a";
  sm.gotoScene("Scenes.helper", again, Transition::crossFade(400));
  // One step covers both transitions: the helper enters after 400 ms and at once asks for the next
  // change, which takes another 400.
  rt.step(1000);
  // Scenes.a is destroyed from the helper's enter, before the helper exits, so the second visit
  // runs create with level 2 instead of showing the old view again.
  EXPECT_EQ(log, (Log{"Scenes.a exit", "Scenes.helper create level=2",
                      "Scenes.helper enter level=2", "Scenes.a destroy", "Scenes.helper exit",
                      "Scenes.a create level=2", "Scenes.a enter level=2"}));
  EXPECT_EQ(sm.currentSceneName(), "Scenes.a");
}

TEST_F(Scenes, RequestDuringATransitionWaitsAndOnlyTheLatestIsKept) {
  startAt("Scenes.a");
  sm.gotoScene("Scenes.b", {}, Transition::slideLeft(400));
  rt.step(100);
  // Returns true although nothing changes yet: the request is accepted and kept until the running
  // transition ends.
  EXPECT_TRUE(sm.gotoScene("Scenes.Puzzle.b", {}, Transition::crossFade(400)));
  EXPECT_TRUE(sm.gotoScene("Scenes.c", {}, Transition::crossFade(400)));
  EXPECT_EQ(sm.currentSceneName(), "Scenes.b");
  // The single line reports that the request for Scenes.Puzzle.b gave way to the one for Scenes.c,
  // so that scene is never created.
  ASSERT_EQ(console.size(), 1u);
  EXPECT_NE(console[0].find("replaced"), std::string::npos);

  rt.step(350);  // b's transition is over: c's starts right after b's enter
  EXPECT_EQ(log, (Log{"Scenes.a exit", "Scenes.b create", "Scenes.b enter", "Scenes.b exit",
                      "Scenes.c create"}));
  EXPECT_EQ(sm.currentSceneName(), "Scenes.c");
  rt.step(450);
  EXPECT_EQ(log.back(), "Scenes.c enter");
  EXPECT_FALSE(sm.isLoaded("Scenes.Puzzle.b"));
}

TEST_F(Scenes, RequestFromAnExitHandlerWaitsForTheChangeThatRanIt) {
  sm.registerScene("Scenes.redirecting", [this] {
    struct Redirecting : Recorder {
      using Recorder::Recorder;
      void exit() override {
        Recorder::exit();
        // Asked for while the change to Scenes.b is still under way. Both changes are instant, yet
        // b must get its create and enter before c's change begins, or the handlers of two changes
        // would mix.
        manager().gotoScene("Scenes.c");
      }
    };
    return std::make_unique<Redirecting>(log);
  });
  startAt("Scenes.redirecting");
  sm.gotoScene("Scenes.b");
  EXPECT_EQ(log, (Log{"Scenes.redirecting exit", "Scenes.b create", "Scenes.b enter",
                      "Scenes.b exit", "Scenes.c create", "Scenes.c enter"}));
}

TEST_F(Scenes, ScreenCancellingEveryTweenDoesNotStopATransition) {
  startAt("Scenes.a");
  sm.gotoScene("Scenes.b", {}, Transition::slideDown(400));
  rt.step(100);
  // Stands for app code that clears every tween. A transition driven by one of those tweens would
  // never finish, and Scenes.b would never enter.
  rt.tweens().cancelAll();
  rt.step(400);
  EXPECT_EQ(log.back(), "Scenes.b enter");
}

TEST_F(Scenes, TouchesOnTheScenesAreSwallowedDuringATransition) {
  int onScene = 0, unclaimed = 0, above = 0;
  sm.registerScene("Scenes.touchy", [&] {
    return std::make_unique<Recorder>(log, [&](Recorder& s, const Params&) {
      auto r = s.view().add<Rect>(50.0f, 50.0f, 100.0f, 100.0f);
      // Counts the event and returns true to claim it, so a touch on the rectangle does not reach
      // the listener on the runtime.
      r->addEventListener("touch", [&](Event&) { return ++onScene, true; });
    });
  });
  // Returns false and counts the touches that no object has claimed.
  rt.events().add("touch", [&](Event&) { return ++unclaimed, false; });
  auto top = rt.stage().add<Rect>(300.0f, 50.0f, 40.0f, 40.0f);  // above the scene layers
  top->addEventListener("touch", [&](Event&) { return ++above, true; });

  // One tap is two touch events, a begin and an end, which is why a single tap that gets through
  // adds 2 to a counter.
  auto tap = [&](float x, float y) {
    rt.input().touch(1, TouchPhase::Began, x, y);
    rt.input().touch(1, TouchPhase::Ended, x, y);
    rt.step(Runtime::kFrameMs);
  };
  startAt("Scenes.a");
  sm.gotoScene("Scenes.touchy", {}, Transition::crossFade(400));
  tap(50, 50);    // on the incoming scene's rectangle
  tap(250, 250);  // on nothing
  tap(300, 50);   // on the app's object above the scenes
  EXPECT_EQ(onScene, 0);
  EXPECT_EQ(unclaimed, 0);
  // The object lies above the scene layers, so the swallowing must not cover it.
  EXPECT_EQ(above, 2);

  rt.step(500);
  tap(50, 50);
  tap(250, 250);
  EXPECT_EQ(onScene, 2);
  EXPECT_EQ(unclaimed, 2);
}

TEST_F(Scenes, RefusedRequestsChangeNothing) {
  startAt("Scenes.a");
  EXPECT_FALSE(sm.gotoScene("Scenes.nowhere"));
  EXPECT_FALSE(sm.showOverlay("Scenes.nowhere"));
  // Scenes.a is already the current scene, so it can be neither changed to nor, two lines further,
  // shown as an overlay over itself.
  EXPECT_FALSE(sm.gotoScene("Scenes.a", {}, Transition::slideDown(400)));
  EXPECT_FALSE(sm.showOverlay("Scenes.a"));
  // One console line for each of the four refusals.
  EXPECT_EQ(console.size(), 4u);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sm.currentSceneName(), "Scenes.a");
  EXPECT_FALSE(sm.isTransitioning());
}

TEST_F(Scenes, ParametersOfAnotherTypeArriveAsDefaults) {
  // The scenes expect Params, so a string cannot be used. The handlers still run, with an empty
  // Params, which is why the log shows no level.
  sm.gotoScene("Scenes.a", std::string("not the app's parameters"));
  EXPECT_EQ(log, (Log{"Scenes.a create", "Scenes.a enter"}));
  EXPECT_EQ(console.size(), 2u);
}

TEST_F(Scenes, ChangesAndOverlaysAreTraced) {
  Log traced;
  rt.trace().setSink([&](const std::string& line) { traced.push_back(line); });
  sm.gotoScene("Scenes.a");
  sm.showOverlay("Scenes.ad");
  sm.gotoScene("Scenes.b");
  // Each line begins with the virtual time, 0 here because the clock is never stepped. The overlay
  // is reported hidden before the new scene is named.
  EXPECT_EQ(traced, (Log{"0 scene Scenes.a", "0 overlay Scenes.ad", "0 overlay hidden Scenes.ad",
                         "0 scene Scenes.b"}));
}

}  // namespace

// What a scene makes through its scope lives while it is shown: its timers,
// per-frame steps and key listeners end with its exit (slide or overlay), and
// its lifeline is gone from then on.
TEST_F(Scenes, AScenesScopeEndsWithItsExit) {
  int ticks = 0, fired = 0, keys = 0;
  Lifeline life;
  // Called from the create hook, so everything is tied to the scope before the scene enters. The
  // same hook later arms the overlay and then points life at the overlay's scope.
  auto arm = [&](Recorder& s, const Params&) {
    s.scope().frame([&](const FrameEvent&) { ++ticks; });
    s.scope().timer(1000, [&] { ++fired; });
    s.scope().listen("key", [&](Event&) {
      ++keys;
      return false;
    });
    life = s.scope().lifeline();
  };
  add("Scenes.armed", arm);
  startAt("Scenes.armed");
  rt.step(100);
  EXPECT_GT(ticks, 0);
  EXPECT_TRUE(life.alive());
  sm.gotoScene("Scenes.a", {}, Transition::slideDown(400));
  // Taken right after the call because the exit has already run inside it, while the slide still
  // has 400 ms to go.
  const int ticksAtExit = ticks;
  rt.input().key("back", true);
  // The timer was due 1000 ms after it was set, so this step passes its time and a timer that was
  // still active would fire.
  rt.step(2000);
  EXPECT_EQ(ticks, ticksAtExit) << "no tick after the exit, while the view slides out";
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(keys, 0);
  EXPECT_FALSE(life.alive());

  // An overlay's scope ends when it is taken down.
  add("Scenes.armedOverlay", arm);
  sm.showOverlay("Scenes.armedOverlay");
  EXPECT_TRUE(life.alive());
  sm.hideOverlay();
  EXPECT_FALSE(life.alive());
}
