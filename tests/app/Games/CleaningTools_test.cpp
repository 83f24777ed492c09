// The four washing tools: the 700 ms before they take touches, the drag and
// its throttled reports, the loop sound and the held animation, release and
// cancel alike, the way back from off the screen, the puffs they come and go
// with, and what each one throws.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/Cleaning/Rain.h"
#include "app/Classes/Games/Cleaning/Sponge.h"
#include "app/Classes/Games/Cleaning/Sun.h"
#include "app/Classes/Games/Cleaning/Wind.h"
#include "app/Classes/Text.h"
#include "cleaning_fixture.h"

using namespace app;
using namespace app::cleaning;
using cleaningtest::centreOf;
using cleaningtest::sound;
using cleaningtest::WashRig;
using engine::TouchPhase;

namespace {

struct ToolCase {
  const char* name;
  std::function<std::shared_ptr<Tool>(AppContext&)> make;
  const char* loopFile;
  double window;
  engine::Bounds sensor;                              // around the tool's centre, at rest
  std::function<float(Tool&)> animated;               // something the held animation moves
  std::function<engine::DisplayObject&(Tool&)> main;  // what is hidden once it has vanished
};

const std::vector<ToolCase>& tools() {
  static const std::vector<ToolCase> cases = {
      {"Wind",
       [](AppContext& c) -> std::shared_ptr<Tool> { return Wind::construct(c); },
       "wind.wav",
       500,
       {-180, -55, -30, -5},
       [](Tool& t) { return static_cast<Wind&>(t).propeller->rotation.value(); },
       [](Tool& t) -> engine::DisplayObject& { return *static_cast<Wind&>(t).body; }},
      {"Sponge",
       [](AppContext& c) -> std::shared_ptr<Tool> { return Sponge::construct(c); },
       "sponge-loop.mp3",
       500,
       {-25, -20, 15, 20},
       [](Tool& t) { return static_cast<Sponge&>(t).sponge->xScale.value(); },
       [](Tool& t) -> engine::DisplayObject& { return *static_cast<Sponge&>(t).sponge; }},
      {"Rain",
       [](AppContext& c) -> std::shared_ptr<Tool> { return Rain::construct(c); },
       "rain.wav",
       200,
       {-250, 10, -150, 110},
       [](Tool& t) { return static_cast<Rain&>(t).head->xScale.value(); },
       [](Tool& t) -> engine::DisplayObject& { return *static_cast<Rain&>(t).head; }},
      {"Sun",
       [](AppContext& c) -> std::shared_ptr<Tool> { return Sun::construct(c); },
       "sun.wav",
       500,
       {-56.875f, -47.5f, 56.875f, 47.5f},
       [](Tool& t) { return static_cast<Sun&>(t).disc->xScale.value(); },
       [](Tool& t) -> engine::DisplayObject& { return t; }},
  };
  return cases;
}

// A tool of its own in the washing game's group (so the washing sounds are
// registered and the tool has the game's group as its parent), at (300, 250).
struct ToolRig : WashRig {
  std::shared_ptr<Tool> build(const ToolCase& c, float x = 300, float y = 250) {
    auto t = c.make(*ctx);
    t->restAt(x, y);
    game()->insert(t);
    built = now();
    t->on<ToolPicked>([this](engine::Event&) { ++picked; });
    t->on<ToolMoved>([this](engine::Event&) { ++moved; });
    t->on<ToolReleased>([this](engine::Event&) { ++released; });
    return t;
  }
  int picked = 0, moved = 0, released = 0;
  double built = 0;
};

engine::Bounds around(const engine::DisplayObject& o, engine::Vec2 c) {
  const engine::Bounds b = o.contentBounds();
  return {b.xMin - c.x, b.yMin - c.y, b.xMax - c.x, b.yMax - c.y};
}

// The channel of the latest loop of a file, from the trace, or 0.
int loopChannel(const WashRig& r, const std::string& file) {
  int channel = 0;
  for (const std::string& l : r.trace) {
    const auto at = l.find(" sound play ");
    if (at != std::string::npos && l.size() > file.size() &&
        l.compare(l.size() - file.size(), file.size(), file) == 0)
      channel = std::stoi(l.substr(at + 12));
  }
  return channel;
}

bool stopped(const WashRig& r, int channel, size_t from) {
  for (size_t i = from; i < r.trace.size(); ++i)
    if (r.trace[i].find(" sound stop " + std::to_string(channel)) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(CleaningTools, EachIsDraggedReportsAtMostOncePerWindowAndLoopsItsSoundWhileHeld) {
  for (const ToolCase& c : tools()) {
    for (TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
      SCOPED_TRACE(std::string(c.name) + (end == TouchPhase::Ended ? " released" : " cancelled"));
      ToolRig r;
      auto t = r.build(c);
      const engine::Bounds b = around(*t->sensor, {300, 250});
      EXPECT_NEAR(b.xMin, c.sensor.xMin, 0.01);
      EXPECT_NEAR(b.yMin, c.sensor.yMin, 0.01);
      EXPECT_NEAR(b.xMax, c.sensor.xMax, 0.01);
      EXPECT_NEAR(b.yMax, c.sensor.yMax, 0.01);
      if (std::string(c.name) == "Sun")
        EXPECT_EQ(t->sensor, std::static_pointer_cast<Sun>(t)->disc) << "the disc itself";
      else
        EXPECT_FALSE(t->sensor->isVisible) << "the sensor is hidden";

      // Within its first 700 ms a touch does nothing.
      r.step(300);
      r.tap(300, 250);
      EXPECT_EQ(r.picked, 0);
      while (r.now() - r.built < Tool::kTouchDelayMs + 20) r.frames(1);

      // A press at its centre picks it up and loops its sound.
      r.hands.press(*t);
      EXPECT_EQ(r.picked, 1);
      EXPECT_TRUE(t->held());
      const int channel = loopChannel(r, sound(c.loopFile));
      ASSERT_NE(channel, 0) << "the loop plays";
      EXPECT_EQ(t->loop().channel, channel);

      // A continuous drag: the first movement is reported at once, then at
      // most one a window; the tool sits 20 left of and above the finger.
      const float before = c.animated(*t);
      const double from = r.now();
      for (int i = 1; r.now() - from < 2000; ++i) r.hands.moveTo({300.f + i, 250.f + i / 2.f});
      const int windows = static_cast<int>(2000 / c.window);
      EXPECT_GE(r.moved, windows);
      EXPECT_LE(r.moved, windows + 1);
      EXPECT_FLOAT_EQ(t->x, r.hands.at.x - 20);
      EXPECT_FLOAT_EQ(t->y, r.hands.at.y - 20);
      EXPECT_NE(c.animated(*t), before) << "the held animation runs";
      // A drag that stops moving reports nothing more.
      const int reports = r.moved;
      r.step(1000);
      EXPECT_EQ(r.moved, reports);

      // The end of the touch, or its cancel, releases it and stops the loop.
      const size_t mark = r.trace.size();
      const engine::Vec2 at{t->x, t->y};
      r.hands.end(end);
      EXPECT_EQ(r.released, 1);
      EXPECT_FALSE(t->held());
      EXPECT_TRUE(stopped(r, channel, mark)) << "the loop stops";
      EXPECT_FALSE(t->loop());
      const float frozen = c.animated(*t);
      r.step(3200);  // the longest-lived bubble's time
      EXPECT_FLOAT_EQ(c.animated(*t), frozen) << "the held animation stops";
      EXPECT_FLOAT_EQ(t->x, at.x) << "a tool let go stays where it is";
      EXPECT_FLOAT_EQ(t->y, at.y);
      // What it threw (puffs, bubbles, drops) has gone by now.
      for (const auto& o : r.game()->children())
        EXPECT_TRUE(o->name != "puff" && o->name != "bubble" && o->name != "drop") << o->name;

      // Picked up again, it loops on the next loop channel.
      r.hands.press(*t);
      EXPECT_EQ(r.picked, 2);
      EXPECT_NE(loopChannel(r, sound(c.loopFile)), channel);
      r.hands.end();
    }
  }
}

TEST(CleaningTools, ALoopEndsWithTheToolAndWithStopEvents) {
  for (bool removed : {true, false}) {
    SCOPED_TRACE(removed ? "removed while held" : "stopEvents while held");
    ToolRig r;
    auto t = r.build(tools()[1]);
    r.step(800);
    r.hands.press(*t);
    const int channel = loopChannel(r, sound("sponge-loop.mp3"));
    ASSERT_NE(channel, 0);
    const size_t mark = r.trace.size();
    if (removed)
      t->removeSelf();
    else
      t->stopEvents();
    EXPECT_TRUE(stopped(r, channel, mark));
    if (!removed) {
      EXPECT_FALSE(t->held()) << "the hold is over";
    }
    r.hands.moveTo({200, 200});
    r.hands.end();
    EXPECT_EQ(r.moved, 0) << "no more reports";
    EXPECT_EQ(r.released, 0);
  }
}

TEST(CleaningTools, ToolLetGoWithItsCentreOffTheScreenGlidesBackToItsRestingPlace) {
  ToolRig r;
  struct Case {
    engine::Vec2 to;  // where the finger ends (the tool's centre 20 left of and above)
    bool back;
  };
  const float W = r.W(), H = r.H();
  const Case cases[] = {
      {{W - 5, H - 5}, false}, {{10, 10}, true}, {{W - 1, 100}, false}, {{400, 15}, true}};
  auto t = r.build(tools()[0], 500, 300);
  r.step(800);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
    t->x = 500;
    t->y = 300;
    r.hands.press(*t);
    r.hands.moveTo(c.to);
    r.hands.end();
    r.step(Tool::kBackMs + 50);
    if (c.back) {
      EXPECT_FLOAT_EQ(t->x, 500);
      EXPECT_FLOAT_EQ(t->y, 300);
    } else {
      EXPECT_FLOAT_EQ(t->x, c.to.x - 20);
      EXPECT_FLOAT_EQ(t->y, c.to.y - 20);
    }
  }
}

TEST(CleaningTools, APuffPlaysItsSevenFramesOnceAndGoesEvenWhenTheToolGoesFirst) {
  for (const ToolCase& c : tools()) {
    SCOPED_TRACE(c.name);
    ToolRig r;
    auto t = r.build(c);
    const bool sun = std::string(c.name) == "Sun";
    // The sequence every tool writes into the effects sheet.
    const auto seqs =
        sheetModule(r.ctx->platform.resources, CartoonFX::kSheetImage).getSequenceData();
    ASSERT_EQ(seqs.size(), 1u);
    EXPECT_EQ(seqs[0].name, "explodeOut");
    EXPECT_EQ(seqs[0].frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_DOUBLE_EQ(seqs[0].time, 500);
    EXPECT_EQ(seqs[0].loopCount, 0);

    for (bool vanish : {false, true}) {
      SCOPED_TRACE(vanish ? "disappearance" : "appearance");
      vanish ? t->explodeOut() : t->explodeIn();
      r.step(Tool::kAppearMs + 20);
      ASSERT_FALSE(t->bursts().empty());
      auto puff = t->bursts().front().lock();
      ASSERT_TRUE(puff);
      // Where it plays: in the tool's parent for the sun and for every
      // disappearance, at the tool's place; else in the tool at its centre.
      const bool inParent = sun || vanish;
      EXPECT_EQ(puff->parent(), inParent ? t->parent() : t.get());
      EXPECT_FLOAT_EQ(puff->x, inParent ? t->x : 0);
      EXPECT_FLOAT_EQ(puff->xScale, 1.5f);
      const engine::Color white{1, 1, 1, 1};
      EXPECT_TRUE(puff->fillColor() == (sun ? Text::hexColor("ffb400") : white));
      if (vanish) {
        // The owner removes the tool 700 ms after the disappearance began.
        EXPECT_FALSE(c.main(*t).isVisible) << "the tool is hidden";
        r.step(700 - Tool::kAppearMs - 20);
        t->removeSelf();
      }
      std::set<int> seen;
      for (int i = 0; i < 40 && !puff->isRemoved(); ++i) {
        seen.insert(puff->frame());
        r.frames(1);
      }
      EXPECT_EQ(*seen.rbegin(), 7) << "it reaches its last frame";
      EXPECT_TRUE(puff->isRemoved()) << "and goes rather than looping on hidden";
      EXPECT_FALSE(puff->isPlaying());
    }
  }
}

TEST(CleaningTools, TheShowerIsPickedUpAlongItsHoseAndSpraysDropsWhileHeld) {
  ToolRig r;
  auto t = std::static_pointer_cast<Rain>(r.build(tools()[2], 300, 200));
  EXPECT_FLOAT_EQ(t->getHeight(), 68);
  EXPECT_FLOAT_EQ(t->hose->height(), 1.25f * r.H()) << "its own length, drawn at 1.25";
  r.step(800);
  r.touch(TouchPhase::Began, 302, 200 + 200);  // low on the hose
  EXPECT_EQ(r.picked, 1);
  r.step(310);
  int drops = 0;
  for (const auto& o : r.game()->children()) drops += o->name == "drop";
  EXPECT_EQ(drops, 16) << "a wave at the start and one as the head swells";
  r.touch(TouchPhase::Ended, 302, 400);
}

TEST(CleaningTools, TheSpongeThrowsFourBubblesAtEveryReportedMovement) {
  ToolRig r;
  auto t = r.build(tools()[1]);
  r.step(800);
  r.hands.press(*t);
  const double at = r.now();
  r.hands.moveTo({310, 250});
  r.step(700);
  const auto pops = r.played(sound("bubble-pop.mp3"));
  ASSERT_EQ(pops.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(gamestest::near(pops[i] - at, 150.0 * (i + 1), 20)) << i;
  EXPECT_EQ(r.game()->children().back(), t) << "the sponge stays above its bubbles";
  r.hands.end();
}
