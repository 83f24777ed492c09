// The pause and completed dialogs: their rows, how they play in, their
// stars and confetti, and which touches their buttons take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Classes/Games/CompletedDialog.h"
#include "app/Classes/Games/PauseDialog.h"
#include "app/config.h"
#include "games_fixture.h"

using namespace app;
using gamestest::near;
using gamestest::Rig;

namespace {

constexpr const char* kAppearing = "Games/Sounds/slide.mp3";
constexpr const char* kClick = "effects/button.mp3";
constexpr float kButton = 59 * globalScale;  // 73.75

// Asks for the three names in a fixed order and keeps those that give a button, so the result
// shows which buttons exist and says nothing of where they stand on the panel.
std::vector<std::string> sections(const GameDialog& d) {
  std::vector<std::string> out;
  for (const char* s : {"Home", "Replay", "Resume"})
    if (d.button(s)) out.push_back(s);
  return out;
}

// Sounds played before t0 are dropped and the rest become milliseconds after it, so a test can
// compare with fixed delays however late its rig's clock stands. With t0 = 500, the times 300, 900
// and 1050 give 400 and 550.
std::vector<double> since(const std::vector<double>& times, double t0) {
  std::vector<double> out;
  for (double t : times)
    if (t >= t0) out.push_back(t - t0);
  return out;
}

// The centre of a button on the screen.
engine::Vec2 centre(const engine::DisplayObject& o) {
  // The bounds are read at the moment of the call, so a centre taken while a button is still
  // sliding is not the one it comes to rest at.
  const engine::Bounds b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

}  // namespace

TEST(PauseDialog, CentresItsRowAndBringsTheButtonsInAfterItsFade) {
  struct Case {
    bool hideReplay;
    std::vector<std::string> buttons;
    // Leaving Replay out does not pull Resume forward: it still comes in at 700, so the delay
    // belongs to the button and not to its position in the row.
    std::vector<double> appearing;  // ms after show()
  };
  for (const Case& c : {Case{false, {"Home", "Replay", "Resume"}, {400, 550, 700}},
                        Case{true, {"Home", "Resume"}, {400, 700}}}) {
    SCOPED_TRACE(c.hideReplay ? "without Replay" : "all three");
    Rig r;
    auto d = PauseDialog::construct(r.app(), c.hideReplay);
    EXPECT_EQ(d->alpha, 0) << "built transparent";
    EXPECT_EQ(sections(*d), c.buttons);
    // The panel: centred across, at 0.6 of the free height.
    const float pw = 295 * globalScale, ph = 152 * globalScale;
    EXPECT_FLOAT_EQ(d->panel()->x, (r.W() - pw) / 2);
    EXPECT_FLOAT_EQ(d->panel()->y, (r.H() - ph) * 0.6f);
    EXPECT_FLOAT_EQ(d->title()->y, 30);
    // The row: 20 apart, tops in one line at 103, centred across the panel.
    float x = (pw - (kButton * c.buttons.size() + 20 * (c.buttons.size() - 1))) / 2;
    // With a panel 368.75 wide, three buttons take 3 * 73.75 + 2 * 20 = 261.25 and start at 53.75,
    // 147.5 and 241.25. Two take 167.5 and start at 100.625 and 194.375.
    for (const std::string& s : c.buttons) {
      EXPECT_FLOAT_EQ(d->button(s)->x, x) << s;
      EXPECT_FLOAT_EQ(d->button(s)->y, 103) << s;
      x += kButton + 20;
    }

    r.rt.stage().insert(d);
    const double t0 = r.now();
    d->show();
    // Stops 5 ms before the first button is due at 400, the last moment at which the fade must
    // still be running and every button must still wait below its place.
    r.step(395);
    EXPECT_LT(d->alpha, 1);
    for (const std::string& s : c.buttons) {
      EXPECT_EQ(d->button(s)->alpha, 0) << s;
      EXPECT_FLOAT_EQ(d->button(s)->y, 143) << "40 below its place: " << s;
    }
    r.step(1200);
    EXPECT_EQ(d->alpha, 1);
    const auto appearing = since(r.played(kAppearing), t0);
    // The count is asserted first because the loop below indexes both lists with the same i.
    ASSERT_EQ(appearing.size(), c.appearing.size());
    for (size_t i = 0; i < appearing.size(); ++i)
      EXPECT_TRUE(near(appearing[i], c.appearing[i])) << c.buttons[i];
    for (const std::string& s : c.buttons) {
      EXPECT_EQ(d->button(s)->alpha, 1) << s;
      EXPECT_FLOAT_EQ(d->button(s)->y, 103) << s;
    }
  }
}

TEST(CompletedDialog, PopsItsStarsOneAfterTheOtherAndItsButtonsLate) {
  struct Case {
    int stars;
    bool showNext;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.stars);
    Rig r;
    auto d = CompletedDialog::construct(r.app(), c.stars, c.showNext);
    // The names stay Home and Replay even when showNext is set. Only the frame drawn on the second
    // button tells the two cases apart, hence the look into its sheet below.
    EXPECT_EQ(sections(*d), (std::vector<std::string>{"Home", "Replay"}));
    const std::string second =
        d->button("Replay")->sheet()->frame(d->button("Replay")->sheetFrame())->name;
    EXPECT_EQ(second, c.showNext ? "btn-next" : "btn-replay") << "Next reports Replay";

    // The panel centred on both axes; its buttons 25 apart at 250.
    const float pw = 295 * globalScale, ph = 267 * globalScale;
    EXPECT_FLOAT_EQ(d->panel()->x, (r.W() - pw) / 2);
    EXPECT_FLOAT_EQ(d->panel()->y, (r.H() - ph) / 2);
    EXPECT_FLOAT_EQ(d->button("Replay")->x - d->button("Home")->x, kButton + 25);
    EXPECT_FLOAT_EQ(d->button("Home")->y, 250);
    // The star row: slots 110 apart (the empty star's 85 and 25), tilted
    // -15, 0 and 15, the middle one's centre 140 down, the outer ones 10 lower,
    // the row centred across the panel and moved 10 to the right.
    const auto& slots = d->slots();
    // Slots 0 and 2 mirror each other in tilt and share the height 150, while slot 1 stands
    // upright at 140. The distances across are measured from slot 0, so they hold wherever the row
    // begins.
    const float tilts[3] = {-15, 0, 15};
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(slots[i]->x - slots[0]->x, 110.0f * i);
      EXPECT_FLOAT_EQ(slots[i]->y, i == 1 ? 140 : 150);
      EXPECT_FLOAT_EQ(slots[i]->empty->rotation, tilts[i]);
      EXPECT_FLOAT_EQ(slots[i]->xScale, globalScale);
    }
    // Fixing the middle slot fixes the whole row: 368.75 / 2 + 10 = 194.375, which puts the outer
    // slots at 84.375 and 304.375.
    EXPECT_FLOAT_EQ(slots[1]->x, pw / 2 + 10);

