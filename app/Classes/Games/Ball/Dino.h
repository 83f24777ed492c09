#pragma once
// One dino of the ball game: a random figure of the sheet anchored at its
// bottom centre, on a static circle body from the shape data `dinopolygons`.
// It walks to and fro in steps of 100, swaying and squashing as it goes, and
// when a ball knocks it out it flattens, tells "onDinoOut" and removes itself.

#include <memory>
#include <string>

#include "app/Assets/PhysicsShapeData.h"
#include "engine/physics/Body.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::ball {

inline constexpr const char* kTag = "DinoBalls";

struct DinoOut : engine::Event {
  static constexpr const char* kName = "onDinoOut";
  DinoOut() : engine::Event(kName) {}
};

class Dino : public engine::Image {
 public:
  static constexpr float kStep = 100;
  static constexpr double kFallMs = 600;

  // A random figure of the row `levelIndex` (1 front, 2 back), not yet placed.
  static std::shared_ptr<Dino> construct(AppContext& ctx, int levelIndex);
  Dino(AppContext& ctx, engine::SheetPtr sheet, int frame, float w, float h);

  // Gives the figure its body where it stands: the figure's shape of the
  // table (a table of `dinopolygons` at 0.625).
  void addBody(const ShapeTable& shapes);
  void move();
  void fallOut();
  bool isOut() const { return out_; }

  std::string type = "dino";
  std::string figure;  // "dino_1" .. "dino_6"
  int levelIndex = 1;
  float ox = 0, oy = 0;
  double stepTime = 1500;  // ms, 1500 to 2200
  engine::BodyPtr body;

 private:
  AppContext& ctx_;
  bool out_ = false;
};

}  // namespace app::ball
