// The particle bursts and the firework finale on the virtual clock: what each
// preset throws, how far, when each particle shows and lands, and when the
// finale's bursts and its end come.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Text.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"
#include "games_fixture.h"

using namespace app;
using gamestest::near;
using gamestest::Rig;

namespace {

// One particle followed from the call to its landing.
struct Flight {
  // Held here so that isRemoved and the position can still be read once the group has let the
  // particle go.
  engine::ObjectPtr p;
  float x0 = 0, y0 = 0;          // where it was placed
  // Negative means not seen yet. follow() fills each of them once, so they keep the first frame on
  // which the change showed.
  double shown = -1, gone = -1;  // ms after the call
  float landX = 0, landY = 0, landAlpha = 0;
};

// Anything that is not an image on a sheet comes out as "rect" or "?", so a particle of the wrong
// kind fails a name comparison instead of dereferencing null.
std::string frameOf(const engine::DisplayObject& o) {
  auto* img = dynamic_cast<const engine::Image*>(&o);
  if (!img || !img->sheet()) return dynamic_cast<const engine::Rect*>(&o) ? "rect" : "?";
  return img->sheet()->frame(img->sheetFrame())->name;
}

// Alpha is left out. The tolerance of 0.001 is below one step of an 8-bit channel (1/255, about
// 0.004), so neighbouring hex colours still count as different.
bool sameColor(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-3 && std::abs(a.g - b.g) < 1e-3 && std::abs(a.b - b.b) < 1e-3;
}

bool inPalette(engine::Color c, const std::vector<std::string>& palette) {
  return std::any_of(palette.begin(), palette.end(),
                     [&](const std::string& h) { return sameColor(c, Text::hexColor(h)); });
}

// Follows every particle of a burst frame by frame for `ms`.
std::vector<Flight> follow(Rig& r, const engine::Group& burst, double ms) {
  std::vector<Flight> flights;
  // The list is filled completely before any hook is added: the hooks keep the address of their
  // Flight, and a later push_back could move the elements.
  for (const auto& p : burst.children()) flights.push_back({p, p->x, p->y});
  for (Flight& f : flights) {
    // The landing is read at the moment of removal, not at the next poll. The hook writes into the
    // returned vector's elements, so `ms` has to cover the last landing. It captures a plain
    // pointer because the Flight already holds the particle.
    f.p->addRemovalHook([&f, p = f.p.get()] {
      f.landX = p->x;
      f.landY = p->y;
      f.landAlpha = p->alpha;
    });
  }
  const double t0 = r.now();
  while (r.now() - t0 < ms) {
    // Times are read after each frame, so a change is recorded up to one frame late. That is why
    // callers compare them with near() and not exactly.
    r.frames(1);
    for (Flight& f : flights) {
      if (f.shown < 0 && !f.p->isRemoved() && f.p->isVisible) f.shown = r.now() - t0;
      if (f.gone < 0 && f.p->isRemoved()) f.gone = r.now() - t0;
    }
  }
  return flights;
}

const std::vector<std::string> kPastel(CartoonFX::kPastel.begin(), CartoonFX::kPastel.end());

}  // namespace

