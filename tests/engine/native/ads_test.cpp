/*
 * Checks two ad back ends: StandInAds, which puts a card on a runtime's stage, and RecordingAds,
 * which needs no runtime and only keeps a list of calls. For the first, a source must be loaded
 * before it can be shown, and showing it takes it out of stock. Showing and closing a card each
 * send a system event that the app receives on the following frame. The tests read those events
 * with their times, together with the trace lines and the stage's children.
 */
#include <gtest/gtest.h>

#include "Traced.h"
#include "engine/core/Shapes.h"
#include "engine/native/RecordingAds.h"
#include "engine/native/StandInAds.h"

using namespace engine;
using testing_support::Traced;

namespace {

// The Traced base is built before `ads` and destroyed after it, so the runtime that `ads` is given
// outlives it.
struct StandIn : Traced {
  StandInAds ads;
  std::vector<std::string> system;  // system events the app received, "<ms> <type>"

  explicit StandIn(StandInAds::Options o = {}) : ads(rt, o) {
    rt.events().on<SystemEvent>(
        [this](SystemEvent& e) { system.push_back(std::to_string(int(rt.now())) + " " + e.type); });
  }
  std::vector<std::string> adLines() const {
    std::vector<std::string> out;
    for (const auto& l : trace)
      if (l.rfind("ads ", 0) == 0) out.push_back(l);
    return out;
  }
};

}  // namespace

TEST(StandInAds, AShownInterstitialClosesOnATapWithSuspendAndResumeAroundIt) {
  StandIn s;
  auto below = s.rt.stage().add<Rect>(512, 384, 1024, 768);
  int reachedBelow = 0;
  // The count is above 0 after the increment, so this claims every touch. A full tap therefore
  // adds 2, one for the press and one for the release.
  below->on<TouchEvent>([&](TouchEvent&) { return ++reachedBelow > 0; });

  s.ads.init();
  s.ads.loadSAV();
  s.ads.loadSAI();
  EXPECT_TRUE(s.ads.hasSAV());
  EXPECT_TRUE(s.ads.hasInterstitial());
  s.ads.showSAV();
  EXPECT_TRUE(s.ads.interstitialShown());
  EXPECT_FALSE(s.ads.hasSAV());  // shown once, gone
  EXPECT_TRUE(s.ads.hasSAI());
  s.ads.showSAI();  // one at a time
  s.frame();
  EXPECT_EQ(s.system, (std::vector<std::string>{"16 applicationSuspend"}));
  // The last child is drawn on top, so back() is the topmost object.
  EXPECT_EQ(s.rt.stage().children().back()->name, "interstitial");

  s.rt.stage().add<Rect>(10, 10, 20, 20);  // the app keeps drawing: the card stays on top
  s.frame(10);
  EXPECT_EQ(s.rt.stage().children().back()->name, "interstitial");
  s.tap(900, 700);
  EXPECT_FALSE(s.ads.interstitialShown());
  EXPECT_EQ(reachedBelow, 0);
  s.frame();
  // 233 is the fourteenth frame: 1 + 10 + 2 for the tap + 1. The release closes the card on the
  // thirteenth, and the resume arrives one frame later.
  EXPECT_EQ(s.system, (std::vector<std::string>{"16 applicationSuspend", "233 applicationResume"}));
  EXPECT_EQ(s.adLines(),
            (std::vector<std::string>{"ads init", "ads load SAV", "ads load SAI", "ads show SAV",
                                      "ads show SAI (one is already shown)", "ads close SAV"}));
  EXPECT_NE(s.rt.stage().children().back()->name, "interstitial");
  s.tap(900, 700);
  EXPECT_EQ(reachedBelow, 2);
}

TEST(StandInAds, ACardClosesByItselfOnTheVirtualClockAndIgnoresAnEarlierTouch) {
  StandInAds::Options o;
  o.showMs = 3000;
  StandIn s(o);
  s.ads.loadAMI();
  s.rt.input().touch(1, TouchPhase::Began, 100, 100);  // a finger already down
  s.frame();
  s.ads.showAMI();
  s.rt.input().touch(1, TouchPhase::Ended, 100, 100);
  s.frame();
  EXPECT_TRUE(s.ads.interstitialShown());  // a tap needs a press on the card
  // The card was shown after one frame, at about 16.67 ms, and is due to close at about 3016.67.
  // This step brings the clock to 3000, so the card is still up; the next frame closes it and the
  // one after delivers the resume at 3033.
  s.rt.step(3000 - 2 * Runtime::kFrameMs);
  EXPECT_TRUE(s.ads.interstitialShown());
  s.frame();
  EXPECT_FALSE(s.ads.interstitialShown());
  s.frame();
  EXPECT_EQ(s.system,
            (std::vector<std::string>{"33 applicationSuspend", "3033 applicationResume"}));

  // Taken off the stage by something else, it still ends with a resume.
  s.ads.loadAMI();
  s.ads.showAMI();
  s.rt.stage().clear();
  // Two frames are enough for both the second suspend and its resume to arrive, which makes four
  // system events in all.
  s.frame(2);
  EXPECT_FALSE(s.ads.interstitialShown());
  EXPECT_EQ(s.system.size(), 4u);
  EXPECT_EQ(s.system.back().substr(s.system.back().find(' ')), " applicationResume");
}

