/*
 * Turns sets of burst parameters into particles that fly on their own tweens. The presets fill a
 * BurstParams and hand it to one of the two emitters, which choose a look, a start and an end for
 * each particle and pass it to fly() for the flight. A burst is seen only once its group has been
 * inserted by the caller. emitFireworkFinale() sits on top of this: it throws a chosen preset
 * again and again on a timer and inserts those groups itself.
 */
#include "app/Classes/Games/CartoonFX.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/AppContext.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

namespace app {

namespace {

constexpr const char* kStarSmall = "particle-star-small";
constexpr const char* kCircle = "particle-circle";
constexpr float kTurn = 180;
// The circle bursts ask for an end opacity far above 1: they stay opaque.
constexpr float kOpaque = 50;

constexpr std::array<const char*, 4> kSoftColours = {"ffd9eb", "ffffff", "fdffd9", "d9eeff"};
constexpr std::array<const char*, 4> kStrongColours = {"329e0c", "cd007d", "08b2dc", "ff8400"};

}  // namespace

CartoonFX::CartoonFX(AppContext& ctx)
    : ctx_(ctx), sheet_(sheetModule(ctx.platform.resources, kSheetImage)) {}

// Both ends must be able to come up: callers use whole(0, 1) as a coin toss and whole(0, size - 1)
// as an array index. Fractional bounds are rounded first, halves away from zero, so 2.5 to 4 draws
// 3 or 4.
int CartoonFX::whole(float lo, float hi) {
  return static_cast<int>(ctx_.runtime.random().integer(std::lround(lo), std::lround(hi)));
}

const char* CartoonFX::pastel() {
  return kPastel[static_cast<size_t>(whole(0, kPastel.size() - 1))];
}

// The emitters count i from 1, so with a pDelay of 20 the first particle waits 20 ms and the
// fifteenth 300. A particle is inserted at once but hidden until its tween starts, or the waiting
// ones would be seen sitting in the spawn area. Without an alpha the tween leaves the opacity as
// it is.
void CartoonFX::fly(engine::Group& group, const engine::ObjectPtr& particle, int i,
                    const BurstParams& p, float tx, float ty, std::optional<float> alpha) {
  particle->name = "particle";
  particle->isVisible = false;
  group.insert(particle);
  engine::TweenParams t;
  t.props = {{engine::Prop::X, tx},
             {engine::Prop::Y, ty},
             {engine::Prop::Rotation, static_cast<float>(whole(-p.rotation, p.rotation))}};
  if (alpha) t.props.push_back({engine::Prop::Alpha, *alpha});
  t.time = p.time;
  t.delay = i * p.pDelay;
  t.transition = engine::easing::outSine;
  t.onStart = [](engine::DisplayObject* o) { o->isVisible = true; };
  // The particle may have been taken out of its group before it lands, so it removes itself only
  // while it has a parent.
  t.onComplete = [](engine::DisplayObject* o) {
    if (o->parent()) o->removeSelf();
  };
  ctx_.runtime.tweens().to(particle, std::move(t));
}

CartoonFX::GroupPtr CartoonFX::emitSmallStars(const BurstParams& p) {
  auto group = std::make_shared<engine::Group>();
  group->name = "burst";
  for (int i = 1; i <= p.count; ++i) {
    auto img = sheet_.newImage(p.pImage);
    // The same frame serves the whole burst, so a missing one ends the loop and the caller gets an
    // empty group, not null.
    if (!img) break;
    img->xScale = img->yScale = static_cast<float>(whole(p.sizeMin, p.sizeMax)) / 10;
    img->setFillColor(Text::hexColor(p.color ? *p.color : pastel()));
    img->x = static_cast<float>(whole(p.xSpawn - p.xSpawnVar, p.xSpawn + p.xSpawnVar));
    img->y = static_cast<float>(whole(p.ySpawn - p.ySpawnVar, p.ySpawn + p.ySpawnVar));
    // The reach bounds the flight on either side, so its sign is dropped: 120 and -120 both let a
    // star end up to 120 left or right of its start.
    const float tx = img->x + static_cast<float>(whole(-std::abs(p.xMax), std::abs(p.xMax)));
    const float ty = img->y + static_cast<float>(whole(-std::abs(p.yMax), std::abs(p.yMax)));
    fly(*group, img, i, p, tx, ty, std::min(p.endAlpha.value_or(1), 1.0f));
  }
  return group;
}

// Unlike stars, the pieces all travel the same offset from their own starts, so the signs of xMax
// and yMax set the direction. The color and endAlpha parameters are not read here: each piece
// draws a pastel and keeps its opacity until it is removed.
CartoonFX::GroupPtr CartoonFX::emitConfetti(const BurstParams& p) {
  auto group = std::make_shared<engine::Group>();
  group->name = "confetti";
  for (int i = 1; i <= p.count; ++i) {
    engine::ObjectPtr piece;
    if (p.pImage == kRect) {
      // Sides run from 10 to 30 in steps of 5 before the scale below: at 0.4 a side of 30 shows as
      // 12.
      const float w = 5.0f * static_cast<float>(whole(2, 6));
      const float h = 5.0f * static_cast<float>(whole(2, 6));
      piece = std::make_shared<engine::Rect>(0, 0, w, h);
    } else {
      piece = sheet_.newImage(p.pImage);
      if (!piece) break;
    }
    piece->xScale = piece->yScale = static_cast<float>(whole(p.sizeMin, p.sizeMax)) / 10;
    piece->setFillColor(Text::hexColor(pastel()));
    piece->x = static_cast<float>(whole(p.xSpawn - p.xSpawnVar, p.xSpawn + p.xSpawnVar));
    piece->y = static_cast<float>(whole(p.ySpawn - p.ySpawnVar, p.ySpawn + p.ySpawnVar));
    fly(*group, piece, i, p, piece->x + p.xMax, piece->y + p.yMax, std::nullopt);
  }
  return group;
}

CartoonFX::GroupPtr CartoonFX::pointStars(float x, float y, const PointBurst& b) {
  BurstParams p;
  p.count = b.count;
  p.time = b.time;
  p.xSpawn = x;
  p.ySpawn = y;
  p.xSpawnVar = b.spawnVar;
  p.ySpawnVar = b.ySpawnVar;
  // The draw made here becomes the bound for the whole burst: a step of 10 and a draw of 12 let
  // each star fly up to 120 either way.
  p.xMax = static_cast<float>(b.reachStep * whole(b.xReachLo, b.xReachHi));
  p.yMax = static_cast<float>(b.reachStep * whole(b.yReachLo, b.yReachHi));
  p.rotation = kTurn;
  p.sizeMin = b.sizeMin;
  p.sizeMax = b.sizeMax;
  p.pDelay = b.pDelay;
  p.pImage = kStarSmall;
  return emitSmallStars(p);
}

CartoonFX::GroupPtr CartoonFX::emitSmallRareStarsFromPoint(float x, float y) {
  // The values follow the field order of PointBurst. Here the last star leaves at 7 x 20 = 140 ms
  // and lands at 940.
  return pointStars(x, y, {7, 800, 5, 5, 10, 10, 15, 10, 15, 3, 3, 20});
}

CartoonFX::GroupPtr CartoonFX::emitSmallStarsFromPoint(float x, float y) {
  return pointStars(x, y, {15, 800, 5, 5, 10, 10, 15, 10, 15, 2, 4, 20});
}

CartoonFX::GroupPtr CartoonFX::emitSmallStarsFromPointUpAndDown(float x, float y) {
  // Stars spawn up to 100 to either side; the reach is 150 to 200 up and down but only 50 to 80
  // sideways.
  return pointStars(x, y, {30, 1200, 100, 5, 10, 5, 8, 15, 20, 2, 4, 20});
}

CartoonFX::GroupPtr CartoonFX::emitSmallStarsFromPointWithColor(float x, float y) {
  // No colour is passed on, so each star draws its own pastel. The step of 5 gives a reach of 50
  // to 75.
  return pointStars(x, y, {30, 800, 20, 20, 5, 10, 15, 10, 15, 1, 2, 20});
}

CartoonFX::GroupPtr CartoonFX::pointCircles(float x, float y,
                                            const std::array<const char*, 4>& colours) {
  ctx_.sound_controls->play_effect(kPop);
  BurstParams p;
  p.count = 20;
  p.time = 1200;
  p.xSpawn = x;
  p.ySpawn = y;
  p.xSpawnVar = p.ySpawnVar = 5;
  // One toss settles the frame for the whole burst, so the presets named after circles may throw
  // stars instead.
  p.pImage = whole(0, 1) ? kCircle : kStarSmall;
  p.color = colours[static_cast<size_t>(whole(0, colours.size() - 1))];
  p.xMax = static_cast<float>(10 * whole(15, 20));
  p.yMax = static_cast<float>(10 * whole(15, 20));
  p.rotation = kTurn;
  p.sizeMin = 2;
  p.sizeMax = 4;
  p.pDelay = 30;
  p.endAlpha = kOpaque;
  return emitSmallStars(p);
}

CartoonFX::GroupPtr CartoonFX::emitSmallCirclesFromPoint(float x, float y) {
  return pointCircles(x, y, kSoftColours);
}

CartoonFX::GroupPtr CartoonFX::emitSmallCirclesFromPointStrongColor(float x, float y) {
  return pointCircles(x, y, kStrongColours);
}

// For a box from 0 to 200 across and 0 to 100 down, the top edge spawns along x 0 to 200 at y 0
// and sends its confetti 150 up, away from the box. The circles scatter both ways, moving sideways
// only at the left and right edges. The last circle lands at 20 x 45 + 1500 = 2400 ms.
CartoonFX::GroupPtr CartoonFX::emitConfettiAround(float left, float right, float top,
                                                  float bottom) {
  auto all = std::make_shared<engine::Group>();
  all->name = "confettiAround";
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  const float halfW = (right - left) / 2, halfH = (bottom - top) / 2;
  struct Edge {
    float x, y, xVar, yVar;  // the spawn area
    float dx, dy;            // the confetti's offset
    float reachX;            // the circles' sideways reach (their reach up and down is 120)
  };
  const Edge edges[] = {{cx, top, halfW, 0, 0, -150, 0},
                        {cx, bottom, halfW, 0, 0, 150, 0},
                        {right, cy, 0, halfH, 90, 0, 90},
                        {left, cy, 0, halfH, -90, 0, 90}};
  for (const Edge& e : edges) {
    BurstParams p;
    p.count = 20;
    p.xSpawn = e.x;
    p.ySpawn = e.y;
    p.xSpawnVar = e.xVar;
    p.ySpawnVar = e.yVar;
    p.rotation = kTurn;
    p.pDelay = 45;

    BurstParams confetti = p;
    confetti.time = 1000;
    confetti.pImage = kRect;
    confetti.xMax = e.dx;
    confetti.yMax = e.dy;
    confetti.sizeMin = 4;
    confetti.sizeMax = 8;
    all->insert(emitConfetti(confetti));

    BurstParams circles = p;
    circles.time = 1500;
    circles.pImage = kCircle;
    circles.xMax = e.reachX;
    circles.yMax = 120;
    circles.sizeMin = 2;
    circles.sizeMax = 4;
    all->insert(emitSmallStars(circles));
  }
  return all;
}

std::shared_ptr<WaitGroup> CartoonFX::emitFireworkFinale(const GroupPtr& parent, PointPreset preset,
                                                         int repeats, std::function<void()> onEnd) {
  const auto& d = ctx_.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  const std::array<engine::Vec2, 10> spots = {{{0.15f, 0.15f},
                                               {0.3f, 0.15f},
                                               {0.6f, 0.15f},
                                               {0.85f, 0.15f},
                                               {0.15f, 0.6f},
                                               {0.85f, 0.6f},
                                               {0.15f, 0.8f},
                                               {0.3f, 0.8f},
                                               {0.6f, 0.8f},
                                               {0.85f, 0.8f}}};
  std::vector<engine::Vec2> points;
  // Repeats go in before the shuffle, so with two of them all 20 entries are mixed as one list and
  // a spot can come up twice running.
  for (const engine::Vec2& s : spots)
    for (int r = 0; r < repeats; ++r) points.push_back({s.x * W, s.y * H});
  shuffle(ctx_.runtime.random(), points);

  std::weak_ptr<engine::Group> weak = parent;
  for (size_t k = 1; k <= points.size(); ++k) {
    engine::TweenParams step;
    step.time = 0;
    step.delay = static_cast<double>(k) * kFinaleStepMs;
    // The callback owns a copy of this object, so the caller's CartoonFX may be a temporary; the
    // AppContext it refers to must still outlive the show. The copy is mutable because the presets
    // are not const. The parent is held weakly, so a pending burst does not keep it alive.
    step.onComplete = [fx = *this, weak, preset,
                       at = points[k - 1]](engine::DisplayObject*) mutable {
      auto p = weak.lock();
      if (!p || p->isRemoved()) return;
      p->insert((fx.*preset)(at.x, at.y));
    };
    ctx_.runtime.tweens().to(nullptr, std::move(step));
  }
  // The wait does not grow with the repeats. With one, the last burst starts at 10 x 200 = 2000
  // ms, and a circle burst of 1800 ms is over by 3800.
  return ctx_.overlay.overlayAndWait(engine::Lifeline(parent), kFinaleEndMs, std::move(onEnd),
                                     true);
}

}  // namespace app