TEST(CartoonFX, PointBurstsThrowTheirParticlesOneStepApartWithinTheirReach) {
  // Times are in ms. The spawn values bound the distance from the burst's point to a particle's
  // placing, and the reach values bound its flight from that placing, either way along each axis.
  struct Case {
    const char* name;
    CartoonFX::PointPreset preset;
    size_t count;
    double time, step;
    float spawnX, spawnY, reachX, reachY;
    float scaleMin, scaleMax;
    std::vector<std::string> colours;  // one per burst; empty: pastel per particle
  };
  // clang-format off
  const Case cases[] = {
      {"rare stars", &CartoonFX::emitSmallRareStarsFromPoint, 7, 800, 20, 5, 5, 150, 150, 0.3f, 0.3f, {}},
      {"stars", &CartoonFX::emitSmallStarsFromPoint, 15, 800, 20, 5, 5, 150, 150, 0.2f, 0.4f, {}},
      {"up and down", &CartoonFX::emitSmallStarsFromPointUpAndDown, 30, 1200, 20, 100, 5, 80, 200, 0.2f, 0.4f, {}},
      {"with colour", &CartoonFX::emitSmallStarsFromPointWithColor, 30, 800, 20, 20, 20, 75, 75, 0.1f, 0.2f, {}},
      {"circles", &CartoonFX::emitSmallCirclesFromPoint, 20, 1200, 30, 5, 5, 200, 200, 0.2f, 0.4f,
       {"ffd9eb", "ffffff", "fdffd9", "d9eeff"}},
      {"strong circles", &CartoonFX::emitSmallCirclesFromPointStrongColor, 20, 1200, 30, 5, 5, 200, 200, 0.2f, 0.4f,
       {"329e0c", "cd007d", "08b2dc", "ff8400"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each preset, so that no clock, sound or particle carries over from the one
    // before.
    Rig r;
    const size_t pops = r.plays("fireworks-pop.mp3");
    CartoonFX fx(r.app());
    auto burst = (fx.*c.preset)(400, 200);
    r.rt.stage().insert(burst);
    // Only the circle presets list colours, so this one flag selects the expected pop, the shared
    // frame and the palette rule.
    const bool circles = !c.colours.empty();
    EXPECT_EQ(r.plays("fireworks-pop.mp3") - pops, circles ? 1u : 0u) << "a pop at the call";
    ASSERT_EQ(burst->numChildren(), c.count);
    const std::string frame0 = frameOf(*burst->child(0));
    for (const auto& p : burst->children()) {
      EXPECT_FALSE(p->isVisible) << "hidden until its flight starts";
      const std::string f = frameOf(*p);
      if (circles)
        EXPECT_EQ(f, frame0) << "one frame a burst";
      else
        EXPECT_EQ(f, "particle-star-small");
      EXPECT_TRUE(f == "particle-star-small" || f == "particle-circle") << f;
      EXPECT_GE(p->xScale, c.scaleMin - 1e-4f);
      EXPECT_LE(p->xScale, c.scaleMax + 1e-4f);
      if (circles) {
        EXPECT_TRUE(sameColor(p->fillColor(), burst->child(0)->fillColor())) << "one colour";
        EXPECT_TRUE(inPalette(p->fillColor(), c.colours));
      } else {
        EXPECT_TRUE(inPalette(p->fillColor(), kPastel));
      }
    }
    // The last particle waits count steps and then flies for the full time: 7 * 20 + 800 = 940 ms
    // for the rare stars, 20 * 30 + 1200 = 1800 ms for the circles.
    const double lasts = static_cast<double>(c.count) * c.step + c.time;
    const auto flights = follow(r, *burst, lasts + 100);
    float spreadX = 0, spreadY = 0;
    for (size_t i = 0; i < flights.size(); ++i) {
      const Flight& f = flights[i];
      // Even the first particle waits one step: with 30 ms steps the first shows at 30 and the
      // twentieth at 600. The pair of checks below allows a late frame but never an early start.
      const double starts = static_cast<double>(i + 1) * c.step;
      EXPECT_GE(f.shown, starts) << "particle " << i + 1;
      EXPECT_TRUE(near(f.shown, starts)) << "particle " << i + 1;
      EXPECT_TRUE(near(f.gone, starts + c.time)) << "particle " << i + 1;
      EXPECT_LE(std::abs(f.x0 - 400), c.spawnX);
      EXPECT_LE(std::abs(f.y0 - 200), c.spawnY);
      // Measured from the particle's own placing, not from (400, 200): a star placed 5 to the side
      // may land up to 155 from the point.
      EXPECT_LE(std::abs(f.landX - f.x0), c.reachX + 1e-3f);
      EXPECT_LE(std::abs(f.landY - f.y0), c.reachY + 1e-3f);
      EXPECT_FLOAT_EQ(f.landAlpha, 1) << "opaque to the end";
      spreadX = std::max(spreadX, std::abs(f.landX - f.x0));
      spreadY = std::max(spreadY, std::abs(f.landY - f.y0));
    }
    // The upper bounds above would also pass if nothing moved, so some movement on each axis is
    // required as well.
    EXPECT_GT(spreadX, 0) << "the particles fly apart";
    EXPECT_GT(spreadY, 0);
    EXPECT_TRUE(near(flights.back().gone, lasts)) << "the burst ends with its last landing";
    EXPECT_EQ(burst->numChildren(), 0u) << "the emptied group stays";
    EXPECT_FALSE(burst->isRemoved());
  }
}

TEST(CartoonFX, ConfettiFliesBeyondEveryEdgeOfTheBox) {
  Rig r;
  const float left = 250, right = 550, top = 100, bottom = 350;
  auto all = CartoonFX(r.app()).emitConfettiAround(left, right, top, bottom);
  r.rt.stage().insert(all);
  ASSERT_EQ(all->numChildren(), 8u) << "confetti and circles from each of four edges";
  struct Edge {
    const char* name;
    float dx, dy;  // the confetti's exact offset
    float reachX;  // the circles' sideways reach (120 up and down)
  };
  // In the order of the groups, two to an edge with confetti first: group 5 is 5 / 2 = 2, the
  // right edge, and being odd holds circles. Negative dy is upwards, as top is smaller than
  // bottom.
  const Edge edges[] = {
      {"top", 0, -150, 0}, {"bottom", 0, 150, 0}, {"right", 90, 0, 90}, {"left", -90, 0, 90}};
  for (size_t b = 0; b < 8; ++b) {
    auto* g = all->child(b)->asGroup();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->numChildren(), 20u);
  }
  // Each piece's placing, and where it lands.
  struct Placed {
    engine::ObjectPtr p;
    float x0, y0, w, h;
    std::string frame;
  };
  std::vector<std::vector<Placed>> placed(8);
  std::vector<std::vector<engine::Vec2>> landed(8);
  for (size_t b = 0; b < 8; ++b) {
    for (const auto& p : all->child(b)->asGroup()->children()) {
      // Position and size are noted before the clock moves, since the flight changes x and y.
      // Scale and alpha are read later through the kept pointer, after the landing.
      placed[b].push_back({p, p->x, p->y, p->width(), p->height(), frameOf(*p)});
      p->addRemovalHook([&landed, b, q = p.get()] { landed[b].push_back({q->x, q->y}); });
    }
  }
  // The last piece starts at 20 * 45 = 900 ms and lands at 2400. This stops at 2350, just before
  // it, and the next step goes on to 2450, just after.
  r.step(20 * 45 + 1500 - 50);
  EXPECT_GT(all->child(7)->asGroup()->numChildren(), 0u) << "the last circle is still flying";
  r.step(100);
  for (size_t b = 0; b < 8; ++b) {
    const Edge& e = edges[b / 2];
    const bool confetti = b % 2 == 0;
    SCOPED_TRACE(std::string(e.name) + (confetti ? " confetti" : " circles"));
    EXPECT_EQ(all->child(b)->asGroup()->numChildren(), 0u) << "all landed";
    ASSERT_EQ(landed[b].size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
      const Placed& p = placed[b][i];
      // Placed along its edge.
      if (e.dy != 0) {
        EXPECT_FLOAT_EQ(p.y0, e.dy < 0 ? top : bottom);
        EXPECT_GE(p.x0, left);
        EXPECT_LE(p.x0, right);
      } else {
        EXPECT_FLOAT_EQ(p.x0, e.dx < 0 ? left : right);
        EXPECT_GE(p.y0, top);
        EXPECT_LE(p.y0, bottom);
      }
      if (confetti) {
        EXPECT_EQ(p.frame, "rect");
        // Sides come in steps of 5, so 10, 15, 20, 25 and 30 pass. Whole numbers this small are
        // exact in a float, which lets fmod be compared with 0.
        EXPECT_TRUE(std::fmod(p.w, 5) == 0 && p.w >= 10 && p.w <= 30) << p.w;
        EXPECT_TRUE(std::fmod(p.h, 5) == 0 && p.h >= 10 && p.h <= 30) << p.h;
        EXPECT_GE(p.p->xScale, 0.4f - 1e-4f);
        EXPECT_LE(p.p->xScale, 0.8f + 1e-4f);
        EXPECT_FLOAT_EQ(p.p->alpha, 1) << "confetti does not fade";
      } else {
        EXPECT_EQ(p.frame, "particle-circle");
        EXPECT_LE(p.p->xScale, 0.4f + 1e-4f);
      }
    }
    // Landing order is the flight order (one 45-ms step apart).
    for (size_t i = 0; i < 20; ++i) {
      // Every piece flies equally long, so the i-th to leave is the i-th to land and the two lists
      // can be paired by index.
      const Placed& p = placed[b][i];
      const engine::Vec2 at = landed[b][i];
      if (confetti) {
        EXPECT_FLOAT_EQ(at.x - p.x0, e.dx);
        EXPECT_FLOAT_EQ(at.y - p.y0, e.dy);
      } else {
        // For the top and bottom edges reachX is 0, so their circles must move straight up or
        // down.
        EXPECT_LE(std::abs(at.x - p.x0), e.reachX);
        EXPECT_LE(std::abs(at.y - p.y0), 120);
      }
    }
  }
}

TEST(CartoonFX, ANegativeReachIsABoundForStarsAndAnOffsetForConfetti) {
  Rig r;
  CartoonFX fx(r.app());
  BurstParams p;
  p.count = 30;
  p.time = 300;
  p.xSpawn = 300;
  p.ySpawn = 200;
  p.xMax = -40;
  p.yMax = -25;
  p.pDelay = 10;
  p.pImage = "particle-circle";
  for (bool confetti : {false, true}) {
    SCOPED_TRACE(confetti ? "confetti" : "stars");
    auto burst = confetti ? fx.emitConfetti(p) : fx.emitSmallStars(p);
    r.rt.stage().insert(burst);
    // Thirty steps of 10 ms and a flight of 300 put the last landing at 600 ms; 50 more leave room
    // for late frames.
    const auto flights = follow(r, *burst, 30 * 10 + 300 + 50);
    bool right = false, down = false;
    for (const Flight& f : flights) {
      if (confetti) {
        EXPECT_FLOAT_EQ(f.landX - f.x0, -40);
        EXPECT_FLOAT_EQ(f.landY - f.y0, -25);
      } else {
        EXPECT_LE(std::abs(f.landX - f.x0), 40);
        EXPECT_LE(std::abs(f.landY - f.y0), 25);
        // Were the negative sign taken as a direction, no star would ever land right of or below
        // its placing, and the bounds above would still hold.
        right = right || f.landX > f.x0;
        down = down || f.landY > f.y0;
      }
    }
    if (!confetti) {
      EXPECT_TRUE(right && down) << "both ways, as for the absolute reach";
    }
  }
}

TEST(CartoonFX, FinaleThrowsABurstEvery200MsAtTheTenPointsAndEndsAt4500Ms) {
  struct Case {
    int repeats;
    size_t bursts;
    bool paused;  // a game's tag held meanwhile
  };
  for (const Case c : {Case{1, 10, false}, Case{2, 20, true}}) {
    SCOPED_TRACE(c.repeats);
    Rig r;
    auto parent = r.rt.stage().add<engine::Group>();
    int ends = 0;
    double endedAt = -1;
    const double t0 = r.now();
    CartoonFX(r.app()).emitFireworkFinale(parent, &CartoonFX::emitSmallCirclesFromPoint, c.repeats,
                                          [&] {
                                            ++ends;
                                            endedAt = r.now() - t0;
                                          });
    // The bursts and the end must keep their times while this tag is paused, so the finale's own
    // timers may not depend on it.
    if (c.paused) r.rt.tweens().pauseTag("match");
    const size_t pops = r.plays("fireworks-pop.mp3");
    std::vector<double> thrown;
    std::map<std::pair<int, int>, int> points;
    while (r.now() - t0 < 5000) {
      r.frames(1);
      // Burst groups stay in the parent after emptying, so the child count is the number thrown so
      // far. The loop also catches several bursts arriving in one frame.
      while (thrown.size() < parent->numChildren()) {
        thrown.push_back(r.now() - t0);
        // Every particle starts within 5 of its burst's point.
        const auto* burst = parent->child(thrown.size() - 1)->asGroup();
        const auto& first = burst->child(0);
        // Read on the frame the burst appears, while its first particle still waits at its
        // placing. Rounding to the nearest 5 per cent absorbs the spawn offset: 15.6 per cent
        // gives 3.12, then 3, then 15.
        points[{static_cast<int>(std::lround(first->x / r.W() * 100 / 5) * 5),
                static_cast<int>(std::lround(first->y / r.H() * 100 / 5) * 5)}]++;
      }
    }
    ASSERT_EQ(thrown.size(), c.bursts);
    // The first burst comes at 200 ms, not at once; the tenth at 2000 and the twentieth at 4000.
    for (size_t k = 0; k < thrown.size(); ++k) EXPECT_TRUE(near(thrown[k], 200.0 * (k + 1)));
    EXPECT_EQ(r.plays("fireworks-pop.mp3") - pops, c.bursts) << "each burst pops";
    const std::map<std::pair<int, int>, int> ten = {
        {{15, 15}, c.repeats}, {{30, 15}, c.repeats}, {{60, 15}, c.repeats}, {{85, 15}, c.repeats},
        {{15, 60}, c.repeats}, {{85, 60}, c.repeats}, {{15, 80}, c.repeats}, {{30, 80}, c.repeats},
        {{60, 80}, c.repeats}, {{85, 80}, c.repeats}};
    // Comparing whole maps also fails on a burst at any other point, not only on a wrong count.
    EXPECT_EQ(points, ten) << "each of the ten points (in per cent of the screen) " << c.repeats
                           << " times";
    EXPECT_EQ(ends, 1);
    // The same for one round and for two: the end does not move with the last burst, which comes
    // at 2000 or at 4000 ms.
    EXPECT_TRUE(near(endedAt, 4500));
  }
}

TEST(CartoonFX, AFinaleLeftWithinItsFirst200MsThrowsNothingAndDoesNotEnd) {
  Rig r;
  auto parent = r.rt.stage().add<engine::Group>();
  int ends = 0;
  CartoonFX(r.app()).emitFireworkFinale(parent, &CartoonFX::emitSmallCirclesFromPointStrongColor, 2,
                                        [&] { ++ends; });
  // Short of the first burst at 200 ms, so the finale is cancelled with everything still to come.
  r.step(150);
  // What leaving a game screen does: every tween cancelled, then the view goes.
  r.rt.tweens().cancelAll();
  parent->removeSelf();
  // Runs past 4500 ms, when the end would have been called.
  r.step(5000);
  EXPECT_EQ(parent->numChildren(), 0u);
  EXPECT_EQ(r.plays("fireworks-pop.mp3"), 0u);
  EXPECT_EQ(ends, 0);
  // The end callback never runs here, so the cancelling itself has to clear what the finale left
  // pending in the overlay.
  EXPECT_EQ(r.app().overlay.pending(), 0u) << "its wait is over";
}
