#pragma once
// The ball of the ball game: one of the three balls of the sheet at 1.25
// times its size, on a circle body that waits static until it is thrown.
// Thrown, it flies under gravity and its image shrinks as if it went into the
// distance; its circle keeps its radius of 30. It tells the stage what it
// crosses and hits: "onReachedMax" (it is high enough to go behind a row),
// "onHit" (it knocked a dino out, at the contact point) and "onFallen" (it
// left the screen at the bottom, once).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Shapes.h"
#include "engine/physics/Body.h"
#include "engine/physics/ContactEvents.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::ball {

class Dino;

struct BallHit : engine::Event {
  static constexpr const char* kName = "onHit";
  BallHit() : engine::Event(kName) {}
  float x = 0, y = 0;  // the contact point, screen coordinates
};
struct ReachedMax : engine::Event {
  static constexpr const char* kName = "onReachedMax";
  ReachedMax() : engine::Event(kName) {}
};
struct Fallen : engine::Event {
  static constexpr const char* kName = "onFallen";
  Fallen() : engine::Event(kName) {}
};

// A line of the screen that a ball crosses (`type` "ground"), named
// "groundLow", "groundHigh" or "groundZero".
class Sensor : public engine::Rect {
 public:
  using engine::Rect::Rect;
  std::string type = "ground";
};

class Ball : public engine::Image {
 public:
  static constexpr float kRadius = 24;  // at scale 1
  static constexpr float kOScale = 1.25f;
  static constexpr double kComeInMs = 1200, kComeInLagMs = 50;
  static constexpr float kNear = 0.85f, kFar = 0.7f;

  // A random ball at (x, y) with its static body; hidden until comeIn().
  static std::shared_ptr<Ball> construct(AppContext& ctx, float x, float y);
  Ball(AppContext& ctx, engine::SheetPtr sheet, int frame, float w, float h);

  void comeIn();
  // The throw of a gesture that travelled (dx, dy), already made at least 10 each way.
  void throwBy(float dx, float dy);
  void clean() {}

  // The impulse a gesture gives: each way its sign times the smaller of its
  // reach (200 across, 300 up or down) and its length, halved.
  static engine::Vec2 impulseFor(float dx, float dy);

  float oScale = kOScale;
  int passedLevel = 0;
  bool canHit = false;
  bool hasHit = false;
  engine::BodyPtr body;

 private:
  void onCollision(engine::CollisionEvent& e);
  void onPreCollision(engine::PreCollisionEvent& e);
  void hit(Dino& dino, const engine::PreCollisionEvent& e);
  // The depth tween's second half, after "onReachedMax" when the ball can hit.
  void recede(double ms);

  AppContext& ctx_;
  bool fallen_ = false;
};

}  // namespace app::ball
