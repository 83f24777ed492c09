/*
 * Builds a car out of jointed physics bodies and turns pedal calls, frames and contacts into wheel
 * spin, sound and faces. construct() places the body first, since the wheels, legs and joints are
 * measured from it. accelerate() and deaccelerate() keep the drive strength in impulse_ and hand
 * it to spin(), while engineFrame() lets forward drive fade once the pedal is released. jump()
 * sets airborne_ and onCollision() clears it on landing. finish() takes control away and stops
 * listening to contacts; clean() tears everything down.
 */
#include "app/Classes/Games/Racing/Car.h"

#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Assets/PhysicsShapeData.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"

namespace app {

namespace {

// Values follow the field order of CarSpec: name, frame size, wheel side, the legs' size and
// offset, rwdist, fwdist, wheelY, yforce. Moving a field in the struct shifts these silently.
const CarSpec kCars[] = {
    {"Car2", 115, 62, 28, 79.5f, 20, 10, 46, 25, 44, 3, 950},
    {"Car6", 130, 66, 25, 75, 17, 15, 52, 27, 55, 3, 1050},
    {"Car8", 106, 76, 28.5f, 78.5f, 20, 8, 58, 21, 35, -1, 800},
    {"Car10", 97, 88, 34, 83.5f, 24.5f, -3, 66, 14, 33, -1, 1150},
};

}  // namespace

std::string CarSpec::image() const {
  return kFolder + name + "/" + name + ".png";
}
std::string CarSpec::wheelImage() const {
  return kFolder + name + "/Wheel.png";
}
std::string CarSpec::legsImage() const {
  return kFolder + name + "/legs.png";
}

// The result refers into the static table, which is why a car can keep it as a reference for its
// whole life.
const CarSpec& carSpec(const std::string& name) {
  for (const CarSpec& s : kCars)
    if (s.name == name) return s;
  engine::console("Car: no car named " + name + "; taking Car2");
  return kCars[0];
}

Car::Car(AppContext& ctx, const CarSpec& spec) : ctx_(ctx), spec_(spec), scope_(ctx.runtime) {}

// The world may be gone before the car (it ends before the screens' views),
// so the car leaves it alone here; its contact handler holds only a weak
// handle of the car and does nothing once the car is gone.
Car::~Car() = default;

std::shared_ptr<Car> Car::construct(AppContext& ctx, std::optional<std::string> carName,
                                    bool /*unused*/, float x, float y) {
  const CarSpec& spec = carSpec(carName.value_or("Car2"));
  ctx.sound_controls->prepare_effect({{kEngineKey, CarSpec::kSound}});
  auto car = std::make_shared<Car>(ctx, spec);
  car->anchorX = car->anchorY = 0;
  auto& world = ctx.physics;
  auto& res = ctx.platform.resources;

  // The body: the face sheet, with the car's shape from the shape data.
  const ShapeTable shapes = AllCars(ctx.platform.files).physicsData(1);
  const SheetModule sheet = sheetModule(res, spec.image());
  car->body = std::make_shared<engine::Sprite>(sheet.imageSheet(), sheet.getSequenceData());
  // The wheel positions below are computed from the body's size, so a sprite without one takes the
  // frame size of the record.
  if (car->body->width() <= 0 || car->body->height() <= 0) {
    car->body->setWidth(spec.frameW);
    car->body->setHeight(spec.frameH);
  }
  car->body->anchorX = car->body->anchorY = 0;
  car->body->name = "car";
  car->body->x = x;
  car->body->y = y - CarSpec::kBodyH;
  car->insert(car->body);
  engine::BodyDef bodyDef(engine::BodyType::Dynamic, shapes.get(spec.name));
  // The body must stay simulated even when the car stands still.
  bodyDef.isSleepingAllowed = false;
  car->bodyBody = world.addBody(car->body, bodyDef);
  car->bodyBody->setAwake(true);
  car->makeExpression("normal");

  // The wheels, each on a pivot at its centre.
  const float bx = car->body->x, by = car->body->y;
  // For Car2 at start point (x, y) the body spans y - 88 to y - 26. The wheel centres sit at y -
  // 23, 25 and 71 right of its left edge, and with a radius of 14 the wheels start 9 units above
  // the start point.
  const float bw = car->body->width(), bh = car->body->height();
  auto wheel = [&](float cx, const char* name) {
    auto w = engine::Image::load(res, spec.wheelImage(), spec.wheel, spec.wheel);
    w->x = cx;
    w->y = by + bh + spec.wheelY;
    w->name = name;
    car->insert(w);
    engine::FixtureDef f = engine::FixtureDef::circle(spec.wheel / 2);
    f.material(CarSpec::kWheelDensity, CarSpec::kWheelFriction, CarSpec::kWheelBounce);
    // Fixtures that share a negative group index never collide, so the wheels and the legs, which
    // use -1 too, pass through each other.
    f.filter.groupIndex = -1;
    auto b = world.addBody(w, {engine::BodyType::Dynamic, {f}});
    b->setAngularDamping(CarSpec::kAngularDamping);
    return std::pair{w, b};
  };
  std::tie(car->rearWheel, car->rearWheelBody) = wheel(bx + spec.rwdist, "wheel1");
  car->rearWheelJoint = world.addPivotJoint(*car->bodyBody, *car->rearWheelBody,
                                            {car->rearWheel->x, car->rearWheel->y});
  std::tie(car->frontWheel, car->frontWheelBody) = wheel(bx + bw - spec.fwdist, "wheel2");
  car->frontWheelJoint = world.addPivotJoint(*car->bodyBody, *car->frontWheelBody,
                                             {car->frontWheel->x, car->frontWheel->y});

  // The legs: no material of their own, never touching anything.
  car->wheelbase = engine::Image::load(res, spec.legsImage(), spec.wheelbaseW, spec.wheelbaseH);
  car->wheelbase->anchorX = car->wheelbase->anchorY = 0;
  car->wheelbase->x = bx + spec.wheelbaseX;
  car->wheelbase->y = by + spec.wheelbaseY;
  car->insert(car->wheelbase);
  engine::FixtureDef legs = engine::FixtureDef::objectBox();
  legs.filter.groupIndex = -1;
  car->wheelbaseBody = world.addBody(car->wheelbase, {engine::BodyType::Dynamic, {legs}});
  car->wheelbaseJoint = world.addWeldJoint(*car->bodyBody, *car->wheelbaseBody, {bx, by});
  car->wheelbaseBody->setSensor(true);

  // The engine's sound every frame, the car's contacts as they happen.
  std::weak_ptr<Car> weak = car;
  // Both handlers hold the car weakly: the frame handler belongs to the car's own scope, so a
  // strong pointer would form a cycle and the car would never be freed.
  car->scope_.frame([weak](const engine::FrameEvent&) {
    if (auto c = weak.lock()) c->engineFrame();
  });
  car->contacts_ = world.on<engine::CollisionEvent>([weak](engine::CollisionEvent& e) {
    if (auto c = weak.lock()) c->onCollision(e);
  });
  return car;
}

void Car::makeExpression(const std::string& name) {
  // Without control the face is frozen, so after finish() a released pedal can no longer change
  // it.
  if (!control_ || !body || body->isRemoved()) return;
  if (body->setSequence(name)) body->play();
}

float Car::getSpeed() {
  if (++speedCalls_ == 5) {
    speedCalls_ = 0;
    const engine::Vec2 v = bodyBody ? bodyBody->linearVelocity() : engine::Vec2{};
    // The larger of the forward and the downward speed, since y grows downwards; driving backwards
    // or rising counts as 0.
    speedSample_ = std::max({0.0f, v.x, v.y});
  }
  return speedSample_;
}

void Car::play(const std::string& key) {
  ctx_.sound_controls->play_effect(key);
}

void Car::engineFrame() {
  auto& sound = *ctx_.sound_controls;
  // Tried again on each frame until a loop is running.
  if (!engineLoop_) engineLoop_ = sound.play_effect_loop(kEngineKey);
  const float ratio =
      frontWheelBody ? std::fabs(frontWheelBody->angularVelocity()) / CarSpec::kMaxVelocity : 0;
  // Closes a thirtieth of the gap per frame, so the sound trails the wheel smoothly. At a steady
  // spin of 1500 the level nears 1: the pitch goes to about 1.47, while the volume is already
  // capped at 0.8 from level 0.6 on.
  engineLevel_ += (ratio - engineLevel_) / 30;
  if (engineLoop_.source) ctx_.platform.audio.setPitch(engineLoop_, 0.8 + engineLevel_ / 1.5);
  sound.loop_volume(std::min(0.2 + engineLevel_, 0.8));
  // Drains forward drive only: 260 falls to 230, then 200, and stops. A negative reverse impulse
  // fails the test and is kept.
  if (coasting_ && impulse_ > CarSpec::kMinSpeed) impulse_ -= CarSpec::kSpeedDec;
}

void Car::accelerate() {
  if (!control_) return;
  // Coming out of reverse, the built-up strength carries over with its sign turned: -310 becomes
  // 310.
  if (dir == -1) impulse_ = -impulse_;
  coasting_ = false;
  frontWheelBody->setAngularDamping(CarSpec::kAngularDamping);
  rearWheelBody->setAngularDamping(CarSpec::kAngularDamping * CarSpec::kRearDampingFactor);
  dir = 1;
  if (frontWheelBody->angularVelocity() < CarSpec::kMaxVelocity) {
    // From 200 the cap of 2900 is reached after 45 calls. The multiplier scales the whole sum, not
    // just the step, so at 0.8 the impulse settles at 240, where (240 + 60) x 0.8 gives 240 again.
    impulse_ = std::min(impulse_ + CarSpec::kSpeedStep, CarSpec::kMaxSpeed) * multiplier_;
    spin(impulse_);
  }
}

void Car::deaccelerate() {
  if (!control_) return;
  // Only the first call after forward drive does this: 1000 becomes -250, and the step below makes
  // it -310.
  if (dir == 1) impulse_ = -std::fabs(impulse_) / 4;
  frontWheelBody->setAngularDamping(CarSpec::kAngularDamping);
  rearWheelBody->setAngularDamping(CarSpec::kAngularDamping);
  dir = -1;
  if (frontWheelBody->angularVelocity() > CarSpec::kReverseLimit) {
    // Capped like the forward drive.
    impulse_ = std::max(impulse_ - CarSpec::kSpeedStep * multiplier_, -CarSpec::kMaxSpeed);
    spin(impulse_);
  }
}

void Car::spin(float impulse) {
  // The race gives angular impulses with the lever arm in content units; the
  // physics engine takes it in metres.
  const float engineUnits = impulse / ctx_.physics.scale();
  frontWheelBody->applyAngularImpulse(engineUnits);
  rearWheelBody->applyAngularImpulse(engineUnits);
}

void Car::endAcceleration() {
  makeExpression("normal");
  // From here engineFrame() lowers the impulse, until accelerate() clears the flag.
  coasting_ = true;
}

void Car::cbreak() {
  // Holds until a drive call or slowZone() sets the damping anew; once control is gone the drive
  // calls return early and leave it in place.
  frontWheelBody->setAngularDamping(CarSpec::kBrakeDamping);
  rearWheelBody->setAngularDamping(CarSpec::kBrakeDamping);
}

void Car::jump() {
  if (!body || body->isRemoved()) return;
  // Rotation can exceed a full turn or be negative: -540 counts as 180. The roof test then takes
  // angles between 140 and 220.
  const float r = std::fmod(std::fabs(body->rotation), 360.0f);
  if (std::fabs(180 - r) < 40) {
    // On its roof: upright again, higher up. The wheels stay where they are;
    // their joints pull them back once the world runs. A world paused
    // meanwhile (the pause dialog) stays paused.
    auto& world = ctx_.physics;
    const bool running = world.isRunning();
    world.pause();
    body->rotation = 0;
    bodyBody->setFixedRotation(true);
    body->y -= kUprightLift;
    // Makes the next ground contact count as a landing, which is what unlocks the rotation fixed
    // above.
    airborne_ = true;
    if (running) world.start();
    return;
  }
  if (!control_ || airborne_) return;
  play("jump");
  airborne_ = true;
  const engine::Vec2 up{0, -spec_.yforce};
  frontWheelBody->applyLinearImpulse(up, frontWheelBody->position());
  rearWheelBody->applyLinearImpulse(up, rearWheelBody->position());
  // Keeps the car level in the air; onCollision() unlocks it on landing or on an obstacle.
  bodyBody->setFixedRotation(true);
  bodyBody->setAngularVelocity(0);
  makeExpression("jump");
}

void Car::jump4joy() {
  play(spec_.name + std::to_string(ctx_.runtime.random().integer(1, 3)));
  // Stays in force after the last jump; clean() puts 9.8 back.
  ctx_.physics.setGravity({0, kJoyGravity});
  bodyBody->setAngularVelocity(0);
  bodyBody->setFixedRotation(false);
  bodyBody->setLinearVelocity({0, 0});
  joyJumps_ = 0;
  std::weak_ptr<Car> weak = std::static_pointer_cast<Car>(shared_from_this());
  // The timer runs three times and the counter spots the last run, so the event follows the third
  // jump's impulse, not its landing.
  celebration_ = scope_.timer(
      kJoyJumpMs,
      [weak] {
        auto c = weak.lock();
        if (!c) return;
        c->joyJump();
        if (++c->joyJumps_ == kJoyJumps) {
          c->celebration_ = 0;
          JumpedForJoy done;
          c->dispatchEvent(done);
        }
      },
      kJoyJumps);
}

void Car::joyJump() {
  // jump() refuses a car without control, so control is lent for one call. airborne_ is cleared by
  // hand because finish() has removed the contact listener that would notice the landing, and the
  // next jump would be refused.
  control_ = true;
  jump();
  control_ = false;
  airborne_ = false;
}

bool Car::isWheel(const engine::DisplayObject* o) const {
  // The null test matters: a null object would equal a wheel that is not set.
  return o && (o == rearWheel.get() || o == frontWheel.get());
}

bool Car::isPart(const engine::DisplayObject* o) const {
  return o && (o == body.get() || isWheel(o));
}

void Car::slowZone(bool on) {
  const float damping = on ? CarSpec::kShAngularDamping : CarSpec::kAngularDamping;
  frontWheelBody->setAngularDamping(damping);
  rearWheelBody->setAngularDamping(damping);
  multiplier_ = on ? CarSpec::kShSpeedMultiplier : 1;
  // Speed is cut once per contact begun, 400 to 100. Leaving restores damping and multiplier but
  // gives no speed back.
  if (on) bodyBody->setLinearVelocity(bodyBody->linearVelocity() * CarSpec::kShLinearV);
}

// The event comes by reference to its base type, so a BigCoinCollected keeps its own name when it
// is dispatched.
void Car::collect(engine::DisplayObject& coin, const std::string& sound, CoinCollected&& e) {
  // A coin leaves the display list at once, so a second fixture touching
  // it in the same step hears nothing; its body leaves after the step.
  if (coin.isRemoved()) return;
  play(sound);
  e.x = coin.x;
  e.y = coin.y;
  coin.removeSelf();
  dispatchEvent(e);
}

void Car::finish() {
  cbreak();
  control_ = false;
  ctx_.physics.removeEventListener(contacts_);
  // Zero tells clean() that the listener is already gone.
  contacts_ = 0;
  EndReached e;
  dispatchEvent(e);
}

void Car::onCollision(engine::CollisionEvent& e) {
  engine::DisplayObject *a = e.object1, *b = e.object2;
  if (!a || !b) return;
  // The object named `name` when the other side passes the test.
  auto named = [&](const char* name, bool (Car::*test)(const engine::DisplayObject*)
                                         const) -> engine::DisplayObject* {
    // Either side of the contact may be the named object, so both orders are tried.
    if (a->name == name && (this->*test)(b)) return a;
    if (b->name == name && (this->*test)(a)) return b;
    return nullptr;
  };
  auto isBody = [this](const engine::DisplayObject* o) { return o == body.get(); };
  auto namedWithBody = [&](const char* name) -> engine::DisplayObject* {
    if (a->name == name && isBody(b)) return a;
    if (b->name == name && isBody(a)) return b;
    return nullptr;
  };

  const bool ground = named("ground", &Car::isPart) != nullptr;
  if (e.phase == engine::ContactPhase::Ended) {
    if (ground && groundContacts_ > 0) --groundContacts_;
    if (named("ssinkhole", &Car::isWheel)) slowZone(false);
    return;
  }
  // Rolling on, a wheel meets the ground line's next edge while it still
  // touches the last one; only a contact that begins while no part touches
  // the ground is a landing.
  const bool landing = airborne_ && ground && groundContacts_ == 0;
  // Counted only after the landing test, which needs the number from before this contact: the
  // first wheel down sees 0 and lands, the second finds airborne_ already cleared.
  if (ground) ++groundContacts_;
  // An obstacle ends the jump at once, whatever the ground count, and without the landing sound.
  if (named("obsticle", &Car::isPart)) {
    bodyBody->setFixedRotation(false);
    airborne_ = false;
    makeExpression("normal");
  }
  if (named("ssinkhole", &Car::isWheel)) slowZone(true);
  if (landing) {
    bodyBody->setFixedRotation(false);
    airborne_ = false;
    play("jumpend");
    makeExpression("normal");
  }
  // Comes after the landing's "normal" so that a car falling on its body shows "hit".
  if (namedWithBody("ground")) makeExpression("hit");
  if (auto* coin = namedWithBody("coin")) collect(*coin, "coin", CoinCollected());
  if (auto* coin = namedWithBody("bcoin")) collect(*coin, "bcoin", BigCoinCollected());
  if (namedWithBody("endflag")) finish();
}

void Car::clean() {
  ctx_.physics.setGravity({0, 9.8f});
  celebration_ = 0;
  ctx_.sound_controls->stop_effect_loop();
  control_ = false;
  if (contacts_) ctx_.physics.removeEventListener(contacts_);
  contacts_ = 0;
  scope_.end();
  // Joints go before the bodies they link, and the bodies before the display objects they move.
  for (auto* j : {&rearWheelJoint, &frontWheelJoint, &wheelbaseJoint})
    if (*j) (*j)->remove();
  for (auto* b : {&rearWheelBody, &frontWheelBody, &wheelbaseBody, &bodyBody})
    if (*b) (*b)->remove();
  const engine::ObjectPtr parts[] = {wheelbase, body, rearWheel, frontWheel};
  for (const auto& o : parts)
    if (o && !o->isRemoved()) o->removeSelf();
}

}  // namespace app
