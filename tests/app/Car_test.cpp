#include "app/Classes/Games/Racing/Car.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/Assets/PhysicsShapeData.h"
#include "racing_fixture.h"

using app::Car;
using app::CarSpec;
using engine::Vec2;

namespace {

constexpr const char* kEngineFile = "engine-disel-large.wav";

// The car spec's numbers, from the table of the cars.
struct Spec {
  const char* name;
  float frameW, frameH, wheel, legsW, legsH, legsX, legsY, rwdist, fwdist, wy;
};
const Spec kSpecs[] = {{"Car2", 115, 62, 28, 79.5f, 20, 10, 46, 25, 44, 3},
                       {"Car6", 130, 66, 25, 75, 17, 15, 52, 27, 55, 3},
                       {"Car8", 106, 76, 28.5f, 78.5f, 20, 8, 58, 21, 35, -1},
                       {"Car10", 97, 88, 34, 83.5f, 24.5f, -3, 66, 14, 33, -1}};

// A car in a world with nothing else in it.
struct Alone : racingtest::Race {
  explicit Alone(const char* name = "Car2", float x = 300, float y = 300) {
    car = Car::construct(*ctx, std::string(name), false, x, y);
    zoom->insert(car);
    for (const char* e : {"onCoinColected", "onBigCoinColected", "onEndReached", "onJumpedForJoy"})
      car->addEventListener(e, [this, e](engine::Event& ev) {
        events.push_back(e);
        if (auto* c = dynamic_cast<app::CoinCollected*>(&ev)) coinAt.push_back({c->x, c->y});
        return false;
      });
  }
  // A contact as the world reports it.
  void touch(engine::DisplayObject& a, engine::DisplayObject& b,
             engine::ContactPhase phase = engine::ContactPhase::Began) {
    engine::CollisionEvent e;
    e.object1 = &a;
    e.object2 = &b;
    e.phase = phase;
    ctx->physics.events().dispatch(e);
  }
  std::shared_ptr<engine::Rect> named(const std::string& name) {
    auto r = zoom->add<engine::Rect>(0, 0, 10, 10);
    r->name = name;
    r->x = 40;
    r->y = 50;
    return r;
  }
  float wheelRadPerImpulse() {
    // The wheel's angular speed gained from one unit of the race's impulse, in degrees a second.
    const float r = car->spec().wheel / 2 / ctx->physics.scale();
    const float m = car->frontWheelBody->mass(), inertia = m * r * r / 2;
    return 1 / ctx->physics.scale() / inertia * 180 / 3.14159265f;
  }
  Car& c() { return *car; }
  std::vector<Vec2> coinAt;
};

// Turns the whole car over about the body's middle, a little higher up, so
// that it falls on its roof.
void turnOver(racingtest::Race& r) {
  Car& c = *r.car;
  const Vec2 mid = c.bodyBody->position() - Vec2{0, 20};  // in the track's coordinates
  for (const engine::ObjectPtr& o : c.children()) {
    o->x = 2 * mid.x - o->x;
    o->y = 2 * mid.y - o->y - 40;
    o->rotation += 180;
  }
  for (auto* b : {&c.bodyBody, &c.rearWheelBody, &c.frontWheelBody, &c.wheelbaseBody})
    (*b)->setLinearVelocity({0, 0});
}

float polygonArea(const std::vector<float>& p) {
  float s = 0;
  for (size_t i = 0; i < p.size(); i += 2) {
    const size_t j = (i + 2) % p.size();
    s += p[i] * p[j + 1] - p[j] * p[i + 1];
  }
  return std::fabs(s) / 2;
}

}  // namespace

