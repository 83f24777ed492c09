/*
 * Checks the home screen as a child meets it: the cards on its two pages, the title, what a tap or
 * a drag on a card does, and where the back key leads. Home reads card positions from their
 * current bounds, so the slider has to show a card's page before that card is touched. Opening a
 * card changes the scene, logs a selection and leaves a note in LandingMemory, from which a later
 * visit picks its page. Tests step the runtime to let slides and scene changes finish before
 * reading the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/Classes/Slider.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/landing.h"
#include "app/main.h"
#include "main_test_platform.h"

using namespace app;
using namespace apptest;

namespace {

struct Home : StartedApp {
  using StartedApp::StartedApp;
  Slider& slider() { return *landing()->slider(); }
  // Width of one slider page as well as of the screen: page 2 stands at a strip x of -W.
  float W() { return tp.runtime.display().actualContentWidth; }
  // The middle of card i on screen, while its page is shown.
  engine::Vec2 cardCentre(int i) {
    const engine::Bounds b = landing()->card(i)->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  // Counts the log lines that start with "play" and name the button sound. The log reaches back to
  // app start, so callers compare the count before and after an action.
  int clicks() const {
    return static_cast<int>(
        std::count_if(tp.sound->log.begin(), tp.sound->log.end(), [](const std::string& l) {
          return l.rfind("play", 0) == 0 && l.find("effects/button.mp3") != std::string::npos;
        }));
  }
  // Matches an event by the values of its two fields, not by their keys; events with another
  // number of fields are passed over.
  bool logged(const std::string& item) const {
    for (const auto& e : tp.ads.events)
      if (e.fields.size() == 2 && e.fields[0].second == "main_menu_selection" &&
          e.fields[1].second == item)
        return true;
    return false;
  }
  // Presses and releases the key, then runs one frame so that the reaction can take effect.
  void backKey() {
    tp.runtime.input().key("back", true);
    tp.runtime.input().key("back", false);
    tp.runtime.step(engine::Runtime::kFrameMs);
  }
};

}  // namespace

TEST(Landing, FirstStartShowsPageOneWithEightCards) {
  Home h;
  EXPECT_FALSE(h.ctx->modules.of<LandingMemory>()._G_LAST_SCENE);
  EXPECT_EQ(h.slider().pageCount(), 2);
  EXPECT_EQ(h.slider().current(), 1);
  EXPECT_FLOAT_EQ(h.slider().strip().x, 0);
  for (int i = 1; i <= 8; ++i) {
    const engine::Vec2 c = h.cardCentre(i);
    // Cards 1 to 4 must have their centre on the screen and cards 5 to 8 outside it, which pins
    // four cards to a page.
    const bool shown = i <= 4;
    EXPECT_EQ(c.x > 0 && c.x < h.W(), shown) << "card " << i;
  }
}

TEST(Landing, CardsStandFurtherApartOnWideScreens) {
  // The step between neighbours is 150 plus a gap scaled by 1.25: 175 for "wi", and 156.25 for
  // "sq" below.
  EXPECT_FLOAT_EQ(Landing::cardOrigin(2, "wi").x - Landing::cardOrigin(1, "wi").x,
                  150 + 20 * 1.25f);
  EXPECT_FLOAT_EQ(Landing::cardOrigin(2, "sq").x - Landing::cardOrigin(1, "sq").x, 150 + 5 * 1.25f);
  EXPECT_FLOAT_EQ(Landing::cardOrigin(1, "sq").x, 70);
  EXPECT_FLOAT_EQ(Landing::cardOrigin(4, "wi").y, 191 / 2.0f + 20);
}

TEST(Landing, TitleInTheLanguageOrInEnglish) {
  struct Case {
    const char* language;
    const char* title;
    float size;
  };
  for (const Case& c : std::vector<Case>{{"English", "Pelmo's Puzzles", 60},
                                         {"English(UK)", "Pelmo's Puzzles", 60},
                                         {"German", "Pelmos Puzzles", 50},
                                         {"Klingon", "Pelmo's Puzzles", 60}}) {  // none: English
    Home h([&](TestPlatform& tp) { tp.store("language", c.language); });
    const Text& title = *h.landing()->title();
    EXPECT_EQ(title.mainText()->text(), c.title) << c.language;
    EXPECT_FLOAT_EQ(title.mainText()->size(), c.size) << c.language;
    // The drawn width, scale included, may take up to 80 percent of the screen; the 0.01 absorbs
    // float rounding.
    EXPECT_LE(title.width() * title.xScale, 0.8f * h.W() + 0.01f) << c.language;
  }
}

TEST(Landing, ACardOpensOnlyWhenTheFingerStayedWithinThirtySideways) {
  struct Case {
    float dx, dy;
    bool opens;
    int page;
  };
  // Sideways travel decides: 29 still opens the card and 35 does not, while 50 straight down does.
  // A drag of -35 is too long to open and too short to turn the page; -50 turns it.
  for (const Case& c : std::vector<Case>{{0, 0, true, 1},
                                         {29, 0, true, 1},
                                         {35, 0, false, 1},
                                         {-35, 0, false, 1},
                                         {0, 50, true, 1},
                                         {-50, 0, false, 2}}) {
    Home h;
    const engine::Vec2 at = h.cardCentre(2);
    const int before = h.clicks();
    drag(h.tp.runtime, at.x, at.y, at.x + c.dx, at.y + c.dy);
    const std::string what = "dx " + std::to_string(c.dx) + " dy " + std::to_string(c.dy);
    EXPECT_EQ(h.ctx->director->currentScene, c.opens ? "Scenes.Jigsaw.main-menu" : "Scenes.landing")
        << what;
    EXPECT_EQ(h.logged("Scenes.Jigsaw.main-menu"), c.opens) << what;
    EXPECT_EQ(h.ctx->modules.of<LandingMemory>()._G_LAST_SCENE.has_value(), c.opens) << what;
    // The frame clicks on every release on it; an opened card plays its own click too.
    EXPECT_EQ(h.clicks() - before, c.opens ? 2 : 1) << what;
    if (!c.opens) {
      // The page is read only after the strip has had 600 ms to settle.
      h.tp.runtime.step(600);
      EXPECT_EQ(h.slider().current(), c.page) << what;
    }
  }
}

TEST(Landing, WashingCardSlidesDownToTheWashingGame) {
  Home h;
  // Card 5 is on page two, so the slider jumps there, with a duration of 0, before the card's
  // centre is measured.
  h.slider().jumpToSlide(2, 0);
  const engine::Vec2 at = h.cardCentre(5);
  tap(h.tp.runtime, at.x, at.y);
  EXPECT_TRUE(h.logged("Scenes.Games.scene-washing"));
  // The new scene counts as current while the slide is still running; the old one is gone only
  // once the slide has ended.
  EXPECT_EQ(h.ctx->scenes.currentSceneName(), "Scenes.Games.scene-washing");
  EXPECT_TRUE(h.ctx->scenes.isTransitioning()) << "a slide, not a jump";
  h.tp.runtime.step(500);
  EXPECT_FALSE(h.ctx->scenes.isTransitioning());
  EXPECT_FALSE(h.ctx->scenes.isLoaded("Scenes.landing")) << "the game discards the home screen";
}

TEST(Landing, ReopensOnThePageOfTheLastCard) {
  for (auto [card, page] : std::vector<std::pair<int, int>>{{8, 2}, {6, 2}, {2, 1}}) {
    Home h;
    h.slider().jumpToSlide(card > 4 ? 2 : 1, 0);
    const engine::Vec2 at = h.cardCentre(card);
    tap(h.tp.runtime, at.x, at.y);
    h.tp.runtime.step(500);
    // Goes home through the director, so the same steps work whatever scene the card opened.
    h.ctx->director->animateTopTo(h.ctx->director->home);
    // Just one frame: a strip sliding to its page would still be on the way, so the exact position
    // below shows that it was placed there.
    h.tp.runtime.step(engine::Runtime::kFrameMs);
    ASSERT_TRUE(h.landing()) << "rebuilt for the visit";
    EXPECT_EQ(h.slider().current(), page) << "card " << card;
    EXPECT_FLOAT_EQ(h.slider().strip().x, -h.W() * (page - 1)) << "at once, without a slide";
  }
}

TEST(Landing, BackKeyQuitsWhicheverWayTheChildCameHome) {
  Home h;
  h.backKey();
  EXPECT_EQ(h.tp.native.quits, 1);

  // A second app with its own counter, so the quit above does not count here. The first back key
  // must be used up by the chooser, leaving quits at 0.
  Home g;
  const engine::Vec2 at = g.cardCentre(1);
  tap(g.tp.runtime, at.x, at.y);
  g.tp.runtime.step(500);
  EXPECT_EQ(g.ctx->scenes.currentSceneName(), "Scenes.Puzzle.main-menu");
  g.backKey();  // the chooser's back key slides down home
  g.tp.runtime.step(600);
  EXPECT_EQ(g.ctx->scenes.currentSceneName(), "Scenes.landing");
  EXPECT_EQ(g.tp.native.quits, 0);
  g.backKey();
  EXPECT_EQ(g.tp.native.quits, 1);
}
