#pragma once
// The race's camera for tests and benchmarks that drive a car without the
// race's screen: each frame the track moves 5 % of the way to hold the car's
// left edge 150 units right of the screen's left edge (never past the track's
// ends) and its middle 240 below the top, and the zoom eases 1/150 of the way
// towards 1.4 less the car's speed over 500, between 0.5 and 1.5.

#include <algorithm>

#include "app/Classes/Games/Racing/Car.h"
#include "app/Classes/Games/Racing/Stage.h"

namespace testsupport {

inline void followCar(app::Stage& stage, app::Car& car, engine::Group& zoom, float screenWidth) {
  const auto [minX, maxX] = stage.getBounds();
  const float tx = std::max(std::min(minX, 200 - car.body->x) - 50, -(maxX - screenWidth));
  const float ty = 240 - (car.body->y + car.body->height() / 2);
  const float x = stage.lastX ? *stage.lastX + (tx - *stage.lastX) * 0.05f : tx;
  const float y = stage.lastY ? *stage.lastY + (ty - *stage.lastY) * 0.05f : ty;
  stage.moveTo(x, y);
  stage.lastX = x;
  stage.lastY = y;
  float z = std::max(0.5f, std::min(1.5f, 1.4f - car.getSpeed() / 500));
  if (stage.lastScale) z = *stage.lastScale + (z - *stage.lastScale) / 150;
  zoom.xScale = zoom.yScale = z;
  stage.lastScale = z;
}

}  // namespace testsupport