TEST(Car, BuildsItsBodyWheelsAndLegsFromItsSpec) {
  for (const Spec& s : kSpecs) {
    Alone a(s.name, 300, 300);
    Car& c = a.c();
    const float bx = 300, by = 300 - 88;
    EXPECT_EQ(c.body->contentBounds(), engine::Bounds::of(bx, by, s.frameW, s.frameH)) << s.name;
    EXPECT_EQ(c.body->name, "car");
    EXPECT_EQ(c.body->sequence(), "normal");
    EXPECT_EQ(c.bodyBody->type(), engine::BodyType::Dynamic);
    EXPECT_FALSE(c.bodyBody->isSleepingAllowed());
    EXPECT_FALSE(c.bodyBody->isFixedRotation());
    // Every polygon of the car's shape, at density 2.
    engine::Files files(apptest::resourceDir(), "");
    const auto shapes = app::AllCars(files).physicsData();
    float area = 0;
    for (const auto& f : shapes.data.at(s.name)) area += polygonArea(f.shape);
    const float k = a.ctx->physics.scale();
    EXPECT_NEAR(c.bodyBody->mass(), 2 * area / (k * k), 0.02f) << s.name;
    // Wheels on pivots at their centres, below the body's edges.
    const Vec2 rear{bx + s.rwdist, by + s.frameH + s.wy}, front{bx + s.frameW - s.fwdist, rear.y};
    EXPECT_EQ((Vec2{c.rearWheel->x, c.rearWheel->y}), rear) << s.name;
    EXPECT_EQ((Vec2{c.frontWheel->x, c.frontWheel->y}), front) << s.name;
    EXPECT_EQ(c.rearWheel->name, "wheel1");
    EXPECT_EQ(c.frontWheel->name, "wheel2");
    const float r = s.wheel / 2 / k;
    EXPECT_NEAR(c.frontWheelBody->mass(), 200 * 3.14159265f * r * r, 0.1f) << s.name;
    EXPECT_FLOAT_EQ(c.frontWheelBody->angularDamping(), 3);
    EXPECT_EQ(c.rearWheelJoint->type(), engine::JointType::Pivot);
    EXPECT_EQ(c.rearWheelJoint->bodyA(), c.bodyBody);
    EXPECT_EQ(c.frontWheelJoint->bodyB(), c.frontWheelBody);
    // The legs: welded, a sensor, touching nothing.
    EXPECT_EQ(c.wheelbase->contentBounds(),
              engine::Bounds::of(bx + s.legsX, by + s.legsY, s.legsW, s.legsH))
        << s.name;
    EXPECT_TRUE(c.wheelbaseBody->isSensor());
    EXPECT_EQ(c.wheelbaseJoint->type(), engine::JointType::Weld);
    EXPECT_TRUE(c.wheelbase->name.empty());
    EXPECT_EQ(a.ctx->physics.jointCount(), 3u);
    EXPECT_EQ(c.dir, 1);
    EXPECT_FLOAT_EQ(c.driveImpulse(), 200);
  }
  // The start offset is 88 for every car: the shorter one starts higher.
  Alone two("Car2", 0, 500), ten("Car10", 0, 500);
  EXPECT_FLOAT_EQ(two.c().body->contentBounds().yMax, 500 - 26);
  EXPECT_FLOAT_EQ(ten.c().body->contentBounds().yMax, 500);
}

TEST(Car, TheSpeedIsSampledOnEveryFifthCall) {
  Alone a;
  for (int i = 0; i < 30; ++i) a.frame();  // falling, nothing below
  const float falling = a.c().bodyBody->linearVelocity().y;
  EXPECT_GT(falling, 100);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.c().getSpeed(), 0) << i;
  EXPECT_FLOAT_EQ(a.c().getSpeed(), falling) << "a falling car reads its falling speed";
  a.frame();
  EXPECT_FLOAT_EQ(a.c().getSpeed(), falling) << "the kept sample until the next fifth call";
}

