#pragma once
// The car carousel of the selection screen: one of the four racing cars on
// its panel, changed by a sideways swipe over the panel, by the previous and
// next arrows (both wrapping round) and by the page dots under the car.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Group.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

class CarSelect : public engine::Group {
 public:
  struct Car {
    const char* name;
    float w, h;  // as shown: half the picture's size
  };
  static constexpr std::array<Car, 4> kCars = {
      {{"Car2", 119, 82}, {"Car6", 128.5f, 83}, {"Car8", 107, 95.5f}, {"Car10", 98.5f, 108.5f}}};
  static constexpr float kPanelW = 211.5f, kPanelH = 261.5f;
  static constexpr float kSwipe = 20;  // a swipe travels more than this sideways
  static constexpr float kArrowW = 21.5f, kArrowH = 26.5f, kDot = 14, kDotStep = 19;
  static constexpr float kRowW = 134, kRowBelowMiddle = 80, kGap = 10, kDotTop = 5;

  // The carousel showing `carName` (the first car for a name not in the list).
  static std::shared_ptr<CarSelect> construct(AppContext& ctx, const std::string& carName);
  explicit CarSelect(AppContext& ctx) : ctx_(ctx) {}

  std::string getSelectedCar() const { return kCars[static_cast<size_t>(position_ - 1)].name; }
  int position() const { return position_; }  // 1 to 4
  void previous();
  void next();
  void showCar(int position);

  std::shared_ptr<engine::Image> panel, picture, prev, nextButton;
  std::vector<std::shared_ptr<engine::Group>> dots;  // each holds its full and empty image

 private:
  void show();

  AppContext& ctx_;
  int position_ = 1;
};

}  // namespace app