    r.rt.stage().insert(d);
    const double t0 = r.now();
    d->show();
    // Compared exactly, without a tolerance: show() itself plays the sound, before the clock has
    // moved on from t0.
    EXPECT_EQ(since(r.played("ending.mp3"), t0), std::vector<double>{0});
    r.step(3000);
    const auto stars = since(r.played("star.mp3"), t0);
    ASSERT_EQ(stars.size(), static_cast<size_t>(c.stars));
    // Three stars sound at 1200, 1400 and 1600. With no stars the loop does not run, and the size
    // check above is what proves the silence.
    for (int i = 0; i < c.stars; ++i) EXPECT_TRUE(near(stars[i], 1200 + 200.0 * i));
    // Stars fill from the left, so one star wins slot 0 only. A slot not won keeps its full star
    // transparent and its glow at scale 1, yet both kinds end at the tilt of their empty star.
    for (int i = 0; i < 3; ++i) {
      const bool won = i < c.stars;
      EXPECT_FLOAT_EQ(slots[i]->full->alpha, won ? 1 : 0) << "slot " << i + 1;
      EXPECT_NEAR(slots[i]->full->rotation, tilts[i], 1e-3) << "slot " << i + 1;
      EXPECT_EQ(slots[i]->glow->alpha, 0) << "the glow has faded";
      EXPECT_NEAR(slots[i]->glow->xScale, won ? 1.4f : 1, 1e-3) << "slot " << i + 1;
    }
    // These times are the same for 0, 1 and 3 stars: the buttons do not wait for the last star,
    // they have a fixed delay of their own.
    const auto appearing = since(r.played(kAppearing), t0);
    ASSERT_EQ(appearing.size(), 2u);
    EXPECT_TRUE(near(appearing[0], 2200));
    EXPECT_TRUE(near(appearing[1], 2400));
  }
}

