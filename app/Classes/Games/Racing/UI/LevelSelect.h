#pragma once
// The level grid of the selection screen: nine numbered buttons on a panel,
// three by three; a tap on one tells "onLevelSelected" with its number.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Group.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

struct LevelSelected : engine::Event {
  static constexpr const char* kName = "onLevelSelected";
  LevelSelected() : engine::Event(kName) {}
  int index = 1;  // 1 to 9
};

class LevelSelect : public engine::Group {
 public:
  static constexpr int kLevels = 9;
  static constexpr float kPanelW = 236.5f, kPanelH = 261.5f;
  static constexpr float kButtonW = 63.45f, kButtonH = 63, kStepX = 73.45f, kStepY = 73;
  static constexpr float kGridW = 210.35f, kGridH = 209;
  static constexpr float kNumberSize = 55, kNumberDrop = 5;

  static std::shared_ptr<LevelSelect> construct(AppContext& ctx);

  std::shared_ptr<engine::Image> panel;
  std::shared_ptr<engine::Group> grid;
  std::vector<std::shared_ptr<engine::Group>> buttons;  // level i at i - 1
};

}  // namespace app