TEST(Car, TheEngineLoopStartsOnTheFirstFrameAndFollowsTheFrontWheel) {
  Alone a;
  auto& ch = a.p.sound->channel(3);
  EXPECT_FALSE(ch.playing);
  a.frame();
  EXPECT_TRUE(ch.playing);
  EXPECT_NE(ch.file.find(kEngineFile), std::string::npos);
  EXPECT_EQ(ch.loops, -1);
  EXPECT_NEAR(ch.volume, 0.35 * 0.2, 1e-6);
  // The level follows the wheel's spin 1/30 of the way a frame.
  a.c().frontWheelBody->setAngularVelocity(1500);
  a.ctx->physics.pause();
  a.frame();
  EXPECT_NEAR(a.c().engineLevel(), 1.0 / 30, 1e-4);
  EXPECT_NEAR(ch.pitch, 0.8 + a.c().engineLevel() / 1.5, 1e-4);
  EXPECT_NEAR(ch.volume, 0.35 * (0.2 + a.c().engineLevel()), 1e-4);
  EXPECT_EQ(ch.plays, 1) << "started once";

  // With sounds off it does not start, and starts once they are on.
  Alone quiet;
  quiet.ctx->sound_controls->disable_sounds();
  quiet.frame();
  quiet.frame();
  EXPECT_FALSE(quiet.p.sound->channel(3).playing);
  quiet.ctx->sound_controls->enable_sounds();
  quiet.frame();
  EXPECT_TRUE(quiet.p.sound->channel(3).playing);
}

TEST(Car, ForwardDriveGrowsToItsCapAndCoastsBackDown) {
  Alone a;
  a.ctx->physics.pause();  // only the car's own impulses move the wheels
  Car& c = a.c();
  const float perUnit = a.wheelRadPerImpulse();
  auto press = [&] {
    c.frontWheelBody->setAngularVelocity(0);
    c.rearWheelBody->setAngularVelocity(0);
    c.accelerate();
  };
  press();
  EXPECT_FLOAT_EQ(c.driveImpulse(), 260);
  EXPECT_NEAR(c.frontWheelBody->angularVelocity(), 260 * perUnit, 0.5f);
  EXPECT_NEAR(c.rearWheelBody->angularVelocity(), 260 * perUnit, 0.5f);
  EXPECT_FLOAT_EQ(c.frontWheelBody->angularDamping(), 3);
  EXPECT_FLOAT_EQ(c.rearWheelBody->angularDamping(), 3.6f);
  for (int i = 2; i < 45; ++i) press();
  EXPECT_FLOAT_EQ(c.driveImpulse(), 2840);
  press();
  EXPECT_FLOAT_EQ(c.driveImpulse(), 2900) << "the 45th frame reaches the cap";
  press();
  EXPECT_FLOAT_EQ(c.driveImpulse(), 2900);
  // At full spin nothing is applied and nothing grows.
  c.frontWheelBody->setAngularVelocity(1510);
  c.accelerate();
  EXPECT_FLOAT_EQ(c.frontWheelBody->angularVelocity(), 1510);
  EXPECT_FLOAT_EQ(c.driveImpulse(), 2900);

  // Released: the face goes back to normal and the impulse falls by 30 a
  // frame to 200 (from 2900: 90 frames); pressing again goes on from there.
  c.makeExpression("jump");
  c.endAcceleration();
  EXPECT_EQ(c.body->sequence(), "normal");
  EXPECT_TRUE(c.isCoasting());
  for (int i = 0; i < 89; ++i) a.frame();
  EXPECT_FLOAT_EQ(c.driveImpulse(), 230);
  a.frame();
  a.frame();
  EXPECT_FLOAT_EQ(c.driveImpulse(), 200);
  press();
  EXPECT_FLOAT_EQ(c.driveImpulse(), 260);
  EXPECT_FALSE(c.isCoasting());
}

TEST(Car, ReverseDriveIsCappedLikeTheForwardDrive) {
  Alone a;
  a.ctx->physics.pause();
  Car& c = a.c();
  auto hold = [&](void (Car::*pedal)(), int frames) {
    for (int i = 0; i < frames; ++i) {
      c.frontWheelBody->setAngularVelocity(0);
      c.rearWheelBody->setAngularVelocity(0);
      (c.*pedal)();
    }
  };
  hold(&Car::accelerate, 50);
  ASSERT_FLOAT_EQ(c.driveImpulse(), 2900);
  hold(&Car::deaccelerate, 1);
  EXPECT_FLOAT_EQ(c.driveImpulse(), -785) << "a quarter, the other way, and one step";
  EXPECT_EQ(c.dir, -1);
  EXPECT_FLOAT_EQ(c.rearWheelBody->angularDamping(), 3);
  hold(&Car::deaccelerate, 1);
  EXPECT_FLOAT_EQ(c.driveImpulse(), -845);
  hold(&Car::deaccelerate, 200);
  EXPECT_FLOAT_EQ(c.driveImpulse(), -2900) << "a long reverse stops at the cap";
  // Below the reverse limit nothing is applied.
  c.frontWheelBody->setAngularVelocity(-510);
  c.deaccelerate();
  EXPECT_FLOAT_EQ(c.frontWheelBody->angularVelocity(), -510);
  // Forward again: the sign changes first, so the first frame gives the full 2900.
  hold(&Car::accelerate, 1);
  EXPECT_FLOAT_EQ(c.driveImpulse(), 2900);
}