TEST(StandInAds, SourcesAreReadyOnlyWhenTheyFillAndTheirLoadIsDone) {
  StandInAds::Options o;
  // The entries stand for SAV, SAI and AMI in that order, so only AMI ever becomes ready.
  o.fills = {false, false, true};
  o.loadMs = 1000;
  StandIn s(o);
  EXPECT_FALSE(s.ads.hasInterstitial());
  s.ads.showAMI();  // nothing loaded: nothing shown
  s.ads.loadSAV();
  s.ads.loadSAI();
  s.ads.loadAMI();
  // The loads take 1000 ms: at 990 nothing is ready, and at 1010 AMI is.
  s.rt.step(990);
  EXPECT_FALSE(s.ads.hasInterstitial());
  s.rt.step(20);
  EXPECT_TRUE(s.ads.hasInterstitial());
  EXPECT_FALSE(s.ads.hasSAV());
  EXPECT_FALSE(s.ads.hasSAI());
  s.ads.showSAV();
  EXPECT_FALSE(s.ads.interstitialShown());
  s.ads.showAMI();
  EXPECT_TRUE(s.ads.interstitialShown());
  EXPECT_FALSE(s.ads.hasInterstitial());
  s.frame();
  // Only the card that really appeared caused a suspend; the two refused shows sent nothing.
  EXPECT_EQ(s.system.size(), 1u);
  EXPECT_EQ(s.adLines()[0], "ads show AMI (none ready)");
  // Index 4 follows the refused AMI show at 0 and the three load lines at 1 to 3.
  EXPECT_EQ(s.adLines()[4], "ads show SAV (none ready)");
}

TEST(StandInAds, UsageEventsAndTheBannerGoToTheTrace) {
  StandIn s;
  s.ads.ainit();
  s.ads.LogEvent("select_content", {{"content_type", "app_level"}, {"item_id", "start"}});
  s.ads.LogEvent("select_content",
                 {{"content_type", "scene_enter"}, {"item_id", "Language German Selected"}});
  s.ads.LogEvent("Puzzle Created 07");
  // The line break becomes a space in the trace, which keeps an event on one line.
  s.ads.LogEvent("odd", {{"item_id", "two\nlines"}});
  // An event without a name leaves no trace line and gives the single console line counted at the
  // end.
  s.ads.LogEvent("", {{"item_id", "x"}});
  s.ads.show();
  EXPECT_TRUE(s.ads.bannerShown());
  s.ads.hide();
  EXPECT_FALSE(s.ads.bannerShown());
  EXPECT_EQ(s.trace, (std::vector<std::string>{
                         "ads ainit", "event select_content content_type=app_level item_id=start",
                         "event select_content content_type=scene_enter item_id=Language German "
                         "Selected",
                         "event Puzzle Created 07", "event odd item_id=two lines",
                         "ads banner show", "ads banner hide"}));
  EXPECT_EQ(s.console.size(), 1u);
}

TEST(RecordingAds, RecordsTheOperationsAndEventsInOrder) {
  RecordingAds ads;
  ads.init();
  ads.loadSAV();
  ads.loadSAI();
  ads.loadAMI();
  EXPECT_TRUE(ads.hasSAV());
  ads.showSAV();
  EXPECT_FALSE(ads.hasSAV());
  EXPECT_TRUE(ads.hasInterstitial());
  ads.LogEvent("select_content", {{"content_type", "scene_enter"}, {"item_id", "Parents Show"}});
  ads.show();
  ads.hide();

  RecordingAds empty;
  // Set before the load: with it false, loadAMI() leaves nothing to show.
  empty.loadsFill = false;
  empty.loadAMI();
  EXPECT_FALSE(empty.hasInterstitial());

  EXPECT_EQ(ads.adCalls(),
            (std::vector<std::string>{"init", "loadSAV", "loadSAI", "loadAMI", "hasSAV", "showSAV",
                                      "hasSAV", "hasInterstitial", "show", "hide"}));
  // `calls` holds the event logging too, in sequence with the rest, while adCalls() leaves it out.
  // Queries such as hasSAV are recorded as well, so eight entries, 0 to 7, come before it.
  EXPECT_EQ(ads.calls.at(8), "LogEvent");
  EXPECT_EQ(
      ads.events,
      (std::vector<RecordingAds::Logged>{
          {"select_content", {{"content_type", "scene_enter"}, {"item_id", "Parents Show"}}}}));
}
