/*
 * Drives the home screen's footer with synthetic touches and checks what comes out at the far end:
 * stored preferences, settings, the recorded music channel and rating requests. A Home starts a
 * whole app, optionally after a callback has stored preferences, and its helpers turn a button
 * into a touch at its centre. The navigation cases start a new Home for every button, because the
 * home screen leaves on the event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Footer.h"
#include "app/Scenes/landing.h"
#include "app/common/comp_parental-gate.h"
#include "app/main.h"
#include "engine/audio/AudioBackend.h"
#include "main_test_platform.h"

using namespace app;
using namespace apptest;

namespace {

// The app started on the home screen, whose footer the tests press.
struct Home : StartedApp {
  using StartedApp::StartedApp;
  Footer& footer() { return *landing()->footer(); }
  static engine::Vec2 centre(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  void tapOn(const engine::DisplayObject& o) {
    const engine::Vec2 c = centre(o);
    tap(tp.runtime, c.x, c.y);
  }
  const engine::RecordingAudioBackend::ChannelState& music() {
    return tp.sound->channel(engine::AudioBackend::kMusic);
  }
  // Looks through the direct children of the home view, so null means no gate is on screen. The
  // returned pointer shares ownership and can outlive the gate's removal from the view; ask again
  // to learn whether it is still shown.
  std::shared_ptr<ParentalGate> gate() {
    for (const auto& child : landing()->view().children())
      if (auto g = std::dynamic_pointer_cast<ParentalGate>(child)) return g;
    return nullptr;
  }
};

}  // namespace

TEST(Footer, MusicSwitchedOffStartsAgainFromTheBeginning) {
  Home h([](TestPlatform& tp) { tp.store("music", "off"); });
  Footer& f = h.footer();
  EXPECT_TRUE(f.musicOff()->isVisible);
  EXPECT_FALSE(f.musicOn()->isVisible);
  h.tapOn(*f.musicSwitch());
  EXPECT_TRUE(f.musicOn()->isVisible);
  EXPECT_FALSE(f.musicOff()->isVisible);
  EXPECT_TRUE(h.music().playing);
  // One play in total shows that startup left the music alone and the tap started it.
  EXPECT_EQ(h.music().plays, 1);
  // Read right after the tap, which ran two frames, so the fade has barely begun.
  EXPECT_LT(h.music().volume, 0.3) << "fading in";
  EXPECT_EQ(h.tp.preferences.get("music").asString(), "on");
  EXPECT_EQ(h.ctx->settings.music, "on");
}

TEST(Footer, MusicPausesAndRestarts) {
  Home h;
  Footer& f = h.footer();
  EXPECT_TRUE(f.musicOn()->isVisible);
  EXPECT_TRUE(h.music().playing);
  h.tapOn(*f.musicSwitch());
  EXPECT_TRUE(f.musicOff()->isVisible);
  EXPECT_TRUE(h.music().paused);
  EXPECT_EQ(h.tp.preferences.get("music").asString(), "off");
  EXPECT_EQ(h.ctx->settings.music, "off");
  EXPECT_TRUE(h.ctx->settings.config.music) << "the option table is not touched";
  h.tapOn(*f.musicSwitch());
  EXPECT_TRUE(f.musicOn()->isVisible);
  EXPECT_TRUE(h.music().playing);
  EXPECT_FALSE(h.music().paused);
  // Startup made the first play; a plain resume would leave the count at 1.
  EXPECT_EQ(h.music().plays, 2) << "started again, not resumed";
  EXPECT_EQ(h.tp.preferences.get("music").asString(), "on");
  EXPECT_FALSE(h.ctx->settings.config.music == false) << "the option table is not touched";
}

TEST(Footer, LanguageLabelShowsTheLanguage) {
  for (const char* language : {"English", "English(UK)", "German"}) {
    Home h([&](TestPlatform& tp) { tp.store("language", language); });
    const Text& label = *h.footer().languageLabel();
    EXPECT_EQ(label.mainText()->text(), language);
    const engine::Vec2 a = Home::centre(*label.mainText()),
                       b = Home::centre(*h.footer().language());
    EXPECT_NEAR(a.x, b.x, 1.5) << language << ": centred on its button";
  }
}

TEST(Footer, NavigationButtonsReportOnceOnRelease) {
  // Each on a fresh home screen: the home screen leaves on the event.
  auto part = [](const std::shared_ptr<Button>& (Footer::*get)() const) {
    // The accessors return a reference to a shared_ptr; the wrapper copies it, so the three fit
    // one callable type in the table.
    return [get](const Footer& f) { return (f.*get)(); };
  };
  const std::vector<std::pair<std::function<std::shared_ptr<Button>(const Footer&)>, const char*>>
      cases = {{part(&Footer::info), "onInfoSelected"},
               {part(&Footer::language), "onLanguageSelected"},
               {part(&Footer::moreApps), "onMoreAppsSelected"}};
  for (const auto& [button, event] : cases) {
    Home h;
    Footer& f = h.footer();
    std::vector<std::string> got;
    // Listening for the three names at once lets a wrong event show up in got beside the expected
    // one.
    for (const char* name : {"onInfoSelected", "onLanguageSelected", "onMoreAppsSelected"})
      f.addEventListener(name, [&got](engine::Event& e) {
        got.push_back(e.name);
        return false;
      });
    const engine::Vec2 at = Home::centre(*button(f));
    press(h.tp.runtime, at.x, at.y);
    EXPECT_TRUE(got.empty()) << event;
    release(h.tp.runtime, at.x, at.y);
    // Comparing the whole list also catches a second report of the same event.
    EXPECT_EQ(got, std::vector<std::string>{event});
  }
}

TEST(Footer, RatingOnlyAfterTheParentalGate) {
  Home h;
  h.tapOn(*h.footer().rate());
  EXPECT_TRUE(h.tp.native.ratings.empty()) << "nothing before the gate";
  auto gate = h.gate();
  ASSERT_TRUE(gate);
  for (int n = 0; n < ParentalGate::kRightAnswersNeeded; ++n) {
    EXPECT_TRUE(h.tp.native.ratings.empty()) << "not before the last right answer";
    const GateQuestion& q = gate->question();
    // The index is worked out afresh in each round from the question on show. The search relies on
    // one of the answers being equal to right().
    int right = 0;
    while (q.answers[right] != q.right()) ++right;
    h.tapOn(*gate->answerButton(right));
  }
  h.tp.runtime.step(1000);
  ASSERT_EQ(h.tp.native.ratings.size(), 1u);
  EXPECT_EQ(h.tp.native.ratings[0].iOSAppId, h.ctx->themeConf->appID);
  EXPECT_FALSE(h.ctx->themeConf->appID.empty());
  EXPECT_EQ(h.tp.native.ratings[0].androidStores, std::vector<std::string>{"google"});
  // The local gate pointer still holds the object, so this has to ask the view again.
  EXPECT_FALSE(h.gate()) << "the gate is gone";

  h.tapOn(*h.footer().rate());
  ASSERT_TRUE(h.gate());
  h.tp.runtime.input().key("back", true);
  h.tp.runtime.input().key("back", false);
  h.tp.runtime.step(1000);
  // The count is cumulative: it stays at the 1 earned by the first gate.
  EXPECT_EQ(h.tp.native.ratings.size(), 1u) << "a dismissed gate asks for nothing";
  EXPECT_EQ(h.tp.native.quits, 0) << "the back key closes the gate, not the app";
}