TEST(Car, SlowZonesDampTheWheelsAndQuarterTheBody) {
  Alone a;
  a.ctx->physics.pause();
  Car& c = a.c();
  auto mud = a.named("ssinkhole");
  c.bodyBody->setLinearVelocity({160, -80});
  a.touch(*mud, *c.rearWheel);
  EXPECT_FLOAT_EQ(c.frontWheelBody->angularDamping(), 100);
  EXPECT_FLOAT_EQ(c.speedMultiplier(), 0.8f);
  EXPECT_EQ(c.bodyBody->linearVelocity(), (Vec2{40, -20}));
  a.touch(*c.frontWheel, *mud);
  EXPECT_EQ(c.bodyBody->linearVelocity(), (Vec2{10, -5})) << "both wheels: a sixteenth";
  a.touch(*mud, *c.body);
  EXPECT_EQ(c.bodyBody->linearVelocity(), (Vec2{10, -5})) << "the body itself is no wheel";
  // Forward settles at 240, a reverse step is 48; the pedal resets the damping.
  for (int i = 0; i < 100; ++i) {
    c.frontWheelBody->setAngularVelocity(0);
    c.accelerate();
  }
  EXPECT_NEAR(c.driveImpulse(), 240, 0.01);
  EXPECT_FLOAT_EQ(c.frontWheelBody->angularDamping(), 3);
  c.deaccelerate();
  const float before = c.driveImpulse();
  c.frontWheelBody->setAngularVelocity(0);
  c.deaccelerate();
  EXPECT_NEAR(c.driveImpulse(), before - 48, 0.01);
  // Either wheel leaving ends it for both; the velocity is not restored.
  a.touch(*mud, *c.frontWheel, engine::ContactPhase::Ended);
  EXPECT_FLOAT_EQ(c.speedMultiplier(), 1);
  EXPECT_FLOAT_EQ(c.rearWheelBody->angularDamping(), 3);
  EXPECT_EQ(c.bodyBody->linearVelocity(), (Vec2{10, -5}));
}

TEST(Car, ContactReactionsRunInOrder) {
  Alone a;
  a.ctx->physics.pause();
  Car& c = a.c();
  auto ground = a.named("ground"), obstacle = a.named("obsticle");
  // Airborne: an obstacle lands the car silently.
  c.jump();
  ASSERT_TRUE(c.isAirborne());
  EXPECT_TRUE(c.bodyBody->isFixedRotation());
  const int landings = a.plays("jumpend.mp3");
  a.touch(*obstacle, *c.frontWheel);
  EXPECT_FALSE(c.isAirborne());
  EXPECT_FALSE(c.bodyBody->isFixedRotation());
  EXPECT_EQ(c.body->sequence(), "normal");
  EXPECT_EQ(a.plays("jumpend.mp3"), landings);
  // A wheel on the ground lands it with a sound; the body on the ground is a hit.
  c.jump();
  a.touch(*c.rearWheel, *ground);
  EXPECT_FALSE(c.isAirborne());
  EXPECT_EQ(a.plays("jumpend.mp3"), landings + 1);
  EXPECT_EQ(c.body->sequence(), "normal");
  a.touch(*ground, *c.rearWheel);
  EXPECT_EQ(a.plays("jumpend.mp3"), landings + 1) << "on the ground already";
  EXPECT_EQ(c.groundContacts(), 2);
  // A jump on the ground: the wheel meeting the road's next edge while it
  // still touches the last is no landing, and a second jump does nothing.
  const int jumps = a.plays("jump.mp3");
  c.jump();
  a.touch(*c.frontWheel, *ground);
  EXPECT_TRUE(c.isAirborne());
  c.jump();
  EXPECT_EQ(a.plays("jump.mp3"), jumps + 1);
  EXPECT_EQ(a.plays("jumpend.mp3"), landings + 1);
  for (int i = 0; i < 3; ++i) a.touch(*c.rearWheel, *ground, engine::ContactPhase::Ended);
  EXPECT_EQ(c.groundContacts(), 0) << "up in the air";
  a.touch(*c.rearWheel, *ground, engine::ContactPhase::Ended);
  EXPECT_EQ(c.groundContacts(), 0) << "never below none";
  EXPECT_TRUE(c.isAirborne());
  a.touch(*c.body, *ground);
  EXPECT_EQ(a.plays("jumpend.mp3"), landings + 2);
  EXPECT_EQ(c.body->sequence(), "hit") << "landing on its body: the sound, then the hit face";
  EXPECT_TRUE(c.body->isPlaying());
  a.p.runtime.step(1600);
  EXPECT_FALSE(c.body->isPlaying());
  EXPECT_EQ(c.body->sheetFrame(), 1) << "a one-shot face ends on the normal frame";
}

