/*
 * Carries a ball from its springy entrance through the throw to a hit or a fall. A throw turns the
 * static body dynamic and starts two depth tweens on the image, while the sensor lines crossed on
 * the way raise passedLevel. Before each contact with a dino that level decides whether the ball
 * knocks it out or passes through. A hit cancels the tweens, so the physics alone moves the ball
 * from there.
 */
#include "app/Classes/Games/Ball/Ball.h"

#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Games/Ball/BallThrow.h"
#include "app/Classes/Games/Ball/Dino.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Easing.h"

namespace app::ball {

namespace {
// Zero counts as positive, which does no harm in impulseFor: the length it multiplies is then 0.
float sign(float v) {
  return v < 0 ? -1.0f : 1.0f;
}
}  // namespace

Ball::Ball(AppContext& ctx, engine::SheetPtr sheet, int frame, float w, float h)
    : engine::Image(std::move(sheet), frame, w, h), ctx_(ctx) {}

std::shared_ptr<Ball> Ball::construct(AppContext& ctx, float x, float y) {
  const SheetModule sheet = sheetModule(ctx.platform.resources, kSheetImage);
  const std::string name = "ball" + std::to_string(ctx.runtime.random().integer(1, 3));
  // A name that the sheet lacks falls back to frame 1.
  const int frame = sheet.getFrameIndex(name).value_or(1);
  auto ball = std::make_shared<Ball>(ctx, sheet.imageSheet(), frame, 0.0f, 0.0f);
  ball->name = name;
  ball->x = x;
  ball->y = y;
  ball->xScale = ball->yScale = kOScale;

  // The circle keeps this radius: the depth changes only the image.
  engine::FixtureDef circle = engine::FixtureDef::circle(kRadius * kOScale);
  circle.density = 2;
  circle.friction = 0.3f;
  circle.bounce = 0.2f;
  ball->body = ctx.physics.addBody(ball, {engine::BodyType::Static, {circle}});
  // The ball holds its own listeners, so a shared pointer captured in them would keep it alive for
  // good.
  std::weak_ptr<Ball> weak = ball;
  ball->on<engine::CollisionEvent>([weak](engine::CollisionEvent& e) {
    if (auto b = weak.lock()) b->onCollision(e);
  });
  ball->on<engine::PreCollisionEvent>([weak](engine::PreCollisionEvent& e) {
    if (auto b = weak.lock()) b->onPreCollision(e);
  });
  return ball;
}

void Ball::comeIn() {
  isVisible = false;
  xScale = yScale = 0.1f;
  ctx_.sound_controls->play_effect("ball-in");
  auto self = shared_from_this();
  engine::TweenParams across;
  across.props = {{engine::Prop::XScale, kOScale}};
  across.time = kComeInMs;
  across.transition = engine::easing::outElastic;
  across.onStart = [](engine::DisplayObject* o) { o->isVisible = true; };
  ctx_.runtime.tweens().to(self, std::move(across));
  engine::TweenParams up;
  up.props = {{engine::Prop::YScale, kOScale}};
  up.time = kComeInMs;
  // The height starts 50 ms after the width, so the ball wobbles as it springs up; both are at
  // full size after 1250 ms.
  up.delay = kComeInLagMs;
  up.transition = engine::easing::outElastic;
  ctx_.runtime.tweens().to(self, std::move(up));
}

// For example, a gesture of (-300, -120) is cut to 200 across and gives (-100, -60). The largest
// impulse is 100 across and 150 up or down.
engine::Vec2 Ball::impulseFor(float dx, float dy) {
  return {sign(dx) * std::min(200.0f, std::abs(dx)) / 2,
          sign(dy) * std::min(300.0f, std::abs(dy)) / 2};
}

void Ball::throwBy(float dx, float dy) {
  if (!body) return;
  // This comes before the impulses, because a static body does not react to them.
  body->setType(engine::BodyType::Dynamic);
  ctx_.sound_controls->play_effect("throw");
  body->applyLinearImpulse(impulseFor(dx, dy));
  auto& random = ctx_.runtime.random();
  const float spin = static_cast<float>(random.integer(15, 20) * 10);
  body->applyAngularImpulse(random.integer(1, 10) < 5 ? spin : -spin);

  // The depth: as long as the vertical speed is large, whichever way it goes.
  const double t = std::max(1.0f, std::abs(body->linearVelocity().y));
  engine::TweenParams near;
  near.props = {{engine::Prop::XScale, kNear * oScale}, {engine::Prop::YScale, kNear * oScale}};
  near.time = t;
  near.transition = engine::easing::inSine;
  std::weak_ptr<Ball> weak = std::static_pointer_cast<Ball>(shared_from_this());
  near.onComplete = [weak, t](engine::DisplayObject*) {
    auto b = weak.lock();
    if (!b || b->isRemoved()) return;
    // A ball that never crossed "groundLow" recedes without the event.
    if (b->canHit) {
      ReachedMax max;
      b->dispatchEvent(max);
    }
    b->recede(t);
  };
  ctx_.runtime.tweens().to(shared_from_this(), std::move(near));
}

void Ball::recede(double ms) {
  engine::TweenParams far;
  far.props = {{engine::Prop::XScale, kFar * oScale}, {engine::Prop::YScale, kFar * oScale}};
  far.time = ms;
  far.transition = engine::easing::outSine;
  ctx_.runtime.tweens().to(shared_from_this(), std::move(far));
}

void Ball::onCollision(engine::CollisionEvent& e) {
  if (e.phase != engine::ContactPhase::Began) return;
  auto* line = dynamic_cast<Sensor*>(e.other);
  if (!line || line->type != "ground") return;
  if (line->name == "groundLow") {
    // The level only rises: crossing the low line again on the way down leaves a 2 as it is.
    if (passedLevel < 1) {
      canHit = true;
      passedLevel = 1;
    }
  } else if (line->name == "groundHigh") {
    passedLevel = 2;
  } else if (line->name == "groundZero" && !fallen_) {
    fallen_ = true;
    Fallen fallen;
    dispatchEvent(fallen);
  }
}

// This runs before the contact is resolved, and disabling the contact lets the ball fly through. A
// dino of row 1 can be hit at passedLevel 0 or 1, one of row 2 at 1 or 2. After its first hit the
// ball passes through every other dino.
void Ball::onPreCollision(engine::PreCollisionEvent& e) {
  auto* dino = dynamic_cast<Dino*>(e.other);
  if (!dino || dino->type != "dino") return;
  if (hasHit || dino->isOut()) return e.disable();
  if (passedLevel == dino->levelIndex - 1 || passedLevel == dino->levelIndex) return hit(*dino, e);
  e.disable();
}

void Ball::hit(Dino& dino, const engine::PreCollisionEvent& e) {
  // The hit cancels the tween that would have sent this event, so it is sent here, ahead of
  // "onHit".
  ReachedMax max;
  dispatchEvent(max);
  BallHit at;
  if (!e.points.empty()) {
    at.x = e.points.front().x;
    at.y = e.points.front().y;
  } else {
    // Without a contact point the ball's own origin stands in, turned into screen coordinates.
    const engine::Vec2 c = localToContent({0, 0});
    at.x = c.x;
    at.y = c.y;
  }
  dispatchEvent(at);
  ctx_.sound_controls->play_effect("hit");
  ctx_.runtime.tweens().cancel(this);
  hasHit = true;
  // A push of 10, 15, 20 or 25, to the right whichever way the ball was flying.
  const float push = static_cast<float>(ctx_.runtime.random().integer(2, 5) * 5);
  if (body) body->applyLinearImpulse({push, 0});
  dino.fallOut();
}

}  // namespace app::ball
