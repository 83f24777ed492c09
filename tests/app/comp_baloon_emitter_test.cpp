/*
 * Drives balloon emitters and volleys on a simulated clock and checks the whole life of a balloon:
 * its random start, its fall, its pop on a touch and its removal. A balloon ties together a
 * display object in the group, a physics body and a turning tween, so most tests count all of
 * these afterwards to show that none is left behind. Time moves only through rt.step, and the
 * random generator is seeded before balloons are drawn in the numeric tests, which makes their
 * results repeatable. The last test renders real pixels instead and compares the frames with and
 * without balloons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Background.h"
#include "app/common/comp_baloon_emitter.h"
#include "app/common/comp_sound-control.h"
#include "emitter_fixture.h"
#include "engine/core/Shapes.h"

using namespace app;

namespace {

constexpr double kFrame = engine::Runtime::kFrameMs;
constexpr float W = 827, H = 486.4f;

std::string picture(int n) {
  return "Assets/Pelmo/baloons/baloon" + std::to_string(n) + ".png";
}

// The app with the theme's balloons, a zero-gravity world and the sound
// control on the recording audio.
struct App : emitter_test::App {
  // The theme and the sound control have to be in the context before a test makes an emitter. With
  // gravity at zero a balloon keeps the speed it was given, which is what the straight-line sums
  // in the tests rely on.
  explicit App(float bw = 85, float bh = 112.5f) : emitter_test::App(W, H) {
    auto theme = std::make_shared<ThemeConfig>();
    for (int i = 1; i <= 6; ++i) theme->baloons.push_back(picture(i));
    theme->baloon_width = bw;
    theme->baloon_height = bh;
    ctx.themeConf = theme;
    ctx.sound_controls = std::make_shared<SoundControl>(audio);
    ctx.sound_controls->construct();
    ctx.sound_controls->prepare_effect({{"baloon_pop", "Assets/sounds/effects/baloon_pop.mp3"}});
    ctx.physics.setGravity({0, 0});
    ctx.physics.start();
    group = rt.stage().add<engine::Group>();
  }
  // The height passed here, 113, differs on purpose from the theme's 112.5, so a test can tell
  // which of the two a balloon took. Seeding comes last, so the draws made by emit start from a
  // known state.
  std::shared_ptr<BaloonEmitter> emitter(double duration = 5000) {
    auto e = BaloonEmitter::createEmitter(ctx, 100, 1, duration, 1, 1, std::nullopt, 85, 113,
                                          ctx.physics);
    rt.random().seed(5);
    return e;
  }
  // The returned pointers share ownership, so a balloon taken from this list can still be examined
  // after it has left the group.
  std::vector<std::shared_ptr<Baloon>> baloons() const {
    std::vector<std::shared_ptr<Baloon>> out;
    for (auto& c : group->children())
      if (auto b = std::dynamic_pointer_cast<Baloon>(c)) out.push_back(b);
    return out;
  }
  // How many short effects have started, and the last one's file.
  int pops() const {
    int n = 0;
    // A pop may play on any of the effect channels, so their play counts are added up. A channel
    // counts while its latest file is the pop sound: two channels that played it once each give 2.
    for (int c = SoundControl::kFirstEffectChannel; c <= SoundControl::kLastEffectChannel; ++c)
      if (backend->channel(c).file.find("baloon_pop") != std::string::npos)
        n += backend->channel(c).plays;
    return n;
  }
  std::shared_ptr<engine::Group> group;
};

// Positions, angles and scales are floats, so a value within a thousandth of an integer counts as
// whole.
bool whole(float v) {
  return std::fabs(v - std::round(v)) < 1e-3f;
}

}  // namespace

TEST(BaloonEmitter, StartAboveTheTopAtTheThemeSizeWithSpeedAndSpin) {
  // The second size is unlike the one given to createEmitter in both directions, so a balloon that
  // ignored the theme would fail here.
  for (const auto& [bw, bh] : {std::pair{85.f, 112.5f}, std::pair{60.f, 90.f}}) {
    SCOPED_TRACE(bw);
    App a(bw, bh);
    auto e = a.emitter();
    std::set<std::string> pictures;
    std::set<float> xs, ys;
    for (int i = 0; i < 300; ++i) {
      e->emit(*a.group, 400, 300);  // the position asked for is ignored
      // The emitter holds the picture of its latest balloon, so it is read after each emit to
      // gather the set of pictures drawn.
      pictures.insert(*e->particleImage);
    }
    const auto all = a.baloons();
    ASSERT_EQ(all.size(), 300u);
    for (const auto& b : all) {
      // On the 827-wide canvas this allows x from 150 to 677, which keeps balloons away from both
      // sides.
      EXPECT_TRUE(whole(b->x) && b->x >= 150 && b->x <= W - 150) << b->x;
      EXPECT_TRUE(whole(b->y) && b->y >= -100 && b->y <= -20) << b->y;
      xs.insert(b->x);
      ys.insert(b->y);
      EXPECT_TRUE(whole(b->rotation) && b->rotation >= 0 && b->rotation < 360);
      const float s = b->xScale;
      EXPECT_FLOAT_EQ(b->yScale, s);
      // The scale is drawn in whole hundredths from 0.80 to 1.50; the small slack at both ends
      // absorbs float rounding.
      EXPECT_TRUE(whole(s * 100) && s >= 0.8f - 1e-5f && s <= 1.5f + 1e-5f) << s;
      EXPECT_FLOAT_EQ(b->width(), bw) << "the theme's size, not createEmitter's 85 x 113";
      EXPECT_FLOAT_EQ(b->height(), bh);
      EXPECT_NE(b->texture(), nullptr) << "the theme's picture loads";
      ASSERT_TRUE(b->body && b->body->isValid());
      EXPECT_EQ(b->body->type(), engine::BodyType::Dynamic);
      EXPECT_NEAR(b->body->linearVelocity().x, 0, 1e-3);
      // Speed grows with scale: a balloon at 0.8 falls 80 points a second and one at 1.5 falls
      // 150.
      EXPECT_NEAR(b->body->linearVelocity().y, 100 * s, 1e-2);
      EXPECT_NEAR(b->body->angularVelocity(), 50, 1e-2);
      // Density 0.1 over the picture's box at its scale, in metres.
      const float m = a.ctx.physics.scale();
      EXPECT_NEAR(b->body->mass(), 0.1 * (bw * s / m) * (bh * s / m), 1e-3);
      EXPECT_NE(b->tween, 0u);
    }
    EXPECT_EQ(pictures.size(), 6u) << "every theme picture is drawn";
    // There are 528 whole x values for 300 draws, so the extremes need only come within 10 of the
    // limits. The y range has just 81 values, and with this seed both of its ends are hit exactly.
    EXPECT_LT(*xs.begin(), 160);
    EXPECT_GT(*xs.rbegin(), W - 160);
    EXPECT_EQ(*ys.begin(), -100);
    EXPECT_EQ(*ys.rbegin(), -20);
    EXPECT_EQ(a.ctx.physics.bodyCount(), 300u);
  }
}

TEST(BaloonEmitter, FallsStraightDownTurningWithItsTweenAndGoesAfterItsLifetime) {
  App a;
  auto e = a.emitter(8000);
  e->emit(*a.group, 0, H);
  const auto b = a.baloons().at(0);
  // These are copied before time moves, because the fall and the tween change them on the balloon
  // itself.
  const float x0 = b->x, y0 = b->y, s = b->xScale, r0 = b->rotation;
  a.rt.step(1000);
  // The elapsed time is read from the clock, not taken as one second, since stepping goes by
  // frames and may not stop on the exact millisecond.
  const double t = a.rt.now() / 1000;
  EXPECT_NEAR(b->x, x0, 1e-2) << "no sideways drift";
  EXPECT_NEAR(b->y, y0 + 100 * s * t, 2) << "100 points a second per unit of scale";
  // The turn is linear from the start angle to a signed 90..270 degrees (the
  // body's own spin adds under a degree a frame, which the tween takes back).
  a.rt.step(4000 - a.rt.now());
  // The tween's end angle is worked out from the part already done. Near 4000 of 8000 ms the share
  // is a half: a start of 40 and a present angle of 110 give 40 + 70 / 0.5 = 180. The limits below
  // leave two degrees on either side for the body's own spin.
  const float target = r0 + (b->rotation - r0) / static_cast<float>(a.rt.now() / 8000);
  EXPECT_TRUE(std::fabs(target) >= 88 && std::fabs(target) <= 272) << target;
  // One frame short of the lifetime the balloon must still be there; two frames later it must be
  // gone, which pins the removal to within a frame or so.
  a.rt.step(8000 - a.rt.now() - kFrame);
  EXPECT_FALSE(b->isRemoved());
  EXPECT_GT(b->y, H) << "it has left the screen";
  a.rt.step(2 * kFrame);
  EXPECT_TRUE(b->isRemoved()) << "removed wherever it has drifted";
  EXPECT_FALSE(b->body);
  EXPECT_EQ(a.ctx.physics.bodyCount(), 0u);
  EXPECT_EQ(a.rt.tweens().count(), 0u);
  EXPECT_EQ(a.pops(), 0) << "no sound when it goes by itself";
}

// A press on the balloon, or a finger sliding onto it: the first touch event
// it gets pops it, whatever its phase.
TEST(BaloonEmitter, FirstTouchPopsOnceAndTheTouchReachesWhatLiesBeneath) {
  for (const bool slideOn : {false, true}) {
    SCOPED_TRACE(slideOn ? "slides on" : "press");
    App a;
    int beneath = 0;
    // A rectangle over the whole canvas, sent to the back, counts the touches that get past the
    // balloon.
    auto floor = a.rt.stage().add<engine::Rect>(W / 2, H / 2, W, H);
    floor->toBack();
    floor->on<engine::TouchEvent>([&](engine::TouchEvent&) {
      ++beneath;
      return true;
    });
    auto e = a.emitter();
    e->emit(*a.group, 0, H);
    e.reset();  // the emitter may go before its balloons
    auto b = a.baloons().at(0);
    // Even the slowest balloon from the highest start is on screen after this: -100 + 80 x 1.5 =
    // 20.
    a.rt.step(1500);
    if (slideOn) {
      // The finger goes down in the corner, clear of any balloon, since the centres start at x 150
      // or more. The balloon's first event is therefore the later move.
      a.rt.input().touch(1, engine::TouchPhase::Began, 10, 10);
      a.rt.step(kFrame);
      EXPECT_EQ(a.pops(), 0);
    }
    const auto box = b->contentBounds();
    const float cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
    ASSERT_GT(cy, 0) << "on screen by now";
    a.rt.input().touch(1, slideOn ? engine::TouchPhase::Moved : engine::TouchPhase::Began, cx, cy);
    a.rt.step(kFrame);
    EXPECT_EQ(a.pops(), 1);
    EXPECT_TRUE(b->isRemoved());
    EXPECT_FALSE(b->body);
    EXPECT_EQ(a.ctx.physics.bodyCount(), 0u);
    EXPECT_EQ(a.rt.tweens().count(), 0u) << "its turning tween is cancelled";
    // Sliding gives the floor two events, the press in the corner and the move; a direct press
    // gives it one.
    EXPECT_EQ(beneath, slideOn ? 2 : 1) << "the touch is not claimed";
    const float rotation = b->rotation;
    a.rt.input().touch(1, engine::TouchPhase::Ended, cx, cy);
    // Six seconds outlast the five-second lifetime, so a removal timer or tween left over from the
    // popped balloon would show itself here.
    a.rt.step(6000);
    EXPECT_EQ(a.pops(), 1) << "once";
    EXPECT_EQ(b->rotation, rotation) << "the tween never fires again";
    EXPECT_EQ(a.group->numChildren(), 0u);
  }
}

TEST(BaloonEmitter, InjectedPopSoundAndMissingPositionOrPictures) {
  App a;
  auto e = a.emitter();
  std::vector<std::string> played;
  // Setting play_effect takes the place of the sound control: the key lands in this list, and no
  // channel plays.
  e->play_effect = [&](const std::string& key) { played.push_back(key); };
  e->emit(*a.group);
  EXPECT_EQ(a.group->numChildren(), 0u) << "no x, no balloon";
  e->emit(*a.group, 0, H);
  auto b = a.baloons().at(0);
  // The event is sent to the balloon directly, twice, with no frame between. The second must find
  // the balloon already popped and add no sound.
  engine::TouchEvent touch;
  touch.phase = engine::TouchPhase::Began;
  b->dispatchEvent(touch);
  b->dispatchEvent(touch);
  EXPECT_EQ(played, std::vector<std::string>{"baloon_pop"});
  EXPECT_EQ(a.pops(), 0);

  std::vector<std::string> console;
  engine::setConsoleSink([&](const std::string& l) { console.push_back(l); });
  a.ctx.themeConf->baloons.clear();
  auto bare = a.emitter();
  bare->emit(*a.group, 0, H);
  // The sink holds a reference to the local list, so it is taken out again before that list goes
  // out of scope.
  engine::setConsoleSink({});
  EXPECT_EQ(a.group->numChildren(), 0u);
  EXPECT_EQ(console.size(), 1u) << "a theme without balloons is reported, not a crash";
}

TEST(BaloonVolley, OneEveryTenMsAndAnInactiveEmitterAddsNone) {
  struct Case {
    const char* what;
    bool deactivate;  // after the third firing
    size_t released;
  } cases[] = {{"whole volley", false, 20}, {"deactivated", true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    App a;
    auto volley = BaloonVolley::start(a.ctx, *a.group, 20);
    a.rt.random().seed(9);
    // Firings fall at 10, 20 and 30 ms, so 35 ms stands between the third and the fourth and gives
    // exactly three balloons.
    a.rt.step(35);
    EXPECT_EQ(a.group->numChildren(), 3u);
    if (c.deactivate) volley->emitter->Deactivate();
    a.rt.step(200);
    EXPECT_EQ(a.group->numChildren(), c.released);
    EXPECT_EQ(volley->alive(), c.released);
    // The timer has to be gone in both cases, also when the emitter was switched off with 17
    // firings still to come.
    EXPECT_EQ(a.rt.timers().count(), 0u);
    a.rt.step(5100 - a.rt.now());
    EXPECT_LT(a.group->numChildren(), c.released) << "the first ones have gone";
    // The twentieth balloon leaves at 200 ms and lives 5000, so it goes at about 5200; the extra
    // 10 ms and one frame allow for stepping.
    a.rt.step(5210 + kFrame - a.rt.now());
    EXPECT_EQ(a.group->numChildren(), 0u) << "the last goes about 5.2 s after the start";
    EXPECT_EQ(a.ctx.physics.bodyCount(), 0u);
  }
}

// A volley still flying when its screen exits: the owner ends it, or its
// group goes with the screen; either way nothing is left and nothing reaches
// a freed object.
TEST(BaloonVolley, EndedByItsOwnerLeavesNoBalloonBodyTimerOrTween) {
  struct Case {
    const char* what;
    bool exitCancelsTweens;  // the screen's exit cancels every platform tween first
    bool groupGoes;          // the group is removed and freed instead of clean()
  } cases[] = {
      {"clean", false, false}, {"exit, then clean", true, false}, {"group freed", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    App a;
    auto volley = BaloonVolley::start(a.ctx, *a.group, 30, 7000);
    // Thirty firings take 300 ms, so at 100 ms the volley is still releasing. Ending it now has to
    // stop a running timer as well as remove the balloons.
    a.rt.step(100);
    ASSERT_GT(volley->alive(), 5u);
    // Weak pointers are kept so that this list does not itself hold the balloons alive and hide
    // whether they were freed.
    std::vector<std::weak_ptr<Baloon>> out;
    for (auto& b : a.baloons()) out.push_back(b);
    if (c.exitCancelsTweens) a.rt.tweens().cancelAll();
    if (c.groupGoes) {
      a.group->removeSelf();
      // The fixture's own pointer is dropped too; while it remained, the group would be removed
      // from the stage but not freed.
      a.group.reset();
    } else {
      volley->clean();
      // The second call finds nothing left to remove and has to be harmless, as an owner may end a
      // volley more than once.
      volley->clean();
      EXPECT_EQ(a.group->numChildren(), 0u);
    }
    a.rt.step(kFrame);
    EXPECT_EQ(volley->alive(), 0u);
    EXPECT_EQ(a.ctx.physics.bodyCount(), 0u);
    EXPECT_EQ(a.rt.timers().count(), 0u);
    EXPECT_EQ(a.rt.tweens().count(), 0u);
    // This runs past the 7000 given to start, so a callback left behind for a balloon would fire
    // within it.
    a.rt.step(8000);
    for (auto& w : out) EXPECT_TRUE(w.expired() || w.lock()->isRemoved());
    volley->clean();
    volley.reset();
    a.rt.step(kFrame);
  }
}

// A full celebration as a child sees it: balloons drifting in over the home
// background with star bursts among them, on a 1280 x 720 screen. With
// PELMO_SCREENSHOT_DIR set the frame is saved there as celebration.png.
TEST(BaloonVolley, CelebrationOverTheHomeBackground) {
  App a;
  a.screen(1280, 720);
  ASSERT_TRUE(a.renderer->ok());
  // The theme loaded from the resource files replaces the one put together by the fixture, so the
  // frame shows the real pictures.
  a.ctx.themeConf = std::make_shared<ThemeConfig>(loadThemeConfig(a.files));
  ASSERT_EQ(a.ctx.themeConf->baloons.size(), 6u);
  a.rt.stage().insert(Background::constructLanding(a.ctx), 0);
  a.rt.render();
  // The background is captured before the volley starts, as the reference that the later frame is
  // compared with.
  const engine::Bitmap plain = a.renderer->readScreen();
  auto volley = BaloonVolley::start(a.ctx, *a.group, 20);
  a.rt.step(1700);
  auto stars = a.rt.stage().add<engine::Group>();
  for (const auto& [x, y] :
       {std::pair{220.f, 300.f}, std::pair{420.f, 200.f}, std::pair{620.f, 330.f}})
    StarBurst::start(a.ctx, *stars, x, y);
  a.rt.step(350);
  const engine::Bitmap shot = a.renderer->readScreen();
  if (const char* dir = std::getenv("PELMO_SCREENSHOT_DIR")) {
    EXPECT_TRUE(shot.savePng(std::string(dir) + "/celebration.png"));
  }

  // Every balloon on screen covers the background at its centre.
  const float k = a.rt.display().contentScale;
  int shown = 0;
  for (const auto& b : a.baloons()) {
    const int px = static_cast<int>(b->x * k), py = static_cast<int>(b->y * k);
    // A balloon may still be above the top edge or already past the bottom, where there is no
    // pixel to read.
    if (py < 0 || py >= 720 || px < 0 || px >= 1280) continue;
    ++shown;
    const auto p = shot.at(px, py), q = plain.at(px, py);
    // The differences of the three colour channels are added, so a change of 31 in one or of 11 in
    // each is enough.
    EXPECT_GT(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 30)
        << px << "," << py;
  }
  EXPECT_GT(shown, 10);
  size_t stars_out = 0;
  for (const auto& g : stars->children()) stars_out += g->asGroup()->numChildren();
  // Three bursts of 30 stars each are still out 350 ms after they started.
  EXPECT_EQ(stars_out, 90u);
  volley->clean();
}