TEST(Car, WheelsAndLegsTouchNothingOfTheCar) {
  // Driving over the small track: no contact ever pairs the legs with a
  // wheel or the body, nor the wheels with each other or with the body.
  racingtest::Race r;
  r.track(racingtest::parallaxJson(), racingtest::levelJson());
  Car& c = r.drive("Car10");
  int inside = 0, withGround = 0;
  r.ctx->physics.on<engine::CollisionEvent>([&](engine::CollisionEvent& e) {
    const std::set<const engine::DisplayObject*> car = {c.body.get(), c.rearWheel.get(),
                                                        c.frontWheel.get(), c.wheelbase.get()};
    if (car.count(e.object1) && car.count(e.object2)) ++inside;
    if (e.object1->name == "ground" || e.object2->name == "ground") ++withGround;
  });
  r.until([&] { return r.heard("onEndReached"); }, 15000, racingtest::forward);
  EXPECT_TRUE(r.heard("onEndReached"));
  EXPECT_EQ(inside, 0);
  EXPECT_GT(withGround, 0);
}

TEST(Car, OnlyTheBodyCollectsCoinsOnceEachAndReachesTheEnd) {
  Alone a;
  a.ctx->physics.pause();
  Car& c = a.c();
  auto coin = a.named("coin"), big = a.named("bcoin"), flag = a.named("endflag");
  big->x = 70;
  a.touch(*coin, *c.frontWheel);
  EXPECT_FALSE(coin->isRemoved()) << "a wheel rolling through a coin leaves it";
  a.touch(*c.body, *coin);
  a.touch(*coin, *c.body);
  EXPECT_TRUE(coin->isRemoved());
  a.touch(*big, *c.body);
  EXPECT_EQ(a.events, (std::vector<std::string>{"onCoinColected", "onBigCoinColected"}));
  EXPECT_EQ(a.coinAt, (std::vector<Vec2>{{40, 50}, {70, 50}}));
  EXPECT_EQ(a.plays("/coin.mp3"), 1);
  EXPECT_EQ(a.plays("bigcoin.mp3"), 1);

  a.touch(*flag, *c.rearWheel);
  EXPECT_TRUE(c.hasControl()) << "only the body finishes";
  a.touch(*c.body, *flag);
  EXPECT_FALSE(c.hasControl());
  EXPECT_FLOAT_EQ(c.frontWheelBody->angularDamping(), 1000000) << "braked";
  EXPECT_EQ(a.count("onEndReached"), 1);
  // From now on nothing reacts: no coin, no face, no second end.
  auto late = a.named("coin");
  a.touch(*late, *c.body);
  a.touch(*flag, *c.body);
  a.touch(*c.body, *a.named("ground"));
  EXPECT_FALSE(late->isRemoved());
  EXPECT_EQ(a.count("onEndReached"), 1);
  EXPECT_EQ(c.body->sequence(), "normal");
  const float impulse = c.driveImpulse();
  c.accelerate();
  c.deaccelerate();
  EXPECT_FLOAT_EQ(c.driveImpulse(), impulse) << "the drive pedals do nothing";
}