TEST(CompletedDialog, ThrowsItsConfettiAroundThePanelAndFadesItInWithItself) {
  Rig r;
  auto d = CompletedDialog::construct(r.app(), 2);
  r.rt.stage().insert(d);
  d->show();
  const auto& confetti = d->confetti();
  ASSERT_TRUE(confetti);
  EXPECT_EQ(confetti->parent(), d.get());
  EXPECT_EQ(d->children().back(), confetti) << "above the panel";
  ASSERT_EQ(confetti->numChildren(), 8u);
  // The top confetti starts on the panel's top edge, the left on its left edge.
  const engine::Bounds panel = d->panelImage()->contentBounds();
  // Checked before any step, while the pieces are still at their starting points. Once time runs
  // they fly off and the edges can no longer be recognised.
  for (const auto& p : confetti->child(0)->asGroup()->children())
    EXPECT_NEAR(p->y, panel.yMin, 0.5f);
  for (const auto& p : confetti->child(6)->asGroup()->children())
    EXPECT_NEAR(p->x, panel.xMin, 0.5f);
  r.step(2450);
  // The emptied burst groups stay in the confetti, and only their pieces are gone by now.
  for (const auto& burst : confetti->children()) EXPECT_EQ(burst->asGroup()->numChildren(), 0u);
}

TEST(GameDialogs, TheBackdropSwallowsEveryTouchAndButtonsActOnlyOnceTheyAreComingIn) {
  Rig r;
  int unclaimed = 0;
  r.rt.events().on<engine::TouchEvent>([&](engine::TouchEvent&) { ++unclaimed; });
  auto d = CompletedDialog::construct(r.app(), 3);
  std::vector<std::string> reports;
  size_t clicksAtReport = 0;
  // The number of clicks is noted inside the handler, because after the tap both the report and
  // the click have happened and their order could no longer be seen.
  d->on<ButtonSelected>([&](ButtonSelected& e) {
    reports.push_back(e.section);
    clicksAtReport = r.plays(kClick);
  });
  r.rt.stage().insert(d);
  // Transparent, it already swallows.
  r.tap(20, 20);
  EXPECT_EQ(unclaimed, 0);
  d->show();
  const engine::Vec2 home = centre(*d->button("Home"));
  // Home is due at 2200. At 2100 its taps must go unheard, and the 150 ms added further down bring
  // the time to 2250, just inside its slide.
  r.step(2100);
  r.tap(home.x, home.y + 40);  // where the button rises from: still transparent
  r.tap(home.x, home.y);
  EXPECT_TRUE(reports.empty()) << "nothing before the button comes in";
  EXPECT_EQ(unclaimed, 0);
  r.step(150);  // Home's slide has begun
  r.tap(home.x, home.y);
  EXPECT_EQ(reports, std::vector<std::string>{"Home"});
  // Leaves both buttons at rest, so the centres are read again for the taps that follow.
  r.step(1000);
  const size_t clicks = r.plays(kClick);
  r.tap(centre(*d->button("Home")).x, centre(*d->button("Home")).y);
  EXPECT_EQ(reports, (std::vector<std::string>{"Home", "Home"})) << "every release reports";
  EXPECT_EQ(clicksAtReport, clicks) << "the click follows the report";
  EXPECT_EQ(r.plays(kClick), clicks + 1);
  r.tap(centre(*d->button("Replay")).x, centre(*d->button("Replay")).y);
  EXPECT_EQ(reports.back(), "Replay");
  EXPECT_EQ(unclaimed, 0) << "nothing beneath the dialog heard a touch";
}
