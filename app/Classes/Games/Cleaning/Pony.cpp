/*
 * Holds a picture and the four kinds of dirt on it, each kind a list of images with the counts
 * `total` and `left`. Dirt goes one item at a time through takeOut, reached either from a hit test
 * with the tool's sensor or from a repeating timer. Removing one kind can create another: a stain
 * turns into foam, and foam may leave a drop. Each removal reports Progress, while the end of a
 * kind is reported once, by a hit test that finds its list empty. An item leaves its list at once,
 * though its animation may run on.
 */
#include "app/Classes/Games/Cleaning/Pony.h"

#include <cmath>

#include "app/AppContext.h"
#include "app/Classes/Games/Cleaning/Leaf.h"
#include "app/Classes/Util/Collision.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"
#include "engine/core/Trace.h"

namespace app::cleaning {

namespace {
constexpr double kFallMs = 1000, kHopMs = 250;
constexpr int kHops = 3;
constexpr float kFallTo = 0.9f;  // of the screen's height
}  // namespace

std::shared_ptr<Pony> Pony::construct(AppContext& ctx, std::optional<std::string> id) {
  if (!id)
    id = kPictures[static_cast<size_t>(ctx.runtime.random().integer(0, kPictures.size() - 1))];
  return std::make_shared<Pony>(ctx, *id);
}

Pony::Pony(AppContext& ctx, std::string id)
    : ctx_(ctx), id_(std::move(id)), sheet_(cleaningData(ctx).sheet) {
  name = "Pony";

  // The solved picture at 55 % of its own size, centred.
  picture_ = engine::Image::load(ctx.platform.resources, "Assets/" + std::string(current_teheme) +
                                                             "/Puzzles/" + id_ + "/Solution.png");
  picture_->setWidth(picture_->width() * kPictureScale);
  picture_->setHeight(picture_->height() * kPictureScale);
  // Inserted first, so the stains and leaves added below lie over it.
  insert(picture_);
  // A touch that ends on the picture names its point, in the spot table's form.
  picture_->on<engine::TouchEvent>([this](engine::Event& ev) {
    auto* e = ev.as<engine::TouchEvent>();
    if (e && e->phase == engine::TouchPhase::Ended) {
      const engine::Vec2 p = contentToLocal({e->x, e->y});
      engine::console("{x=" + std::to_string(std::lround(p.x)) +
                      ",y=" + std::to_string(std::lround(p.y)) + "}");
    }
    return false;
  });

  const auto& spots = cleaningData(ctx).spots;
  const auto record = spots.find(id_);
  if (record == spots.end()) {
    // The picture then has no stains or leaves, and the first hit test for either kind reports its
    // end straight away.
    engine::console("no spots for the picture " + id_);
  } else {
    addStains(record->second.stains);
    addLeaves(record->second.leafs);
  }
  // Scaling the whole group keeps the dirt in place on the picture, as the spots are given in the
  // group's own units.
  xScale = yScale = globalScale;
}

int Pony::random(int lo, int hi) {
  return static_cast<int>(ctx_.runtime.random().integer(lo, hi));
}

// Never returns null: a frame the sheet lacks becomes a 1 x 1 image without a sheet, so callers
// can use the result unchecked and the counts of dirt still hold.
std::shared_ptr<engine::Image> Pony::frame(const std::string& name) {
  auto img = sheet_.newImage(name);
  return img ? img : std::make_shared<engine::Image>(nullptr, 1, 1);
}

void Pony::addStains(const std::vector<SpotPoint>& table) {
  // A copy, because the table belongs to the shared spot data and must keep its order. Shuffling
  // it and taking the first kStains gives random places, none used twice.
  std::vector<SpotPoint> points = table;
  shuffle(ctx_.runtime.random(), points);
  // The numbers 1 to kStains in random order, so no two stains look the same.
  const std::vector<int> looks = shuffledRange(ctx_.runtime.random(), 1, kStains);
  if (points.size() < kStains)
    engine::console("the picture " + id_ + " has room for " + std::to_string(points.size()) +
                    " stains only");
  Kind& k = kind(Dirt::Stains);
  for (size_t i = 0; i < points.size() && i < kStains; ++i) {
    auto stain = frame("stain" + std::to_string(looks[i]));
    stain->name = "stain";
    stain->x = static_cast<float>(points[i].x);
    stain->y = static_cast<float>(points[i].y);
    stain->xScale = stain->yScale = kStainScale;
    stain->alpha = kStainAlpha;
    insert(stain);
    k.items.push_back(stain);
  }
  k.total = k.left = static_cast<int>(k.items.size());
}

void Pony::addLeaves(const std::vector<SpotPoint>& table) {
  std::vector<SpotPoint> points = table;
  shuffle(ctx_.runtime.random(), points);
  if (points.size() < kLeaves)
    engine::console("the picture " + id_ + " has room for " + std::to_string(points.size()) +
                    " leaves only");
  Kind& k = kind(Dirt::Leaves);
  for (size_t i = 0; i < points.size() && i < kLeaves; ++i) {
    auto leaf = Leaf::construct(ctx_);
    // Fewer leaves are no trouble for the bar, since the counts below are taken from the leaves
    // really added.
    if (!leaf) break;
    leaf->x = static_cast<float>(points[i].x);
    leaf->y = static_cast<float>(points[i].y);
    // Multiplies the scale the leaf came with instead of replacing it.
    leaf->xScale = leaf->yScale = leaf->xScale * kLeafScale;
    insert(leaf);
    k.items.push_back(leaf);
  }
  k.total = k.left = static_cast<int>(k.items.size());
}

void Pony::checkCollisionWithLeaves(const engine::DisplayObject* sensor) {
  hitTest(Dirt::Leaves, sensor);
}
void Pony::checkCollisionWithDirt(const engine::DisplayObject* sensor) {
  hitTest(Dirt::Stains, sensor);
}
void Pony::checkCollisionWithFoam(const engine::DisplayObject* sensor) {
  hitTest(Dirt::Foam, sensor);
}
void Pony::checkCollisionWithRain(const engine::DisplayObject* sensor) {
  hitTest(Dirt::Drops, sensor);
}

void Pony::hitTest(Dirt d, const engine::DisplayObject* sensor) {
  Kind& k = kind(d);
  if (!k.items.empty()) {
    for (size_t i = 0; i < k.items.size(); ++i) {
      // At most one item goes per test. Returning at once also matters because takeOut erases from
      // the list this loop is walking.
      if (Collision::hasCollided(k.items[i].get(), sensor)) return takeOut(d, i);
    }
    return;
  }
  // The end comes from the first test that finds nothing left.
  if (k.ended) return;
  // Set before the dispatch, so a listener that brings about another hit test cannot cause a
  // second end.
  k.ended = true;
  KindEnd end(d);
  dispatchEvent(end);
}

void Pony::takeOut(Dirt d, size_t index) {
  Kind& k = kind(d);
  // A copy of the pointer, not a reference: the erase in the next step would shift or destroy what
  // a reference points to.
  const std::shared_ptr<engine::Image> item = k.items[index];
  k.items.erase(k.items.begin() + static_cast<long>(index));
  switch (d) {
    case Dirt::Leaves:
      std::static_pointer_cast<Leaf>(item)->fly();
      break;
    case Dirt::Stains:
      dirtToFoam(item);
      break;
    case Dirt::Foam:
      fall(item);
      break;
    case Dirt::Drops:
      // The puffs need the drop's position, so they are made before it is removed.
      dropToVapor(item->x, item->y);
      // A drop's drip restarts itself without end, so it has to be cancelled here.
      ctx_.runtime.tweens().cancel(item.get());
      item->removeSelf();
      break;
  }
  --k.left;
  progress(k);
}

// The share that is gone: with a total of 10 and 7 left the value is 1 - 0.7 = 0.3. A kind that
// never had any items sends nothing, which also avoids dividing by zero.
void Pony::progress(const Kind& k) {
  if (k.total <= 0) return;
  Progress p;
  p.value = 1 - static_cast<double>(k.left) / k.total;
  dispatchEvent(p);
}

void Pony::dirtToFoam(const std::shared_ptr<engine::Image>& stain) {
  Kind& foam = kind(Dirt::Foam);
  foam.left += kFoamPerStain;
  // The total follows `left` while foam is still being made. This holds because rinsing starts
  // only in a later phase; foam taken off in between would vanish from the total.
  foam.total = foam.left;
  for (int i = 1; i <= kFoamPerStain; ++i) {
    auto f = frame("foam" + std::to_string(random(1, 9)));
    f->name = "foam";
    // Each further piece may lie farther out and comes later: the first within 6 units of the
    // stain after 100 ms, the third within 18 after 300 ms.
    f->x = stain->x + static_cast<float>(random(-6 * i, 6 * i));
    f->y = stain->y + static_cast<float>(random(-6 * i, 6 * i));
    // Between 0.7 and 1.2; the cast comes before the division, which would otherwise cut 7 / 10
    // down to 0.
    const float target = static_cast<float>(random(7, 12)) / 10;
    f->xScale = f->yScale = 0.01f;
    f->alpha = 0;
    insert(f);
    foam.items.push_back(f);
    engine::TweenParams t;
    t.props = {{engine::Prop::XScale, target},
               {engine::Prop::YScale, target},
               {engine::Prop::Alpha, 0.9f}};
    t.time = random(300, 500);
    t.delay = 100.0 * i;
    t.transition = engine::easing::outQuart;
    ctx_.runtime.tweens().to(f, std::move(t));
  }
  stain->removeSelf();
}

void Pony::fall(const std::shared_ptr<engine::Image>& foam) {
  const engine::Display& d = ctx_.runtime.display();
  const float screenY = foam->localToContent({0, 0}).y - d.screenOriginY;
  const float drop = kFallTo * d.actualContentHeight - screenY;
  // Has to run before the fall begins, because the drop takes its place from where the foam sits
  // now.
  foamToDrops(*foam);
  engine::TweenParams t;
  t.props = {{engine::Prop::Alpha, 0.1f},
             {engine::Prop::Y, foam->y + drop},
             {engine::Prop::Rotation, static_cast<float>(random(-90, 90))}};
  t.time = kFallMs;
  t.transition = engine::easing::outSine;
  t.onComplete = [](engine::DisplayObject* o) {
    // Something else may have removed the image by then, so its parent is checked first.
    if (o->parent()) o->removeSelf();
  };
  ctx_.runtime.tweens().to(foam, std::move(t));
}

void Pony::foamToDrops(const engine::Image& foam) {
  if (random(1, 10) >= 7) return;  // six times in ten
  Kind& drops = kind(Dirt::Drops);
  auto drop = frame(random(1, 2) == 1 ? "rain-drop1" : "rain-drop2");
  drop->name = "drop";
  drop->xScale = drop->yScale = kDropScale;
  drop->alpha = kDropAlpha;
  drop->x = foam.x + static_cast<float>(random(-2, 2));
  drop->y = foam.y + static_cast<float>(random(1, 2));
  insert(drop);
  drops.items.push_back(drop);
  ++drops.left;
  // The total grows with each drop left behind. If no foam leaves one, the list stays empty and
  // the first hit test for drops reports the end.
  drops.total = drops.left;
  drip(drop, foam.x, foam.y);
}

// Lets a drop run down 20 to 70 units, puts it back near its spot and starts again. The spot is
// passed on unchanged each time, so the small random offsets do not add up and the drop does not
// wander.
void Pony::drip(const std::shared_ptr<engine::Image>& drop, float spotX, float spotY) {
  std::weak_ptr<engine::Image> weak = drop;
  engine::TweenParams t;
  t.props = {{engine::Prop::Y, drop->y + static_cast<float>(random(20, 70))}};
  t.time = random(1000, 2000);
  t.transition = engine::easing::inQuad;
  t.onComplete = [this, weak, spotX, spotY](engine::DisplayObject*) {
    auto d = weak.lock();
    // Ends the chain once the drop has been taken away.
    if (!d || d->isRemoved()) return;
    d->x = spotX + static_cast<float>(random(-2, 2));
    d->y = spotY + static_cast<float>(random(1, 2));
    drip(d, spotX, spotY);
  };
  ctx_.runtime.tweens().to(drop, std::move(t));
}

// Sends up three puffs, each rising 101 to 150 units in its own time of 1 to 2.5 s, so that they
// drift apart. The position comes as plain numbers because the drop itself is about to be removed.
void Pony::dropToVapor(float px, float py) {
  for (int i = 0; i < 3; ++i) {
    auto puff = frame("blow-p" + std::to_string(random(1, 3)));
    puff->name = "vapor";
    puff->rotation = 90;
    puff->anchorX = 0.5f;
    puff->anchorY = 1;
    puff->x = px;
    puff->y = py;
    puff->blendMode = engine::BlendMode::Add;
    puff->xScale = puff->yScale = 0.75f;
    insert(puff);
    ctx_.sound_controls->play_effect_single(random(1, 2) == 1 ? "water_fire1" : "water_fire2");
    engine::TweenParams t;
    t.props = {{engine::Prop::Alpha, 0.f},
               {engine::Prop::Y, py - 100 - static_cast<float>(random(1, 50))},
               {engine::Prop::YScale, 1.f}};
    t.time = random(1000, 2500);
    t.transition = engine::easing::outQuart;
    t.onComplete = [](engine::DisplayObject* o) {
      if (o->parent()) o->removeSelf();
    };
    ctx_.runtime.tweens().to(puff, std::move(t));
  }
}

void Pony::startTimedAction(const std::string& name, std::optional<double> interval) {
  action_ = name;
  // Without an interval the previous one stays in force.
  if (interval) interval_ = *interval;
  delay_ = kInitialDelayMs;
  // Cancelled before the new timer starts, so picking the tool up repeatedly never leaves two
  // timers running side by side.
  ctx_.runtime.tweens().cancelTag(kTimerTag);
  doTimedAction();
}

void Pony::stopTimedAction() {
  ctx_.runtime.tweens().cancelTag(kTimerTag);
}

// The timer is a tween on the character that changes no property and starts itself anew when it
// completes. The first item goes after the initial delay plus one interval, the later ones after
// one interval each, since `delay_` is zeroed at the first completion. The tag lets
// stopTimedAction cancel it without touching the hops, which run on the same object.
void Pony::doTimedAction() {
  engine::console("initialActionDelay " + std::to_string(std::lround(delay_)));
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  engine::TweenParams t;
  t.time = interval_;
  t.delay = delay_;
  t.tag = kTimerTag;
  t.onComplete = [this, weak](engine::DisplayObject*) {
    if (weak.expired()) return;
    // The action is looked up when the time is up, not when the timer starts. An unknown name
    // takes nothing, but the timer goes on.
    const std::optional<Dirt> d = action_ == kLeavesTick   ? std::optional(Dirt::Leaves)
                                  : action_ == kStainsTick ? std::optional(Dirt::Stains)
                                  : action_ == kFoamTick   ? std::optional(Dirt::Foam)
                                  : action_ == kDropsTick  ? std::optional(Dirt::Drops)
                                                           : std::nullopt;
    // Always the oldest item in the list. On an empty list the timer idles and does not report the
    // end.
    if (d && !kind(*d).items.empty()) takeOut(*d, 0);
    delay_ = 0;
    doTimedAction();
  };
  ctx_.runtime.tweens().to(shared_from_this(), std::move(t));
}

void Pony::happy() {
  const std::string key = get_dino_sound(ctx_.runtime.random(), id_, "");
  ctx_.sound_controls->prepare_effect(
      {{"item_name", "Assets/" + std::string(current_teheme) + "/sounds/Sounds/" + key + ".mp3"}});
  ctx_.sound_controls->play_effect_single("item_name");
  // Three hops from where it stands.
  hop(0, y);
}

// One hop up and back, then the next, with n counting from 0 to 2. At 250 ms each way the three
// hops take 1500 ms, which fits into the 2000 ms the game waits before the next tool. homeY is
// handed on rather than read again, so each hop lands exactly where the first began.
void Pony::hop(int n, float homeY) {
  if (n >= kHops) return;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  engine::TweenParams up;
  up.props = {{engine::Prop::Y, homeY - static_cast<float>(random(5, 10))},
              {engine::Prop::Rotation, static_cast<float>(random(-5, 5))}};
  up.time = kHopMs;
  up.transition = engine::easing::outQuad;
  // The way down starts only when the way up is complete, as both move the same y and rotation.
  up.onComplete = [this, weak, homeY, n](engine::DisplayObject*) {
    if (weak.expired()) return;
    engine::TweenParams down;
    down.props = {{engine::Prop::Y, homeY}, {engine::Prop::Rotation, 0.f}};
    down.time = kHopMs;
    down.transition = engine::easing::outQuad;
    down.onComplete = [this, weak, homeY, n](engine::DisplayObject*) {
      if (!weak.expired()) hop(n + 1, homeY);
    };
    ctx_.runtime.tweens().to(shared_from_this(), std::move(down));
  };
  ctx_.runtime.tweens().to(shared_from_this(), std::move(up));
}

}  // namespace app::cleaning