TEST(Car, ACoinTouchingManyFixturesGivesOneEventAndLeavesTheWorld) {
  // Car6's body has six polygons; a wide coin under all of them.
  racingtest::Race r;
  r.track(racingtest::parallaxJson(),
          racingtest::levelJson(R"([{"name": "coins", "elements": [)" +
                                racingtest::elementJson("startflag.png", 50, 90, 700, 310) + "," +
                                racingtest::elementJson("bcoin.png", 140, 60, 735, 260) + "]}]"));
  const engine::ObjectPtr big = r.stage->layer("coins")->child(1);
  const size_t bodies = r.ctx->physics.bodyCount();
  r.drive("Car6");
  r.until([&] { return r.heard("onBigCoinColected"); }, 2000);
  EXPECT_EQ(r.count("onBigCoinColected"), 1);
  EXPECT_TRUE(big->isRemoved());
  EXPECT_FALSE(r.ctx->physics.bodyOf(big.get()));
  EXPECT_EQ(r.ctx->physics.bodyCount(), bodies + 4 - 1) << "the car's four bodies, less the coin's";
  for (int i = 0; i < 30; ++i) r.frame();
  EXPECT_EQ(r.count("onBigCoinColected"), 1);
}

TEST(Car, JumpsStraightUpKeepingItsTilt) {
  racingtest::Race r;
  r.track(racingtest::parallaxJson(), racingtest::levelJson());
  Car& c = r.drive("Car8");
  r.until([&] { return false; }, 1500);  // settled on the ground
  ASSERT_FALSE(c.isAirborne());
  c.body->rotation = 20;  // tilted as the pedal goes down
  const int jumps = r.plays("jump.mp3");
  c.jump();
  EXPECT_EQ(r.plays("jump.mp3"), jumps + 1);
  EXPECT_EQ(c.body->sequence(), "jump");
  // Straight up at each wheel, whatever the tilt.
  EXPECT_NEAR(c.frontWheelBody->linearVelocity().y,
              -c.spec().yforce / c.frontWheelBody->mass() * r.ctx->physics.scale(), 5);
  EXPECT_NEAR(c.frontWheelBody->linearVelocity().x, 0, 5);
  c.jump();
  EXPECT_EQ(r.plays("jump.mp3"), jumps + 1) << "in the air a jump does nothing";
  const float rest = c.body->y;
  float highest = rest, rotation = c.body->rotation;
  r.until([&] { return !c.isAirborne(); }, 3000,
          [&](Car&) {
            highest = std::min<float>(highest, c.body->y);
            if (c.isAirborne()) rotation = c.body->rotation;
          });
  EXPECT_LT(highest, rest - 30) << "it went up";
  EXPECT_NEAR(rotation, 20, 0.5) << "keeping its tilt in the air";
  EXPECT_FALSE(c.isAirborne());
  EXPECT_GT(r.plays("jumpend.mp3"), 0);
}

TEST(Car, AJumpAtSpeedLandsOnceAndASecondTapInTheAirDoesNothing) {
  // On a level of the theme, rolling over the ground line's edges at speed.
  for (const char* name : {"Car2", "Car10"}) {
    SCOPED_TRACE(name);
    racingtest::Race r;
    r.level(1);
    Car& c = r.drive(name);
    r.until([] { return false; }, 4000, racingtest::forward);
    ASSERT_GT(c.bodyBody->linearVelocity().x, 150) << "at speed";
    ASSERT_FALSE(c.isAirborne());
    const int jumps = r.plays("jump.mp3"), landings = r.plays("jumpend.mp3");
    c.jump();
    r.frame(racingtest::forward);
    EXPECT_TRUE(c.isAirborne());
    EXPECT_EQ(r.plays("jumpend.mp3"), landings) << "no landing in the frame of the jump";
    r.until([] { return false; }, 150, racingtest::forward);
    c.jump();
    EXPECT_EQ(r.plays("jump.mp3"), jumps + 1) << "a tap in the air does nothing";
    r.until([&] { return !c.isAirborne(); }, 3000, racingtest::forward);
    EXPECT_FALSE(c.isAirborne());
    r.until([] { return false; }, 500, racingtest::forward);
    EXPECT_EQ(r.plays("jump.mp3"), jumps + 1);
    EXPECT_EQ(r.plays("jumpend.mp3"), landings + 1) << "one landing";
  }
}

