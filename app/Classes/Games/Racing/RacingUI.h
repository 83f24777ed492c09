#pragma once
// The selection screen's panel pair: the car carousel and, 20 to its right,
// the level grid, scaled together to 70 % of the screen's height and centred.
// A level tap ends the selection at once with the car on show:
// "onSelectionFinish" with `level` and `car`.

#include <memory>
#include <string>

#include "app/Classes/Games/Racing/UI/CarSelect.h"
#include "app/Classes/Games/Racing/UI/LevelSelect.h"

namespace app {

struct SelectionFinish : engine::Event {
  static constexpr const char* kName = "onSelectionFinish";
  SelectionFinish() : engine::Event(kName) {}
  int level = 1;
  std::string car;
};

class RacingUI : public engine::Group {
 public:
  static constexpr float kGap = 20, kHeightShare = 0.7f;

  static std::shared_ptr<RacingUI> construct(AppContext& ctx, const std::string& carName);

  std::shared_ptr<CarSelect> cars;
  std::shared_ptr<LevelSelect> levels;
};

}  // namespace app
