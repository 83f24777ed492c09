/*
 * Lays out numbered buttons row by row inside a centred grid and turns a tap on one into a single
 * event carrying its number. The panel keeps no selection of its own; whoever listens decides what
 * the tap means.
 */
#include "app/Classes/Games/Racing/UI/LevelSelect.h"

#include <string>

#include "app/AppContext.h"
#include "app/Classes/Text.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"

namespace app {

namespace {
constexpr const char* kPanel = "Assets/Pelmo/Games/Racing/UI/Level-Select-Panel.png";
constexpr const char* kButton = "Assets/Pelmo/Games/Racing/UI/Stage-Node-Passed.png";
}  // namespace

std::shared_ptr<LevelSelect> LevelSelect::construct(AppContext& ctx) {
  auto l = std::make_shared<LevelSelect>();
  l->panel = engine::Image::load(ctx.platform.resources, kPanel, kPanelW, kPanelH);
  l->panel->anchorX = l->panel->anchorY = 0;
  l->insert(l->panel);
  l->grid = std::make_shared<engine::Group>();
  // The grid size is two steps plus one button each way: 2 * 73.45 + 63.45 = 210.35 and 2 * 73 +
  // 63 = 209. That leaves margins of 13.075 and 26.25.
  l->grid->x = (kPanelW - kGridW) / 2;
  l->grid->y = (kPanelH - kGridH) / 2;
  l->insert(l->grid);

  LevelSelect* self = l.get();
  for (int i = 1; i <= kLevels; ++i) {
    auto button = std::make_shared<engine::Group>();
    button->name = "level " + std::to_string(i);
    // Level 6 has the zero-based index 5: column 5 % 3 = 2 and row 5 / 3 = 1, so it stands at
    // (146.9, 73).
    button->x = static_cast<float>((i - 1) % 3) * kStepX;
    button->y = static_cast<float>((i - 1) / 3) * kStepY;
    auto tile = engine::Image::load(ctx.platform.resources, kButton, kButtonW, kButtonH);
    tile->anchorX = tile->anchorY = 0;
    button->insert(tile);
    TextStyle style;
    style.color = "ffffff";
    style.font = "ZuvedoVuzeZiza.rov";
    style.shadow = false;
    style.ax = style.ay = 0.5f;
    auto number = Text::renderWithStyle(ctx, static_cast<double>(i), kNumberSize, style);
    number->x = kButtonW / 2;
    number->y = kButtonH / 2 + kNumberDrop;
    button->insert(number);
    l->grid->insert(button);
    l->buttons.push_back(button);
    // The number is captured by value, as the loop goes on changing i. The context is held by
    // reference and must outlive the buttons.
    engine::onTap(*button, {}, engine::Claim::Every, [&ctx, self, i] {
      ctx.sound_controls->play_effect("button");
      LevelSelected e;
      e.index = i;
      self->dispatchEvent(e);
    });
  }
  return l;
}

}  // namespace app