TEST(Car, AJumpRightsACarOnItsRoofEvenPausedOrFinished) {
  for (bool paused : {false, true}) {
    racingtest::Race r;
    r.track(racingtest::parallaxJson(), racingtest::levelJson());
    Car& c = r.drive("Car2");
    r.until([&] { return false; }, 1500);
    turnOver(r);
    r.until([&] { return false; }, 250);  // down on its roof
    ASSERT_NEAR(std::fabs(std::remainder(c.body->rotation, 360.0f)), 180, 40);
    if (paused) r.ctx->physics.pause();
    const float y = c.body->y;
    c.jump();
    EXPECT_EQ(c.body->rotation, 0);
    EXPECT_FLOAT_EQ(c.body->y, y - 250);
    EXPECT_TRUE(c.isAirborne());
    EXPECT_EQ(r.ctx->physics.isRunning(), !paused) << "a paused world stays paused";
    if (paused) r.ctx->physics.start();
    // It falls back on its wheels, upright.
    r.until([&] { return false; }, 3000);
    EXPECT_NEAR(std::remainder(c.body->rotation, 360.0f), 0, 10);
    EXPECT_GT(c.frontWheel->y, c.body->contentBounds().yMin + c.body->height() / 2);
    EXPECT_FALSE(c.isAirborne());
  }
  // After the finish too (control off), and at 220 it is not on its roof.
  Alone a;
  a.ctx->physics.pause();
  a.touch(*a.c().body, *a.named("endflag"));
  a.c().body->rotation = -140.5f;
  a.c().jump();
  EXPECT_EQ(a.c().body->rotation, 0);
  a.c().body->rotation = 220;
  a.c().jump();
  EXPECT_EQ(a.c().body->rotation, 220);
}

TEST(Car, CelebratesWithThreeJumpsThenCleansUp) {
  racingtest::Race r;
  r.track(racingtest::parallaxJson(), racingtest::levelJson());
  Car& c = r.drive("Car2");
  r.until([&] { return r.heard("onEndReached"); }, 20000, racingtest::forward);
  ASSERT_TRUE(r.heard("onEndReached"));
  const double at = r.p.runtime.now();
  const int jumps = r.plays("jump.mp3");
  c.jump4joy();
  EXPECT_EQ(r.ctx->physics.gravity().y, 19.8f);
  // The pause dialog comes up after the first jump: the other jumps keep the
  // world paused, and the celebration goes on beneath it.
  r.until([&] { return false; }, 1100);
  r.ctx->physics.pause();
  r.until([&] { return r.heard("onJumpedForJoy"); }, 5000);
  EXPECT_FALSE(r.ctx->physics.isRunning());
  r.ctx->physics.start();
  EXPECT_NEAR(r.p.runtime.now() - at, 3000, 20);
  EXPECT_EQ(r.count("onJumpedForJoy"), 1);
  EXPECT_GE(r.plays("jump.mp3"), jumps + 2) << "each jump that starts on the ground";
  EXPECT_FALSE(c.hasControl());

  const size_t bodies = r.ctx->physics.bodyCount(), joints = r.ctx->physics.jointCount();
  c.clean();
  EXPECT_EQ(r.ctx->physics.gravity().y, 9.8f);
  EXPECT_FALSE(r.p.sound->channel(3).playing);
  EXPECT_EQ(c.numChildren(), 0u) << "only the empty group stays";
  EXPECT_EQ(r.ctx->physics.bodyCount(), bodies - 4);
  EXPECT_EQ(r.ctx->physics.jointCount(), joints - 3);
  r.until([&] { return false; }, 1000);
  EXPECT_EQ(r.count("onJumpedForJoy"), 1);
  r.car.reset();
}
