#pragma once
// The racing car: a body with a face, two driven wheels on pivot joints and a
// pair of legs welded under it, all in the physics world on the track's
// ground. The race builds one at the track's start point, drives it every
// frame a pedal is held and listens for its events; the car sounds its own
// engine (pitch and loudness follow the front wheel's spin) and changes its
// face when it jumps, hits the ground with its body or rolls on. At the
// finish it brakes, ignores the drive pedals and, asked to, makes three
// celebration jumps.
//
// Forward is towards positive x; a positive angular impulse turns a wheel
// clockwise, so it rolls forward. Linear impulses and damping are in the
// physics engine's units (gravity (0, 9.8)); the drive's angular impulses
// measure their lever arm in content units, so the wheels get them divided
// by the world's content units per metre. (Taken per metre, the smallest
// drive step would spin a wheel past its top speed within one frame.)

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Group.h"
#include "engine/core/Scope.h"
#include "engine/physics/Body.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Joint.h"
#include "engine/render/Sprite.h"

namespace app {

class AppContext;

// The per-car parameter record ("car spec").
struct CarSpec {
  std::string name;
  float frameW = 0, frameH = 0;  // the sheet's frame: the body's size
  float wheel = 0;               // the wheel image's side; its circle has half of it as radius
  float wheelbaseW = 0, wheelbaseH = 0, wheelbaseX = 0, wheelbaseY = 0;  // the legs
  float rwdist = 0;  // rear wheel centre right of the body's left edge
  float fwdist = 0;  // front wheel centre left of the body's right edge
  float wheelY = 0;  // both wheel centres below the body's bottom edge
  float yforce = 0;  // the jump impulse at each wheel

  std::string image() const;       // the sheet image
  std::string wheelImage() const;  // "Wheel.png"
  std::string legsImage() const;   // "legs.png"

  static constexpr const char* kFolder = "Assets/Pelmo/Games/Racing/Cars/";
  static constexpr const char* kSound = "Assets/Pelmo/Games/Racing/Sounds/engine-disel-large.wav";
  static constexpr float kBodyH = 88;  // the body's top stands this far above the start point
  static constexpr float kWheelDensity = 200, kWheelFriction = 4, kWheelBounce = 0.2f;
  static constexpr float kMaxVelocity = 1500;  // front wheel spin where forward drive stops
  static constexpr float kSpeedStep = 60;
  static constexpr float kAngularDamping = 3;
  static constexpr float kRearDampingFactor = 1.2f;  // rear wheel's damping while driving forward
  static constexpr float kMaxSpeed = 2900;           // cap of the drive impulse, either way
  static constexpr float kMinSpeed = 200;
  static constexpr float kSpeedDec = 30;
  static constexpr float kReverseLimit = -500;  // front wheel spin where reverse drive stops
  static constexpr float kShAngularDamping = 100, kShSpeedMultiplier = 0.8f,
                         kShLinearV = 0.25f;  // slow zones
  static constexpr float kBrakeDamping = 1000000;
};

// The record of a car name ("Car2", "Car6", "Car8", "Car10"); "Car2" for any
// other name (with a console line).
const CarSpec& carSpec(const std::string& name);

// "onCoinColected" and "onBigCoinColected": where the coin stood (its
// top-left corner, in track coordinates), taken before it was removed.
struct CoinCollected : engine::Event {
  static constexpr const char* kName = "onCoinColected";
  CoinCollected() : engine::Event(kName) {}
  float x = 0, y = 0;

 protected:
  explicit CoinCollected(const char* name) : engine::Event(name) {}
};
struct BigCoinCollected : CoinCollected {
  static constexpr const char* kName = "onBigCoinColected";
  BigCoinCollected() : CoinCollected(kName) {}
};

// The car has crossed the end line.
struct EndReached : engine::Event {
  static constexpr const char* kName = "onEndReached";
  EndReached() : engine::Event(kName) {}
};
// The celebration's three jumps are done.
struct JumpedForJoy : engine::Event {
  static constexpr const char* kName = "onJumpedForJoy";
  JumpedForJoy() : engine::Event(kName) {}
};

class Car : public engine::Group {
 public:
  static constexpr const char* kEngineKey = "engine";
  static constexpr float kUprightLift = 250;
  static constexpr float kJoyGravity = 19.8f;
  static constexpr double kJoyJumpMs = 1000;
  static constexpr int kJoyJumps = 3;

  // The car above (x, y), the track's start point: the body's top-left
  // corner at (x, y - 88). `carName` nothing means "Car2"; the second
  // argument is not read. The owner inserts the group into the track group.
  static std::shared_ptr<Car> construct(AppContext& ctx, std::optional<std::string> carName,
                                        bool unused, float x, float y);
  Car(AppContext& ctx, const CarSpec& spec);
  ~Car() override;

  // The parts.
  std::shared_ptr<engine::Sprite> body;
  std::shared_ptr<engine::Image> rearWheel, frontWheel, wheelbase;
  engine::BodyPtr bodyBody, rearWheelBody, frontWheelBody, wheelbaseBody;
  engine::JointPtr rearWheelJoint, frontWheelJoint, wheelbaseJoint;
  int dir = 1;  // 1 after forward drive (and at the start), -1 after reverse drive

  // Switches the face to a sequence and plays it (while the car has control).
  void makeExpression(const std::string& name);
  // The sampled speed for the camera's zoom: read from the body on every
  // fifth call, the kept sample otherwise (0 for the first four).
  float getSpeed();
  // Releases everything the car started; only the empty group stays.
  void clean();

  // One frame of forward drive; one frame of reverse drive; the forward
  // pedal was released; brake.
  void accelerate();
  void deaccelerate();
  void endAcceleration();
  void cbreak();
  // The jump pedal: rights a car lying on its roof (always), else jumps
  // straight up while the car has control and is on the ground.
  void jump();
  // The celebration: stronger gravity and three jumps a second apart, then
  // "onJumpedForJoy".
  void jump4joy();
  void joyJump();

  // Drive state, for the race and tests.
  const CarSpec& spec() const { return spec_; }
  float driveImpulse() const { return impulse_; }
  bool isCoasting() const { return coasting_; }
  bool hasControl() const { return control_; }
  bool isAirborne() const { return airborne_; }
  int groundContacts() const { return groundContacts_; }
  float speedMultiplier() const { return multiplier_; }
  float engineLevel() const { return engineLevel_; }
  const engine::Playback& engineLoop() const { return engineLoop_; }

 private:
  void onCollision(engine::CollisionEvent& e);
  bool isPart(const engine::DisplayObject* o) const;
  bool isWheel(const engine::DisplayObject* o) const;
  void engineFrame();
  void collect(engine::DisplayObject& coin, const std::string& sound, CoinCollected&& e);
  void finish();
  void slowZone(bool on);
  void spin(float impulse);
  void play(const std::string& key);

  AppContext& ctx_;
  const CarSpec& spec_;
  engine::Scope scope_;  // the engine's frame handler and the celebration timer
  engine::ListenerId contacts_ = 0;
  engine::TimerId celebration_ = 0;

  float impulse_ = CarSpec::kMinSpeed;
  bool coasting_ = false;
  bool control_ = true;
  bool airborne_ = false;
  int groundContacts_ = 0;  // contacts of the body and wheels with the ground, begun and not ended
  float multiplier_ = 1;
  float engineLevel_ = 0;
  engine::Playback engineLoop_;
  float speedSample_ = 0;
  int speedCalls_ = 0;
  int joyJumps_ = 0;
};

}  // namespace app
