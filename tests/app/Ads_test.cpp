/*
 * Checks which advertisement source is asked and how often, what reaches the plug-in on a
 * simulator and on a device, and the overlay that shows an advertisement between two puzzles. A
 * recording plug-in logs the calls made to it, so most tests compare its ordered list with the
 * expected one. Time is virtual: it moves only when a test steps the runtime, which makes the
 * one-minute gate and the overlay's 500 and 2500 ms marks repeatable. The overlay tests share a
 * fixture that opens a play screen, lays the overlay over it and records where the overlay leads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Scenes/SceneRegistry.h"
#include "app/Scenes/transition-helper-ADS.h"
#include "engine/core/Shapes.h"
#include "engine/native/StandInAds.h"
#include "engine/render/SdlRenderer.h"

using namespace app;

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;

// Advances one frame per step; 1800 frames make 30 s of virtual time.
void frames(engine::Runtime& rt, int n) {
  for (int i = 0; i < n; ++i) rt.step(kFrame);
}

// The plug-in's calls since the given count.
std::vector<std::string> callsSince(const engine::RecordingAds& ads, size_t from) {
  // The list is held in a local so that both iterators come from the same vector. A count beyond
  // its end is clamped and gives an empty result.
  auto all = ads.adCalls();
  return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

}  // namespace

TEST(Ads, ShowsFromTheFirstReadySourceInTheOrderSavSaiAmi) {
  struct Case {
    bool sav, sai, ami;
    std::vector<std::string> calls;
  };
  // The ready flags, then the calls they must lead to. With SAV not ready and SAI ready, both are
  // asked in turn and SAI is shown. The last two rows expect the same calls, since AMI's own flag
  // is never consulted.
  const Case cases[] = {
      {true, true, true, {"hasSAV", "showSAV"}},
      {false, true, true, {"hasSAV", "hasSAI", "showSAI"}},
      {false, false, true, {"hasSAV", "hasSAI", "showAMI"}},
      {false, false, false, {"hasSAV", "hasSAI", "showAMI"}},  // AMI is asked without a check
  };
  for (const auto& c : cases) {
    // A new runtime and facade for each row: the show in one row shuts the minute gate and would
    // block the next.
    engine::Runtime rt;
    engine::RecordingAds plugin;
    plugin.sav = c.sav, plugin.sai = c.sai, plugin.ami = c.ami;
    Ads ads(rt, plugin);
    EXPECT_TRUE(ads.canShowInterstitial()) << "the first request after start is allowed at once";
    ads.showInterstitial();
    EXPECT_EQ(plugin.adCalls(), c.calls);
  }
}

TEST(Ads, LoadsEverySourceAndOffersTheOldNames) {
  engine::Runtime rt;
  engine::RecordingAds plugin;
  Ads ads(rt, plugin);
  ads.init();
  ads.loadInterstitial();
  ads.requiestInters();
  EXPECT_EQ(plugin.adCalls(), (std::vector<std::string>{"init", "loadSAV", "loadSAI", "loadAMI",
                                                        "loadSAV", "loadSAI", "loadAMI"}));
  // No ready flag was set by hand here, so it is the loading above that makes an interstitial
  // available.
  EXPECT_TRUE(ads.hasInterstitial());
  ads.showInters();
  EXPECT_EQ(plugin.adCalls().back(), "showSAV");
  // Banner, panel and rewarded places do nothing.
  const size_t before = plugin.calls.size();
  ads.loadAds(), ads.showAds(), ads.hideAd(), ads.loadPanel(), ads.showPanel(), ads.hidePanel();
  ads.loadRewarded(), ads.showRewarded();
  EXPECT_FALSE(ads.hasRewarded());
  // Compares the size of the whole call record, so a call of any kind made by these methods would
  // show up.
  EXPECT_EQ(plugin.calls.size(), before);
}

TEST(Ads, AtMostOneInterstitialAMinuteOnTheVirtualClock) {
  engine::Runtime rt;
  engine::RecordingAds plugin;
  plugin.sav = true;
  Ads ads(rt, plugin);
  // Moves the clock off zero first, so that the recorded show time cannot be mistaken for an
  // initial 0.
  frames(rt, 7);
  const double shownAt = rt.now();
  ads.showInterstitial();
  EXPECT_EQ(ads.lastShow(), shownAt);
  EXPECT_FALSE(ads.canShowInterstitial());

  frames(rt, 1800);  // 30 s later: a second screen left
  // With a source ready again, a refusal can only come from the minute gate and not from an empty
  // plug-in.
  plugin.sav = true;
  const size_t before = plugin.calls.size();
  ads.showInterstitial();
  EXPECT_EQ(plugin.calls.size(), before) << "inside the minute nothing is asked of the plug-in";
  EXPECT_EQ(ads.lastShow(), shownAt) << "a refused show does not restart the minute";

  frames(rt, 1800);  // exactly 60 s after the show
  EXPECT_FALSE(ads.canShowInterstitial()) << "at exactly 60 s the gate is still shut";
  frames(rt, 1);
  EXPECT_TRUE(ads.canShowInterstitial()) << "just after 60 s it opens";

  // With both checks failing, the facade still calls AMI, and that call alone counts as a show and
  // shuts the gate again.
  plugin.sav = false, plugin.sai = false;  // nothing to show: the minute restarts all the same
  ads.showInterstitial();
  EXPECT_EQ(plugin.adCalls().back(), "showAMI");
  EXPECT_FALSE(ads.canShowInterstitial());
}

TEST(Ads, SimulatorGetsTheDoNothingFacadeAndLogger) {
  for (const char* env : {"simulator", "device"}) {
    SCOPED_TRACE(env);
    // The context's factory chooses the facade and the logger for the environment.
    apptest::TestPlatform s;
    // Must be set before the context is made, because the factory picks the facade and the logger
    // at that moment.
    s.native.environmentAnswer = env;
    s.ads.sav = true;
    const std::unique_ptr<AppContext> ctx = s.makeContext();
    setupAdvertising(*ctx);
    const bool device = std::string(env) == "device";
    // SAV is ready in both rounds, so the simulator's "no" comes from its facade. On a device this
    // question is itself logged, which is why "hasInterstitial" stands in the list expected below;
    // canShowInterstitial() leaves no entry.
    EXPECT_EQ(ctx->ads->hasInterstitial(), device);
    EXPECT_EQ(ctx->ads->canShowInterstitial(), device);
    ctx->ads->loadInterstitial();
    ctx->ads->showInterstitial();
    ctx->analytics->selectContent(usage::kAppLevel, usage::kStart);
    EXPECT_EQ(ctx->analytics->isDoNothing(), !device);
    if (device) {
      EXPECT_EQ(s.ads.adCalls(),
                (std::vector<std::string>{"init", "ainit", "hasInterstitial", "loadSAV", "loadSAI",
                                          "loadAMI", "hasSAV", "showSAV"}));
      // Stops the test here if the count is wrong, as the next check indexes the first event.
      ASSERT_EQ(s.ads.events.size(), 1u);
      EXPECT_EQ(s.ads.events[0],
                (engine::RecordingAds::Logged{
                    "select_content", {{"content_type", "app_level"}, {"item_id", "start"}}}));
    } else {
      EXPECT_TRUE(s.ads.calls.empty()) << "nothing reaches the plug-in off a device";
    }
  }
}

TEST(Analytics, UsageEventsReachTheDesktopPlugInAsTraceLines) {
  engine::Runtime rt;
  std::vector<std::string> lines;
  rt.trace().setSink([&](const std::string& l) { lines.push_back(l); });
  engine::StandInAds plugin(rt);
  Analytics analytics(&plugin);
  analytics.ainit();
  analytics.selectContent(usage::kAppLevel, usage::kStart);
  analytics.selectContent(usage::kSceneEnter, usage::languageSelected("German"));
  analytics.selectContent(usage::kSceneEnter, usage::shadowSlideSelected(3));
  analytics.logEvent(usage::puzzleCreated("07"));
  // Without a plug-in an event is dropped quietly: this one must add no line. The expected lines
  // all start with 0 because the clock is never stepped.
  Analytics none;
  none.selectContent(usage::kSceneEnter, usage::kParentsShow);
  const std::vector<std::string> want = {
      "0 ads ainit",
      "0 event select_content content_type=app_level item_id=start",
      "0 event select_content content_type=scene_enter item_id=Language German Selected",
      "0 event select_content content_type=scene_enter item_id=Shadow Slide Selected 3",
      "0 event Puzzle Created 07",
  };
  EXPECT_EQ(lines, want);
}

// The advertisement overlay on its way from a play screen to transition-helper.
namespace {

// Lives outside the fixture because the scene registry creates Destination by its type, leaving
// the test no handle to it. The fixture's constructor empties it for each test.
std::vector<std::string> arrivals;

class Destination : public engine::TypedScene<SceneParams> {
 protected:
  void enter(const SceneParams& p) override {
    // An arrival reads "scene next index", with "-" and -1 for parameters that were not given.
    arrivals.push_back(name() + " " + p.next_scene.value_or("-") + " " +
                       std::to_string(p.selected_object_index.value_or(-1)));
  }
};

struct AdRoute : shelltest::Shell {
  int playTouches = 0;
  AdRoute() {
    arrivals.clear();
    // The app's scenes are registered first, so that the two names registered after them lead to
    // this test's own scenes.
    registerScenes(*ctx);
    ctx->scenes.registerScene<Destination>("Scenes.transition-helper");
    ctx->scenes.registerScene("Scenes.Puzzle.scene-puzzle", [this] {
      struct Play : engine::TypedScene<SceneParams> {
        int* touches;
        explicit Play(int* t) : touches(t) {}
        void create(const SceneParams&) override {
          // Covers the whole screen and takes each touch, so any touch the overlay lets through
          // raises the counter. The counter belongs to the fixture and is reached by pointer.
          auto r = view().add<engine::Rect>(W / 2, H / 2, W, H);
          r->on<engine::TouchEvent>([this](engine::TouchEvent&) {
            ++*touches;
            return true;
          });
        }
      };
      return std::make_unique<Play>(&playTouches);
    });
    // Puts the facade over the fixture's recording plug-in, whichever one the context was made
    // with.
    ctx->ads = std::make_shared<Ads>(rt, ads);
    ctx->scenes.gotoScene("Scenes.Puzzle.scene-puzzle");
    // Stands for the play screen's own back handler; its count shows whether a back press got past
    // the overlay.
    ctx->backbutton->push([this] { ++screenBacks; });
  }
  void leaveForTheNextPuzzle() {
    SceneParams p;
    p.next_scene = "Scenes.Puzzle.scene-puzzle";
    p.selected_object_index = 3;
    ctx->director->showOverlay("Scenes.transition-helper-ADS", p);
    start = rt.now();
  }
  // Steps to `ms` after the overlay was shown.
  void until(double ms) {
    while (rt.now() - start < ms - 1e-6) rt.step(kFrame);
  }
  TransitionHelperADS* overlay() {
    return scene<TransitionHelperADS>("Scenes.transition-helper-ADS");
  }
  // The moment the overlay was shown, from which until() measures. Its 1e-6 ms of slack keeps
  // rounding from costing a frame: 250 ms is 15 frames, even if their sum falls a hair short.
  double start = 0;
  int screenBacks = 0;
};

}  // namespace

TEST(TransitionHelperADS, WipesShowsTurnsForTwoSecondsThenGoesOnThroughTransitionHelper) {
  AdRoute a;
  a.ads.sav = true;
  const size_t stack = a.ctx->backbutton->size();
  a.leaveForTheNextPuzzle();
  ASSERT_EQ(a.ctx->scenes.overlayName(), "Scenes.transition-helper-ADS");
  // Relies on the order of the overlay's children: the wipe is the first and the loading mark the
  // last. The cast gives null for any other type, and the check below then ends the test.
  auto* wipe = dynamic_cast<engine::EffectGroup*>(a.overlay()->view().children().front().get());
  ASSERT_NE(wipe, nullptr);
  auto mark = a.overlay()->view().children().back();

  a.until(250);
  EXPECT_GT(wipe->progress, 0.4f);
  EXPECT_LT(wipe->progress, 0.6f);
  a.tap(100, 100);
  EXPECT_EQ(a.playTouches, 0) << "the wipe swallows every touch";
  a.rt.input().key("back", true);
  a.rt.input().key("back", false);
  a.rt.step(kFrame);
  EXPECT_EQ(a.screenBacks, 0) << "the back key does nothing during the wipe";
  EXPECT_EQ(a.ctx->backbutton->size(), stack + 1);
  EXPECT_EQ(callsSince(a.ads, 0), std::vector<std::string>{})
      << "nothing is asked before the wipe ends";

  // One frame past the wipe's end, so that what its completion starts has run.
  a.until(500 + kFrame);
  EXPECT_EQ(wipe->progress, 1.f);
  EXPECT_EQ(a.ads.adCalls(), (std::vector<std::string>{"hasInterstitial", "hasSAV", "showSAV"}));
  EXPECT_FALSE(a.ctx->ads->canShowInterstitial()) << "the minute restarts at the show";

  a.until(750 + kFrame);
  EXPECT_FLOAT_EQ(mark->alpha, 1) << "the loading mark has faded in";
  EXPECT_EQ(mark->width(), 64);
  a.back();
  EXPECT_EQ(a.screenBacks, 0) << "nor during the wait";
  EXPECT_EQ(a.ctx->backbutton->size(), stack + 1);
  a.until(2500 - kFrame);
  EXPECT_TRUE(arrivals.empty());
  // In degrees: almost two full turns, one frame before the wait ends.
  EXPECT_GE(mark->rotation, 700) << "it has been turning";
  a.until(2500 + kFrame);
  EXPECT_EQ(arrivals,
            (std::vector<std::string>{"Scenes.transition-helper Scenes.Puzzle.scene-puzzle 3"}))
      << "the parameters go on untouched";
  EXPECT_EQ(a.ctx->scenes.overlayName(), "");
  EXPECT_EQ(a.ctx->director->previousScene, "Scenes.Puzzle.scene-puzzle");
  // Time enough for a leftover timer to go on a second time, which must not happen.
  a.rt.step(3000);
  EXPECT_EQ(arrivals.size(), 1u);
}

TEST(TransitionHelperADS, TheFirstSystemEventAfterTheShowGoesOnAtOnce) {
  AdRoute a;
  a.ads.sav = true;
  a.leaveForTheNextPuzzle();
  a.until(300);
  a.rt.input().system("applicationResume");  // before the show: not a way on
  a.until(400);
  EXPECT_TRUE(arrivals.empty());
  // The show came at 500 ms, so a system event now counts. The overlay goes on within a frame,
  // about 1800 ms before its wait would have ended.
  a.until(700);
  a.rt.input().system("applicationSuspend");  // the advertisement takes the screen
  a.rt.step(kFrame);
  EXPECT_EQ(arrivals,
            (std::vector<std::string>{"Scenes.transition-helper Scenes.Puzzle.scene-puzzle 3"}));
  a.rt.input().system("applicationResume");
  // Runs well past the 2500 ms mark, where the ordinary way on would have added a second arrival.
  a.rt.step(3000);
  EXPECT_EQ(arrivals.size(), 1u) << "the mark's turn never completes after the system event";
}

TEST(TransitionHelperADS, WithoutAnInterstitialTheWipeAndMarkStillRun) {
  AdRoute a;  // nothing loaded
  a.leaveForTheNextPuzzle();
  a.until(1000);
  a.rt.input().system("applicationSuspend");
  a.until(2500 - kFrame);
  EXPECT_TRUE(arrivals.empty()) << "no show: system events are not listened to";
  // The overlay asks first and stops at "no", so the facade's unchecked call to AMI is never
  // reached.
  EXPECT_EQ(a.ads.adCalls(), (std::vector<std::string>{"hasInterstitial"}));
  a.until(2500 + kFrame);
  EXPECT_EQ(arrivals.size(), 1u);
}

TEST(TransitionHelperADS, TheDesktopPlugInsCardGoesOnAtItsSuspend) {
  AdRoute a;
  engine::StandInAds standIn(a.rt);
  a.ctx->ads = std::make_shared<Ads>(a.rt, standIn);
  a.ctx->ads->loadInterstitial();
  a.leaveForTheNextPuzzle();
  a.until(600);
  // By 600 ms only the plug-in's own suspend can have led on, since the plain wait lasts until
  // 2500 ms. The trace below confirms that a card was really shown.
  EXPECT_EQ(arrivals.size(), 1u);
  EXPECT_NE(std::find_if(
                a.trace.begin(), a.trace.end(),
                [](const std::string& l) { return l.find("ads show SAV") != std::string::npos; }),
            a.trace.end());
}

// The wipe on a 1280x720 screen: blue sweeps diagonally from the top left.
// Set PELMO_PICTURES to a folder to keep the pictures.
TEST(TransitionHelperADS, TheBlueWipesDiagonallyAcrossTheScreen) {
  // Declared before the fixture so that it outlives the runtime that draws with it.
  engine::SdlRenderer renderer(1280, 720);
  const auto content = computeContent(1280, 720);
  renderer.setCanvas(content.contentWidth, content.contentHeight);
  AdRoute a;
  // The runtime takes the renderer's display before the overlay is shown, so the wipe is laid out
  // for the screen that is read back.
  a.rt.display() = renderer.display();
  a.rt.setRenderer(&renderer);
  a.leaveForTheNextPuzzle();
  const engine::Rgba blue{11, 75, 160, 255};
  auto distance = [&](engine::Rgba c) {
    // Sums the differences of the three colour channels and ignores alpha. Black is 246 from this
    // blue and white 519, so a distance above 300 means a bright pixel the wipe has not yet
    // covered.
    return std::abs(c.r - blue.r) + std::abs(c.g - blue.g) + std::abs(c.b - blue.b);
  };
  // Allows for small rounding: 3 off in each channel gives 9 and passes, 4 off gives 12 and fails.
  auto isBlue = [&](engine::Rgba c) { return distance(c) < 12; };
  a.until(250);
  auto half = renderer.readScreen();
  a.until(500 + kFrame);
  auto full = renderer.readScreen();
  if (const char* dir = std::getenv("PELMO_PICTURES")) {
    half.savePng(std::string(dir) + "/transition-helper-ADS-250ms.png");
    full.savePng(std::string(dir) + "/transition-helper-ADS-500ms.png");
  }
  // Half way the soft edge (as wide as the screen) lies across the middle.
  EXPECT_LT(distance(half.at(20, 20)), 60);
  EXPECT_GT(distance(half.at(1200, 700)), 300);
  // The corner must be bluer than the centre, which fixes the direction of the sweep.
  EXPECT_LT(distance(half.at(20, 20)), distance(half.at(640, 360)));
  // The centre and a point near each corner, so an area left uncovered at any edge of the diagonal
  // is noticed.
  for (auto [x, y] : {std::pair{20, 20}, {640, 360}, {1260, 700}, {1260, 20}, {20, 700}})
    EXPECT_TRUE(isBlue(full.at(x, y))) << x << "," << y;
  a.rt.setRenderer(nullptr);
}
